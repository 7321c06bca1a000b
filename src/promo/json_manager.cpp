/*
 * Fills DataManager's text, promotion and link maps from their line tables, emptying them first.
 * The language table's name comes from AssetManager, so the language has to be chosen before Init
 * runs.
 */
#include "promo/json_manager.h"

#include <string>

#include "platform/log.h"
#include "promo/asset_manager.h"
#include "promo/const_center.h"
#include "promo/data_manager.h"

namespace matrix {

namespace {

template <typename Row, typename Key, typename Value>
void KeepFirst(std::map<Key, Value>& into, const std::string& table, const LineRecord<Row>& row, Key key,
               Value value) {
  if (!into.emplace(key, std::move(value)).second)
    platform::Log(table + ":" + std::to_string(row.line) + ": repeated ID " + std::to_string(key) +
                  "; the first row is kept");
}

}  // namespace

void JsonManager::Init() {
  DataManager& data = DataManager::Instance();
  // Read afresh for each scene: what an earlier scene read is replaced, not repeated.
  data.DicLanguage.clear();
  data.DicItemData.clear();
  data.DicLink.clear();
  const std::string& language = AssetManager::Instance().Language();
  for (const auto& row : ReadLineTable<MutiLanguage>(language, ReadMutiLanguage))
    KeepFirst(data.DicLanguage, language, row, row.record.ID, row.record.text);
  // Several rows may name the same main_Game, so they are appended and not treated as repeats.
  for (auto& row : ReadLineTable<ItemData>(ConstCenter::Path_AD, ReadItemData))
    data.DicItemData[row.record.main_Game].push_back(row.record);
  for (const auto& row : ReadLineTable<LinkID>(ConstCenter::Path_Link, ReadLinkID))
    KeepFirst(data.DicLink, ConstCenter::Path_Link, row, row.record.linkId, row.record.rotate_Link);
}

}  // namespace matrix
