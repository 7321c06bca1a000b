/*
 * Exercises the scene graph through its shared Scene instance: deferred and immediate destruction,
 * component updates, cloning, layout and draw list building. Tests grow a small tree under the
 * scene root, attach probe components that record the callbacks they get, then call the scene's
 * per-frame steps by hand, so nothing happens between two assertions unless the test asks for it.
 * Destruction is seen from two sides, by the callbacks logged in order and by the node ids that a
 * destroy listener collects. As the scene outlives each test, the fixture resets it before and
 * after.
 */
#include "platform/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/log_capture.h"

namespace platform {
namespace {

// Writes its callbacks as "tag:event" into a log it doesn't own, so several components sharing one
// log reveal their relative order. The log must outlive the component, since destruction writes to
// it too.
struct Lifecycle : Component {
  std::vector<std::string>* log;
  std::string tag;
  Lifecycle(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void OnDisable() override { log->push_back(tag + ":disable"); }
  void OnDestroy() override { log->push_back(tag + ":destroy"); }
  // The apostrophe tells a copy from its source: "item" clones to "item'". The copy writes to the
  // same log.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Lifecycle>(log, tag + "'"); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting before the listener is added keeps ids of nodes left over from earlier work out of
    // destroyedIds_.
    Scene::Get().Reset();
    listener_ = Scene::Get().AddDestroyListener([this](std::uint64_t id) { destroyedIds_.push_back(id); });
  }
  void TearDown() override {
    // Nodes destroyed here still report to the listener and to Lifecycle logs, so both vectors
    // have to be alive. They are members for that reason, because a test's locals are gone by now.
    Scene::Get().Reset();
    Scene::Get().RemoveDestroyListener(listener_);
  }
  // Returns a raw pointer while the parent keeps the owning reference. It is good only as long as
  // the node stays in the tree, so tests must not follow it after a flush has destroyed the node.
  Node* AddTo(Node* parent, const std::string& name) {
    NodePtr n = Node::Create(name);
    parent->AddChild(n);
    return n.get();
  }
  std::size_t listener_ = 0;
  std::vector<std::uint64_t> destroyedIds_;
  std::vector<std::string> events_;  // Outlives the nodes TearDown destroys.
};

TEST_F(SceneTest, DestroyWaitsForFlushThenNotifiesEverySubtreeNode) {
  std::vector<std::string>& events = events_;
  Node* panel = AddTo(Scene::Get().root(), "Panel");
  Node* child = AddTo(panel, "Child");
  Node* grandChild = AddTo(child, "GrandChild");
  Node* hiddenChild = AddTo(panel, "Hidden");
  // Deactivated before its component is added, so that component never gets enabled and must later
  // log a destroy without a disable.
  hiddenChild->SetActive(false);
  panel->AddComponent<Lifecycle>(&events, "panel");
  grandChild->AddComponent<Lifecycle>(&events, "grand");
  hiddenChild->AddComponent<Lifecycle>(&events, "hidden");
  // A weak reference can tell whether the node's memory was really released, which the raw pointer
  // can't.
  NodeWeak weakGrandChild = grandChild->weak_from_this();
  // Ids are read now because the nodes can't be asked for them once the flush has freed them.
  const std::vector<std::uint64_t> ids = {panel->id(), child->id(), grandChild->id(), hiddenChild->id()};

  panel->Destroy();
  panel->Destroy();  // Twice is once.
  // Still there for the rest of the frame.
  EXPECT_EQ(Scene::Get().Find("Panel"), panel);
  EXPECT_TRUE(panel->isDestroyPending());
  EXPECT_FALSE(panel->isDestroyed());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(destroyedIds_.empty());

  Scene::Get().FlushDestroyed();
  EXPECT_EQ(Scene::Get().Find("Panel"), nullptr);
  // Both lists are sorted because the order of notifications is not part of this check. Comparing
  // whole vectors also catches a duplicate: Destroy was called twice, yet exactly four ids must
  // arrive.
  std::vector<std::uint64_t> got = destroyedIds_;
  std::sort(got.begin(), got.end());
  std::vector<std::uint64_t> want = ids;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
  // Active components are disabled first; the hidden one was never enabled.
  EXPECT_EQ(events, (std::vector<std::string>{"panel:disable", "panel:destroy", "grand:disable",
                                              "grand:destroy", "hidden:destroy"}));
  EXPECT_TRUE(weakGrandChild.expired());

  Scene::Get().FlushDestroyed();  // Nothing more.
  EXPECT_EQ(destroyedIds_.size(), ids.size());
}

TEST_F(SceneTest, RootCannotBeDestroyed) {
  testsupport::LogCapture log;
  Node* root = Scene::Get().root();
  AddTo(root, "Child");
  // Both ways of destroying are tried, and the flush follows in case the deferred one was queued.
  // The child must survive as well as the root.
  root->Destroy();
  root->DestroyImmediate();
  Scene::Get().FlushDestroyed();
  EXPECT_FALSE(root->isDestroyed());
  EXPECT_NE(Scene::Get().Find("Child"), nullptr);
  EXPECT_TRUE(log.Contains("scene root cannot be destroyed"));
}

TEST_F(SceneTest, DestroyFromOnDestroyIsFlushedInTheSameFrame) {
  // Queues another node from inside a flush. Flushing First calls OnDestroy, which marks Second,
  // and the one flush must go on until Second is gone too, leaving the root with no children.
  struct Chain : Component {
    Node* next;
    explicit Chain(Node* n) : next(n) {}
    void OnDestroy() override { next->Destroy(); }
  };
  Node* second = AddTo(Scene::Get().root(), "Second");
  Node* first = AddTo(Scene::Get().root(), "First");
  first->AddComponent<Chain>(second);
  first->Destroy();
  Scene::Get().FlushDestroyed();
  EXPECT_EQ(Scene::Get().root()->childCount(), 0u);
}

TEST_F(SceneTest, RemoveComponentTakesEffectAtFlush) {
  std::vector<std::string>& events = events_;
  Node* n = AddTo(Scene::Get().root(), "N");
  auto* c = n->AddComponent<Lifecycle>(&events, "c");
  n->RemoveComponent(c);
  // The component can still be found until the flush, so code running later in the frame may keep
  // using its pointer.
  EXPECT_EQ(n->GetComponent<Lifecycle>(), c);
  Scene::Get().FlushDestroyed();
  EXPECT_EQ(n->GetComponent<Lifecycle>(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"c:disable", "c:destroy"}));
}

TEST_F(SceneTest, DroppedNodeStillNotifiesListeners) {
  std::uint64_t id = 0;
  {
    // This node never joins the tree. Letting go of the last reference is enough to notify,
    // without Destroy or a flush.
    NodePtr loose = Node::Create("Loose");
    id = loose->id();
  }
  ASSERT_EQ(destroyedIds_.size(), 1u);
  EXPECT_EQ(destroyedIds_[0], id);
}

TEST_F(SceneTest, UpdateSkipsInactiveAndSurvivesDestroyImmediateInUpdate) {
  struct Ticker : Component {
    int ticks = 0;
    Node* victim = nullptr;
    void Update(float) override {
      ++ticks;
      if (victim) {
        victim->DestroyImmediate();
        // Cleared so that the second update pass doesn't destroy through a pointer to a freed
        // node.
        victim = nullptr;
      }
    }
  };
  Node* a = AddTo(Scene::Get().root(), "A");
  Node* b = AddTo(Scene::Get().root(), "B");
  Node* off = AddTo(Scene::Get().root(), "Off");
  auto* ta = a->AddComponent<Ticker>();
  b->AddComponent<Ticker>();
  auto* toff = off->AddComponent<Ticker>();
  off->SetActive(false);
  ta->victim = b;  // B's ticker was collected for this pass already.
  Scene::Get().UpdateComponents(0.016f);
  EXPECT_EQ(ta->ticks, 1);
  EXPECT_EQ(toff->ticks, 0);
  EXPECT_EQ(Scene::Get().Find("B"), nullptr);  // Off the tree at once.
  Scene::Get().FlushDestroyed();
  // With B flushed, this pass runs on the remaining components; A reaches 2 ticks.
  Scene::Get().UpdateComponents(0.016f);
  EXPECT_EQ(ta->ticks, 2);
}

TEST_F(SceneTest, OnlyComponentsThatWantUpdatesAreUpdated) {
  struct TickingImage : Image {
    int ticks = 0;
    void Update(float) override { ++ticks; }
  };
  struct Quiet : Component {
    int ticks = 0;
    // Opts out in the constructor, so the component is already quiet when it is attached.
    Quiet() { SetWantsUpdate(false); }
    void Update(float) override { ++ticks; }
  };
  struct TickingButton : Button {
    int ticks = 0;
    void Update(float) override { ++ticks; }
  };
  Node* n = AddTo(Scene::Get().root(), "N");
  // The plain widgets a screen has hundreds of stay out of the idle frame.
  EXPECT_FALSE(n->AddComponent<Image>()->wantsUpdate());
  EXPECT_FALSE(AddTo(n, "Label")->AddComponent<Text>()->wantsUpdate());
  EXPECT_FALSE(AddTo(n, "Button")->AddComponent<Button>()->wantsUpdate());
  auto* tickingButton = AddTo(n, "TickingButton")->AddComponent<TickingButton>();
  auto* ticking = AddTo(n, "Ticking")->AddComponent<TickingImage>();
  auto* quiet = n->AddComponent<Quiet>();
  Scene::Get().UpdateComponents(0.016f);
  EXPECT_EQ(ticking->ticks, 1);  // A subclass of a quiet built-in still updates.
  EXPECT_EQ(tickingButton->ticks, 1);
  EXPECT_EQ(quiet->ticks, 0);
  // The wish can change at run time. After swapping the two, the second pass moves quiet from 0 to
  // 1 and leaves ticking at 1.
  quiet->SetWantsUpdate(true);
  ticking->SetWantsUpdate(false);
  Scene::Get().UpdateComponents(0.016f);
  EXPECT_EQ(ticking->ticks, 1);
  EXPECT_EQ(quiet->ticks, 1);
  n->Destroy();
  Scene::Get().FlushDestroyed();
  Scene::Get().UpdateComponents(0.016f);  // Freed components are off the list.
}

TEST_F(SceneTest, CloneCopiesTreeLayoutAndClonableComponents) {
  // Has no Clone override, so the copied node is expected to come without it.
  struct NotClonable : Component {};
  std::vector<std::string>& events = events_;
  Node* original = AddTo(Scene::Get().root(), "Item");
  original->SetAnchors({0, 0}, {1, 0});
  original->SetAnchoredPosition({3, 4});
  original->SetLocalRotation(15);
  original->AddComponent<Lifecycle>(&events, "item");
  original->AddComponent<NotClonable>();
  Node* label = AddTo(original, "Label");
  label->SetActive(false);
  label->AddComponent<Lifecycle>(&events, "label");

  NodePtr copy = original->Clone();
  // The copy starts outside the tree and is held only by this NodePtr; its id is new while name
  // and layout match.
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_NE(copy->id(), original->id());
  EXPECT_EQ(copy->name(), "Item");
  EXPECT_EQ(copy->anchorMax(), (Vec2{1, 0}));
  EXPECT_EQ(copy->anchoredPosition(), (Vec2{3, 4}));
  EXPECT_EQ(copy->localRotation(), 15);
  ASSERT_NE(copy->GetComponent<Lifecycle>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Lifecycle>()->tag, "item'");
  EXPECT_EQ(copy->GetComponent<NotClonable>(), nullptr);
  Node* copiedLabel = copy->Find("Label");
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_FALSE(copiedLabel->activeSelf());
  EXPECT_EQ(copiedLabel->parent(), copy.get());
  // A cloned component must point at its new node and not at the one it was copied from.
  EXPECT_EQ(copiedLabel->GetComponent<Lifecycle>()->node(), copiedLabel);
}

TEST_F(SceneTest, LayoutRequestsRunDeepestFirstAndMerge) {
  struct Layouter : Component {
    std::vector<std::string>* log;
    std::string tag;
    Layouter(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void OnLayout() override { log->push_back(tag); }
  };
  std::vector<std::string> order;
  Node* outer = AddTo(Scene::Get().root(), "Outer");
  Node* inner = AddTo(outer, "Inner");
  outer->AddComponent<Layouter>(&order, "outer");
  inner->AddComponent<Layouter>(&order, "inner");
  // The parent is asked first and twice. Depth decides the order, not the time of the request, and
  // the repeat merges, so each node lays out once.
  Scene::Get().RequestLayout(outer);
  Scene::Get().RequestLayout(inner);
  Scene::Get().RequestLayout(outer);
  Scene::Get().UpdateLayout();
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
  // Requests are used up by the first pass, so the log stays at two entries.
  Scene::Get().UpdateLayout();
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(SceneTest, DrawListIsBackToFrontSkipsInactiveAndBatchesSharedTextures) {
  auto textureA = Texture::FromRgba(2, 2, std::vector<std::uint8_t>(16, 255), "a");
  auto textureB = Texture::FromRgba(2, 2, std::vector<std::uint8_t>(16, 255), "b");
  auto add = [&](Node* parent, const char* name, const TexturePtr& texture, float x) {
    Node* n = AddTo(parent, name);
    // Anchoring to the parent's bottom-left corner makes the x position an offset from that
    // corner.
    n->SetAnchors({0, 0}, {0, 0});
    n->SetAnchoredPosition({x, 0});
    n->AddComponent<Image>()->SetSprite(MakeSprite(texture));
    return n;
  };
  Node* root = Scene::Get().root();
  Node* first = add(root, "First", textureA, 1);
  add(first, "FirstChild", textureA, 2);
  Node* hidden = add(root, "Hidden", textureB, 3);
  add(hidden, "UnderHidden", textureB, 4);
  // Hidden sits between First and Second with the other texture. If it were drawn, it would add
  // quads and split the run of textureA.
  hidden->SetActive(false);
  add(root, "Second", textureA, 5);
  add(root, "Third", textureB, 6);

  DrawList list;
  Scene::Get().BuildDrawList(list);
  // Pivot x of each quad (left edge + half the default 100 px width) in draw order.
  std::vector<float> order;
  // Each quad has four vertices, and the first lies on the left edge, so a step of 4 visits one
  // per quad.
  for (std::size_t i = 0; i < list.vertices().size(); i += 4) order.push_back(list.vertices()[i].x + 50);
  // The child anchors to its parent's bottom-left corner, 50 px left of the parent pivot.
  EXPECT_EQ(order, (std::vector<float>{1, 1 - 50 + 2, 5, 6}));
  // First, FirstChild and Second share textureA in a row: 3 quads of 6 indices give 18. Third
  // changes texture and opens the second batch.
  ASSERT_EQ(list.batches().size(), 2u);
  EXPECT_EQ(list.batches()[0].texture, textureA.get());
  EXPECT_EQ(list.batches()[0].indexCount, 18u);
  EXPECT_EQ(list.batches()[1].texture, textureB.get());

  first->SetAsLastSibling();
  Scene::Get().BuildDrawList(list);
  // Second is now drawn first, at x 5. This also shows that building again replaces the list's old
  // content, or First's quad would still lead.
  EXPECT_EQ(list.vertices()[0].x + 50, 5);
}

}  // namespace
}  // namespace platform
