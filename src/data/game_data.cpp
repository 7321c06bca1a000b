#include "data/game_data.h"

namespace atelier {

GameData::GameData() = default;
GameData::~GameData() = default;

}  // namespace atelier
