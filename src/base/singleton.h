// One global instance per manager class, built on first use. Setting the instance to empty makes
// the next access build a fresh one, which is how a scene reload discards a manager's state.
//   class CommonData : public SingleTon<CommonData> { ... };
//   CommonData::Instance().currentSaveID = 3;
#pragma once

#include <memory>

namespace atelier {

template <typename T>
class SingleTon {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  // Replaces the stored instance; nullptr drops it so the next Instance() builds a new T.
  static void SetInstance(std::unique_ptr<T> instance) { instance_ = std::move(instance); }
  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  SingleTon() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace atelier
