// The games of the promotion family. Their identifiers are data keys as well: icon sprite names in
// the "matrix_icon" bundle, detail layout names and the main_Game / rotate_Game values of the
// promotion table. "siblingJ" appears in the tables and icons without being a value here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace matrix {

enum class GameName : int {
  siblingA = 1,
  siblingB = 2,
  siblingC = 3,
  siblingD = 4,
  siblingE = 5,
  siblingF = 6,
  siblingG = 7,
  siblingH = 8,
  siblingI = 9,
};

inline constexpr GameName kFirstGame = GameName::siblingA;
inline constexpr GameName kLastGame = GameName::siblingI;

// "siblingA" ... "siblingI".
std::string GameNameText(GameName game);
// The value named by an identifier, or nothing for any other text.
std::optional<GameName> ParseGameName(std::string_view text);

}  // namespace matrix
