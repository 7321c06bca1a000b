/*
 * Gives named access to flags and numbers kept in the player store. Nothing is cached here: each
 * call goes straight to PrefsStore, and each getter supplies the value to use while its key is
 * absent. The key strings identify stored data, so their spelling, odd as some is, must stay the
 * same or saved values are no longer found.
 */
#include "data/event_temp_data.h"

#include "data/prefs_store.h"

namespace atelier {

// A key never written reads as true, so something counts as new until SetFirstFlag stores false.
bool EventTempData::GetFirstFlag(const std::string& key) {
  return PrefsStore::Instance().GetBool(key, true);
}
void EventTempData::SetFirstFlag(const std::string& key, bool value) {
  PrefsStore::Instance().SetBool(key, value);
}

// This flag and the two after it default to false, the reverse of GetFirstFlag.
bool EventTempData::IsFirstSuccessLevel2() {
  return PrefsStore::Instance().GetBool("IsFirstSuccessLevel2", false);
}
void EventTempData::SetIsFirstSuccessLevel2(bool value) {
  PrefsStore::Instance().SetBool("IsFirstSuccessLevel2", value);
}
bool EventTempData::IsFirestSuccessLevel5() {
  return PrefsStore::Instance().GetBool("IsFirestSuccessLevel5", false);
}
void EventTempData::SetIsFirestSuccessLevel5(bool value) {
  PrefsStore::Instance().SetBool("IsFirestSuccessLevel5", value);
}
bool EventTempData::IsStoryEndingShown() {
  return PrefsStore::Instance().GetBool("StoryEndingShown", false);
}
void EventTempData::SetIsStoryEndingShown(bool value) {
  PrefsStore::Instance().SetBool("StoryEndingShown", value);
}

int EventTempData::StimulateAdsNum() {
  return PrefsStore::Instance().GetInt("StimulateAdsNum", 0);
}
void EventTempData::SetStimulateAdsNum(int value) {
  PrefsStore::Instance().SetInt("StimulateAdsNum", value);
}
int EventTempData::IntsertAdsNum() {
  return PrefsStore::Instance().GetInt("IntsertAdsNum", 0);
}
int EventTempData::SuitUnlockNum() {
  return PrefsStore::Instance().GetInt("SuitUnlockNum", 0);
}
void EventTempData::SetSuitUnlockNum(int value) {
  PrefsStore::Instance().SetInt("SuitUnlockNum", value);
}
int EventTempData::SingleUnlockNum() {
  return PrefsStore::Instance().GetInt("SingleUnlockNum", 0);
}

// Reads as 201000 until a value is stored; DiaryRoomCreateCount starts from 301000 in the same
// way.
int EventTempData::CreateNewPlayer() {
  return PrefsStore::Instance().GetInt("CreateNewPlayer", 201000);
}
void EventTempData::SetCreateNewPlayer(int value) {
  PrefsStore::Instance().SetInt("CreateNewPlayer", value);
}
int EventTempData::DiaryRoomCreateCount() {
  return PrefsStore::Instance().GetInt("DiaryRoomCreateCount", 301000);
}
void EventTempData::SetDiaryRoomCreateCount(int value) {
  PrefsStore::Instance().SetInt("DiaryRoomCreateCount", value);
}

int EventTempData::CreateRoleGirdNum() {
  return PrefsStore::Instance().GetInt("CreateRoleGirdNum", 2);
}
void EventTempData::SetCreateRoleGirdNum(int value) {
  // Caps the stored number at 11: 10 stays 10, while 11 and 25 both become 11. There is no lower
  // limit.
  PrefsStore::Instance().SetInt("CreateRoleGirdNum", value <= 10 ? value : 11);
}
int EventTempData::RoleGridNumAds() {
  return PrefsStore::Instance().GetInt("RoleGridNumAds", 1);
}
void EventTempData::SetRoleGridNumAds(int value) {
  PrefsStore::Instance().SetInt("RoleGridNumAds", value);
}

// The suffix becomes part of the key, so "3" reads "GuideIndex3", the same entry as
// GetFirstFlag("GuideIndex3"). True means not yet marked.
bool EventTempData::GuideIndex(const std::string& suffix) {
  return PrefsStore::Instance().GetBool("GuideIndex" + suffix, true);
}
void EventTempData::MarkGuideIndex(const std::string& suffix) {
  // Stores false rather than true, because an absent key already reads as true.
  PrefsStore::Instance().SetBool("GuideIndex" + suffix, false);
}

}  // namespace atelier
