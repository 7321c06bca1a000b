/*
 * Computes one scale from the screen size, the scaler's settings and the shared interface scale,
 * then fits the node to the screen with it. Setters store their value and call Apply, which alone
 * writes to the node and does nothing while the scaler is inactive or nested. Enabling registers
 * the scaler with the scene, so that ApplyAll can reach it through the scene's fitting pass.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// The tolerance is relative to b above 1 and absolute below it: 0.0002 for b = 2, 0.0001 for b =
// 0.5.
bool Near(float a, float b) {
  return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b));
}

// The player's interface scale, shared by every scaler (there is one screen).
float& InterfaceScale() {
  static float scale = 1.0f;
  return scale;
}

bool UnderAnotherScaler(const Node* node) {
  // Starts at the parent, so a scaler does not count itself.
  for (const Node* n = node->parent(); n; n = n->parent()) {
    if (auto* s = n->GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  mode_ = mode;
  Apply();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  referenceResolution_ = resolution;
  Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0f, 1.0f);
  Apply();
}

void CanvasScaler::SetConstantScaleFactor(float scale) {
  constantScale_ = scale;
  Apply();
}

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, float match, ScreenMatchMode mode) {
  // Without this, a zero size would reach the divisions and logarithms below.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
  const float byWidth = screen.x / reference.x;
  const float byHeight = screen.y / reference.y;
  if (mode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (mode == ScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  const float logW = std::log(screen.x / reference.x);
  const float logH = std::log(screen.y / reference.y);
  // Blending logarithms gives a geometric mean: with ratios 2 and 1 and match 0.5 the result is
  // about 1.41, not 1.5.
  return std::exp(logW + (logH - logW) * match);
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
  // A constant of zero or less counts as 1, as Apply divides by the result.
  if (mode_ == ScaleMode::ConstantPixelSize)
    return (constantScale_ > 0 ? constantScale_ : 1.0f) * InterfaceScale();
  return ScaleFor(Vec2{static_cast<float>(screenWidth), static_cast<float>(screenHeight)},
                  referenceResolution_, match_, matchMode_) *
         InterfaceScale();
}

void CanvasScaler::SetInterfaceScale(float scale) {
  // std::clamp would let a NaN through, so it is caught first; an infinity also becomes 1, not the
  // maximum.
  InterfaceScale() = std::isfinite(scale) ? std::clamp(scale, kMinInterfaceScale, kMaxInterfaceScale) : 1.0f;
  ApplyAll();
}

float CanvasScaler::interfaceScale() {
  return InterfaceScale();
}

void CanvasScaler::Apply() {
  Node* n = node();
  if (!n || !isActiveAndEnabled() || UnderAnotherScaler(n)) return;
  const Scene& scene = Scene::Get();
  const float w = static_cast<float>(scene.screenWidth());
  const float h = static_cast<float>(scene.screenHeight());
  const float scale = ScaleFor(scene.screenWidth(), scene.screenHeight());
  n->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  n->SetPivot({0.5f, 0.5f});
  n->SetLocalRotation(0);
  // Size times scale gives back the screen: at 1280x720 with a 1920x1080 reference the scale is
  // 2/3 and the size 1920x1080.
  n->SetSizeDelta({w / scale, h / scale});
  // The values below come out of float maths; only write them when they really moved so an
  // idle screen stays clean.
  const Vec2 parentScale = n->parent() ? n->parent()->lossyScale() : Vec2{1, 1};
  // Divides out the parent's accumulated scale so that the node ends up at `scale` overall; a zero
  // parent axis skips the division.
  const Vec2 localScale{parentScale.x != 0 ? scale / parentScale.x : scale,
                        parentScale.y != 0 ? scale / parentScale.y : scale};
  if (!Near(n->localScale().x, localScale.x) || !Near(n->localScale().y, localScale.y)) {
    n->SetLocalScale(localScale);
  }
  // Anchors and pivot are centred above, so the node is placed by the screen's centre, converted
  // to the parent's space.
  const Vec2 centre{w / 2, h / 2};
  const Vec2 target = n->parent() ? n->parent()->WorldToLocal(centre) : centre;
  const Vec2 current = n->localPosition();
  if (std::fabs(target.x - current.x) > 1e-3f || std::fabs(target.y - current.y) > 1e-3f) {
    n->SetLocalPosition(target);
  }
}

void CanvasScaler::ApplyAll() {
  Scene::Get().FitToScreen();
}

void CanvasScaler::Unregister() {
  // Disable, destroy and the destructor all come here; the flag lets only the first call remove
  // the entry.
  if (!registered_) return;
  registered_ = false;
  Scene::Get().RemoveScreenFitter(this);
}

void CanvasScaler::Awake() {
  if (typeid(*this) == typeid(CanvasScaler)) SetWantsUpdate(false);
}

void CanvasScaler::OnEnable() {
  if (!registered_) {
    registered_ = true;
    Scene::Get().AddScreenFitter(this);
  }
  Apply();
}

void CanvasScaler::OnDisable() {
  Unregister();
}

void CanvasScaler::OnDestroy() {
  Unregister();
}

CanvasScaler::~CanvasScaler() {
  Unregister();
}

std::unique_ptr<Component> CanvasScaler::Clone() const {
  auto copy = std::make_unique<CanvasScaler>();
  // Only settings are copied: registered_ stays false, so the copy registers itself when it is
  // enabled.
  copy->mode_ = mode_;
  copy->referenceResolution_ = referenceResolution_;
  copy->matchMode_ = matchMode_;
  copy->match_ = match_;
  copy->constantScale_ = constantScale_;
  return copy;
}

}  // namespace platform
