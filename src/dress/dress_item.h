// One cell of the dress panel's item columns, built from a clothing record: its picture, rarity
// stars, label tags, offer badges and "new" badge, whether it is shown (the level tie), its worn
// and not-worn looks, and what a tap on it does.
//
// A cell keeps what it shows as its own state, so that it need not have a node all the time: a
// long column builds nodes only for the cells in sight (DressCellList) and binds them to other
// cells as it scrolls. Everything a cell is asked to do is kept and shown again when it is bound.
#pragma once

#include <functional>
#include <string>

#include "data/table_records.h"
#include "platform/scene/node.h"
#include "platform/ui/signal.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace atelier {

class DressItem {
 public:
  // Builds the cell on `cellNode` (an instance of "Prefabs/Dress/DressItem") and registers it in
  // the unlock registry of DressData when its offer kind is not plain free.
  DressItem(platform::Node* cellNode, const DressJsonObject& record);
  // A cell without a node yet (a column of recycled nodes binds one when the cell comes into sight).
  explicit DressItem(const DressJsonObject& record);
  ~DressItem();
  DressItem(const DressItem&) = delete;
  DressItem& operator=(const DressItem&) = delete;

  // The cell's root node, or null when it has none (gone, or not in sight in a recycled column).
  platform::Node* cellNode() const;
  // Shows this cell on `cellNode` (an instance of the cell layout that may have shown another
  // cell): picture, tags, stars, badges, look and the tap. Unbind lets the node go.
  void Bind(platform::Node* cellNode);
  void Unbind();
  // Whether the cell is offered in its column (Lock), with or without a node.
  bool IsShown() const { return shown_; }
  bool IsSelected() const { return selected_; }

  // Set by a recycled column: told when the cell is shown or hidden, or moved to the front.
  std::function<void(DressItem&)> onShownChanged;
  std::function<void(DressItem&)> onMoveToFront;
  std::function<void(DressItem&)> onGone;  // from the destructor
  platform::Image* bgImage = nullptr;
  DressJsonObject m_table;
  bool isLocked = false;
  platform::Text* leftLabelText = nullptr;
  platform::Text* rightLabelText = nullptr;

  int id() const { return m_table.ID; }
  BigEquipType slot() const { return m_table.BigEquipTypeID; }
  short subSlot() const { return m_table.SmallEquipType; }

  // true shows the cell, false hides it; outside FreeDom mode a cell tied to another level
  // (appearPlot non-zero and not the level being played) stays hidden either way.
  void Lock(bool show);
  // The offer badges of the locked or unlocked state; sets isLocked.
  void SetAdsItem(bool locked);
  void SetNew(bool on);
  bool IsNewShown();
  // FreeDom mode only: moves the cell to the front of its column.
  void SetAdsItemSetAsFirstSibling();

  // Worn look and the item's layer on the character.
  void OnSelect();
  // Not-worn look and the layer taken off.
  void OnDisSelect();
  // Taken off because another item takes its place (same as OnDisSelect).
  void ByReplace();

  // The tap handler bound to the root button.
  void OnItemClick();

  // Badge nodes, looked up on first use.
  platform::Node* AdsIcon();
  platform::Node* CoinItem();
  platform::Node* TryItem();
  platform::Node* New_go();

 private:
  struct Cached {
    bool lookedUp = false;
    platform::NodeWeak node;
  };
  platform::Node* Badge(Cached& cache, const char* name);
  platform::Node* FindChild(const char* path) const;
  void BuildLabels();
  void BuildPicture();
  void BuildRarity();
  void ApplyOfferKind();
  void SetBackground(const char* spriteName);
  void AttachNode(platform::Node* cellNode);
  void Report(const std::string& line) const;
  void ShowBadges();

  platform::NodeWeak cellNode_;
  Cached adsIcon_, coinItem_, tryItem_, newGo_;
  platform::ListenerHandle clickListener_ = 0;
  bool shown_ = true;
  bool newShown_ = false;
  bool selected_ = false;
  bool reported_ = false;  // Its problems have been said (see Report).
};

}  // namespace atelier
