/*
 * Checks the layer component that draws one dress item and plays its frames. Frame names are first
 * tested as a pure function of id, animation kind and count. The other tests put real layers into
 * the scene, let time run and read the sprite shown. They also cover what happens when a layer
 * takes another record or is destroyed, including its entry in the layer registry and its
 * scheduled routine.
 */
#include "dress/role_item.h"

#include <gtest/gtest.h>

#include "character_fixture.h"

namespace atelier::testing {
namespace {

struct FrameCase {
  AnimType type;
  int frames;
  std::vector<std::string> names;
};

TEST(RoleItemFrames, NamesFollowTheAnimationKind) {
  // The first frame is the bare id and later ones add "_1", "_2" and so on. Restar lists each
  // frame once; Yoyo also walks back to the first, so n frames give 2n - 1 names: 3 frames give 5.
  const std::vector<FrameCase> cases = {
      {AnimType::Restar, 4, {"7", "7_1", "7_2", "7_3"}},
      {AnimType::Yoyo, 3, {"7", "7_1", "7_2", "7_1", "7"}},
      {AnimType::Yoyo, 2, {"7", "7_1", "7"}},
      // A single frame, none, or a negative count is a still picture: nothing to index.
      {AnimType::Restar, 1, {}},
      {AnimType::Yoyo, 1, {}},
      {AnimType::Restar, 0, {}},
      {AnimType::Yoyo, 0, {}},
      {AnimType::Yoyo, -3, {}},
      {AnimType::None, 5, {}},
  };
  for (const FrameCase& c : cases) {
    EXPECT_EQ(RoleItem::BuildFrameNames(7, c.type, c.frames), c.names)
        << "type " << static_cast<int>(c.type) << " frames " << c.frames;
  }
}

class RoleItemTest : public CharacterTest {
 protected:
  RoleItem* Layer(const DressJsonObject& record) {
    platform::NodePtr node = LoaderManager::Instance().Instantiate(AssetsPath::RoleItem);
    // The component pointer is fetched before the node is moved into the scene, since the local
    // handle is empty afterwards. The scene root then keeps the layer alive.
    RoleItem* item = node->GetComponent<RoleItem>();
    platform::Scene::Get().root()->AddChild(std::move(node));
    item->SetRecord(record);
    return item;
  }
};

TEST_F(RoleItemTest, AnimatedItemShowsEachFrameForATenthOfASecondAndStartsOver) {
  const DressJsonObject* record = CommonData::Instance().DressTableData.TryFind(11002);  // Restar, 4 frames
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->aminType, AnimType::Restar);
  RoleItem* item = Layer(*record);
  EXPECT_TRUE(item->isAnimating());
  std::vector<std::string> seen;
  auto shown = [&] {
    std::string name = SpriteName(item->layerImage);
    // Keeps what follows the last colon. Without a colon, rfind returns npos, and npos + 1 wraps
    // to 0, so the whole name is kept.
    return name.substr(name.rfind(':') + 1);
  };
  // Sampled half-way through each frame's time, away from the frame changes.
  RunSeconds(RoleItem::kFrameSeconds / 2);
  seen.push_back(shown());
  for (int i = 0; i < 4; ++i) {
    RunSeconds(RoleItem::kFrameSeconds);
    seen.push_back(shown());
  }
  // With a tenth of a second per frame the samples fall at 0.05, 0.15, 0.25, 0.35 and 0.45 s. Four
  // frames last 0.4 s, so the fifth sample is the first picture again.
  EXPECT_EQ(seen, (std::vector<std::string>{"11002", "11002_1", "11002_2", "11002_3", "11002"}));
}

TEST_F(RoleItemTest, AnItemWithoutFramesIsDrawnStillAndMissingFramesKeepThePicture) {
  // A copy is altered, so the row in the shared table stays as loaded for other tests.
  DressJsonObject broken = *CommonData::Instance().DressTableData.TryFind(8001);
  broken.aminType = AnimType::Yoyo;
  broken.num_frames = 0;
  RoleItem* still = Layer(broken);
  EXPECT_FALSE(still->isAnimating());
  EXPECT_NE(SpriteName(still->layerImage).find("8001"), std::string::npos);
  RunSeconds(0.5);
  EXPECT_NE(SpriteName(still->layerImage).find("8001"), std::string::npos);

  // Frames the bundles do not have leave the last picture shown.
  DressJsonObject unframed = broken;
  unframed.aminType = AnimType::Restar;
  unframed.num_frames = 3;
  RoleItem* item = Layer(unframed);
  // Whether a layer animates depends on the record's kind and count, not on whether the pictures
  // exist, so it counts as animating here.
  EXPECT_TRUE(item->isAnimating());
  RunSeconds(0.5);
  EXPECT_NE(SpriteName(item->layerImage).find("8001"), std::string::npos);
  EXPECT_TRUE(item->layerImage->enabled());
}

TEST_F(RoleItemTest, FramesFollowTheRecordThatTakesTheImageOver) {
  RoleItem* item = Layer(*CommonData::Instance().DressTableData.TryFind(11002));
  ASSERT_TRUE(item->isAnimating());
  item->SetRecord(*CommonData::Instance().DressTableData.TryFind(11001));  // still
  EXPECT_FALSE(item->isAnimating());
  // 0.35 s spans three frame changes of the previous record, so a routine left running would have
  // replaced the still picture.
  RunSeconds(0.35);
  EXPECT_NE(SpriteName(item->layerImage).find("11001"), std::string::npos);
  item->SetRecord(*CommonData::Instance().DressTableData.TryFind(17001));  // Yoyo, 3 frames
  EXPECT_EQ(item->frameNames, (std::vector<std::string>{"17001", "17001_1", "17001_2", "17001_1", "17001"}));
  EXPECT_TRUE(item->isAnimating());
}

TEST_F(RoleItemTest, ADestroyedLayerLeavesTheRegistryAndStopsItsFrames) {
  role_->CreateItem(11002);
  RoleItem* layer = LayerOf(11002);
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(layer->isAnimating());
  // Counted while the animation is running, so that destroying the layer must lower the count by
  // exactly one.
  const std::size_t routines = platform::Scheduler::Get().routineCount();
  layer->node()->Destroy();
  RunFrame();
  EXPECT_EQ(LayerOf(11002), nullptr);
  EXPECT_EQ(platform::Scheduler::Get().routineCount(), routines - 1);

  // A layer image of a saved-outfit drawing does not touch the registry of the dress panel.
  role_->CreateItem(8001);
  RoleItem* registered = LayerOf(8001);
  // Both layers show item 8001, so removal by id alone would take out the registered one when the
  // loose one is destroyed.
  RoleItem* loose = Layer(*CommonData::Instance().DressTableData.TryFind(8001));
  loose->node()->Destroy();
  RunFrame();
  EXPECT_EQ(LayerOf(8001), registered);
}

}  // namespace
}  // namespace atelier::testing
