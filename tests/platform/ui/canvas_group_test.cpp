/*
 * Checks how canvas groups combine along the path from a node up to the root: alphas multiply into
 * what is drawn, while the interaction and raycast flags of each group above must agree. A group
 * that ignores its parents ends that path at itself. The drawing tests read the result from the
 * scene's draw list. The scene is a singleton, so it is reset around each test.
 */
#include "platform/ui/canvas_group.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

class CanvasGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    Scene::Get().SetScreen(640, 480, 96);
  }
  void TearDown() override { Scene::Get().Reset(); }
  Node* Add(Node* parent, const std::string& name) {
    NodePtr n = Node::Create(name);
    // The tree now owns the node, so the raw pointer returned is good for as long as the node
    // stays in the scene.
    parent->AddChild(n);
    return n.get();
  }
  // Alpha byte of each quad drawn, in draw order.
  std::vector<int> DrawnAlphas() {
    DrawList list;
    Scene::Get().BuildDrawList(list);
    std::vector<int> alphas;
    // A quad has four vertices, so reading each fourth one gives one alpha per quad.
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) alphas.push_back(list.vertices()[i].a);
    return alphas;
  }
};

TEST_F(CanvasGroupTest, AlphasMultiplyDownTheTree) {
  Node* panel = Add(Scene::Get().root(), "Panel");
  Node* inner = Add(panel, "Inner");
  Node* leaf = Add(inner, "Leaf");
  panel->AddComponent<Image>();
  leaf->AddComponent<Image>()->SetAlpha(0.5f);
  auto* outer = panel->AddComponent<CanvasGroup>();
  auto* middle = inner->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  middle->SetAlpha(0.5f);
  EXPECT_EQ(DrawnAlphas(), (std::vector<int>{128, 32}));  // 0.5 and 0.5 * 0.5 * 0.5.

  middle->SetIgnoreParentGroups(true);
  // Without the panel's 0.5 the leaf is 0.5 * 0.5 = 0.25, and 255 * 0.25 rounds to 64.
  EXPECT_EQ(DrawnAlphas(), (std::vector<int>{128, 64}));
  middle->SetIgnoreParentGroups(false);
  middle->SetEnabled(false);  // A disabled group does nothing.
  // The same 64 by another way: now the outer group and the leaf's own alpha count.
  EXPECT_EQ(DrawnAlphas(), (std::vector<int>{128, 64}));

  outer->SetAlpha(0);  // Hidden panel: nothing below it is drawn.
  // Fully transparent quads are left out of the list, not added with alpha 0.
  EXPECT_TRUE(DrawnAlphas().empty());
  outer->SetAlpha(7);  // Clamped.
  EXPECT_FLOAT_EQ(outer->alpha(), 1);
}

TEST_F(CanvasGroupTest, InteractionAndBlockingFollowEveryGroupAbove) {
  Node* panel = Add(Scene::Get().root(), "Panel");
  Node* row = Add(panel, "Row");
  Node* button = Add(row, "Button");
  EXPECT_TRUE(GroupsAllowInteraction(button));
  EXPECT_TRUE(GroupsBlockRaycasts(button));
  auto* outer = panel->AddComponent<CanvasGroup>();
  auto* inner = row->AddComponent<CanvasGroup>();

  // The shared show/hide helper flips all three together.
  outer->SetAlpha(0);
  outer->SetInteractable(false);
  outer->SetBlocksRaycasts(false);
  EXPECT_FALSE(GroupsAllowInteraction(button));
  EXPECT_FALSE(GroupsBlockRaycasts(button));
  // The root lies above the panel, and a group affects its own node and those below it.
  EXPECT_TRUE(GroupsAllowInteraction(Scene::Get().root()));

  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(GroupsAllowInteraction(button));
  EXPECT_TRUE(GroupsBlockRaycasts(button));
  // Ignoring the parents does not switch off the group's own flags, and the two flags are
  // independent.
  inner->SetInteractable(false);
  EXPECT_FALSE(GroupsAllowInteraction(button));
  EXPECT_TRUE(GroupsBlockRaycasts(button));
}

TEST_F(CanvasGroupTest, OnlyVisibleChangesMarkTheSceneDirty) {
  auto* group = Add(Scene::Get().root(), "Panel")->AddComponent<CanvasGroup>();
  Scene::Get().ClearDirty();
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  // Alpha is 1 already, so setting it again is no change and must not cause a redraw.
  group->SetAlpha(1);
  EXPECT_FALSE(Scene::Get().dirty());
  group->SetAlpha(0.3f);
  EXPECT_TRUE(Scene::Get().dirty());
}

}  // namespace
}  // namespace platform
