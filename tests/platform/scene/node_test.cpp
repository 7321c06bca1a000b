/*
 * Exercises the node tree: sibling order, reparenting, lookup by path, active state with its
 * hooks, the anchor model, world transforms and change notices. Nodes are built under the root of
 * the global Scene, which the fixture resets around each test and gives a known screen size.
 * Several tests read a value, change an ancestor and read again, because active state and
 * transforms are cached and must follow such changes.
 */
#include "platform/scene/node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "support/log_capture.h"

namespace platform {
namespace {

// Rotation goes through floating-point sines and cosines, so positions are compared with a small
// tolerance.
constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
}

void ExpectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, kEps);
  EXPECT_NEAR(actual.y, expected.y, kEps);
  EXPECT_NEAR(actual.width, expected.width, kEps);
  EXPECT_NEAR(actual.height, expected.height, kEps);
}

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const auto& c : node.children()) names.push_back(c->name());
  return names;
}

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    // The root follows the screen size, so anchors that refer to the root depend on this.
    Scene::Get().SetScreen(1280, 720, 96);
  }
  void TearDown() override { Scene::Get().Reset(); }
  Node* root() { return Scene::Get().root(); }
  // Returns a plain pointer. The parent's child list is what keeps the node alive afterwards, so
  // the pointer is good only as long as the node stays in the tree or is held elsewhere.
  Node* AddTo(Node* parent, const std::string& name) {
    NodePtr n = Node::Create(name);
    parent->AddChild(n);
    return n.get();
  }
};

TEST_F(NodeTest, SiblingOrderFollowsAddAndReorder) {
  Node* parent = AddTo(root(), "Parent");
  Node* a = AddTo(parent, "A");
  Node* b = AddTo(parent, "B");
  Node* c = AddTo(parent, "C");
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(b->siblingIndex(), 1);

  a->SetAsLastSibling();
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"B", "C", "A"}));
  a->SetAsFirstSibling();
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"A", "B", "C"}));
  // The index is the place the node has after the move: C goes from last to 1 and B shifts to 2.
  c->SetSiblingIndex(1);
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"A", "C", "B"}));
  c->SetSiblingIndex(99);  // Clamped to the end.
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"A", "B", "C"}));
  // Values below zero are clamped to the front.
  c->SetSiblingIndex(-5);
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"C", "A", "B"}));

  // Moving to another parent appends it there and removes it here.
  Node* other = AddTo(root(), "Other");
  AddTo(other, "X");
  a->SetParent(other);
  EXPECT_EQ(a->parent(), other);
  EXPECT_EQ(ChildNames(*parent), (std::vector<std::string>{"C", "B"}));
  EXPECT_EQ(ChildNames(*other), (std::vector<std::string>{"X", "A"}));
}

TEST_F(NodeTest, ParentingUnderOwnDescendantIsRefused) {
  testsupport::LogCapture log;
  Node* a = AddTo(root(), "A");
  Node* b = AddTo(a, "B");
  Node* c = AddTo(b, "C");
  // Accepting this would make A its own ancestor and cut the three nodes off from the root. The
  // call is refused, logged, and leaves the parent as it was.
  a->SetParent(c);
  EXPECT_EQ(a->parent(), root());
  a->SetParent(a);
  EXPECT_EQ(a->parent(), root());
  EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(NodeTest, FindBySlashPath) {
  Node* canvas = AddTo(root(), "Canvas");
  Node* loading = AddTo(canvas, "StartLoading");
  Node* slider = AddTo(loading, "Slider");
  Node* firstDup = AddTo(loading, "Dup");
  AddTo(loading, "Dup");
  // Switched off so that the cases below show that lookup ignores the active state.
  loading->SetActive(false);

  struct Case {
    const char* path;
    Node* expected;
  };
  const Case cases[] = {
      {"Canvas/StartLoading/Slider", slider},  // Below an inactive node.
      {"Canvas/StartLoading", loading},        // Inactive itself.
      {"Canvas/StartLoading/Dup", firstDup},   // The first of two with the name.
      {"Canvas/Missing/Slider", nullptr},
      {"Canvas/StartLoading/Slider/Deeper", nullptr},
      {"Canvas//StartLoading", nullptr},
      {"Canvas/StartLoading/", nullptr},
      {"canvas", nullptr},  // Names are case sensitive.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scene::Get().Find(c.path), c.expected) << c.path;
  }
  EXPECT_EQ(canvas->Find("StartLoading/Slider"), slider);
  EXPECT_EQ(canvas->FindDeep("Slider"), slider);
  // Path() begins with the root's own name, while the paths given to Find above begin with a child
  // of the root.
  EXPECT_EQ(slider->Path(), "Root/Canvas/StartLoading/Slider");
}

TEST_F(NodeTest, ActiveInHierarchyAndEnableHooks) {
  // Writes each hook call into a list owned by the test, so that both the number of calls and
  // their order can be compared.
  struct Probe : Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back("awake"); }
    void OnEnable() override { log->push_back("enable"); }
    void OnDisable() override { log->push_back("disable"); }
  };
  std::vector<std::string> events;
  Node* parent = AddTo(root(), "P");
  Node* child = AddTo(parent, "C");
  child->AddComponent<Probe>(&events);
  EXPECT_EQ(events, (std::vector<std::string>{"awake", "enable"}));

  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  child->SetActive(false);  // Already hidden by the parent: no second disable.
  parent->SetActive(true);  // Child still off by itself: no enable.
  child->SetActive(true);
  // Four calls to SetActive give just two new entries. The hooks follow the change of the combined
  // state: off with the parent, on when the child, as the last one still off, is switched on
  // again.
  EXPECT_EQ(events, (std::vector<std::string>{"awake", "enable", "disable", "enable"}));

  // Moving under an inactive parent disables.
  Node* hidden = AddTo(root(), "Hidden");
  hidden->SetActive(false);
  child->SetParent(hidden);
  EXPECT_EQ(events.back(), "disable");
}

// The answer as it is defined, walking up without any cache.
bool ActiveByWalking(const Node* node) {
  // The walk ends at a node without a parent, so a detached subtree is judged up to its own top
  // and not by where it used to hang.
  for (const Node* n = node; n != nullptr; n = n->parent()) {
    if (!n->activeSelf()) return false;
  }
  return true;
}

// activeInHierarchy is cached. Every answer is asked once before the change (so a stale cache
// would show) and must equal the walk up afterwards, for every node of the tree, including a
// subtree moved out and a node that keeps a pointer to a child of a destroyed parent.
TEST_F(NodeTest, CachedActiveInHierarchyFollowsEveryChange) {
  struct Tree {
    Node* a;  // Root/A/B/C/D, and Root/Other/Leaf.
    Node* b;
    Node* c;
    Node* d;
    Node* other;
    Node* leaf;
  };
  struct Case {
    const char* what;
    // A change stores in kept the nodes it detaches, creates or wants to outlive their parent.
    // They stay alive that way and are checked along with the original tree.
    std::function<void(Tree&, std::vector<NodePtr>& kept)> change;
  };
  const Case cases[] = {
      {"an ancestor switched off", [](Tree& t, auto&) { t.a->SetActive(false); }},
      {"an ancestor off and on again",
       [](Tree& t, auto&) {
         t.a->SetActive(false);
         // Asking in the middle of the change fills the cache with false, so switching A on again
         // has to clear it a second time.
         t.c->activeInHierarchy();
         t.a->SetActive(true);
       }},
      {"the node itself off under an off ancestor, the ancestor on again",
       [](Tree& t, auto&) {
         t.b->SetActive(false);
         t.c->SetActive(false);
         t.d->activeInHierarchy();
         // D must remain inactive: B is on again, but C between them is still off by itself.
         t.b->SetActive(true);
       }},
      {"a subtree moved under an inactive node",
       [](Tree& t, auto&) {
         t.other->SetActive(false);
         t.c->SetParent(t.other);
       }},
      {"a subtree moved out from under an inactive node",
       [](Tree& t, auto&) {
         t.b->SetActive(false);
         t.d->activeInHierarchy();
         t.c->SetParent(t.other);
       }},
      {"a subtree detached from an inactive parent",
       [](Tree& t, auto& kept) {
         t.b->SetActive(false);
         t.d->activeInHierarchy();
         // Without an owner the detached subtree would be freed. C and D are active themselves, so
         // once away from B both must answer true.
         kept.push_back(t.c->SetParent(nullptr));
       }},
      {"a moved node's old parent switched off afterwards",
       [](Tree& t, auto&) {
         t.c->SetParent(t.other);
         t.d->activeInHierarchy();
         // C and D no longer hang below B, so this must leave their answer alone.
         t.b->SetActive(false);
       }},
      {"an inactive node destroyed while its child is held elsewhere",
       [](Tree& t, auto& kept) {
         kept.push_back(t.c->shared_from_this());
         // D needs an owner of its own, since C is about to be destroyed. What is tested is that
         // D's answer agrees with the parent pointer it has afterwards.
         kept.push_back(t.d->shared_from_this());
         t.c->SetActive(false);
         t.d->activeInHierarchy();
         t.c->DestroyImmediate();
       }},
      {"a subtree cloned from under an inactive node",
       [](Tree& t, auto& kept) {
         t.b->SetActive(false);
         NodePtr copy = t.c->Clone();
         // Asks the copy before it has a parent, so a cached answer exists when it is attached
         // below Other.
         copy->child(0)->activeInHierarchy();
         t.other->AddChild(copy);
         kept.push_back(copy);
         kept.push_back(copy->child(0)->shared_from_this());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The changes wreck the tree, so each case starts from a new one.
    Scene::Get().Reset();
    Tree t{};
    t.a = AddTo(root(), "A");
    t.b = AddTo(t.a, "B");
    t.c = AddTo(t.b, "C");
    t.d = AddTo(t.c, "D");
    t.other = AddTo(root(), "Other");
    t.leaf = AddTo(t.other, "Leaf");
    std::vector<NodePtr> kept;
    std::vector<NodePtr> all;
    for (Node* n : {t.a, t.b, t.c, t.d, t.other, t.leaf}) {
      EXPECT_TRUE(n->activeInHierarchy());  // Fills every cache.
      // Holding shared pointers keeps nodes readable after a change that destroys or detaches
      // them.
      all.push_back(n->shared_from_this());
    }
    c.change(t, kept);
    // A node may now be in the list twice, which just checks it twice.
    all.insert(all.end(), kept.begin(), kept.end());
    for (const NodePtr& n : all) EXPECT_EQ(n->activeInHierarchy(), ActiveByWalking(n.get())) << n->name();
  }
}

// A hook that runs while a change is being made already sees the new answer.
TEST_F(NodeTest, EnableHooksSeeTheNewActiveInHierarchy) {
  struct Probe : Component {
    std::vector<bool>* seen;
    explicit Probe(std::vector<bool>* s) : seen(s) {}
    void OnEnable() override { seen->push_back(node()->activeInHierarchy()); }
    void OnDisable() override { seen->push_back(node()->activeInHierarchy()); }
  };
  std::vector<bool> seen;
  Node* parent = AddTo(root(), "P");
  Node* child = AddTo(parent, "C");
  child->AddComponent<Probe>(&seen);
  Node* hidden = AddTo(root(), "Hidden");
  hidden->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  child->SetParent(hidden);
  child->SetParent(parent);
  // In order: added to an active node, parent off, parent on, moved under the hidden node, moved
  // back.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true}));
  Scene::Get().Reset();  // While `seen` still lives: the probe's last OnDisable.
}

// Anchor model: (parent rect, anchors, pivot, anchored position, size delta) -> rect and
// position of the pivot in the parent.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Measured from the node's own pivot, so x and y are minus the pivot times the size: a centred
  // pivot on 100 by 50 gives (-50, -25).
  Rect expectedRect;
  // Measured from the parent's pivot, which the test places at the parent's bottom-left corner.
  Vec2 expectedLocalPosition;
};

class AnchorTest : public NodeTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, RectAndPosition) {
  const AnchorCase& c = GetParam();
  // Parent 400x200 with its pivot at the bottom-left.
  Node* parent = AddTo(root(), "Parent");
  // Both anchors sit on one point, so the size delta set below is the whole size, whatever the
  // screen is.
  parent->SetAnchors({0, 0}, {0, 0});
  parent->SetPivot({0, 0});
  parent->SetSizeDelta({400, 200});
  Node* n = AddTo(parent, "N");
  n->SetAnchors(c.anchorMin, c.anchorMax);
  n->SetPivot(c.pivot);
  n->SetAnchoredPosition(c.anchoredPosition);
  n->SetSizeDelta(c.sizeDelta);
  ExpectRectNear(n->rect(), c.expectedRect);
  ExpectNear(n->localPosition(), c.expectedLocalPosition);
}

// The size is the anchor span plus the size delta, and the pivot lies at its own fraction of the
// span plus the anchored position. For StretchOffCentrePivot the width is (0.75 - 0.25) * 400 + 10
// = 210 and the pivot x is 0.25 * 400 + 3 = 103. For HorizontalStretchTop the pivot y is 200 - 5 =
// 195. The lambda at the end turns the name into the test's suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{"CentrePoint",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, -20},
                   {100, 50},
                   {-50, -25, 100, 50},
                   {210, 80}},
        AnchorCase{"BottomLeftPivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {30, 40}, {0, 0, 30, 40}, {5, 6}},
        AnchorCase{
            "TopRightPoint", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 40}, {-30, -40, 30, 40}, {390, 190}},
        AnchorCase{
            "FullStretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {200, 100}},
        AnchorCase{"StretchWithInset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {-20, -40},
                   {-190, -80, 380, 160},
                   {200, 100}},
        AnchorCase{"HorizontalStretchTop",
                   {0, 1},
                   {1, 1},
                   {0.5f, 1},
                   {0, -5},
                   {0, 60},
                   {-200, -60, 400, 60},
                   {200, 195}},
        AnchorCase{"StretchOffCentrePivot",
                   {0.25f, 0},
                   {0.75f, 1},
                   {0, 0},
                   {3, 4},
                   {10, 0},
                   {0, 0, 210, 200},
                   {103, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldCornersWithRotationAndScale) {
  Node* parent = AddTo(root(), "Parent");
  parent->SetAnchors({0, 0}, {0, 0});
  parent->SetPivot({0, 0});
  parent->SetAnchoredPosition({100, 100});
  parent->SetSizeDelta({200, 200});
  parent->SetLocalScale(2);
  Node* n = AddTo(parent, "N");
  n->SetAnchors({0, 0}, {0, 0});
  n->SetPivot({0, 0});
  n->SetAnchoredPosition({10, 0});
  n->SetSizeDelta({40, 20});
  n->SetLocalRotation(90);  // Counter-clockwise.

  // The parent's scale applies to the child's offset: 100 + 10 * 2 = 120.
  ExpectNear(n->worldPosition(), {120, 100});
  Vec2 corners[4];
  n->GetWorldCorners(corners);
  // Bottom-left, top-left, top-right, bottom-right of the local rect, rotated a quarter turn
  // and scaled by the parent.
  ExpectNear(corners[0], {120, 100});
  // The local corner (0, 20) turns to (-20, 0), doubles to (-40, 0) and lands at (80, 100).
  ExpectNear(corners[1], {80, 100});
  ExpectNear(corners[2], {80, 180});
  ExpectNear(corners[3], {120, 180});
  // The box around the four corners. The quarter turn swaps the sides, so 40 by 20 at scale 2
  // becomes 40 wide and 80 high.
  ExpectRectNear(n->worldRect(), {80, 100, 40, 80});
  EXPECT_NEAR(n->worldRotation(), 90, kEps);
  ExpectNear(n->lossyScale(), {2, 2});
  ExpectNear(n->WorldToLocal(n->LocalToWorld({7, 3})), {7, 3});

  // Moving the parent moves the cached child transform too.
  parent->SetAnchoredPosition({0, 0});
  // The world position was already read above, so a cached transform that missed the parent's move
  // would still give 120 here.
  ExpectNear(n->worldPosition(), {20, 0});
}

TEST_F(NodeTest, WorldPositionSettersAndKeepWorldReparenting) {
  Node* a = AddTo(root(), "A");
  a->SetAnchoredPosition({50, 60});
  a->SetLocalScale(0.5f);
  a->SetLocalRotation(30);
  Node* b = AddTo(a, "B");
  // The setter has to undo A's position, scale and rotation to find the local value that lands on
  // this point.
  b->SetWorldPosition({300, 200});
  ExpectNear(b->worldPosition(), {300, 200});

  Node* c = AddTo(root(), "C");
  c->SetAnchoredPosition({-100, 40});
  c->SetLocalScale(2);
  // To look the same in the world, B needs new local values: C is not rotated and has scale 2, so
  // the rotation becomes 30 and the scale 0.5 / 2 = 0.25.
  b->SetParent(c, /*keepWorldPosition=*/true);
  ExpectNear(b->worldPosition(), {300, 200});
  EXPECT_NEAR(b->worldRotation(), 30, kEps);
  ExpectNear(b->lossyScale(), {0.5f, 0.5f});

  // Without keepWorldPosition the local values stay and the world position follows the parent.
  const Vec2 anchored = b->anchoredPosition();
  b->SetParent(a);
  ExpectNear(b->anchoredPosition(), anchored);
}

TEST_F(NodeTest, RootFollowsScreenAndSizeWithCurrentAnchors) {
  Scene::Get().SetScreen(800, 600, 96);
  ExpectRectNear(root()->worldRect(), {0, 0, 800, 600});
  Node* n = AddTo(root(), "N");
  n->SetAnchors({0, 0}, {1, 1});
  n->SetSizeDelta({0, 0});
  ExpectRectNear(n->worldRect(), {0, 0, 800, 600});
  // The first argument picks the horizontal axis. The anchors stay, so the width is reached
  // through the size delta: 700 - 800 = -100.
  n->SetSizeWithCurrentAnchors(true, 700);
  EXPECT_NEAR(n->rect().width, 700, kEps);
  EXPECT_NEAR(n->sizeDelta().x, -100, kEps);
  Scene::Get().SetScreen(1000, 600, 96);
  // The delta of -100 stays when the screen changes, so the width follows it: 1000 - 100 = 900.
  EXPECT_NEAR(n->rect().width, 900, kEps);
}

TEST_F(NodeTest, RectChangeReachesStretchedChildrenAndParentHooks) {
  struct Counter : Component {
    int rectChanges = 0;
    int childChanges = 0;
    void OnRectChanged() override { ++rectChanges; }
    void OnChildrenChanged() override { ++childChanges; }
  };
  Node* parent = AddTo(root(), "P");
  auto* parentCounter = parent->AddComponent<Counter>();
  Node* stretched = AddTo(parent, "S");
  // The anchors span the parent's width but not its height, so only a change of width alters this
  // child's rect.
  stretched->SetAnchors({0, 0}, {1, 0});
  auto* stretchedCounter = stretched->AddComponent<Counter>();
  Node* fixed = AddTo(parent, "F");
  auto* fixedCounter = fixed->AddComponent<Counter>();
  // Adding the two children may already have raised the counter, so the test compares against its
  // value from here.
  const int childChangesBefore = parentCounter->childChanges;

  parent->SetSizeDelta({300, 100});  // Width and height change.
  EXPECT_EQ(parentCounter->rectChanges, 1);
  EXPECT_EQ(stretchedCounter->rectChanges, 1);
  EXPECT_EQ(fixedCounter->rectChanges, 0);
  parent->SetSizeDelta({300, 150});  // Only height: the child stretches horizontally only.
  EXPECT_EQ(stretchedCounter->rectChanges, 1);
  parent->SetSizeDelta({300, 150});  // No change, no hook.
  // The changes to 300 by 100 and to 300 by 150 count once each; setting the same size again adds
  // nothing.
  EXPECT_EQ(parentCounter->rectChanges, 2);

  fixed->SetSizeDelta({1, 1});
  fixed->SetActive(false);
  fixed->SetAsFirstSibling();
  // The resize, the deactivation and the reorder must add up to at least three notices. A lower
  // bound is used, so a change may notify more than once.
  EXPECT_GE(parentCounter->childChanges - childChangesBefore, 3);
  (void)fixedCounter;
}

TEST_F(NodeTest, SettersMarkSceneDirtyOnlyOnChange) {
  Node* n = AddTo(root(), "N");
  // Building the node may itself mark the scene, so the flag is cleared before the setters are
  // tried.
  Scene::Get().ClearDirty();
  n->SetAnchoredPosition(n->anchoredPosition());
  n->SetLocalScale(n->localScale());
  n->SetActive(true);
  EXPECT_FALSE(Scene::Get().dirty());
  n->SetLocalRotation(5);
  EXPECT_TRUE(Scene::Get().dirty());
  // Cleared again so that the next check depends on SetActive alone and not on the rotation.
  Scene::Get().ClearDirty();
  n->SetActive(false);
  EXPECT_TRUE(Scene::Get().dirty());
}

}  // namespace
}  // namespace platform
