#include "app/start_game.h"

#include "platform/log.h"

namespace atelier {

void StartGame(const LaunchOptions&) { platform::Log("atelier: start scene not built yet"); }

}  // namespace atelier
