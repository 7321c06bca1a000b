// The player's progress and possessions, each property over one key of the player state store
// (coins, owned items, unlocked and finished levels, tutorial state, login bonus, music switch).
// Setters write at once; Coin, Music and NextLogin are broadcast on the event bus when set (inside
// a PrefsTransaction: once it is committed).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/date_time_codec.h"

namespace atelier {

class GameData {
 public:
  GameData();
  ~GameData();

  int CoinCount();
  void SetCoinCount(int value);  // broadcasts Coin with the new total

  std::vector<int> GetDressItem();
  void SetDressItem(int id);  // appends
  std::vector<int> GetUnLockLevel();
  void SetUnLockLevel(int id);  // appends
  // 0 for a level never finished; reading does not create the key (its presence marks a win).
  int GetSuccessedLevel(int levelId);
  void SetSuccessedLevel(int levelId, int result);
  std::vector<int> GetDressItemNew();
  void SetDressItemNew(int id);
  std::vector<int> GetDressItemNewUnUsered();
  void SetDressItemNewUnUsered(int id);
  int GetBookSuit(int id);
  void SetBookSuit(int id);  // adds one watched advertisement
  std::vector<int> GetADSDressSuit();
  void SetADSDressSuit(int id);  // appends

  bool IsGuide();
  void SetIsGuide(bool value);
  bool IsGuidePart1();
  void SetIsGuidePart1(bool value);
  bool IsGuidePart2();
  void SetIsGuidePart2(bool value);

  bool TheNextLogin();
  void SetTheNextLogin(bool value);  // broadcasts NextLogin

  // Stored only the first time (when the key is absent).
  void SetNextLoginTime(SystemTime time);
  // The stored time; on the first read writes and returns now + 1 day.
  SystemTime GetNextLoginTime();
  void SetAdsTime(SystemTime time);
  SystemTime GetAdsTime();  // default now

  SystemTime LastTime();  // first read of an absent key writes now
  void SetLastTime(SystemTime time);

  bool MusicSwitch();
  void SetMusicSwitch(bool on);  // broadcasts Music

  int RoomPos();
  void SetRoomPos(int value);  // values from 300 up store 0

  int PowerCount();
  void SetIsFirstGame(bool value);  // "FirstPlayGame", inverted

 private:
  SystemTime ReadTextTime(const std::string& key, SystemTime fallback, bool writeFallback);

  int roomPos_ = -1;
  bool musicSwitch_ = true;
  bool isFirstGame_ = true;
  std::optional<SystemTime> lastTime_;
};

}  // namespace atelier
