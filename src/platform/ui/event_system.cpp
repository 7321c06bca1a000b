#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/input/gamepad.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

// One wheel step with ctrl held zooms by this factor (the desktop's pinch).
constexpr float kCtrlWheelPinchStep = 1.1f;

void CollectHits(Node& node, Vec2 point, bool blocks, std::vector<Node*>& hits) {
  if (!node.activeSelf()) return;
  // A subtree scaled to nothing has no area; its inverse transform would map every point onto
  // its pivot and let it catch taps anywhere on the screen.
  if (node.localScale().x == 0 || node.localScale().y == 0) return;
  if (const CanvasGroup* group = node.role<CanvasGroup>(); group && group->enabled()) {
    blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
  }
  if (const RectMask* mask = node.role<RectMask>(); mask && mask->enabled() && !mask->Contains(point)) return;
  if (const Graphic* graphic = node.role<Graphic>();
      blocks && graphic && graphic->enabled() && graphic->raycastTarget() && graphic->HitTest(point)) {
    hits.push_back(&node);
  }
  for (const auto& c : node.children()) CollectHits(*c, point, blocks, hits);
}

// Destroyed nodes stay allocated until the end of the frame (see Scene::CallbackScope), so a
// raw pointer from here stays valid for the rest of the event.
Node* Alive(const NodeWeak& weak) {
  NodePtr n = weak.lock();
  return n && !n->isDestroyed() ? n.get() : nullptr;
}

// Calls `call` with the node's handler, keeping the node alive while it runs.
template <class Handler, class Call>
void Deliver(Node* node, Call&& call) {
  if (!node) return;
  const NodePtr keep = node->shared_from_this();
  if (auto* handler = EventSystem::GetHandler<Handler>(node)) call(*handler);
}

}  // namespace

EventSystem& EventSystem::Get() {
  static auto* system = new EventSystem();
  return *system;
}

EventSystem::EventSystem() {
  // Handlers run while a pointer's state is referenced; room for ten fingers keeps it in place.
  pointers_.reserve(16);
}

void EventSystem::RaycastAll(Vec2 world, std::vector<Node*>& hits) const {
  hits.clear();
  CollectHits(*Scene::Get().root(), world, true, hits);
  std::reverse(hits.begin(), hits.end());  // Drawn last is on top.
}

Node* EventSystem::Raycast(Vec2 world) {
  RaycastAll(world, hits_);
  return hits_.empty() ? nullptr : hits_.front();
}

EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
  for (auto& p : pointers_) {
    if (p.id == pointerId) return p;
  }
  pointers_.push_back({});
  pointers_.back().id = pointerId;
  return pointers_.back();
}

PointerEventData EventSystem::MakeEvent(const PointerState& state, Vec2 position) const {
  PointerEventData data;
  data.pointerId = state.id;
  data.position = position;
  data.pressPosition = state.pressPosition;
  data.delta = position - state.lastPosition;
  data.pressNode = Alive(state.pressNode);
  data.dragging = state.dragging;
  return data;
}

void EventSystem::Dispatch(const InputEvent& event) {
  const Scene::CallbackScope inCallbacks;
  // Ctrl+wheel arrives as a wheel; the polled state must see it as the pinch it stands for.
  if (const auto* wheel = std::get_if<Wheel>(&event); wheel && wheel->ctrl) {
    OnPinch({wheel->position, std::pow(kCtrlWheelPinchStep, wheel->delta.y)});
    return;
  }
  Input::Feed(event);
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, PointerDown>) {
          OnPointerDown(e);
        } else if constexpr (std::is_same_v<E, PointerMove>) {
          OnPointerMove(e);
        } else if constexpr (std::is_same_v<E, PointerUp>) {
          OnPointerUp(e);
        } else if constexpr (std::is_same_v<E, Wheel>) {
          OnWheel(e);
        } else if constexpr (std::is_same_v<E, Pinch>) {
          BroadcastPinch(e);
        } else if constexpr (std::is_same_v<E, KeyDown>) {
          OnKey(e);
        } else if constexpr (std::is_same_v<E, PadButtonDown>) {
          // A pad button is the key it stands for, so screens that answer keys answer the pad.
          if (auto key = KeyForPadButton(e.button)) OnKey(*key);
        } else if constexpr (std::is_same_v<E, PadConnected>) {
          Log("gamepad: \"" + e.name + "\" connected (pad " + std::to_string(e.pad) + ")");
        } else if constexpr (std::is_same_v<E, PadDisconnected>) {
          Log("gamepad: pad " + std::to_string(e.pad) + " disconnected");
        } else {
          // Text goes to the selection.
          Node* target = selected();
          if (!target || !target->activeInHierarchy()) return;
          const NodePtr keep = target->shared_from_this();
          for (std::size_t i = 0; i < target->components().size() && !target->isDestroyed(); ++i) {
            Component* c = target->components()[i].get();
            auto* handler = c->enabled() ? dynamic_cast<IKeyboardHandler*>(c) : nullptr;
            if (!handler) continue;
            if constexpr (std::is_same_v<E, TextInput>) {
              handler->OnTextInput(e);
            } else {
              handler->OnTextEditing(e);
            }
          }
        }
      },
      event);
}

void EventSystem::OnKey(const KeyDown& e) {
  // The selection's own keys first; what none of its handlers used is navigation.
  if (Node* target = selected(); target != nullptr && target->activeInHierarchy()) {
    const NodePtr keep = target->shared_from_this();
    for (std::size_t i = 0; i < target->components().size() && !target->isDestroyed(); ++i) {
      Component* c = target->components()[i].get();
      auto* handler = c->enabled() ? dynamic_cast<IKeyboardHandler*>(c) : nullptr;
      if (handler != nullptr && handler->OnKeyDown(e) == KeyUse::Used) return;
    }
  }
  if (auto command = NavCommandForKey(e)) FocusNavigator::Get().Run(*command);
}

void EventSystem::OnPinch(const Pinch& e) {
  Input::Feed(e);
  BroadcastPinch(e);
}

void EventSystem::BroadcastPinch(const Pinch& e) {
  // Listeners may add or remove listeners while they run: call a snapshot, skipping any that
  // were removed in the meantime.
  const std::vector<PinchListener> snapshot = pinchListeners_;
  ++broadcastingPinch_;
  for (const PinchListener& l : snapshot) {
    const bool removed =
        std::none_of(pinchListeners_.begin(), pinchListeners_.end(),
                     [&l](const PinchListener& live) { return live.handle == l.handle && !live.removed; });
    if (!removed && l.fn) l.fn(e);
  }
  if (--broadcastingPinch_ == 0) {
    std::erase_if(pinchListeners_, [](const PinchListener& l) { return l.removed; });
  }
}

void EventSystem::DeselectUnless(Node* hit) {
  Node* current = selected();
  if (!current) return;
  if (FindHandlerNode<ISelectHandler>(hit) != current) SetSelected(nullptr);
}

void EventSystem::OnPointerDown(const PointerDown& e) {
  PointerState* state = &StateFor(e.pointerId);
  if (state->pressed) {
    // The release never arrived (focus loss, a lost touch): finish that press first.
    OnPointerUp({e.pointerId, state->lastPosition});
    state = &StateFor(e.pointerId);
  }
  // A real pointer takes over from the keys: the ring hides until the next navigation key.
  if (e.pointerId != kNavigatorPointerId) FocusNavigator::Get().HideRing();
  Node* hit = Raycast(e.position);
  DeselectUnless(hit);

  state->pressed = true;
  state->dragging = false;
  state->eligibleForClick = true;
  state->pressPosition = e.position;
  state->lastPosition = e.position;
  Node* down = FindHandlerNode<IPointerDownHandler>(hit);
  Node* click = FindHandlerNode<IPointerClickHandler>(hit);
  Node* drag = FindHandlerNode<IDragHandler>(hit);
  Node* press = down ? down : click;
  state->pressNode = press ? press->weak_from_this() : NodeWeak{};
  state->clickNode = click ? click->weak_from_this() : NodeWeak{};
  state->dragNode = drag ? drag->weak_from_this() : NodeWeak{};
  if (down) {
    PointerEventData data = MakeEvent(*state, e.position);
    Deliver<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(data); });
  }
}

void EventSystem::OnPointerMove(const PointerMove& e) {
  PointerState& state = StateFor(e.pointerId);
  if (!state.pressed) {
    state.lastPosition = e.position;
    return;
  }
  Node* drag = Alive(state.dragNode);
  if (!state.dragging && drag && (e.position - state.pressPosition).Length() >= dragThreshold_) {
    state.dragging = true;
    state.eligibleForClick = false;
    // A press held by something else (a button inside a scroll view) is let go.
    if (Node* press = Alive(state.pressNode); press && press != drag) {
      PointerEventData up = MakeEvent(state, e.position);
      Deliver<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(up); });
      state.pressNode.reset();
    }
    PointerEventData begin = MakeEvent(state, e.position);
    begin.delta = {};
    begin.position = state.pressPosition;  // The drag starts where the press was.
    Deliver<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(begin); });
    state.lastPosition = state.pressPosition;
  }
  if (state.dragging) {
    if (Node* dragNow = Alive(state.dragNode)) {
      PointerEventData data = MakeEvent(state, e.position);
      Deliver<IDragHandler>(dragNow, [&](auto& h) { h.OnDrag(data); });
    }
  }
  state.lastPosition = e.position;
}

void EventSystem::OnPointerUp(const PointerUp& e) {
  PointerState& state = StateFor(e.pointerId);
  if (!state.pressed) return;
  // Copy out: handlers may press again re-entrantly.
  const PointerState pressed = state;
  state.pressed = false;
  state.dragging = false;
  state.pressNode.reset();
  state.clickNode.reset();
  state.dragNode.reset();
  state.lastPosition = e.position;

  Node* hit = Raycast(e.position);
  PointerEventData data = MakeEvent(pressed, e.position);
  if (Node* press = Alive(pressed.pressNode)) {
    Deliver<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
  }
  Node* click = Alive(pressed.clickNode);
  if (pressed.eligibleForClick && click && FindHandlerNode<IPointerClickHandler>(hit) == click) {
    Deliver<IPointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(data); });
  }
  if (pressed.dragging) {
    if (Node* drag = Alive(pressed.dragNode)) {
      Deliver<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(data); });
    }
  }
}

void EventSystem::OnWheel(const Wheel& e) {
  Node* target = FindHandlerNode<IScrollHandler>(Raycast(e.position));
  if (!target) return;
  PointerEventData data;
  data.position = e.position;
  data.pressPosition = e.position;
  data.scrollDelta = e.delta;
  Deliver<IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
}

Node* EventSystem::selected() const {
  return Alive(selected_);
}

void EventSystem::SetSelected(Node* node) {
  Node* current = selected();
  if (node == current) return;
  selected_ = node ? node->weak_from_this() : NodeWeak{};
  if (current) {
    Deliver<ISelectHandler>(current, [&](auto& h) { h.OnDeselect(); });
  }
  if (node && selected() == node) {
    Deliver<ISelectHandler>(node, [&](auto& h) { h.OnSelect(); });
  }
}

std::size_t EventSystem::AddPinchListener(std::function<void(const Pinch&)> listener) {
  const std::size_t handle = nextPinchHandle_++;
  pinchListeners_.push_back({handle, std::move(listener), false});
  return handle;
}

void EventSystem::RemovePinchListener(std::size_t handle) {
  for (auto& l : pinchListeners_) {
    // A listener may remove itself while it runs: only drop it once the broadcast is over.
    if (l.handle == handle) l.removed = true;
  }
  if (broadcastingPinch_ == 0) {
    std::erase_if(pinchListeners_, [](const PinchListener& l) { return l.removed; });
  }
}

bool EventSystem::IsPointerDown(int pointerId) const {
  for (const auto& p : pointers_) {
    if (p.id == pointerId) return p.pressed;
  }
  return false;
}

Node* EventSystem::pressedNode(int pointerId) const {
  for (const auto& p : pointers_) {
    if (p.id == pointerId) return p.pressed ? Alive(p.pressNode) : nullptr;
  }
  return nullptr;
}

void EventSystem::Reset() {
  pointers_.clear();
  selected_.reset();
  pinchListeners_.clear();
  dragThreshold_ = 10;
}

}  // namespace platform
