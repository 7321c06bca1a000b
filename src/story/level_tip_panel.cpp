/*
 * Refills a window with one level's dialogue lines and wanted labels, and leads the tutorial
 * through it. Showing the window picks the level, empties both lists and builds them again from
 * the common tables, then points a running guide at the yes button. That button closes the window
 * and moves the guide on to an entry of the dress panel's bar.
 */
#include "story/level_tip_panel.h"

#include <string>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "dress/dress_panel.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/level_label_tag.h"
#include "story/plot_text_item.h"
#include "tutorial/guide_entry.h"

namespace atelier {

LevelTipPanel::LevelTipPanel() = default;
LevelTipPanel::~LevelTipPanel() = default;

void LevelTipPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::LevelTipPanel;
}

void LevelTipPanel::Inited() {
  Bind("bg/YesButton", [this] { OnYes(); });
  SetBackButtons({"bg/YesButton"});
  SetLabel("bg/TitleText", 10164);
  SetLabel("bg/BestText", 10157);
  SetLabel("bg/YesButton/Text", 10081);
}

void LevelTipPanel::OnShow(const PanelParams& para) {
  CommonData& common = CommonData::Instance();
  // Without a level ID it shows the level being played.
  level_ = PanelParamReader(typeName(), para).Get<int>(0).value_or(common.currentSaveID);
  lineCount_ = 0;
  if (platform::Node* content = FindNode(kLineContentPath)) {
    while (content->childCount() > 0) content->child(0)->DestroyImmediate();
    // The old rows are gone by now, so a level without dialogue leaves an empty list and a count
    // of 0.
    if (const auto* lines = common.Dic_PlotlevelItem.Find(level_)) {
      for (const PlotJsonItem& line : *lines) {
        platform::NodePtr made = LoaderManager::Instance().Instantiate(AssetsPath::Items_PlotText);
        if (!made) break;
        // Filled before the move, while `made` still owns the row; the wrapper ends with this
        // pass, the node stays in the list.
        PlotTextItem item(made.get(), line);
        content->AddChild(std::move(made));
        ++lineCount_;
      }
    }
  }
  // These wrappers were built on the chips destroyed below, so they are dropped first.
  labels_.clear();
  if (platform::Node* content = FindNode(kLabelContentPath)) {
    while (content->childCount() > 0) content->child(0)->DestroyImmediate();
    if (const Condition* condition = common.Dic_condition.Find(level_)) {
      for (std::size_t j = 0; j < condition->passLabel.size(); ++j) {
        platform::NodePtr chip = LoaderManager::Instance().Instantiate(MLabelTag::kTemplate);
        if (!chip) break;
        // Taken before the move empties `chip`, because the label is built only once its node is
        // in the list.
        platform::Node* node = chip.get();
        content->AddChild(std::move(chip));
        labels_.emplace_back(node, *condition, static_cast<int>(j));
      }
    }
  }
  // Existing() is asked first so that this window only brings back a guide that is already there;
  // OnYes has no such test and may create one.
  if (GuideEntry::IsRunning() && GuideEntry::Existing() != nullptr) {
    GuideEntry::ShowOrCreate();
    GuideEntry::TargetAndStep(FindWidget<platform::Image>("bg/YesButton"));
  }
}

void LevelTipPanel::OnYes() {
  // Nothing after this call uses a member of the window, so the rest does not depend on it staying
  // alive.
  Close();
  if (!GuideEntry::IsRunning() || GuideEntry::ShowOrCreate() == nullptr) return;
  DressPanel* dress = PanelController::Instance().Get<DressPanel>();
  platform::Node* bar = dress ? dress->FindNode(kDressBarContentPath) : nullptr;
  // Index 2 needs at least three children. With two, `third` is null, which is logged, and the
  // guide still takes its step, without a target.
  platform::Node* third = bar && bar->childCount() > 2 ? bar->child(2) : nullptr;
  if (third == nullptr) platform::Log("LevelTipPanel: no third dress menu entry for the tutorial");
  GuideEntry::TargetAndStep(third ? third->GetComponent<platform::Image>() : nullptr);
}

}  // namespace atelier
