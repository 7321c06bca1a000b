// The open modes: which outfit the character starts from, and which controls show, for each dress
// mode (free dressing, a level, the diary) and open kind (create, edit, a suit from the book).
#include "data/common_data.h"
#include "data/local_data_manager.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"

namespace atelier {
namespace {

constexpr int kDefaultDiaryCharacterSaveID = 20000;

}  // namespace

void DressPanel::OnShow(const PanelParams& para) {
  Instance = this;
  recoverAllowed = true;
  wholeBodyView = false;
  const PanelParamReader params(typeName(), para);
  const DressOpenType openType = params.GetOptional<DressOpenType>(0).value_or(DressOpenType::Create);
  const int number = params.GetOptional<int>(1).value_or(0);
  CommonData& common = CommonData::Instance();
  const DressType mode = common.dressType;
  auto hideDiaryControls = [this] {
    for (const char* path : {"UI/Scroll/TipButton", "UI/MenuPanel/BackButton",
                             "UI/MenuPanel/ScreenShootButton", "UI/MenuPanel/LastBtn"}) {
      SetShown(path, false);
    }
  };
  switch (openType) {
    case DressOpenType::Edit:
      if (mode == DressType::FreeDom) {
        common.currentSaveID = number;
        LoadOutfit(number);
        for (const char* path : {"UI/Scroll/TipButton", "UI/MenuPanel/Save", "UI/MenuPanel/LastBtn"}) {
          SetShown(path, false);
        }
      } else if (mode == DressType::Diary) {
        common.CurrentDiaryBodySaveID = number;
        LoadOutfit(number);
        hideDiaryControls();
      }
      break;
    case DressOpenType::Create:
      if (mode == DressType::Level) {
        LoadOutfit(kBareCharacterSaveID);
      } else if (mode == DressType::Diary) {
        StartNewDiaryCharacter();
        hideDiaryControls();
        LoadOutfit(kDefaultDiaryCharacterSaveID);
      }
      break;
    case DressOpenType::Suit:
      // The suit book's wear button: a new diary character, so that saving it never replaces one
      // the diary already has (whatever mode and save ID an earlier screen left behind), from the
      // bare character with the whole suit on.
      common.dressType = DressType::Diary;
      StartNewDiaryCharacter();
      hideDiaryControls();
      if (DressRole* dressRole = role())
        StartCoroutine(LoadThenWearSuit(*dressRole, number), "LoadThenWearSuit");
      break;
  }
  ShowModeScene();
  // The history starts from the outfit just put on (it settles like any change).
  history_ = OutfitHistory{};
  watched_ = OutfitState{};
  watchedFor_ = 0;
  watchingOutfit_ = true;
}

void DressPanel::StartNewDiaryCharacter() {
  CommonData::Instance().CurrentDiaryBodySaveID = LocalDataManager::Instance().NewDiaryBodySaveID();
}

platform::Routine DressPanel::LoadThenWearSuit(DressRole& dressRole, int bookId) {
  co_await dressRole.CreateBuyLocalData(kBareCharacterSaveID);
  dressRole.CreateByBook(bookId);
}

void DressPanel::LoadOutfit(int saveID) {
  if (DressRole* dressRole = role())
    StartCoroutine(dressRole->CreateBuyLocalData(saveID), "CreateBuyLocalData");
}

}  // namespace atelier
