/*
 * Draws a character from its save file and checks the layers that result: one child node for each
 * item, named by the item's id and kept in saved order. CreateRole is a routine, so Draw starts it
 * on the scheduler and runs a frame before anything is looked at. The cases differ in what the
 * player's file holds beforehand: nothing, a good record, damaged bytes, or an id for which no
 * file exists at all.
 */
#include "story/home_role.h"

#include <gtest/gtest.h>

#include "base/const_class.h"
#include "base/player_notices.h"
#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/local_data_manager.h"
#include "dress/hair_color.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/scene/scene.h"
#include "platform/time/scheduler.h"
#include "platform/ui/image.h"
#include "support/game_screen_test.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunFrame;

class HomeRoleTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // Comes before Instantiate, which can put a HomeRole on the node only if the type is known by
    // then.
    RegisterHomeRoleComponent();
    platform::NodePtr node = LoaderManager::Instance().Instantiate(AssetsPath::Item_HomeRole);
    ASSERT_NE(node, nullptr);
    // Taken before the move below, which leaves node empty.
    role_ = node->GetComponent<HomeRole>();
    platform::Scene::Get().root()->AddChild(std::move(node));
    ASSERT_EQ(HomeRole::Instance, role_);
  }
  void Draw(int saveID) {
    platform::Scheduler::Get().Start(role_->CreateRole(saveID), role_->node()->id());
    RunFrame();
  }
  // Keeps the child order, since the tests compare it with the order of the saved items.
  std::vector<std::string> LayerNames() const {
    std::vector<std::string> names;
    for (const auto& child : role_->node()->children()) names.push_back(child->name());
    return names;
  }
  static std::string PlayerFile(int saveID) {
    return LocalDataManager::PersistentPath(HomeRole::SaveFileName(saveID));
  }
  // The path is fixed by BodyDir and BodySave whatever saveID is; saveID only fills the record.
  // The directory is created first so that there is somewhere to write.
  void WriteOwn(int saveID, std::vector<int> items, std::string hair) {
    LocalRoleData record;
    record.SaveNameID = saveID;
    record.BodyColor = 3;
    record.HairColor = std::move(hair);
    record.roleData = std::move(items);
    ASSERT_TRUE(platform::CreateDirectories(platform::Paths::DataDir() + ConstClass::BodyDir));
    ASSERT_TRUE(LocalDataManager::Instance().SaveData(
        record, std::string(ConstClass::BodyDir) + ConstClass::BodySave));
  }
  // Null when no layer of that name was drawn.
  platform::Image* ImageOf(const std::string& layer) const {
    platform::Node* node = role_->node()->Find(layer);
    return node ? node->GetComponent<platform::Image>() : nullptr;
  }

  HomeRole* role_ = nullptr;
};

// First launch: the player has no main character yet; the shipped one is copied, then drawn in
// its saved order with the hair tinted under its highlight.
TEST_F(HomeRoleTest, FirstLaunchCopiesTheShippedMainCharacterAndDrawsItInOrder) {
  ASSERT_FALSE(platform::FileExists(PlayerFile(10000)));
  Draw(10000);
  ASSERT_TRUE(platform::FileExists(PlayerFile(10000)));
  // The expected order is read from the shipped file and not written out here, but items 2002 and
  // 1002 must stay in that file for the checks below.
  const auto shipped =
      LocalDataManager::Instance().ReadStreamingAssetData<LocalRoleData>(HomeRole::SaveFileName(10000));
  ASSERT_TRUE(shipped && shipped->roleData);
  std::vector<std::string> want;
  for (int id : *shipped->roleData) want.push_back(std::to_string(id));
  EXPECT_EQ(LayerNames(), want);

  platform::Image* hair = ImageOf("2002");
  ASSERT_NE(hair, nullptr);
  ASSERT_TRUE(hair->sprite());
  EXPECT_EQ(hair->sprite()->name, "2002");
  const auto tint = ReadColourDigits(*shipped->HairColor, "test");
  ASSERT_TRUE(tint);
  EXPECT_EQ(hair->color(), *tint);
  // The highlight is the hair's only child. It stays white, which leaves its sprite's colours as
  // drawn, while the hair image takes the tint.
  ASSERT_EQ(hair->node()->childCount(), 1u);
  auto* light = hair->node()->child(0)->GetComponent<platform::Image>();
  EXPECT_EQ(light->color(), platform::Color::White());
  EXPECT_TRUE(light->enabled());
  // Items of other slots are plain images.
  EXPECT_EQ(ImageOf("1002")->node()->childCount(), 0u);
}

TEST_F(HomeRoleTest, ThePlayersOwnCharacterIsDrawnAndNeverReplacedByTheShippedOne) {
  WriteOwn(10000, {1003, 11003, 4002, 4052, 6002}, "E0554E");
  // Raw bytes are compared, so any change to the file is caught, even one that would read back as
  // an equal record.
  const auto before = platform::ReadFileBytes(PlayerFile(10000));
  Draw(10000);
  EXPECT_EQ(LayerNames(), (std::vector<std::string>{"1003", "11003", "4002", "4052", "6002"}));
  EXPECT_EQ(platform::ReadFileBytes(PlayerFile(10000)), before);
  // No hand or hair item: plain images only.
  for (const auto& layer : role_->node()->children()) EXPECT_EQ(layer->childCount(), 0u) << layer->name();

  // Drawn again (the screen shown again): replaced, not stacked.
  Draw(10000);
  // Another frame gives the old layers time to go; five names are expected, not ten.
  RunFrame();
  EXPECT_EQ(LayerNames().size(), 5u);
}

// A damaged main character is kept aside, and the home screen shows the shipped one instead of
// nobody, as for a player who never saved one.
TEST_F(HomeRoleTest, AnUnreadableCharacterIsKeptAsideAndTheShippedOneDrawn) {
  ASSERT_TRUE(platform::CreateDirectories(platform::Paths::DataDir() + ConstClass::BodyDir));
  const std::string damaged = "not a save file";
  ASSERT_TRUE(platform::WriteFileAtomic(PlayerFile(10000), damaged).ok);
  Draw(10000);
  // The damaged bytes must survive under the added suffix, while the file's own name now holds a
  // copy of the shipped record.
  EXPECT_EQ(platform::ReadFileText(PlayerFile(10000) + ".unreadable"), damaged);
  const auto shipped =
      LocalDataManager::Instance().ReadStreamingAssetData<LocalRoleData>(HomeRole::SaveFileName(10000));
  ASSERT_TRUE(shipped);
  EXPECT_EQ(*LocalDataManager::Instance().ReadData<LocalRoleData>(HomeRole::SaveFileName(10000)), *shipped);
  EXPECT_FALSE(LayerNames().empty());
  // PlayerNotices is shared between tests, so whatever this one left there is dropped.
  PlayerNotices::SetInstance(nullptr);
}

TEST_F(HomeRoleTest, ASaveIdWithoutAnyFileDrawsNothing) {
  testsupport::LogCapture log;
  // There is no shipped character 777 to fall back on, so no player file may be created either.
  Draw(777);
  EXPECT_TRUE(LayerNames().empty());
  EXPECT_FALSE(platform::FileExists(PlayerFile(777)));
  EXPECT_TRUE(log.Contains("no readable character 777"));
}

TEST_F(HomeRoleTest, InstanceFollowsTheComponent) {
  // Destroy is completed by the frame that follows, so the pointer is checked only after it.
  role_->node()->Destroy();
  RunFrame();
  EXPECT_EQ(HomeRole::Instance, nullptr);
}

}  // namespace
}  // namespace atelier
