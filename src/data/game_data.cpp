/*
 * Backs each player property with one key of the preference store, so most getters and setters
 * pass straight through and keep nothing in memory. The last play time, the music switch and the
 * room position are also cached in members, which their setters update together with the store.
 * Coins, next login and music register a broadcast through AfterCommit after the write, so
 * listeners hear of a value only once it is stored. Points in time are kept as text, and a text
 * that cannot be read back is replaced by a default.
 */
#include "data/game_data.h"

#include <charconv>

#include "base/event_center.h"
#include "data/common_data.h"
#include "data/date_time_codec.h"
#include "data/prefs_store.h"

namespace atelier {

namespace {

PrefsStore& Store() {
  return PrefsStore::Instance();
}

// The whole text has to be one number: from_chars stops at the first character that does not fit,
// so "12x" leaves end short of the text's end and gives empty. A number too large for 64 bits sets
// ec and gives empty as well.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

GameData::GameData() = default;
GameData::~GameData() = default;

int GameData::CoinCount() {
  // The configured starting sum is looked up only when no total is stored yet.
  if (auto coins = Store().TryGetInt("CoinCount")) return *coins;
  return Store().GetInt("CoinCount", CommonData::Instance().GlobalInt("defaultcoin"));
}

void GameData::SetCoinCount(int value) {
  Store().SetInt("CoinCount", value);
  // The value is captured by copy because inside a transaction the callback runs after this
  // function has returned.
  Store().AfterCommit([value] { EventCenter::Broadcast<int>(EventType::Coin, value); });
}

std::vector<int> GameData::GetDressItem() {
  return Store().GetIntList("DressItem");
}
void GameData::SetDressItem(int id) {
  Store().SetList("DressItem", id);
}
std::vector<int> GameData::GetUnLockLevel() {
  return Store().GetIntList("UnLockLevel");
}
void GameData::SetUnLockLevel(int id) {
  Store().SetList("UnLockLevel", id);
}

// Read without writing the default: the key's presence is what marks a level as finished, so
// merely asking for a result must not create it.
int GameData::GetSuccessedLevel(int levelId) {
  return Store().TryGetInt("SuccessedLevel" + std::to_string(levelId)).value_or(0);
}
void GameData::SetSuccessedLevel(int levelId, int result) {
  Store().SetInt("SuccessedLevel" + std::to_string(levelId), result);
}

std::vector<int> GameData::GetDressItemNew() {
  return Store().GetIntList("SetDressItemNew");
}
void GameData::SetDressItemNew(int id) {
  Store().SetList("SetDressItemNew", id);
}
std::vector<int> GameData::GetDressItemNewUnUsered() {
  return Store().GetIntList("SetDressItemNewUnUsered");
}
void GameData::SetDressItemNewUnUsered(int id) {
  Store().SetList("SetDressItemNewUnUsered", id);
}

int GameData::GetBookSuit(int id) {
  return Store().GetInt("BookAdsID" + std::to_string(id), 0);
}
void GameData::SetBookSuit(int id) {
  // The argument is the suit's ID, not a count: the stored number goes from 0 to 1 on the first
  // call and to 2 on the second.
  Store().SetInt("BookAdsID" + std::to_string(id), GetBookSuit(id) + 1);
}
std::vector<int> GameData::GetADSDressSuit() {
  return Store().GetIntList("ShopADSSuit");
}
void GameData::SetADSDressSuit(int id) {
  Store().SetList("ShopADSSuit", id);
}

bool GameData::IsGuide() {
  // The stored value is returned as it is, whatever the key's name suggests: true is the answer
  // for a player without the key.
  return Store().GetBool("GuideIsEnd", true);
}
void GameData::SetIsGuide(bool value) {
  Store().SetBool("GuideIsEnd", value);
}
bool GameData::IsGuidePart1() {
  return Store().GetBool("IsGuidePart1", true);
}
void GameData::SetIsGuidePart1(bool value) {
  Store().SetBool("IsGuidePart1", value);
}
bool GameData::IsGuidePart2() {
  return Store().GetBool("IsGuidePart2", true);
}
void GameData::SetIsGuidePart2(bool value) {
  Store().SetBool("IsGuidePart2", value);
}

bool GameData::TheNextLogin() {
  return Store().GetBool("TheNextLogin", false);
}
void GameData::SetTheNextLogin(bool value) {
  Store().SetBool("TheNextLogin", value);
  Store().AfterCommit([value] { EventCenter::Broadcast<bool>(EventType::NextLogin, value); });
}

// A stored text that no longer parses is treated as absent: the default is used (and written
// where the getter writes defaults).
SystemTime GameData::ReadTextTime(const std::string& key, SystemTime fallback, bool writeFallback) {
  if (auto text = Store().TryGetString(key)) {
    if (auto time = ParseDateTimeText(*text)) return *time;
  }
  // The text keeps 100 ns steps; return what a later read will give.
  fallback = std::chrono::floor<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(fallback);
  // Storing the fallback pins it down. Without this, a default based on the current time would
  // move forward with every read.
  if (writeFallback) Store().SetString(key, FormatDateTimeText(fallback));
  return fallback;
}

void GameData::SetNextLoginTime(SystemTime time) {
  auto text = Store().TryGetString("NextLoginTime");
  // A readable stored time wins and the new one is dropped. A text that does not parse is
  // overwritten, matching how ReadTextTime treats it.
  if (text && ParseDateTimeText(*text)) return;
  Store().SetString("NextLoginTime", FormatDateTimeText(time));
}

SystemTime GameData::GetNextLoginTime() {
  return ReadTextTime("NextLoginTime", std::chrono::system_clock::now() + std::chrono::seconds(86400), true);
}

void GameData::SetAdsTime(SystemTime time) {
  Store().SetString("AdsTime", FormatDateTimeText(time));
}
SystemTime GameData::GetAdsTime() {
  return ReadTextTime("AdsTime", std::chrono::system_clock::now(), true);
}

SystemTime GameData::LastTime() {
  // The store is asked only until a time is known. A missing key, a text that is not a number and
  // a number that does not unpack all fall through to the current time below.
  if (lastTime_) return *lastTime_;
  if (auto text = Store().TryGetString("LastTime")) {
    if (auto packed = ParseInt64(*text)) {
      if (auto time = UnpackDateTime(*packed)) {
        lastTime_ = *time;
        return *lastTime_;
      }
    }
  }
  // SetLastTime fills lastTime_, which is what makes the dereference in the return valid.
  SetLastTime(std::chrono::system_clock::now());
  return *lastTime_;
}

void GameData::SetLastTime(SystemTime time) {
  lastTime_ = time;
  Store().SetString("LastTime", std::to_string(PackLocalDateTime(time)));
}

bool GameData::MusicSwitch() {
  // Once the cached switch is off it is returned without asking the store; while it is on, each
  // call reads the store again.
  if (!musicSwitch_) return false;
  musicSwitch_ = Store().GetInt("MusicSwitch", 0) == 0;
  return musicSwitch_;
}

void GameData::SetMusicSwitch(bool on) {
  musicSwitch_ = on;
  // The key is inverted: 0 means on and 1 means off, so a player without the key starts with
  // music.
  Store().SetInt("MusicSwitch", on ? 0 : 1);
  Store().AfterCommit([on] { EventCenter::Broadcast<bool>(EventType::Music, on); });
}

int GameData::RoomPos() {
  // -1 marks a position that has not been read yet.
  if (roomPos_ == -1) roomPos_ = Store().GetInt("RoomPos", 0);
  return roomPos_;
}

void GameData::SetRoomPos(int value) {
  // The cache gets the corrected value, so it agrees with the store: 299 is kept, 300 becomes 0.
  roomPos_ = value < 300 ? value : 0;
  Store().SetInt("RoomPos", roomPos_);
}

int GameData::PowerCount() {
  return Store().GetInt("PowerCount", 20);
}

void GameData::SetIsFirstGame(bool value) {
  isFirstGame_ = value;
  Store().SetInt("FirstPlayGame", value ? 0 : 1);
}

}  // namespace atelier
