// One page of the diary book, built under its node (an instance of
// "Prefabs/Room/DiaryContentParent"): a saved page drawn from its LocalRoomData without input,
// the create page that offers a new page, or the sample page 300003 locked until level 5 is won.
// The page's overlays "CreateDiary" (with "AddDiaryButton") and "Lock" are looked up on first use.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/save_records.h"
#include "platform/scene/node.h"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace atelier {

class DiaryContentParent {
 public:
  // The sample page that stays locked until level 5 is first won.
  static constexpr int kLockedSampleID = 300003;
  static constexpr int kLockTextId = 10252;
  static constexpr int kCreateTextId = 10254;

  // A saved page: `record` drawn under `node`; `fileName` is the page file in "DiaryDir".
  DiaryContentParent(LocalRoomData record, std::string fileName, platform::Node* node,
                     std::function<void()> createNewPage);
  // The create page.
  DiaryContentParent(platform::Node* node, std::function<void()> createNewPage);

  platform::Node* node() const { return node_.lock().get(); }
  // The page's record; none for the create page.
  const std::optional<LocalRoomData>& localRoomData() const { return record_; }
  const std::string& fileName() const { return fileName_; }
  bool IsCreatePage() const { return !record_.has_value(); }
  // Sample page 300003 while level 5 has not been won.
  bool IsLocked() const;

  platform::CanvasGroup* Lock_CanvasGroup();
  platform::CanvasGroup* CreateDiary_CanvasGroup();
  platform::Button* AddDiaryButton();

 private:
  void BuildSaved();
  void BuildCreate();
  void WireOverlays();
  void DrawElements();
  platform::Node* Child(const char* path) const;

  platform::NodeWeak node_;
  std::optional<LocalRoomData> record_;
  std::string fileName_;
  std::function<void()> createNewPage_;
  platform::CanvasGroup* lock_ = nullptr;
  platform::CanvasGroup* create_ = nullptr;
  platform::Button* addButton_ = nullptr;
};

}  // namespace atelier
