// What the cross-promotion module has read and what its open window holds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "promo/records.h"
#include "promo/singletons.h"

namespace matrix {

class IconITem;

class DataManager : public SingleTon<DataManager> {
 public:
  DataManager();
  ~DataManager();

  std::map<int, std::string> DicLanguage;                    // module text ID -> text
  std::map<int, std::string> DicLink;                        // link ID -> address
  std::map<std::string, std::vector<ItemData>> DicItemData;  // main_Game -> its entries, in file order
  std::vector<std::unique_ptr<IconITem>> ListIconItem;       // the icons of the open window
  std::vector<platform::NodeWeak> ListDisItem;               // the detail cards of the open window

  // The entries game `identifier` shows; empty for a game the table does not name.
  const std::vector<ItemData>& EntriesOf(const std::string& identifier) const;
  // The module text `id`; empty when the table has none (logged).
  std::string Text(int id) const;
};

}  // namespace matrix
