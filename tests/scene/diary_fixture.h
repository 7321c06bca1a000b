// The diary book on the real content pack, over a player folder whose "DiaryDir" each test fills:
// the shipped sample pages, or pages of its own. The page editor is a stand-in that remembers how
// it was opened.
#pragma once

#include <string>
#include <vector>

#include "base/const_class.h"
#include "data/local_data_manager.h"
#include "effects/effect_components.h"
#include "platform/fs/file_io.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "scene/diary_panel.h"
#include "scene/diary_un_lock_panel.h"
#include "support/game_screen_test.h"

namespace atelier::testing {

class DiaryTest : public testsupport::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    RegisterEffectComponents();
    PanelController::RegisterPanelType<DiaryPanel>(PanelId::DiaryPanel);
    PanelController::RegisterPanelType<DiaryUnLockPanel>(PanelId::DiaryUnLockPanel);
    RegisterStandIn(PanelId::RoomPanel);
    platform::CreateDirectories(DiaryDir());
  }

  static std::string DiaryDir() { return LocalDataManager::PersistentPath(ConstClass::DiaryDir); }
  static std::string PageFile(int id) { return DiaryDir() + "/DiarySave_" + std::to_string(id) + ".data"; }

  // The two sample pages, as the first run copies them.
  static void CopySamplePages() {
    for (const char* name : {"DiaryDir/DiarySave_300002.data", "DiaryDir/DiarySave_300003.data"}) {
      ASSERT_TRUE(LocalDataManager::Instance().CopyDefault(name)) << name;
    }
  }
  // A page of its own with `elements` decorations.
  static void SavePage(int id, int elements = 0) {
    LocalRoomData page;
    page.SaveNameID = id;
    page.BGID = 30001 + id % 12;
    for (int i = 0; i < elements; ++i) {
      LocalRoomDataItem item;
      item.type = RoomMoveType::Decorate;
      item.ID = 31001 + i % 35;
      item.posX = float(i * 10 - 500);
      item.scale = 1;
      page.localRoomDataItems->push_back(item);
    }
    ASSERT_TRUE(LocalDataManager::Instance().SaveData(page, ConstClass::DiarySave));
  }
  static void SaveFullBook() {
    for (int id = 301001; id <= 301005; ++id) SavePage(id);
  }

  DiaryPanel* Open() {
    DiaryPanel* book = PanelController::Instance().Open<DiaryPanel>();
    EXPECT_NE(book, nullptr);
    RunFrame();
    return book;
  }
  void CloseBook() {
    PanelController::Instance().Close("DiaryPanel");
    RunFrame();
  }
  // Lets every running page turn end.
  static void SettleTurns() { RunSeconds(0.6); }

  static platform::Node* Find(DiaryPanel* book, const char* path) { return book->panelTransform->Find(path); }
  static bool Shown(DiaryPanel* book, const char* path) { return Find(book, path)->activeSelf(); }
  static std::string PageLabel(DiaryPanel* book) {
    return Find(book, "UI/Bottom/PageText")->GetComponent<platform::Text>()->text();
  }
  // The save ID of the page on show (0: the create page), checking that it is the only one shown.
  static int ShownPage(DiaryPanel* book) {
    int shown = -1, count = 0;
    for (const auto& page : book->diaryContentList) {
      if (!page->node()->activeSelf()) continue;
      ++count;
      shown = page->localRoomData() ? page->localRoomData()->SaveNameID : 0;
    }
    EXPECT_EQ(count, 1);
    return shown;
  }
  // The pages in book order (0: the create page).
  static std::vector<int> Pages(DiaryPanel* book) {
    std::vector<int> ids;
    for (const auto& page : book->diaryContentList) {
      ids.push_back(page->localRoomData() ? page->localRoomData()->SaveNameID : 0);
    }
    return ids;
  }
  // Whether the delete, editor and photo buttons are all shown (true) or all hidden (false).
  static bool PageButtonsShown(DiaryPanel* book) {
    const bool del = Shown(book, "UI/Top/DeletePageButton");
    EXPECT_EQ(Shown(book, "UI/Top/DiaryEditorButton"), del);
    EXPECT_EQ(Shown(book, "UI/Bottom/ScreenButton"), del);
    return del;
  }
};

}  // namespace atelier::testing
