/*
 * Registers the mannequin component and a script command that opens a panel by name and reports an
 * unknown name or a failed opening as a failed step.
 */
#include "story/reward_wiring.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>

#include "core/panel_controller.h"
#include "platform/script/script_runner.h"
#include "story/reward_role.h"

namespace atelier {

namespace {

platform::ScriptStep OpenPanelFromScript(const platform::ScriptArgs& args) {
  if (args.words.empty()) return platform::ScriptStep::Fail("open-panel: needs a panel name");
  const std::string& name = args.words[0];
  const std::optional<PanelId> id = PanelIdFromName(name);
  // A name can be known and still have no panel registered for it; both cases fail the same way.
  if (!id || !PanelController::IsRegistered(*id)) {
    return platform::ScriptStep::Fail("open-panel: no panel type named \"" + name + "\"");
  }
  PanelParams params;
  // With a name alone the list stays empty, so the panel receives no parameter rather than an
  // empty text.
  if (args.words.size() > 1) {
    // "#" starts a comment in a script, so lists are written with ",".
    std::string text = args.Rest(1);
    // The words "RewardPanel 11015,15010" thus pass "11015#15010", the form the reward window
    // takes.
    std::replace(text.begin(), text.end(), ',', '#');
    params.emplace_back(std::move(text));
  }
  if (PanelController::Instance().Open(*id, params) == nullptr) {
    return platform::ScriptStep::Fail("open-panel: " + name + " could not be opened");
  }
  return platform::ScriptStep::Done();
}

}  // namespace

void WireCoinsAndRewards() {
  RegisterRewardRoleComponent();
  platform::ScriptRunner::RegisterCommand("open-panel", OpenPanelFromScript);
}

}  // namespace atelier
