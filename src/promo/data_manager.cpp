/*
 * Looks up promotion entries by game and module texts by ID, without inserting a key on a miss.
 */
#include "promo/data_manager.h"

#include "platform/log.h"
#include "promo/icon_item.h"

namespace matrix {

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

const std::vector<ItemData>& DataManager::EntriesOf(const std::string& identifier) const {
  // A reference is returned, so a miss needs an empty vector that outlives the call.
  static const std::vector<ItemData> kNone;
  auto found = DicItemData.find(identifier);
  return found == DicItemData.end() ? kNone : found->second;
}

std::string DataManager::Text(int id) const {
  auto found = DicLanguage.find(id);
  if (found != DicLanguage.end()) return found->second;
  platform::Log("Matrix: no module text " + std::to_string(id));
  return {};
}

}  // namespace matrix
