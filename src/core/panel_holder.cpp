#include "core/panel_holder.h"

#include "core/panel_controller.h"

namespace atelier {

PanelHolder::~PanelHolder() {
  Release();
}

void PanelHolder::OnDestroy() {
  Release();
}

void PanelHolder::Release() {
  if (!panel_) return;
  // A controller that was reset never knew this panel; do not build a new one just to ask.
  if (PanelController::HasInstance())
    PanelController::Instance().Unregister(panel_->typeName(), panel_.get());
  panel_.reset();
}

}  // namespace atelier
