/*
 * Fills a scrolling window with a heading for each section, followed by the paragraphs of that
 * section's text file. OnShow empties the list and reads the files again each time; Paragraphs
 * cuts the text, and AddItem places each piece and records it in shown_, so shown_ lists the rows
 * really added.
 */
#include "story/credits_panel.h"

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/language_manager.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

constexpr int kTitleTextId = 10603;
constexpr int kMissingTextId = 10607;

// Strips spaces and carriage returns only; Paragraphs has already turned tabs into spaces by then.
std::string TrimEnd(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

const std::vector<CreditsPanel::Section>& CreditsPanel::Sections() {
  // The content build puts each of these beside what it covers (art.cmake, content/CMakeLists.txt).
  static const std::vector<Section> sections = {
      {10604, "credits.txt"},
      {10605, "fonts/ui.LICENSE.txt"},
      {10606, "fonts/latin.LICENSE.txt"},
  };
  return sections;
}

std::vector<std::string> CreditsPanel::Paragraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  std::string current;
  // Does nothing while no line is gathered, so leading or repeated blank lines make no empty
  // paragraph. The clear is needed because a moved-from string has no guaranteed content.
  auto finish = [&] {
    if (!current.empty()) paragraphs.push_back(std::move(current));
    current.clear();
  };
  std::size_t start = 0;
  // For "a\n\nb" the passes start at 0, 2 and 3 and see "a", an empty line and "b", giving two
  // paragraphs; start is then 5, past the size of 4, and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    for (char& c : line) {
      if (c == '\t') c = ' ';
    }
    line = TrimEnd(std::move(line));
    if (line.empty()) {
      finish();
    } else {
      if (!current.empty()) current += '\n';
      current += line;
    }
    start = end + 1;
  }
  // Text that ends without a blank line still has its last paragraph waiting in current.
  finish();
  return paragraphs;
}

void CreditsPanel::OnInit() {
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::CanvasWindows;
  panelPath = AssetsPath::Panel_CreditsPanel;
}

void CreditsPanel::Inited() {
  Bind("bg/CloseButton", [this] { Close(); });
  SetLabel("bg/Title", kTitleTextId);
}

void CreditsPanel::OnShow(const PanelParams&) {
  shown_.clear();
  platform::Node* content = FindNode(kContentPath);
  if (content == nullptr) return;
  while (content->childCount() > 0) content->child(0)->DestroyImmediate();
  LanguageManager& language = LanguageManager::Instance();
  for (const Section& section : Sections()) {
    AddItem(AssetsPath::Items_CreditsHeading, language.Text(section.headingTextId));
    const std::string folder = folderOverride.empty() ? platform::Paths::ContentDir() : folderOverride;
    const std::string path = folder + "/" + section.file;
    std::string error;
    const std::optional<std::string> text = platform::ReadFileText(path, &error);
    std::vector<std::string> paragraphs = text ? Paragraphs(*text) : std::vector<std::string>{};
    // An unreadable file and one with nothing but blank lines both end here, so a heading is still
    // followed by a row.
    if (paragraphs.empty()) {
      platform::Log("CreditsPanel: no licence text at " + path + (error.empty() ? "" : ": " + error));
      paragraphs.push_back(language.Text(kMissingTextId));
    }
    for (const std::string& paragraph : paragraphs) AddItem(AssetsPath::Items_CreditsParagraph, paragraph);
  }
  // The new rows are laid out first, so that the scroll position is set against their real height.
  platform::LayoutRebuilder::ForceRebuild(content);
  if (auto* scroll = FindWidget<platform::ScrollRect>("bg/ScrollView"))
    scroll->SetVerticalNormalizedPosition(1);
}

void CreditsPanel::AddItem(const char* layout, const std::string& text) {
  platform::Node* content = FindNode(kContentPath);
  platform::NodePtr made = LoaderManager::Instance().Instantiate(layout);
  if (content == nullptr || !made) return;
  if (auto* label = made->GetComponent<platform::Text>()) label->SetText(text);
  content->AddChild(std::move(made));
  shown_.push_back(text);
}

}  // namespace atelier
