/*
 * Loads the configuration tables, groups the dialogue lines by level and reads typed tuning values
 * out of the global table's text. Init fills the tables first; the lookups and the grouping work
 * on whatever rows are loaded by then.
 */
#include "data/common_data.h"

#include <charconv>

#include "data/game_data.h"
#include "data/table_manager.h"
#include "platform/log.h"

namespace atelier {

namespace {

// Accepts only a whole decimal integer: "-5" passes, while "+5", " 5", "12a" and a number too
// large for int fail. On failure value may already hold the leading digits, so callers must not
// use it.
bool ParseDecimal(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

CommonData::CommonData() = default;
CommonData::~CommonData() = default;

bool CommonData::Init() {
  TableManager& tables = TableManager::Instance();
  bool allFound = true;
  // &= does not short-circuit, so a missing table still lets the later ones load.
  allFound &= tables.LoadTable("Table/deploy_dressup", DressTableData);
  allFound &= tables.LoadTable("Table/global", GlobalTable);
  allFound &= tables.LoadTable("Table/filepath", DressPath);
  allFound &= tables.LoadTable("Table/verticalfilepath", VerticleMenuPath);
  allFound &= tables.LoadTable("Table/Labelattributes", Dic_Labelattributes);
  allFound &= tables.LoadTable("Table/roomfilepath", RoomPath);
  allFound &= tables.LoadTable("Table/total_color", BodyColor);
  allFound &= tables.LoadTable("Table/deploy_shopsuit", SuitTable);
  allFound &= tables.LoadTable("Table/deploy_book", BookTable);
  allFound &= tables.LoadTable("Table/default_language", LanguageTable);
  allFound &= tables.LoadTable("Table/deploy_room", RoomTableData);
  allFound &= tables.LoadTable("Table/deploy_chat", IDc_ChatPos);
  allFound &= tables.LoadTable("Table/condition", Dic_condition);
  allFound &= tables.LoadTable("Table/content", plotItemTable);
  // Needs plotItemTable, loaded just above.
  BuildPlotLevelItems();
  allFound &= tables.LoadTable("Table/character", Dic_PlotCharacte);
  allFound &= tables.LoadTable("Table/passcontent", Dic_PlotLevelData);
  return allFound;
}

void CommonData::BuildPlotLevelItems() {
  // Cleared first so that a rebuild does not append every line a second time.
  Dic_PlotlevelItem.clear();
  for (const auto& [id, item] : plotItemTable) {
    std::vector<PlotJsonItem>* lines = Dic_PlotlevelItem.TryFind(item.passId);
    if (lines == nullptr) {
      Dic_PlotlevelItem.Add(item.passId, {});
      // Looked up again after Add to get a pointer to the stored list.
      lines = Dic_PlotlevelItem.TryFind(item.passId);
    }
    lines->push_back(item);
  }
}

int CommonData::GlobalInt(const std::string& key, int fallback) const {
  const GlobalJsonObject* row = GlobalTable.Find(key);
  if (row == nullptr) return fallback;
  int value = 0;
  if (!ParseDecimal(row->param1, value)) {
    platform::Log(GlobalTable.Name() + ": tuning value \"" + key + "\" is not an integer: \"" + row->param1 +
                  "\"");
    return fallback;
  }
  return value;
}

std::vector<int> CommonData::GlobalIntList(const std::string& key) const {
  const GlobalJsonObject* row = GlobalTable.Find(key);
  if (row == nullptr) return {};
  std::vector<int> values;
  std::string_view rest = row->param1;
  while (true) {
    const std::size_t cut = rest.find('#');
    int value = 0;
    // "3#5" is cut into "3" and "5". An empty piece, as in "3##5" or a trailing "#", fails and
    // discards the values already read.
    if (!ParseDecimal(rest.substr(0, cut), value)) {
      platform::Log(GlobalTable.Name() + ": tuning value \"" + key +
                    "\" is not a \"#\"-separated integer list: \"" + row->param1 + "\"");
      return {};
    }
    values.push_back(value);
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return values;
}

// The class keyword is needed because this method's name hides the type's name.
class GameData& CommonData::GameData() {
  if (!gameData_) gameData_ = std::make_unique<class GameData>();
  return *gameData_;
}

void CommonData::SetIsAuto(bool value) {
  // Stored before the callback, which can then read the new value through IsAuto. The callback
  // runs even when the value is unchanged.
  isAuto_ = value;
  platform::Log(std::string("IsAuto ") + (value ? "True" : "False"));
  if (DialogIsAutoCallBack) DialogIsAutoCallBack();
}

}  // namespace atelier
