/*
 * Converts between game values and identifiers by letter arithmetic, so the values must stay
 * contiguous: 3 gives 'A' + 3 - 1, "siblingC".
 */
#include "promo/game_name.h"

namespace matrix {

std::string GameNameText(GameName game) {
  const int value = static_cast<int>(game);
  if (value < static_cast<int>(kFirstGame) || value > static_cast<int>(kLastGame))
    return std::to_string(value);
  return std::string("sibling") + static_cast<char>('A' + value - 1);
}

// Digits, which GameNameText gives for out-of-range values, are not parsed back.
std::optional<GameName> ParseGameName(std::string_view text) {
  for (int value = static_cast<int>(kFirstGame); value <= static_cast<int>(kLastGame); ++value) {
    const auto game = static_cast<GameName>(value);
    if (text == GameNameText(game)) return game;
  }
  return std::nullopt;
}

}  // namespace matrix
