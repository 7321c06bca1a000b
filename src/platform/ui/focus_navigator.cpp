#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_scope.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"

namespace platform {
namespace {

// Below this a group or a graphic counts as not shown.
constexpr float kShownAlpha = 0.01f;

bool IsFocusableWidget(const Node& node) {
  for (const auto& c : node.components()) {
    if (!c->enabled()) continue;
    auto* selectable = dynamic_cast<Selectable*>(c.get());
    if (selectable == nullptr) continue;
    const bool pressable = dynamic_cast<IPointerClickHandler*>(c.get()) != nullptr ||
                           dynamic_cast<InputField*>(c.get()) != nullptr;
    if (pressable && selectable->IsInteractable()) return true;
  }
  return false;
}

// Whether the node, or something drawn below it, shows on screen at `alpha` (the groups above).
bool ShowsOnScreen(const Node& node, float alpha) {
  if (!node.activeSelf()) return false;
  if (const CanvasGroup* group = node.role<CanvasGroup>(); group && group->enabled()) {
    alpha = group->GroupAlpha(alpha);
  }
  if (alpha < kShownAlpha) return false;
  if (const Graphic* graphic = node.role<Graphic>();
      graphic && graphic->enabled() && graphic->alpha() * alpha >= kShownAlpha) {
    return true;
  }
  for (const auto& child : node.children()) {
    if (ShowsOnScreen(*child, alpha)) return true;
  }
  return false;
}

Vec2 WidgetCentre(const Node& node) {
  Vec2 corners[4];
  node.GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

Rect WidgetBounds(const Node& node) {
  Vec2 corners[4];
  node.GetWorldCorners(corners);
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vec2& p : corners) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// The nearest widget from `node` upwards.
Node* FocusableWidgetAt(Node* node) {
  for (Node* n = node; n != nullptr; n = n->parent()) {
    if (IsFocusableWidget(*n)) return n;
  }
  return nullptr;
}

void SortReadingOrder(std::vector<Node*>& widgets) {
  struct Placed {
    Node* node;
    Rect bounds;
    Vec2 centre;
  };
  std::vector<Placed> placed;
  placed.reserve(widgets.size());
  for (Node* w : widgets) placed.push_back({w, WidgetBounds(*w), WidgetCentre(*w)});
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.centre.y > b.centre.y; });
  // Rows: a widget whose centre lies within half the smaller height of a row's first widget
  // belongs to that row.
  std::vector<Placed> ordered;
  ordered.reserve(placed.size());
  for (std::size_t start = 0; start < placed.size();) {
    std::size_t end = start + 1;
    while (end < placed.size() &&
           placed[start].centre.y - placed[end].centre.y <=
               0.5f * std::min(placed[start].bounds.height, placed[end].bounds.height)) {
      ++end;
    }
    std::stable_sort(placed.begin() + std::ptrdiff_t(start), placed.begin() + std::ptrdiff_t(end),
                     [](const Placed& a, const Placed& b) { return a.centre.x < b.centre.x; });
    ordered.insert(ordered.end(), placed.begin() + std::ptrdiff_t(start),
                   placed.begin() + std::ptrdiff_t(end));
    start = end;
  }
  widgets.clear();
  for (const Placed& p : ordered) widgets.push_back(p.node);
}

// How far `to` lies from `from` in direction `d` (unit axis), or nullopt when it is not ahead.
// The distance counts the sideways gap between the two twice, so a neighbour in line wins over a
// nearer one off to the side.
std::optional<float> DistanceAhead(const Rect& from, const Rect& to, Vec2 d) {
  const Vec2 a = from.center();
  const Vec2 b = to.center();
  const float along = (b.x - a.x) * d.x + (b.y - a.y) * d.y;
  // Ahead means past the middle of the half of `from` that faces that way: a neighbour in the
  // same row is not "up" for being a little higher.
  const float reach = 0.25f * (d.x != 0 ? from.width : from.height);
  if (along <= std::max(1.0f, reach)) return std::nullopt;
  float gap = 0;
  if (d.x != 0) {
    gap = std::max({0.0f, to.yMin() - from.yMax(), from.yMin() - to.yMax()});
  } else {
    gap = std::max({0.0f, to.xMin() - from.xMax(), from.xMin() - to.xMax()});
  }
  return along + 2.0f * gap;
}

Vec2 NavDirection(NavCommand command) {
  switch (command) {
    case NavCommand::Up:
      return {0, 1};
    case NavCommand::Down:
      return {0, -1};
    case NavCommand::Left:
      return {-1, 0};
    default:
      return {1, 0};
  }
}

}  // namespace

std::optional<NavCommand> NavCommandForKey(const KeyDown& key) {
  if (key.ctrl) return std::nullopt;
  switch (key.key) {
    case Key::Tab:
      return key.shift ? NavCommand::Previous : NavCommand::Next;
    case Key::Up:
      return NavCommand::Up;
    case Key::Down:
      return NavCommand::Down;
    case Key::Left:
      return NavCommand::Left;
    case Key::Right:
      return NavCommand::Right;
    case Key::Return:
    case Key::KeypadEnter:
    case Key::Space:
      return NavCommand::Press;
    case Key::Escape:
      return NavCommand::Back;
    default:
      return std::nullopt;
  }
}

struct FocusNavigator::Gathered {
  std::vector<Node*> widgets;   // Of the front-most scope, in Tab order.
  std::vector<Node*> drawn;     // The same, front-most first.
  FocusScope* scope = nullptr;  // That scope (null: widgets outside any scope).
  bool confined = false;        // Under the tutorial's mask: only its widget.
};

FocusNavigator& FocusNavigator::Get() {
  static auto* navigator = new FocusNavigator();
  return *navigator;
}

FocusNavigator::Gathered FocusNavigator::Gather() {
  struct Found {
    Node* widget;
    int scopeOrder;  // Draw order of its scope's node; -1 outside any scope.
    FocusScope* scope;
    int order;  // Its own draw order.
  };
  std::vector<Found> found;
  const Rect screen = Scene::Get().root()->worldRect();
  int order = 0;
  // The tutorial's mask confines what lies below it; what is drawn over it stays the player's.
  const NodePtr confiner = Confined() ? confiner_.lock() : nullptr;
  int confinerOrder = std::numeric_limits<int>::max();
  std::vector<const RectMask*> masks;
  // Draw order is depth-first, children in order; what a hidden or scaled-away subtree holds
  // cannot be pressed.
  auto visit = [&](auto& self, Node& node, float alpha, int scopeOrder, FocusScope* scope) -> void {
    if (!node.activeSelf()) return;
    if (node.localScale().x == 0 || node.localScale().y == 0) return;
    ++order;
    if (&node == confiner.get()) confinerOrder = order;
    if (const CanvasGroup* group = node.role<CanvasGroup>(); group && group->enabled()) {
      alpha = group->GroupAlpha(alpha);
    }
    if (alpha < kShownAlpha) return;
    if (FocusScope* own = node.GetComponent<FocusScope>(); own && own->enabled()) {
      scope = own;
      scopeOrder = order;
    }
    const RectMask* mask = node.role<RectMask>();
    if (mask && !mask->enabled()) mask = nullptr;
    if (IsFocusableWidget(node)) {
      const Vec2 centre = WidgetCentre(node);
      const bool masked =
          std::any_of(masks.begin(), masks.end(), [&](const RectMask* m) { return !m->Contains(centre); }) ||
          (mask && !mask->Contains(centre));
      if (!masked && screen.Contains(centre) && ShowsOnScreen(node, alpha))
        found.push_back({&node, scopeOrder, scope, order});
    }
    if (mask) masks.push_back(mask);
    for (const auto& child : node.children()) self(self, *child, alpha, scopeOrder, scope);
    if (mask) masks.pop_back();
  };
  visit(visit, *Scene::Get().root(), 1.0f, -1, nullptr);

  // Front-most scope first; within one, what a press at the centre would reach.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.scopeOrder > b.scopeOrder; });
  Gathered result;
  EventSystem& events = EventSystem::Get();
  const NodePtr target = confiner ? confinedTarget_.lock() : nullptr;
  // Below the mask only the highlighted widget: the target's own, else the one it lies in.
  Node* targetWidget = target ? FocusableWidgetAt(target.get()) : nullptr;
  for (std::size_t i = 0; i < found.size();) {
    std::size_t end = i;
    std::vector<Node*> reachable;
    bool belowMask = false;
    while (end < found.size() && found[end].scopeOrder == found[i].scopeOrder) {
      Node* widget = found[end].widget;
      const bool under = confiner != nullptr && found[end].order < confinerOrder;
      const bool allowed = !under || widget == targetWidget;
      if (allowed && FocusableWidgetAt(events.Raycast(PressPoint(*widget))) == widget) {
        reachable.push_back(widget);
        belowMask = belowMask || under;
      }
      ++end;
    }
    if (!reachable.empty()) {
      result.scope = found[i].scope;
      result.confined = belowMask;
      result.drawn.assign(reachable.rbegin(), reachable.rend());
      result.widgets = std::move(reachable);
      break;
    }
    i = end;
  }
  SortReadingOrder(result.widgets);
  return result;
}

std::vector<Node*> FocusNavigator::Candidates() {
  return Gather().widgets;
}

Node* FocusNavigator::focused() const {
  NodePtr node = focused_.lock();
  return node && !node->isDestroyed() && node->activeInHierarchy() ? node.get() : nullptr;
}

void FocusNavigator::SetFocused(Node* widget) {
  Node* before = focused();
  EventSystem& events = EventSystem::Get();
  // Leaving a field the player typed in ends the typing, so Return presses the next widget.
  if (before != nullptr && before != widget && events.selected() == before) events.SetSelected(nullptr);
  focused_ = widget ? widget->weak_from_this() : NodeWeak{};
  if (widget != nullptr) {
    lastCentre_ = WidgetCentre(*widget);
    lastScope_.reset();
    for (Node* n = widget; n != nullptr; n = n->parent()) {
      if (n->GetComponent<FocusScope>() != nullptr) {
        lastScope_ = n->weak_from_this();
        std::erase_if(remembered_, [n](const auto& entry) {
          return entry.first.expired() || entry.first.lock().get() == n;
        });
        remembered_.emplace_back(lastScope_, widget->weak_from_this());
        break;
      }
    }
  }
  ringShown_ = widget != nullptr;
  Scene::Get().MarkDirty();
}

void FocusNavigator::Focus(Node* widget) {
  SetFocused(widget);
}

void FocusNavigator::HideRing() {
  if (!ringShown_) return;
  ringShown_ = false;
  Scene::Get().MarkDirty();
}

void FocusNavigator::ConfineTo(Node* confiner, Node* target,
                               std::function<std::optional<Vec2>()> pressPoint) {
  confiner_ = confiner ? confiner->weak_from_this() : NodeWeak{};
  confinedTarget_ = target ? target->weak_from_this() : NodeWeak{};
  pressPoint_ = std::move(pressPoint);
}

void FocusNavigator::Unconfine() {
  confiner_.reset();
  confinedTarget_.reset();
  pressPoint_ = nullptr;
}

bool FocusNavigator::Confined() const {
  NodePtr confiner = confiner_.lock();
  return confiner && !confiner->isDestroyed() && confiner->activeInHierarchy();
}

bool FocusNavigator::Run(NavCommand command) {
  Gathered gathered = Gather();
  if (command == NavCommand::Back) return Back(gathered);
  Node* current = focused();
  const bool onCandidate = current != nullptr && std::find(gathered.widgets.begin(), gathered.widgets.end(),
                                                           current) != gathered.widgets.end();
  if (command == NavCommand::Press && ringShown_ && onCandidate) return Press(current);
  // In a list that scrolls this way the ring keeps to the list: the next widget in it, else the
  // list scrolls on by one widget and the ring moves into what came into view; only at the
  // list's end does it leave.
  if (ScrollRect* list = ringShown_ && onCandidate ? ListAround(*current, command) : nullptr) {
    auto inList = [list](std::vector<Node*> widgets) {
      std::erase_if(widgets, [list](Node* w) { return !w->IsChildOf(list->node()); });
      return widgets;
    };
    if (Move(command, inList(gathered.widgets), gathered.scope)) return true;
    if (ScrollTowards(*list, *current, command) && Move(command, inList(Gather().widgets), gathered.scope))
      return true;
  }
  return Move(command, gathered.widgets, gathered.scope);
}

ScrollRect* FocusNavigator::ListAround(Node& widget, NavCommand command) {
  const bool vertical = command == NavCommand::Up || command == NavCommand::Down;
  if (!vertical && command != NavCommand::Left && command != NavCommand::Right) return nullptr;
  for (Node* n = widget.parent(); n != nullptr; n = n->parent()) {
    auto* scroll = n->GetComponent<ScrollRect>();
    if (scroll != nullptr && scroll->isActiveAndEnabled() &&
        (vertical ? scroll->vertical() : scroll->horizontal()))
      return scroll;
  }
  return nullptr;
}

bool FocusNavigator::ScrollTowards(ScrollRect& list, Node& widget, NavCommand command) {
  Node* content = list.content();
  if (content == nullptr) return false;
  const bool vertical = command == NavCommand::Up || command == NavCommand::Down;
  // One widget's size, in wheel steps of the list's own units.
  const Rect size = WidgetBounds(widget);
  const Vec2 scale = content->lossyScale();
  const float pixels = vertical ? size.height / std::max(0.001f, std::fabs(scale.y))
                                : size.width / std::max(0.001f, std::fabs(scale.x));
  const float steps = pixels / std::max(1.0f, list.scrollSensitivity());
  const Vec2 before = content->anchoredPosition();
  PointerEventData data;
  data.position = WidgetCentre(widget);
  data.pressPosition = data.position;
  // The wheel's sense: y > 0 shows what lies above, x > 0 what lies to the right.
  const Vec2 d = NavDirection(command);
  data.scrollDelta = {d.x * steps, d.y * steps};
  list.OnScroll(data);
  return (before - content->anchoredPosition()).Length() > 0.01f;
}

bool FocusNavigator::Move(NavCommand command, const std::vector<Node*>& candidates, const FocusScope* scope) {
  if (candidates.empty()) return false;
  Node* current = focused();
  auto at = current ? std::find(candidates.begin(), candidates.end(), current) : candidates.end();
  if (!ringShown_ || at == candidates.end()) {
    // The first key shows the ring: where it was, else nearest where it last was on the same
    // screen (a column that replaced the one it was in), else nearest the middle of the screen.
    Node* start = at != candidates.end() ? current : nullptr;
    // Back from a window: where the ring was on the screen below.
    if (start == nullptr && scope != nullptr) {
      for (const auto& [rememberedScope, widget] : remembered_) {
        NodePtr w = widget.lock();
        if (rememberedScope.lock().get() != scope->node() || !w) continue;
        if (std::find(candidates.begin(), candidates.end(), w.get()) != candidates.end()) start = w.get();
      }
    }
    if (start == nullptr) {
      const bool sameScope = lastCentre_ && scope != nullptr && lastScope_.lock().get() == scope->node();
      const Vec2 from = sameScope ? *lastCentre_ : Scene::Get().root()->worldRect().center();
      float best = std::numeric_limits<float>::max();
      for (Node* w : candidates) {
        const float d = (WidgetCentre(*w) - from).Length();
        if (d < best) {
          best = d;
          start = w;
        }
      }
    }
    SetFocused(start);
    return true;
  }
  const std::size_t index = std::size_t(at - candidates.begin());
  if (command == NavCommand::Next || command == NavCommand::Previous) {
    const std::size_t n = candidates.size();
    SetFocused(candidates[command == NavCommand::Next ? (index + 1) % n : (index + n - 1) % n]);
    return true;
  }
  if (command == NavCommand::Press) return false;
  const Vec2 d = NavDirection(command);
  const Rect from = WidgetBounds(*current);
  Node* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Node* w : candidates) {
    if (w == current) continue;
    if (auto distance = DistanceAhead(from, WidgetBounds(*w), d); distance && *distance < bestDistance) {
      bestDistance = *distance;
      best = w;
    }
  }
  if (best == nullptr) return false;
  SetFocused(best);
  return true;
}

Vec2 FocusNavigator::PressPoint(Node& widget) const {
  // The mask's hole may lie over a part of its widget only (the background beside the character).
  if (pressPoint_ && Confined()) {
    NodePtr target = confinedTarget_.lock();
    std::optional<Vec2> point =
        target && FocusableWidgetAt(target.get()) == &widget ? pressPoint_() : std::nullopt;
    std::vector<Node*> hits;
    if (point) EventSystem::Get().RaycastAll(*point, hits);
    if (!hits.empty() && FocusableWidgetAt(hits.front()) == &widget) return *point;
  }
  return WidgetCentre(widget);
}

bool FocusNavigator::Press(Node* widget) {
  const Vec2 centre = PressPoint(*widget);
  EventSystem& events = EventSystem::Get();
  events.Dispatch(PointerDown{kNavigatorPointerId, centre});
  events.Dispatch(PointerUp{kNavigatorPointerId, centre});
  return true;
}

bool FocusNavigator::Back(const Gathered& gathered) {
  if (!gathered.confined && gathered.scope != nullptr && gathered.scope->backAction) {
    // A copy: the action may close the panel that holds the scope.
    auto action = gathered.scope->backAction;
    if (action() == KeyUse::Used) return true;
  }
  for (Node* widget : gathered.drawn) {
    if (FocusScope::IsBackButtonName(widget->name())) return Press(widget);
  }
  return false;
}

void FocusNavigator::AppendRing(DrawList& list, int screenHeight) const {
  Node* widget = ringShown() ? focused() : nullptr;
  if (widget == nullptr) return;
  // A window opened over the widget hides the ring; the next key finds the window's widgets.
  std::vector<Node*> hits;
  EventSystem::Get().RaycastAll(PressPoint(*widget), hits);
  if (hits.empty() || FocusableWidgetAt(hits.front()) != widget) return;
  const float h = float(screenHeight);
  // Thick enough to see on a phone-sized window, a dark edge outside so it shows on light art.
  const float width = std::max(2.0f, std::round(h / 180.0f));
  // A widget as large as the screen (a background) gets its ring just inside the screen's edge.
  const Rect bounds = WidgetBounds(*widget);
  const Rect screen = Scene::Get().root()->worldRect();
  const float inset = 3 * width;
  const float x0 = std::max(bounds.xMin(), screen.xMin() + inset),
              x1 = std::min(bounds.xMax(), screen.xMax() - inset);
  const float y0 = std::max(bounds.yMin(), screen.yMin() + inset),
              y1 = std::min(bounds.yMax(), screen.yMax() - inset);
  const Rect r = x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : bounds;
  auto band = [&](float grow, float thickness, Color color) {
    const float x0 = r.xMin() - grow - thickness, x1 = r.xMax() + grow + thickness;
    const float y0 = h - (r.yMax() + grow + thickness), y1 = h - (r.yMin() - grow - thickness);
    const float t = thickness;
    const Rect sides[4] = {{x0, y0, x1 - x0, t},
                           {x0, y1 - t, x1 - x0, t},
                           {x0, y0 + t, t, y1 - y0 - 2 * t},
                           {x1 - t, y0 + t, t, y1 - y0 - 2 * t}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Rect& s : sides) {
      const Vec2 corners[4] = {
          {s.xMin(), s.yMin()}, {s.xMax(), s.yMin()}, {s.xMax(), s.yMax()}, {s.xMin(), s.yMax()}};
      list.AddQuad(nullptr, corners, uvs, color);
    }
  };
  band(0, width, Color{1.0f, 0.78f, 0.1f, 1.0f});
  band(width, std::max(1.0f, width / 2), Color{0.25f, 0.1f, 0.25f, 0.9f});
}

void FocusNavigator::Reset() {
  focused_.reset();
  lastCentre_.reset();
  remembered_.clear();
  Unconfine();
  ringShown_ = false;
}

}  // namespace platform
