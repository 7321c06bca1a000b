// An on/off switch: a tap flips isOn (unless its group keeps it on), shows its graphic only while
// on and reports the new state through onValueChanged.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"
#include "platform/ui/widget_paths.h"

namespace platform {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // Runs onValueChanged when the state changes.
  void SetIsOnWithoutNotify(bool on);

  // The check mark (enabled only while on): a node path relative to this node, or a graphic.
  void SetGraphicPath(std::string path);
  void SetGraphic(Graphic* graphic);
  Graphic* graphic();

  // The group: a node path relative to this node ("..", "../Tabs"), or a group.
  void SetGroupPath(std::string path);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group();

  void OnPointerClick(PointerEventData& event) override;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  NodeRef graphicRef_;
  NodeRef groupRef_;
  ToggleGroup* group_ = nullptr;
  bool groupResolved_ = false;
  bool shownOnce_ = false;
};

}  // namespace platform
