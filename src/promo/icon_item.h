// One icon of the promotion window's strip. Selecting it marks it and shows its detail card,
// which is made on first selection ("Matrix/Prefabs/" + the promoted game) and reused while the
// window is open.
#pragma once

#include "platform/scene/node.h"
#include "promo/records.h"

namespace platform {
class Image;
}

namespace matrix {

class IconITem {
 public:
  static constexpr int kDownloadTextId = 10004;
  static constexpr const char* kTextlessGame = "siblingJ";

  // Fills the icon on `node`, registers it in DataManager::ListIconItem (which then owns it) and
  // selects it when `select`.
  static IconITem* Create(platform::Node* node, const ItemData& entry, platform::Node* detailParent,
                          bool select);

  platform::Image* icon = nullptr;
  platform::Image* iconbg = nullptr;  // the selection mark
  platform::NodeWeak detailCard;
  platform::Node* detailParent = nullptr;
  ItemData entry;

  // Clears the selection mark of every icon and selects this one.
  void OnTap();
  void OnCancel();
  void OnClick();
  // The download button: opens the entry's address when it is shown on this store.
  void Download() const;

 private:
  IconITem(platform::Node* node, const ItemData& data, platform::Node* parent);
  void BuildCard();
};

}  // namespace matrix
