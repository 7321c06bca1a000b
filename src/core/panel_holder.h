// The component that ties a panel to its layout: it owns the panel, so the panel lives exactly as
// long as its root node, and it takes a destroyed panel out of the controller's table. Internal
// to the panel framework.
#pragma once

#include <memory>

#include "core/panel_base.h"
#include "platform/scene/component.h"

namespace atelier {

class PanelHolder : public platform::Component {
 public:
  explicit PanelHolder(std::unique_ptr<PanelBase> panel) : panel_(std::move(panel)) {}
  ~PanelHolder() override;

  PanelBase* panel() const { return panel_.get(); }

 protected:
  void OnDestroy() override;

 private:
  void Release();
  std::unique_ptr<PanelBase> panel_;
};

}  // namespace atelier
