// The credits, from the settings window: who made the art, icons, music and sounds, and the full
// licence text of every font and art set the game ships, as the data folder carries them beside
// those files. Headings are the player's language; the licence texts are the licensors' own.
// Scrolls; a text missing from the data folder is said so in its place (and logged).
//
//   PanelController::Instance().Open(PanelId::CreditsPanel);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/panel_base.h"

namespace atelier {

class CreditsPanel : public PanelBase {
 public:
  static constexpr const char* kContentPath = "bg/ScrollView/Viewport/Content";

  // One part of the credits: its heading and the file of the data folder it shows.
  struct Section {
    int headingTextId;
    const char* file;  // Relative to the data folder.
  };
  static const std::vector<Section>& Sections();
  // Where the files are looked for: the data folder while empty (tests point it elsewhere).
  static inline std::string folderOverride;

  // A licence text cut into paragraphs at its blank lines, each paragraph's lines kept as they are
  // (their indents and breaks carry the text's structure); tabs become spaces, the ends of lines
  // and a Windows line end are trimmed.
  static std::vector<std::string> Paragraphs(std::string_view text);

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  // What the window shows, heading by heading, once open (headings and paragraphs in order).
  const std::vector<std::string>& shownTexts() const { return shown_; }

 private:
  void AddItem(const char* layout, const std::string& text);

  std::vector<std::string> shown_;
};

}  // namespace atelier
