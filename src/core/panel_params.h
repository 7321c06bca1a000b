// Opening parameters of a panel: values of any types, read by position in its OnShow.
//   PanelController::Instance().Open<ToastTip>({ToastType::LangID, 10001});
//   if (const int* id = ParamAt<int>(para, 1)) ...
#pragma once

#include <any>
#include <cstddef>
#include <vector>

namespace atelier {

using PanelParams = std::vector<std::any>;

// The parameter at `index` if there is one of type T there, else null.
template <typename T>
const T* ParamAt(const PanelParams& para, std::size_t index) {
  if (index >= para.size()) return nullptr;
  return std::any_cast<T>(&para[index]);
}

}  // namespace atelier
