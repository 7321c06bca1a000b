/*
 * Checks that a RectMask clips what is drawn below its node, that nested masks intersect, and that
 * the mask's own graphic can be hidden while still catching rays. Boxes are placed by world rect,
 * then the scene is turned into a draw list whose batches show the clipping. World y grows upwards
 * while clip rects count device pixels from the top.
 */
#include "platform/ui/rect_mask.h"

#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace platform {
namespace {

class RectMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    Scene::Get().SetScreen(800, 600, 96);
  }
  // The scene is a singleton, so its nodes would otherwise carry over into the next test.
  void TearDown() override { Scene::Get().Reset(); }
  // Places a box by world rect under any parent. With anchors and pivot at the lower left, the
  // anchored position is the offset from the parent's lower-left corner, so that corner's world
  // position is subtracted.
  Node* Box(Node* parent, Rect world) {
    NodePtr n = Node::Create("Box");
    parent->AddChild(n);
    const Vec2 origin = parent->LocalToWorld({parent->rect().x, parent->rect().y});
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    n->SetAnchoredPosition({world.x - origin.x, world.y - origin.y});
    n->SetSizeDelta({world.width, world.height});
    n->AddComponent<Image>();
    return n.get();
  }
};

TEST_F(RectMaskTest, ClipsItsSubtreeInDevicePixelsAndNests) {
  Node* before = Box(Scene::Get().root(), {0, 0, 10, 10});
  Node* viewport = Box(Scene::Get().root(), {100, 100, 200, 300});
  viewport->AddComponent<RectMask>();
  Node* content = Box(viewport, {100, 0, 200, 1000});
  Node* inner = Box(content, {150, 350, 300, 100});
  inner->AddComponent<RectMask>();
  Box(inner, {0, 0, 800, 600});
  Node* after = Box(Scene::Get().root(), {0, 0, 10, 10});
  (void)before;
  (void)after;

  DrawList list;
  Scene::Get().BuildDrawList(list);
  const auto& batches = list.batches();
  // before | viewport + content (clipped) | inner + its child (clipped twice) | after.
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_FALSE(batches[0].clip.has_value());
  ASSERT_TRUE(batches[1].clip.has_value());
  // World y 100..400 is device y 200..500 on a 600 px screen.
  EXPECT_EQ(*batches[1].clip, (ClipRect{100, 200, 200, 300}));
  // Two quads of 6 indices each, sharing one clip.
  EXPECT_EQ(batches[1].indexCount, 12u);
  ASSERT_TRUE(batches[2].clip.has_value());
  // x 150..300 and world y 350..400 lie in both masks; device y is 600 - 400 = 200.
  EXPECT_EQ(*batches[2].clip, (ClipRect{150, 200, 150, 50}));  // Intersection of both masks.
  EXPECT_FALSE(batches[3].clip.has_value());
}

TEST_F(RectMaskTest, HiddenMaskGraphicStillCatchesRays) {
  Node* viewport = Box(Scene::Get().root(), {0, 0, 100, 100});
  viewport->AddComponent<RectMask>()->SetShowMaskGraphic(false);
  Box(viewport, {0, 0, 50, 50});
  DrawList list;
  Scene::Get().BuildDrawList(list);
  EXPECT_EQ(list.vertices().size(), 4u);  // Only the content.
  // (75, 75) misses the 50 x 50 child, so only the undrawn viewport graphic can catch it.
  EXPECT_EQ(EventSystem::Get().Raycast({75, 75}), viewport);
  NodePtr copy = viewport->Clone();
  EXPECT_FALSE(copy->GetComponent<RectMask>()->showMaskGraphic());
}

TEST_F(RectMaskTest, ContainsFollowsRotation) {
  Node* n = Box(Scene::Get().root(), {100, 100, 100, 20});
  auto* mask = n->AddComponent<RectMask>();
  EXPECT_TRUE(mask->Contains({190, 110}));
  // The turn is about the lower-left pivot, so the 100 x 20 box now covers x 80..100 and y
  // 100..200.
  n->SetLocalRotation(90);  // Now it extends upwards from (100, 100), to the left.
  EXPECT_FALSE(mask->Contains({190, 110}));
  EXPECT_TRUE(mask->Contains({90, 190}));
}

}  // namespace
}  // namespace platform
