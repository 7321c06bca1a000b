/*
 * Feeds pointer, wheel, pinch and keyboard events into the event system and checks which node
 * receives what, and in which order. Handler components write each call to a shared log, which the
 * tests compare as a whole. A pointer event first finds the topmost image under the point, then
 * goes to the nearest enabled handler on that node or its parents; the press is remembered per
 * pointer id until its release. Key events go to the selected node instead. Scene, event system
 * and input are singletons, so the fixture resets them.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"

namespace platform {
namespace {

// Records every pointer event it gets as "<name>:<event>".
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IScrollHandler {
  // Points at the fixture's log, shared by several recorders so that the order between nodes can
  // be seen as well.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  std::string Name() const { return node()->name(); }
  void OnPointerDown(PointerEventData&) override { log->push_back(Name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(Name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(Name() + ":click"); }
  void OnScroll(PointerEventData& e) override {
    // The amount is cut to a whole number for the log: a delta of 3 is written as "scroll3".
    log->push_back(Name() + ":scroll" + std::to_string(static_cast<int>(e.scrollDelta.y)));
  }
};

// Handles drags but neither presses nor clicks, so a press on a child and a drag on this node can
// have different receivers.
struct Dragger : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string>* log;
  Vec2 lastDelta;
  explicit Dragger(std::vector<std::string>* l) : log(l) {}
  void OnBeginDrag(PointerEventData&) override { log->push_back(node()->name() + ":begin"); }
  void OnDrag(PointerEventData& e) override {
    lastDelta = e.delta;
    log->push_back(node()->name() + ":drag");
  }
  void OnEndDrag(PointerEventData&) override { log->push_back(node()->name() + ":end"); }
};

struct Focusable : Component, ISelectHandler, IKeyboardHandler, IPointerDownHandler {
  std::vector<std::string>* log;
  explicit Focusable(std::vector<std::string>* l) : log(l) {}
  // Selection is not automatic on a press: the component asks for it here, and `OnSelect` follows
  // from that.
  void OnPointerDown(PointerEventData&) override { EventSystem::Get().SetSelected(node()); }
  void OnSelect() override { log->push_back("select"); }
  void OnDeselect() override { log->push_back("deselect"); }
  KeyUse OnKeyDown(const KeyDown& e) override {
    log->push_back("key:" + std::string(KeyName(e.key)));
    return KeyUse::Used;
  }
  void OnTextInput(const TextInput& e) override { log->push_back("text:" + e.utf8); }
};

// A full-rect image with a hole: rays inside the hole pass through (the tutorial mask's trick).
struct HoleImage : Image {
  Rect hole;
  // The hole is given in world units, like the point. The image's own test still applies, so
  // outside its rect nothing is hit.
  bool HitTest(Vec2 world) const override { return Image::HitTest(world) && !hole.Contains(world); }
};

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    Scene::Get().SetScreen(1280, 720, 96);
    // Drops presses, selection and listeners that could still refer to the nodes of an earlier
    // test.
    EventSystem::Get().Reset();
    Input::Reset();
  }
  void TearDown() override {
    Scene::Get().Reset();
    EventSystem::Get().Reset();
  }
  // A node with an image covering the world rect (x, y, w, h), under `parent`.
  Node* Box(Node* parent, const std::string& name, Rect r) {
    NodePtr n = Node::Create(name);
    parent->AddChild(n);
    // Callers give world rects, but positions are relative to the parent, so its corner is
    // subtracted: a child at world x 500 in a parent at 500 gets position 0.
    const Vec2 parentOrigin = parent->LocalToWorld({parent->rect().x, parent->rect().y});
    // With anchors and pivot both at the low corner, the anchored position is simply the distance
    // between the two corners.
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    n->SetAnchoredPosition({r.x - parentOrigin.x, r.y - parentOrigin.y});
    n->SetSizeDelta({r.width, r.height});
    n->AddComponent<Image>();
    return n.get();
  }
  Node* root() { return Scene::Get().root(); }
  void Down(Vec2 p, int id = 0) { EventSystem::Get().Dispatch(PointerDown{id, p}); }
  void Move(Vec2 p, int id = 0) { EventSystem::Get().Dispatch(PointerMove{id, p}); }
  void Up(Vec2 p, int id = 0) { EventSystem::Get().Dispatch(PointerUp{id, p}); }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
  std::vector<std::string> log_;
};

TEST_F(EventSystemTest, RaycastTakesTheLastDrawnTarget) {
  Node* back = Box(root(), "Back", {0, 0, 200, 200});
  Node* front = Box(root(), "Front", {100, 100, 200, 200});
  Node* child = Box(back, "Child", {0, 0, 50, 50});
  EventSystem& es = EventSystem::Get();
  EXPECT_EQ(es.Raycast({150, 150}), front);  // Later sibling on top.
  EXPECT_EQ(es.Raycast({20, 20}), child);    // A child is drawn after its parent.
  EXPECT_EQ(es.Raycast({60, 60}), back);
  EXPECT_EQ(es.Raycast({500, 500}), nullptr);

  std::vector<Node*> hits;
  es.RaycastAll({150, 150}, hits);
  // The topmost node comes first, the reverse of the drawing order.
  EXPECT_EQ(hits, (std::vector<Node*>{front, back}));

  // The first sibling is drawn first and so ends up underneath.
  front->SetAsFirstSibling();
  EXPECT_EQ(es.Raycast({150, 150}), back);
  back->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_EQ(es.Raycast({150, 150}), front);
  front->SetActive(false);
  EXPECT_EQ(es.Raycast({150, 150}), nullptr);
  // Turning off the parent's raycast target affects that image alone; its child can still be hit.
  EXPECT_EQ(es.Raycast({20, 20}), child);
  child->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(es.Raycast({20, 20}), nullptr);
}

TEST_F(EventSystemTest, CanvasGroupsMasksAndHitTestOverridesLetRaysThrough) {
  Node* under = Box(root(), "Under", {0, 0, 400, 400});
  Node* panel = Box(root(), "Panel", {0, 0, 400, 400});
  Node* button = Box(panel, "Button", {10, 10, 50, 50});
  auto* group = panel->AddComponent<CanvasGroup>();
  EventSystem& es = EventSystem::Get();
  EXPECT_EQ(es.Raycast({20, 20}), button);

  group->SetBlocksRaycasts(false);  // The whole panel is see-through for rays.
  EXPECT_EQ(es.Raycast({20, 20}), under);
  auto* inner = button->AddComponent<CanvasGroup>();
  inner->SetIgnoreParentGroups(true);  // ... unless a group below ignores its parents.
  EXPECT_EQ(es.Raycast({20, 20}), button);
  // Undone, together with the panel's flag, so that the button is reachable again for the hole
  // test at the end.
  inner->SetIgnoreParentGroups(false);
  group->SetBlocksRaycasts(true);

  // A mask hides its subtree's targets outside its rect from rays.
  Node* viewport = Box(root(), "Viewport", {500, 0, 100, 100});
  viewport->AddComponent<RectMask>();
  // The viewport's own image would otherwise answer the rays and hide what the mask does to its
  // content.
  viewport->GetComponent<Image>()->SetRaycastTarget(false);
  Node* content = Box(viewport, "Content", {500, 0, 100, 300});
  EXPECT_EQ(es.Raycast({550, 50}), content);
  // Inside the content, which is 300 high, but below the 100 high mask.
  EXPECT_EQ(es.Raycast({550, 200}), nullptr);

  // A full-screen mask with a hole: only the hole reaches what is below.
  NodePtr maskNode = Node::Create("Mask");
  root()->AddChild(maskNode);
  maskNode->SetAnchors({0, 0}, {1, 1});
  maskNode->SetSizeDelta({0, 0});
  maskNode->AddComponent<HoleImage>()->hole = {10, 10, 50, 50};
  EXPECT_EQ(es.Raycast({20, 20}), button);
  // Outside the hole the mask itself takes the hit, so it blocks the panel underneath.
  EXPECT_EQ(es.Raycast({200, 200}), maskNode.get());
}

TEST_F(EventSystemTest, PanelScaledToNothingNeitherDrawsNorCatchesTaps) {
  Node* under = Box(root(), "Under", {0, 0, 400, 400});
  Node* popup = Box(root(), "Popup", {100, 100, 200, 200});
  popup->SetPivot({0.5f, 0.5f});
  popup->SetLocalScale(0);  // Waiting for its entrance animation.
  EXPECT_EQ(EventSystem::Get().Raycast({10, 10}), under);
  EXPECT_EQ(EventSystem::Get().Raycast({200, 200}), under);
  // One axis at zero is enough: the panel has no area left.
  popup->SetLocalScale({1, 0});
  EXPECT_EQ(EventSystem::Get().Raycast({200, 200}), under);
  DrawList list;
  Scene::Get().BuildDrawList(list);
  // Four vertices are one quad, the image of `under`; the popup adds none.
  EXPECT_EQ(list.vertices().size(), 4u);
  popup->SetLocalScale(1);
  EXPECT_EQ(EventSystem::Get().Raycast({200, 200}), popup);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
  Node* a = Box(root(), "A", {0, 0, 100, 100});
  Node* b = Box(root(), "B", {200, 0, 100, 100});
  a->AddComponent<Recorder>(&log_);
  b->AddComponent<Recorder>(&log_);

  Tap({50, 50});
  EXPECT_EQ(log_, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
  log_.clear();

  Down({50, 50});
  Move({250, 50});
  Up({250, 50});  // Released over another handler: the press gets its up, nobody a click.
  EXPECT_EQ(log_, (std::vector<std::string>{"A:down", "A:up"}));
  log_.clear();

  Down({50, 50});
  // About 7 px from the press, which is still short of a drag.
  Move({55, 55});  // Small wobble without a drag handler still clicks.
  Up({55, 55});
  EXPECT_EQ(log_, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerUpTheParents) {
  Node* card = Box(root(), "Card", {0, 0, 200, 200});
  // The icon has the image that is hit but no handler at first, so the search goes up to the card.
  Node* icon = Box(card, "Icon", {10, 10, 50, 50});
  card->AddComponent<Recorder>(&log_);
  Tap({20, 20});
  EXPECT_EQ(log_, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
  log_.clear();
  icon->AddComponent<Recorder>(&log_);
  Tap({20, 20});
  EXPECT_EQ(log_, (std::vector<std::string>{"Icon:down", "Icon:up", "Icon:click"}));
  log_.clear();
  icon->GetComponent<Recorder>()->SetEnabled(false);  // Disabled handlers are skipped.
  Tap({20, 20});
  // With the icon's recorder disabled the search goes on to the parent instead of stopping there.
  EXPECT_EQ(log_.front(), "Card:down");
}

TEST_F(EventSystemTest, DragPastThresholdCancelsTheClickAndReleasesTheButton) {
  Node* scroll = Box(root(), "Scroll", {0, 0, 400, 400});
  Node* button = Box(scroll, "Button", {10, 10, 100, 100});
  auto* dragger = scroll->AddComponent<Dragger>(&log_);
  button->AddComponent<Recorder>(&log_);

  Down({50, 50});
  Move({55, 50});  // Under the threshold: nothing yet.
  Move({65, 50});  // 15 px from the press: the drag starts.
  Move({70, 50});
  Up({70, 50});
  // The button gets its "up" when the drag starts, not at the release, and no click. The move that
  // starts the drag also counts as the first "drag", hence two of them.
  EXPECT_EQ(log_, (std::vector<std::string>{"Button:down", "Button:up", "Scroll:begin", "Scroll:drag",
                                            "Scroll:drag", "Scroll:end"}));
  // Movement since the previous event, from 65 to 70, not since the press.
  EXPECT_EQ(dragger->lastDelta, (Vec2{5, 0}));
  EXPECT_FALSE(EventSystem::Get().IsPointerDown(0));
}

TEST_F(EventSystemTest, HandlerDestroyingItsOwnNodeAtOnceIsSafe) {
  struct SelfDestruct : Component, IPointerClickHandler, IKeyboardHandler {
    // Removes the node while the event system is still in the middle of delivering to it.
    void OnPointerClick(PointerEventData&) override { node()->DestroyImmediate(); }
    KeyUse OnKeyDown(const KeyDown&) override {
      node()->DestroyImmediate();
      return KeyUse::Used;
    }
  };
  Node* a = Box(root(), "A", {0, 0, 100, 100});
  a->AddComponent<SelfDestruct>();
  // A weak pointer shows when the node is really freed without keeping it alive.
  NodeWeak weak = a->weak_from_this();
  Tap({50, 50});
  EXPECT_EQ(Scene::Get().Find("A"), nullptr);  // Off the screen at once...
  EXPECT_FALSE(weak.expired());                // ... freed at the end of the frame.
  Scene::Get().FlushDestroyed();
  EXPECT_TRUE(weak.expired());

  Node* b = Box(root(), "B", {0, 0, 100, 100});
  b->AddComponent<SelfDestruct>();
  EventSystem::Get().SetSelected(b);
  EventSystem::Get().Dispatch(KeyDown{Key::Return});
  EventSystem::Get().Dispatch(KeyDown{Key::Return});  // Still selected until the frame ends.
  Scene::Get().FlushDestroyed();
  // Freeing the node must clear the selection too, or the next key would go to a dead node.
  EXPECT_EQ(EventSystem::Get().selected(), nullptr);
}

TEST_F(EventSystemTest, EachPointerPressesOnItsOwn) {
  Node* a = Box(root(), "A", {0, 0, 100, 100});
  Node* b = Box(root(), "B", {200, 0, 100, 100});
  a->AddComponent<Recorder>(&log_);
  b->AddComponent<Recorder>(&log_);
  Down({50, 50}, 0);
  Down({250, 50}, 1);
  EXPECT_EQ(EventSystem::Get().pressedNode(0), a);
  EXPECT_EQ(EventSystem::Get().pressedNode(1), b);
  // Released in the opposite order to the presses: each release is matched by pointer id, so both
  // still click.
  Up({250, 50}, 1);
  Up({50, 50}, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"A:down", "B:down", "B:up", "B:click", "A:up", "A:click"}));
  EXPECT_EQ(Input::touchCount(), 2);  // Both ended this frame.
}

TEST_F(EventSystemTest, NodeDestroyedDuringPressGetsNothingMore) {
  Node* a = Box(root(), "A", {0, 0, 100, 100});
  a->AddComponent<Recorder>(&log_);
  Down({50, 50});
  a->Destroy();
  // Frees the node between press and release, so the release finds its receiver gone.
  Scene::Get().FlushDestroyed();
  Up({50, 50});
  EXPECT_EQ(log_, (std::vector<std::string>{"A:down"}));
}

TEST_F(EventSystemTest, WheelScrollsTheNearestHandlerAndCtrlWheelPinches) {
  Node* list = Box(root(), "List", {0, 0, 300, 300});
  // The row lies under the pointer but has no scroll handler, so the wheel event climbs to the
  // list.
  Box(list, "Row", {0, 0, 300, 50});
  list->AddComponent<Recorder>(&log_);
  std::vector<float> factors;
  const std::size_t handle =
      EventSystem::Get().AddPinchListener([&](const Pinch& p) { factors.push_back(p.factor); });

  Input::BeginFrame();
  EventSystem::Get().Dispatch(Wheel{{10, 10}, {0, 3}, false});
  EXPECT_EQ(log_, (std::vector<std::string>{"List:scroll3"}));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 3}));

  // The last field marks Ctrl as held, which turns one wheel unit into a pinch by 1.1.
  EventSystem::Get().Dispatch(Wheel{{10, 10}, {0, 1}, true});
  EventSystem::Get().Dispatch(Pinch{{10, 10}, 2.0f});
  ASSERT_EQ(factors.size(), 2u);
  EXPECT_NEAR(factors[0], 1.1f, 1e-5f);
  // The pinches of one frame multiply: 1.1 * 2 = 2.2.
  EXPECT_NEAR(Input::pinchFactor(), 2.2f, 1e-4f);
  EXPECT_EQ(log_.size(), 1u);  // Ctrl+wheel does not scroll.

  EventSystem::Get().RemovePinchListener(handle);
  EventSystem::Get().Dispatch(Pinch{{10, 10}, 2.0f});
  EXPECT_EQ(factors.size(), 2u);
}

TEST_F(EventSystemTest, ListenerRemovingItselfDuringPinchIsSafe) {
  int calls = 0;
  // Declared before the listener so that the lambda can refer to it; it holds the real handle by
  // the time a pinch arrives.
  std::size_t handle = 0;
  handle = EventSystem::Get().AddPinchListener([&](const Pinch&) {
    ++calls;
    EventSystem::Get().RemovePinchListener(handle);
    EventSystem::Get().AddPinchListener([&](const Pinch&) { ++calls; });
  });
  EventSystem::Get().Dispatch(Pinch{{0, 0}, 1.5f});
  // The listener added during this broadcast is not called by it, so the count stops at 1.
  EXPECT_EQ(calls, 1);
  EventSystem::Get().Dispatch(Pinch{{0, 0}, 1.5f});
  EXPECT_EQ(calls, 2);  // Only the listener added during the first broadcast.
}

TEST_F(EventSystemTest, KeyboardGoesToTheSelectionUntilAPressElsewhere) {
  Node* field = Box(root(), "Field", {0, 0, 200, 50});
  Box(root(), "Elsewhere", {300, 0, 100, 100});
  field->AddComponent<Focusable>(&log_);

  // Leaves no trace: the log checked at the end starts with "select".
  EventSystem::Get().Dispatch(KeyDown{Key::A});  // Nothing selected yet.
  Tap({10, 10});
  EXPECT_EQ(EventSystem::Get().selected(), field);
  EventSystem::Get().Dispatch(KeyDown{Key::Backspace});
  EventSystem::Get().Dispatch(TextInput{"好"});
  Tap({20, 20});  // Pressing the field again keeps it selected.
  // The other box handles nothing, yet pressing it is enough to take the selection away.
  Tap({350, 50});
  EXPECT_EQ(EventSystem::Get().selected(), nullptr);
  EventSystem::Get().Dispatch(KeyDown{Key::B});
  EXPECT_EQ(log_, (std::vector<std::string>{"select", "key:Backspace", "text:好", "deselect"}));
}

}  // namespace
}  // namespace platform
