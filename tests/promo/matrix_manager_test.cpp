/*
 * Drives the promotion window from opening to closing: the strip of icons, the detail card of the
 * selected icon, its download and close buttons, and the tables behind them. DataManager holds
 * both the loaded tables and the lists of live icons and cards, so the tests read it to learn what
 * the window should show and to check that closing it leaves nothing behind. The icon lists are
 * filled by opening the window and emptied by closing it, which is why the tests open it first.
 */
#include "promo/matrix_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "promo/data_manager.h"
#include "promo/icon_item.h"
#include "promo/matrix_fixture.h"
#include "support/log_capture.h"

namespace matrix {
namespace {

using testsupport::RunFrames;

class MatrixWindowTest : public testing::MatrixTest {
 protected:
  platform::Node* Open(GameName game) {
    platform::Node* window = MatrixManager::Instance().ShowMatrixPanel(game, windows_);
    RunFrames(1);
    return window;
  }
  // The pointers are borrowed from ListIconItem, which is emptied when the window closes, so they
  // must be fetched again after that.
  static std::vector<IconITem*> Icons() {
    std::vector<IconITem*> icons;
    for (const auto& item : DataManager::Instance().ListIconItem) icons.push_back(item.get());
    return icons;
  }
  // Gives null when the strip has no icon for the game, so the result has to be checked before
  // use.
  static IconITem* IconOf(const std::string& game) {
    for (IconITem* icon : Icons())
      if (icon->entry.rotate_Game == game) return icon;
    return nullptr;
  }
  static bool Selected(const IconITem& icon) { return icon.iconbg->node()->activeSelf(); }
  // The icon does not own its card: a link that is empty or has expired counts as not shown.
  static bool CardShown(const IconITem& icon) {
    platform::NodePtr card = icon.detailCard.lock();
    return card && card->activeSelf();
  }
  // Needs a living card, so the icon must have been selected before its texts are read.
  static std::string CardText(const IconITem& icon, const char* path) {
    return icon.detailCard.lock()->Find(path)->GetComponent<platform::Text>()->text();
  }
};

TEST_F(MatrixWindowTest, TheStripShowsTheGamesEntriesInTableOrderWithTheFirstSelected) {
  platform::Node* window = Open(GameName::siblingG);
  ASSERT_NE(window, nullptr);
  // The expected names come from the loaded table, keeping its order and only the entries with
  // app_Google set. An empty list would make the comparison below prove nothing, so it is ruled
  // out first.
  std::vector<std::string> expected;
  for (const ItemData& entry : DataManager::Instance().EntriesOf("siblingG"))
    if (entry.app_Google) expected.push_back(entry.rotate_Game);
  ASSERT_FALSE(expected.empty());
  std::vector<std::string> shown;
  for (const auto& child : window->Find(MatrixManager::kStripContent)->children())
    shown.push_back(child->name());
  EXPECT_EQ(shown, expected);
  const std::vector<IconITem*> icons = Icons();
  ASSERT_EQ(icons.size(), expected.size());
  EXPECT_TRUE(Selected(*icons[0]));
  EXPECT_TRUE(CardShown(*icons[0]));
  for (std::size_t i = 1; i < icons.size(); ++i) EXPECT_FALSE(Selected(*icons[i])) << i;
  EXPECT_EQ(CardText(*icons[0], "DownLoadBtn/Text"), "Download");
  // The caption must contain the table's text, not equal it.
  EXPECT_NE(
      CardText(*icons[0], "bg/Text").find(DataManager::Instance().Text(icons[0]->entry.rotate_language)),
      std::string::npos);
}

TEST_F(MatrixWindowTest, ACardIsMadeOnceAndSelectingAnotherHidesIt) {
  Open(GameName::siblingG);
  IconITem* first = Icons()[0];
  IconITem* second = Icons()[1];
  // Holding the card here keeps its address from being reused, so the equality further down proves
  // that the same card came back.
  platform::NodePtr firstCard = first->detailCard.lock();

  second->OnTap();
  EXPECT_FALSE(Selected(*first));
  EXPECT_TRUE(Selected(*second));
  EXPECT_FALSE(CardShown(*first));
  EXPECT_TRUE(CardShown(*second));

  // The second tap hits an icon that is already selected; it must neither hide the card nor make
  // another.
  first->OnTap();
  first->OnTap();
  EXPECT_EQ(first->detailCard.lock(), firstCard);
  EXPECT_TRUE(CardShown(*first));
  EXPECT_FALSE(CardShown(*second));
  // Four selections, counting the one made at opening, have produced two cards.
  EXPECT_EQ(DataManager::Instance().ListDisItem.size(), 2u);
}

TEST_F(MatrixWindowTest, TheTeaserCardHasNoDescriptionAndNoDownloadCaption) {
  Open(GameName::siblingG);
  IconITem* teaser = IconOf(IconITem::kTextlessGame);
  ASSERT_NE(teaser, nullptr);
  teaser->OnTap();
  // Both text nodes are still there for this entry, only empty, so looking them up by path works
  // as for other cards.
  EXPECT_EQ(CardText(*teaser, "bg/Text"), "");
  EXPECT_EQ(CardText(*teaser, "DownLoadBtn/Text"), "");
}

TEST_F(MatrixWindowTest, DownloadOpensTheLinkTablesAddressOnlyForEntriesShownOnThisStore) {
  Open(GameName::siblingG);
  IconITem* first = Icons()[0];
  first->detailCard.lock()->Find("DownLoadBtn")->GetComponent<platform::Button>()->Click();
  RunFrames(1);
  // The link table is keyed by the entry's id_Google, and the address found there must reach the
  // launcher as the one argument of xdg-open.
  const std::string address = DataManager::Instance().DicLink.at(first->entry.id_Google);
  EXPECT_EQ(address.rfind("https://", 0), 0u);
  EXPECT_EQ(launcher_->started, (std::vector<std::vector<std::string>>{{"xdg-open", address}}));

  launcher_->started.clear();
  // Works on a copy, so the icon in the strip keeps its flag while the copy is refused.
  IconITem hidden = *first;
  hidden.entry.app_Google = false;
  hidden.Download();
  EXPECT_TRUE(launcher_->started.empty());
}

TEST_F(MatrixWindowTest, AGameWithoutEntriesOpensAnEmptyStripThatCanBeClosed) {
  MatrixManager::Instance();  // the tables are read
  // Erased only after the tables are in, as loading them later would bring the entries back.
  DataManager::Instance().DicItemData.erase("siblingD");
  platform::Node* window = Open(GameName::siblingD);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Find(MatrixManager::kStripContent)->children().empty());
  EXPECT_TRUE(DataManager::Instance().ListIconItem.empty());
  // Without icons there is no card and so no close button on one; the window has to offer its own.
  platform::Node* close = window->Find(MatrixManager::kEmptyClose);
  ASSERT_TRUE(close->activeSelf());
  close->GetComponent<platform::Button>()->Click();
  RunFrames(1);
  EXPECT_EQ(MatrixManager::OpenWindow(), nullptr);
}

TEST_F(MatrixWindowTest, ClosingDestroysTheWindowAndForgetsItsIconsAndCards) {
  Open(GameName::siblingG);
  IconITem* first = Icons()[0];
  first->detailCard.lock()->Find("bg/close")->GetComponent<platform::Button>()->Click();
  RunFrames(1);
  EXPECT_EQ(MatrixManager::OpenWindow(), nullptr);
  EXPECT_TRUE(windows_->children().empty());
  EXPECT_TRUE(DataManager::Instance().ListIconItem.empty());
  EXPECT_TRUE(DataManager::Instance().ListDisItem.empty());
  // The next tap builds everything again.
  Open(GameName::siblingG);
  EXPECT_FALSE(DataManager::Instance().ListIconItem.empty());
}

TEST_F(MatrixWindowTest, TheTablesLoadOnceAndTheEntriesAreForgottenWithTheManager) {
  MatrixManager::Instance();
  const std::size_t games = DataManager::Instance().DicItemData.size();
  EXPECT_GT(games, 0u);
  EXPECT_FALSE(DataManager::Instance().DicLanguage.empty());
  EXPECT_FALSE(DataManager::Instance().DicLink.empty());
  testsupport::ResetEngine();  // a scene load takes the manager's node away
  EXPECT_TRUE(DataManager::Instance().DicItemData.empty());
  // Covers only the second load. Rows added on top of data kept from the first would show up here
  // as repeated IDs.
  testsupport::LogCapture log;
  MatrixManager::Instance();
  EXPECT_EQ(DataManager::Instance().DicItemData.size(), games);
  EXPECT_FALSE(log.Contains("repeated ID"));
}

}  // namespace
}  // namespace matrix
