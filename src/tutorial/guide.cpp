/*
 * Puts the tutorial mask into the scene, places its hole and animates it every frame. Create
 * instantiates the layout; Awake finds the graphic and the canvas and binds the script, and has to
 * run before anything that uses mask_. FocusOn stores the wanted hole size and centre, and Update
 * eases the current size towards it and writes it to the material. The graphic and the focus
 * navigator get their rule from UpdatePassRule, so a change of the centre, target or pass flags
 * takes effect for input when that method runs again.
 */
#include "tutorial/guide.h"

#include <algorithm>
#include <cmath>

#include "core/loader_manager.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/math/smooth_damp.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

constexpr const char* kCanvasPath = "CanvasRoot/Canvas";
constexpr const char* kWindowsLayerPath = "CanvasRoot/CanvasWindows";
constexpr float kChangeTolerance = 1e-5f;

// Straight-line distance, in whatever units both points share.
float Distance(platform::Vec2 a, platform::Vec2 b) {
  const platform::Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

platform::Routine StepAfterStart(Guide* guide) {
  co_await platform::WaitSeconds{Guide::kStartDelay};
  // The routine belongs to the mask's node, so the mask is alive when it resumes.
  if (!guide->guideConfig.hasShownStep()) guide->guideConfig.Step();
}

bool MakeGuideMask(platform::Node& node, const nlohmann::json& desc, const platform::LayoutContext& ctx) {
  auto* mask = node.AddComponent<GuideMaskGraphic>();
  platform::Color color = mask->color();
  ctx.ReadColor(desc, "color", color);
  // Read after the colour, so a separate "alpha" replaces the one the colour left in color.a.
  ctx.ReadFloat(desc, "alpha", color.a);
  mask->SetColor(color);
  return true;
}

bool MakeGuide(platform::Node& node, const nlohmann::json&, const platform::LayoutContext&) {
  node.AddComponent<Guide>();
  return true;
}

}  // namespace

void RegisterGuideComponents() {
  platform::LayoutRegistry::Register("GuideMask", MakeGuideMask);
  platform::LayoutRegistry::Register("Guide", MakeGuide);
}

Guide* Guide::Create() {
  platform::Node* layer = platform::Scene::Get().Find(kWindowsLayerPath);
  if (layer == nullptr) {
    platform::Log("guide: no layer node " + std::string(kWindowsLayerPath) +
                  "; the tutorial mask is not shown");
    return nullptr;
  }
  // The layout names these component types, so they have to be registered before it is
  // instantiated.
  RegisterGuideComponents();
  // Without a loader in the manager the layout is instantiated directly, so the mask doesn't
  // depend on it.
  platform::NodePtr root = LoaderManager::Instance().loader ? LoaderManager::Instance().Instantiate(kLayout)
                                                            : platform::InstantiateLayout(kLayout);
  if (!root) {
    platform::Log("guide: layout " + std::string(kLayout) + " unusable; the tutorial mask is not shown");
    return nullptr;
  }
  Guide* guide = root->GetComponent<Guide>();
  if (guide == nullptr) guide = root->AddComponent<Guide>();
  // Only the owning pointer moves; the node itself now belongs to the layer, so guide stays valid
  // for the caller.
  layer->AddChild(std::move(root));
  return guide;
}

void Guide::Awake() {
  Instance = this;
  mask_ = node()->GetComponent<GuideMaskGraphic>();
  if (mask_ == nullptr) {
    platform::Log("guide: the mask node has no GuideMask graphic; adding a plain one");
    mask_ = node()->AddComponent<GuideMaskGraphic>();
  }
  Canvas = platform::Scene::Get().Find(kCanvasPath);
  if (Canvas == nullptr)
    platform::Log("guide: no " + std::string(kCanvasPath) + "; the hole is measured in screen pixels");
  mask_->SetCanvas(Canvas != nullptr ? Canvas->weak_from_this() : platform::NodeWeak());
  guideConfig.Bind(node(), this);
}

void Guide::OnDestroy() {
  // A newer mask may have taken over Instance in its Awake; an older one going away must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

// The raw target_ pointer is handed out only while the weak node reference still resolves to a
// node that isn't destroyed, so callers go through here and not through the field.
platform::Image* Guide::target() const {
  platform::NodePtr node = targetNode_.lock();
  return node && !node->isDestroyed() ? target_ : nullptr;
}

bool Guide::passingInput() const {
  return passAll_;
}

// Without a canvas the world coordinates are used unchanged, for sizes and centre alike.
platform::Vec2 Guide::ScreenToCanvas(platform::Vec2 world) const {
  return Canvas != nullptr ? Canvas->WorldToLocal(world) : world;
}

void Guide::FillScreen() {
  mask_->material._MaskType = 0;
  mask_->material._Silder = 0;
  platform::Scene::Get().MarkDirty();
}

void Guide::PassInput() {
  passAll_ = true;
  UpdatePassRule();
}

void Guide::PassOnTarget() {
  passOnTarget_ = true;
  UpdatePassRule();
}

// Clears the pass flags and the following of the previous focus, so PassInput, PassOnTarget and
// FollowTarget have to be called after this, not before.
void Guide::FocusOn(platform::Image* target, Shape shape, bool anchored, platform::Vec2 position) {
  target_ = target;
  targetNode_ = target != nullptr ? target->node()->weak_from_this() : platform::NodeWeak();
  hadTarget_ = target != nullptr;
  shape_ = shape;
  passAll_ = false;
  passOnTarget_ = false;
  followTarget_ = false;

  // The frame image sizes the hole; without one the target's own rect does.
  platform::Node* frame = guideConfig.Circle != nullptr ? guideConfig.Circle->node()
                                                        : (target != nullptr ? target->node() : nullptr);
  // The frame is moved before its corners are read, because the hole's size and centre both come
  // from them. Without a frame, position counts only if there is no target either: the hole then
  // has zero size at that point.
  if (guideConfig.Circle != nullptr) {
    if (anchored) {
      frame->SetAnchoredPosition(position);
    } else {
      frame->SetWorldPosition(position);
    }
  }
  platform::Vec2 corners[4] = {position, position, position, position};
  if (frame != nullptr) frame->GetWorldCorners(corners);
  for (int i = 0; i < 4; ++i) cornerBuffer_[i] = ScreenToCanvas(corners[i]);

  if (shape == Shape::Circle) {
    // Corners 0 and 2 are opposite, so this is the full diagonal. A frame of 60 by 80 canvas units
    // gives 100, which UpdatePassRule halves to a tap radius of 50.
    circleTargetRadius_ = Distance(cornerBuffer_[0], cornerBuffer_[2]);
  } else {
    // Corners 0 and 3 share a horizontal edge and 0 and 1 a vertical one; half of each edge is the
    // half extent.
    rectTargetHalfWidth_ = Distance(cornerBuffer_[0], cornerBuffer_[3]) * 0.5f;
    rectTargetHalfHeight_ = Distance(cornerBuffer_[0], cornerBuffer_[1]) * 0.5f;
  }
  const platform::Vec2 centreWorld = (corners[0] + corners[2]) * 0.5f;
  const platform::Vec2 centre = ScreenToCanvas(centreWorld);
  GuideMaskMaterial& m = mask_->material;
  m._MaskType = static_cast<float>(static_cast<int>(shape));
  m._Center[0] = centre.x;
  m._Center[1] = centre.y;
  m._Center[2] = 0;
  m._Center[3] = 0;

  if (shape == Shape::Rect) {
    // The hole starts at least as large as the screen and closes in.
    platform::Vec2 canvasCorners[4];
    if (Canvas != nullptr) {
      Canvas->GetWorldCorners(canvasCorners);
    } else {
      const platform::Rect screen = platform::Scene::Get().root()->worldRect();
      canvasCorners[0] = {screen.xMin(), screen.yMin()};
      canvasCorners[1] = {screen.xMin(), screen.yMax()};
      canvasCorners[2] = {screen.xMax(), screen.yMax()};
      canvasCorners[3] = {screen.xMax(), screen.yMin()};
    }
    float d[4];
    // The distance to a corner is longer than the way to either of its edges, so it is enough for
    // both half extents. On a 600 by 800 canvas with the hole in the middle each distance is 500,
    // where 300 and 400 would do.
    for (int i = 0; i < 4; ++i) d[i] = Distance(ScreenToCanvas(canvasCorners[i]), centre);
    // The old value takes part in the maximum, so a rectangle that is still wider doesn't shrink
    // abruptly at a new focus.
    rectCurrentHalfWidth_ = std::max({rectCurrentHalfWidth_, d[0], d[2]});
    rectCurrentHalfHeight_ = std::max({rectCurrentHalfHeight_, d[1], d[3]});
    m._SliderX = rectCurrentHalfWidth_;
    m._SliderY = rectCurrentHalfHeight_;
  } else if (shape == Shape::Circle) {
    FillScreen();
    // The circle opens from nothing; Update grows current_ from 0 to the diagonal.
    current_ = 0;
    m._Silder = 0;
  }
  // Comes last because the rule copies the centre and sizes set above.
  UpdatePassRule();
  platform::Scene::Get().MarkDirty();
}

void Guide::FollowTarget() {
  // A lost or null target has no position to follow, so the request is dropped.
  if (target() == nullptr) return;
  followTarget_ = true;
  followedPosition_ = target_->node()->worldPosition();
}

void Guide::KeepToTarget() {
  if (!followTarget_ || target() == nullptr) return;
  const platform::Vec2 now = target_->node()->worldPosition();
  // Moves under half a world unit are left to add up, since followedPosition_ isn't updated here.
  // At 0.2 a frame the hole moves on the third frame, by 0.6.
  if (Distance(now, followedPosition_) < 0.5f) return;
  const platform::Vec2 moved = now - followedPosition_;
  followedPosition_ = now;
  if (guideConfig.Circle != nullptr) {
    platform::Node* frame = guideConfig.Circle->node();
    frame->SetWorldPosition(frame->worldPosition() + moved);
  }
  // The shift is in world units while the material's centre is in canvas units, so the old centre
  // is taken in world units, shifted and converted back. The hole's size is untouched, so it
  // doesn't open again.
  const platform::Vec2 centre = ScreenToCanvas(mask_->HoleCenterWorld() + moved);
  mask_->material._Center[0] = centre.x;
  mask_->material._Center[1] = centre.y;
  UpdatePassRule();
  platform::Scene::Get().MarkDirty();
}

void Guide::UpdatePassRule() {
  GuideMaskGraphic::PassRule rule;
  // Rect and Null both give 1 here; only the circle uses the radius of the next lines.
  rule.maskType = shape_ == Shape::Circle ? 0.0f : 1.0f;
  rule.center = {mask_->material._Center[0], mask_->material._Center[1]};
  rule.radius = circleTargetRadius_ * 0.5f;
  rule.halfExtents = {rectTargetHalfWidth_, rectTargetHalfHeight_};
  rule.target = targetNode_;
  rule.passAll = passAll_;
  rule.passOnTarget = passOnTarget_;
  mask_->SetPassRule(std::move(rule));
  // The keyboard's focus ring keeps to the same rule as taps: only the highlighted widget.
  if (passAll_) {
    platform::FocusNavigator::Get().Unconfine();
  } else {
    platform::NodePtr target = targetNode_.lock();
    // The callback reads the centre when it is called, so the focus ring keeps up with a hole that
    // moves later.
    GuideMaskGraphic* mask = mask_;
    platform::FocusNavigator::Get().ConfineTo(
        node(), target.get(), [mask]() -> std::optional<platform::Vec2> { return mask->HoleCenterWorld(); });
  }
}

void Guide::Update(float deltaTime) {
  if (!started_) {
    started_ = true;
    // The shape is still Null unless a screen has focused something, so the rectangle branch below
    // runs with zero sizes and leaves the screen filled.
    FillScreen();
    platform::Scheduler::Get().Start(StepAfterStart(this), node()->id(), "Guide start");
  }
  // Clearing hadTarget_ keeps the message to one per focus; PassInput then holds until the next
  // FocusOn.
  if (hadTarget_ && !passAll_ && target() == nullptr) {
    // Nothing could ever reach a widget that is gone; let the player go on.
    hadTarget_ = false;
    platform::Log("guide: step " + std::to_string(guideConfig.index) +
                  ": the highlighted widget is gone; taps pass through until the next step");
    PassInput();
  }
  KeepToTarget();
  GuideMaskMaterial& m = mask_->material;
  if (shape_ == Shape::Circle) {
    // velocityY_ is carried from frame to frame by SmoothDamp and serves both the circle's radius
    // and the rectangle's height, as only one shape is active at a time.
    const float next =
        platform::SmoothDamp(current_, circleTargetRadius_, velocityY_, kSmoothTime, deltaTime);
    // Once the change falls below the tolerance the scene is no longer marked dirty, so a settled
    // hole asks for no redraw.
    if (std::fabs(next - current_) > kChangeTolerance) {
      current_ = next;
      m._Silder = current_;
      platform::Scene::Get().MarkDirty();
    }
    return;
  }
  const float width =
      platform::SmoothDamp(rectCurrentHalfWidth_, rectTargetHalfWidth_, velocityX_, kSmoothTime, deltaTime);
  if (std::fabs(width - rectCurrentHalfWidth_) > kChangeTolerance) {
    rectCurrentHalfWidth_ = width;
    m._SliderX = width;
    platform::Scene::Get().MarkDirty();
  }
  const float height =
      platform::SmoothDamp(rectCurrentHalfHeight_, rectTargetHalfHeight_, velocityY_, kSmoothTime, deltaTime);
  if (std::fabs(height - rectCurrentHalfHeight_) > kChangeTolerance) {
    rectCurrentHalfHeight_ = height;
    m._SliderY = height;
    platform::Scene::Get().MarkDirty();
  }
}

}  // namespace atelier
