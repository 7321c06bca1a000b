// One-time flags and counters of the player state store: the analytics "first use" markers,
// ad counters, the save-ID counters of new diary characters and pages, and tutorial hints.
#pragma once

#include <string>

#include "base/singleton.h"

namespace atelier {

class EventTempData : public SingleTon<EventTempData> {
 public:
  // "Event_IsFirstGame", "Event_IsFirstClickStartBtn", ... "IsFirstClickWordColorBtn",
  // "IsFirstOpenAni", "IsFirstEnterDiary", "IsFirstEnterEditorDiary": true until marked.
  bool GetFirstFlag(const std::string& key);
  void SetFirstFlag(const std::string& key, bool value);

  // "IsFirstSuccessLevel2", "IsFirestSuccessLevel5": false until the level is won.
  bool IsFirstSuccessLevel2();
  void SetIsFirstSuccessLevel2(bool value);
  bool IsFirestSuccessLevel5();
  void SetIsFirestSuccessLevel5(bool value);
  // "StoryEndingShown": false until the closing scene after the last chapter has been shown.
  bool IsStoryEndingShown();
  void SetIsStoryEndingShown(bool value);

  int StimulateAdsNum();
  void SetStimulateAdsNum(int value);
  int IntsertAdsNum();
  int SuitUnlockNum();
  void SetSuitUnlockNum(int value);
  int SingleUnlockNum();

  // Last save ID given to a new diary character (default 201000) and a new page (301000).
  int CreateNewPlayer();
  void SetCreateNewPlayer(int value);
  int DiaryRoomCreateCount();
  void SetDiaryRoomCreateCount(int value);

  // Open character slots (default 2); values above 10 store 11.
  int CreateRoleGirdNum();
  void SetCreateRoleGirdNum(int value);
  int RoleGridNumAds();  // default 1
  void SetRoleGridNumAds(int value);

  // "GuideIndex" + suffix: the tutorial hint is still to be shown; Mark writes false.
  bool GuideIndex(const std::string& suffix);
  void MarkGuideIndex(const std::string& suffix);
};

}  // namespace atelier
