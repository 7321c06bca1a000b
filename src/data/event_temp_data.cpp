#include "data/event_temp_data.h"

#include "data/prefs_store.h"

namespace atelier {

namespace {
PrefsStore& Store() {
  return PrefsStore::Instance();
}
}  // namespace

bool EventTempData::GetFirstFlag(const std::string& key) {
  return Store().GetBool(key, true);
}
void EventTempData::SetFirstFlag(const std::string& key, bool value) {
  Store().SetBool(key, value);
}

bool EventTempData::IsFirstSuccessLevel2() {
  return Store().GetBool("IsFirstSuccessLevel2", false);
}
void EventTempData::SetIsFirstSuccessLevel2(bool value) {
  Store().SetBool("IsFirstSuccessLevel2", value);
}
bool EventTempData::IsFirestSuccessLevel5() {
  return Store().GetBool("IsFirestSuccessLevel5", false);
}
void EventTempData::SetIsFirestSuccessLevel5(bool value) {
  Store().SetBool("IsFirestSuccessLevel5", value);
}
bool EventTempData::IsStoryEndingShown() {
  return Store().GetBool("StoryEndingShown", false);
}
void EventTempData::SetIsStoryEndingShown(bool value) {
  Store().SetBool("StoryEndingShown", value);
}

int EventTempData::StimulateAdsNum() {
  return Store().GetInt("StimulateAdsNum", 0);
}
void EventTempData::SetStimulateAdsNum(int value) {
  Store().SetInt("StimulateAdsNum", value);
}
int EventTempData::IntsertAdsNum() {
  return Store().GetInt("IntsertAdsNum", 0);
}
int EventTempData::SuitUnlockNum() {
  return Store().GetInt("SuitUnlockNum", 0);
}
void EventTempData::SetSuitUnlockNum(int value) {
  Store().SetInt("SuitUnlockNum", value);
}
int EventTempData::SingleUnlockNum() {
  return Store().GetInt("SingleUnlockNum", 0);
}

int EventTempData::CreateNewPlayer() {
  return Store().GetInt("CreateNewPlayer", 201000);
}
void EventTempData::SetCreateNewPlayer(int value) {
  Store().SetInt("CreateNewPlayer", value);
}
int EventTempData::DiaryRoomCreateCount() {
  return Store().GetInt("DiaryRoomCreateCount", 301000);
}
void EventTempData::SetDiaryRoomCreateCount(int value) {
  Store().SetInt("DiaryRoomCreateCount", value);
}

int EventTempData::CreateRoleGirdNum() {
  return Store().GetInt("CreateRoleGirdNum", 2);
}
void EventTempData::SetCreateRoleGirdNum(int value) {
  Store().SetInt("CreateRoleGirdNum", value <= 10 ? value : 11);
}
int EventTempData::RoleGridNumAds() {
  return Store().GetInt("RoleGridNumAds", 1);
}
void EventTempData::SetRoleGridNumAds(int value) {
  Store().SetInt("RoleGridNumAds", value);
}

bool EventTempData::GuideIndex(const std::string& suffix) {
  return Store().GetBool("GuideIndex" + suffix, true);
}
void EventTempData::MarkGuideIndex(const std::string& suffix) {
  Store().SetBool("GuideIndex" + suffix, false);
}

}  // namespace atelier
