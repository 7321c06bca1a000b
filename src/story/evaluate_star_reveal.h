// The won panel's star reveal: shows up to three star effects one delay apart, then calls back
// once, one delay after the last. It starts (all effects hidden) the first time its node is
// shown; the effects are the first three children of its node.
//
//   starFxController* reveal = node->GetComponent<starFxController>();
//   reveal->revealCount = 2;
//   reveal->callback = [] { ... };
#pragma once

#include <array>
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace atelier {

class starFxController : public platform::Component {
 public:
  // The reveal of the won panel on screen, or null.
  static inline starFxController* current = nullptr;

  starFxController();
  ~starFxController() override;

  std::array<platform::Node*, 3> effects{};
  int revealCount = 0;  // Stars to show, 0..3.
  float delay = 0.5f;   // Seconds between steps (a layout value).
  int progress = 0;     // Effects shown so far.
  bool ended = false;
  std::function<void()> callback;

  // Shows effect `index` at once (the three-star upgrade).
  void ShowEffect(int index);
  int shownCount() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Begin();
  float countdown_ = 0;
  bool begun_ = false;
};

// {"type": "StarFxController", "delay": 0.5}
void RegisterStarRevealComponent();

}  // namespace atelier
