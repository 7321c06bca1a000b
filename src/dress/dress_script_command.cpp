/*
 * Turns three script words into an opened dress panel. The first two are matched, case included,
 * against fixed spellings and the third is read as an int; only when all three are good does the
 * handler write the shared CommonData state and open the panel. RegisterOpenDressCommand hands the
 * handler to the script runner.
 */
#include "dress/dress_script_command.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/game_enums.h"
#include "dress/dress_panel.h"
#include "platform/script/script_runner.h"

namespace atelier {
namespace {

std::optional<DressType> DressModeNamed(const std::string& word) {
  if (word == "FreeDom") return DressType::FreeDom;
  if (word == "Level") return DressType::Level;
  if (word == "Diary") return DressType::Diary;
  return std::nullopt;
}

std::optional<DressOpenType> OpenKindNamed(const std::string& word) {
  if (word == "Create") return DressOpenType::Create;
  if (word == "Edit") return DressOpenType::Edit;
  if (word == "Suit") return DressOpenType::Suit;
  return std::nullopt;
}

platform::ScriptStep OpenDressFromScript(const platform::ScriptArgs& args) {
  if (args.words.size() != 3) return platform::ScriptStep::Fail("open-dress needs MODE KIND ID");
  const std::optional<DressType> mode = DressModeNamed(args.words[0]);
  if (!mode) return platform::ScriptStep::Fail("open-dress: no dress mode \"" + args.words[0] + "\"");
  const std::optional<DressOpenType> kind = OpenKindNamed(args.words[1]);
  if (!kind) return platform::ScriptStep::Fail("open-dress: no open kind \"" + args.words[1] + "\"");
  int number = 0;
  try {
    // std::stoi stops at the first character it cannot use, so "12abc" would pass as 12; comparing
    // used (2) with the word's length (5) rejects it. An empty, non-numeric or out-of-range word
    // throws from stoi itself and ends in the same catch.
    std::size_t used = 0;
    number = std::stoi(args.words[2], &used);
    if (used != args.words[2].size()) throw std::invalid_argument("trailing");
  } catch (const std::exception&) {
    return platform::ScriptStep::Fail("open-dress: bad ID \"" + args.words[2] + "\"");
  }
  CommonData& common = CommonData::Instance();
  // CommonData is written only after the last check, so a failed command leaves the mode and the
  // level as they were.
  common.dressType = *mode;
  // As the dialogue does before it opens a level's dressing.
  if (*mode == DressType::Level) common.currentSaveID = number;
  PanelController::Instance().Open<DressPanel>({*kind, number});
  return platform::ScriptStep::Done();
}

}  // namespace

void RegisterOpenDressCommand() {
  platform::ScriptRunner::RegisterCommand("open-dress", OpenDressFromScript);
}

}  // namespace atelier
