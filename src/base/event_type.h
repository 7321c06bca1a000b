// The events of the game's event bus. Only Music, Coin and NextLogin are raised; the others are
// kept so the numbering stays stable.
#pragma once

#include <string>

namespace atelier {

enum class EventType : int {
  Music = 0,
  Energy = 1,
  Power = 2,
  PowerTime = 3,
  Lucky = 4,
  Appoint = 5,
  Coin = 6,
  NextLogin = 7,
};

// The enumerator's name ("Coin"), or its number for a value outside the list.
std::string EventTypeName(EventType type);

}  // namespace atelier
