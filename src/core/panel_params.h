// Opening parameters of a panel: values of any types, read by position in its OnShow through a
// PanelParamReader, which names the panel, the position and the type wanted when a read fails.
//   PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10001});
//
//   void LevelTipPanel::OnShow(const PanelParams& para) {
//     const PanelParamReader params(typeName(), para);
//     level_ = params.Get<int>(0).value_or(fallback);
//   }
// A failed read is one log line, e.g.
//   panel LevelTipPanel: parameter 0 should be an int, got nothing
//   panel DressPanel: parameter 1 should be an int, got a string
// and gives none, so the panel goes on with its own fallback.
#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace atelier {

using PanelParams = std::vector<std::any>;

// How a parameter's type reads in an error line: "an int", "a float", "a string", "a DressOpenType".
std::string ParamTypeName(const std::type_info& type);

class PanelParamReader {
 public:
  PanelParamReader(std::string_view panelName, const PanelParams& para) : panel_(panelName), para_(para) {}

  // The parameter at `index` as T; none (after one log line) when there is none or it is of
  // another type. An enumeration may also come as its int value (script commands and tables pass
  // numbers), a float as a double.
  template <class T>
  std::optional<T> Get(std::size_t index) const {
    return Read<T>(index, Absent::IsError);
  }
  // The same for a parameter callers may leave out: only one of another type is an error.
  template <class T>
  std::optional<T> GetOptional(std::size_t index) const {
    return Read<T>(index, Absent::IsFine);
  }

  std::size_t size() const { return para_.size(); }

 private:
  enum class Absent { IsError, IsFine };

  template <class T>
  std::optional<T> Read(std::size_t index, Absent absent) const {
    if (index >= para_.size()) {
      if (absent == Absent::IsError) LogMismatch(index, typeid(T), nullptr);
      return std::nullopt;
    }
    const std::any& value = para_[index];
    if (const T* typed = std::any_cast<T>(&value)) return *typed;
    if constexpr (std::is_enum_v<T>) {
      if (const int* number = std::any_cast<int>(&value)) return static_cast<T>(*number);
    }
    if constexpr (std::is_same_v<T, float>) {
      if (const double* number = std::any_cast<double>(&value)) return static_cast<float>(*number);
    }
    LogMismatch(index, typeid(T), &value.type());
    return std::nullopt;
  }
  void LogMismatch(std::size_t index, const std::type_info& wanted, const std::type_info* got) const;

  std::string panel_;
  const PanelParams& para_;
};

}  // namespace atelier
