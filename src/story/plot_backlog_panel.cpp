/*
 * Shows the dialogue so far as a scrolling list of speakers and texts. Opening it takes the lines
 * from the running dialogue's PlotCommand, turns them into entries, pauses the command and
 * rebuilds the rows; closing lifts the pause and gives the keys back to the dialogue. The dialogue
 * is looked up again through PlotGuidePanel::Instance at each step, so without one the list is
 * simply empty.
 */
#include "story/plot_backlog_panel.h"

#include <utility>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "story/backlog_input.h"
#include "story/plot_command.h"
#include "story/plot_guide_panel.h"
#include "story/plot_item.h"

namespace atelier {

std::vector<PlotBacklogPanel::Entry> PlotBacklogPanel::EntriesFor(const std::vector<PlotJsonItem>& lines) {
  CommonData& common = CommonData::Instance();
  LanguageManager& language = LanguageManager::Instance();
  std::vector<Entry> entries;
  entries.reserve(lines.size());
  for (const PlotJsonItem& line : lines) {
    Entry entry;
    const PlotCharacter* speaker = common.Dic_PlotCharacte.Find(line.characterAppearID1);
    // A speaker missing from the table and an aside are treated alike: the name stays empty, and
    // OnShow hides the name field for it.
    if (speaker != nullptr && UserTypeOf(speaker->characterType) != UserType::aside) {
      entry.speaker = language.Text(speaker->langName);
    }
    entry.text = language.Text(line.contentId);
    entries.push_back(std::move(entry));
  }
  return entries;
}

PlotBacklogPanel::PlotBacklogPanel() = default;
PlotBacklogPanel::~PlotBacklogPanel() = default;

void PlotBacklogPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_PlotBacklogPanel;
}

void PlotBacklogPanel::Inited() {
  Bind("bg/CloseBtn", [this] { Close(); });
  Bind("bg/BackBtn", [this] { Close(); });
  auto* input = panelTransform->AddComponent<BacklogInput>();
  // With the window already up a toggle can only mean closing, so both callbacks do the same.
  input->onToggle = [this] { Close(); };
  input->onEscape = [this] { Close(); };
}

void PlotBacklogPanel::OnShow(const PanelParams&) {
  PlotGuidePanel* dialogue = PlotGuidePanel::Instance;
  PlotCommand* command = dialogue != nullptr ? dialogue->command() : nullptr;
  // The entries hold their own text, so building the rows below no longer needs the command.
  entries_ = command != nullptr ? EntriesFor(command->LinesSoFar()) : std::vector<Entry>{};
  PauseDialogue(true);

  if (platform::Node* content = FindNode(kContentPath)) {
    while (content->childCount() > 0) content->child(0)->DestroyImmediate();
    for (const Entry& entry : entries_) {
      platform::NodePtr made = LoaderManager::Instance().Instantiate(AssetsPath::Items_BacklogItem);
      if (!made) break;
      // Taken before the move hands the row to the content, since `made` no longer refers to it
      // afterwards.
      platform::Node* item = made.get();
      content->AddChild(std::move(made));
      if (platform::Node* name = item->Find("Name")) {
        // Set either way, so that the name field of a row does not depend on how the template left
        // it.
        name->SetActive(!entry.speaker.empty());
        if (auto* text = name->GetComponent<platform::Text>()) text->SetText(entry.speaker);
      }
      if (auto* text = item->Find("Text") ? item->Find("Text")->GetComponent<platform::Text>() : nullptr) {
        text->SetText(entry.text);
      }
    }
    // The newest line is the one the player came from: show the bottom of the list.
    platform::LayoutRebuilder::ForceRebuild(content);
    // Comes after the rebuild because the position is relative to the content's height, which must
    // already include the new rows. 0 is the bottom, 1 the top.
    if (auto* scroll = FindWidget<platform::ScrollRect>("bg/ScrollView")) scroll->SetVerticalNormalizedPosition(0);
  }
  if (auto* input = panelTransform->GetComponent<BacklogInput>()) input->Focus();
}

// Undoes what OnShow did: the command runs again first, then the dialogue takes back the key focus
// that the backlog's input had.
void PlotBacklogPanel::OnClosing() {
  PauseDialogue(false);
  if (PlotGuidePanel* dialogue = PlotGuidePanel::Instance) dialogue->FocusKeys();
}

// The flag lives on the command and not in this window, so a pause set here lasts until it is
// cleared. Without a dialogue or a command the call does nothing.
void PlotBacklogPanel::PauseDialogue(bool paused) {
  PlotGuidePanel* dialogue = PlotGuidePanel::Instance;
  if (PlotCommand* command = dialogue != nullptr ? dialogue->command() : nullptr) command->paused = paused;
}

}  // namespace atelier
