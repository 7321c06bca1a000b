// Every configuration table, loaded once at start-up, and the per-run fields through which the
// screens hand the current level, save slot and mode to each other. Resetting the singleton
// drops both; the tables must then be loaded again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "data/game_enums.h"
#include "data/table.h"
#include "data/table_records.h"

namespace atelier {

class GameData;

class CommonData : public SingleTon<CommonData> {
 public:
  CommonData();
  ~CommonData();

  // Loads every table in the launch order and builds Dic_PlotlevelItem. False if any table file
  // was missing (each logged by name); bad lines are logged and left out.
  bool Init();

  // ---- tables ----
  Table<int, DressJsonObject> DressTableData{"Table/deploy_dressup"};
  Table<std::string, GlobalJsonObject> GlobalTable{"Table/global"};
  Table<int, PathJsonObject> DressPath{"Table/filepath"};
  Table<int, VerticleFilePath> VerticleMenuPath{"Table/verticalfilepath"};
  Table<int, Labelattributes> Dic_Labelattributes{"Table/Labelattributes"};
  Table<int, PathJsonObject> RoomPath{"Table/roomfilepath"};
  Table<int, ColoObject> BodyColor{"Table/total_color"};
  Table<int, SuitJsonObject> SuitTable{"Table/deploy_shopsuit"};
  Table<int, BookJsonObject> BookTable{"Table/deploy_book"};
  Table<int, LanguageInfoJsonObject> LanguageTable{"Table/default_language"};
  Table<int, RoomJsonObject> RoomTableData{"Table/deploy_room"};
  Table<int, ChatPos> IDc_ChatPos{"Table/deploy_chat"};
  Table<int, Condition> Dic_condition{"Table/condition"};
  Table<int, PlotJsonItem> plotItemTable{"Table/content"};
  Table<int, PlotCharacter> Dic_PlotCharacte{"Table/character"};
  Table<int, PlotLevelData> Dic_PlotLevelData{"Table/passcontent"};
  // Dialogue lines of each level (key passId), in the order of the content file.
  Table<int, std::vector<PlotJsonItem>> Dic_PlotlevelItem{"Dic_PlotlevelItem"};
  // Texts of the chosen language (filled by LanguageManager).
  Table<int, LanguageJsonObject> LanguageData{"LanguageData"};

  // ---- tuning values of the global table ----
  // The integer under `key`; `fallback` after logging when the key is absent or not an integer.
  int GlobalInt(const std::string& key, int fallback = 0) const;
  // The "#"-separated integers under `key`; empty after logging when absent or malformed.
  std::vector<int> GlobalIntList(const std::string& key) const;

  // ---- per-run fields ----
  int currentSaveID = 1;
  int CurrentDiaryBodySaveID = 20005;
  std::vector<int> localRoleDataItems;
  DressType dressType = DressType::FreeDom;
  int DiarySaveNameID = 0;
  int TempDiaryIndex = 1;
  bool CurrentDayTheNextLogin = true;
  std::function<void()> DialogIsAutoCallBack;

  bool IsAuto() const { return isAuto_; }
  // Logs the new value and calls DialogIsAutoCallBack when one is set.
  void SetIsAuto(bool value);

  // The player state store, created on first use.
  class GameData& GameData();

  // Rebuilds Dic_PlotlevelItem from plotItemTable.
  void BuildPlotLevelItems();

 private:
  bool isAuto_ = false;
  std::unique_ptr<class GameData> gameData_;
};

}  // namespace atelier
