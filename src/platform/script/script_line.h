// One line of a playthrough script split into words: blanks separate words, a word in double
// quotes may hold blanks (\" and \\ inside quotes stand for " and \), and an unquoted # starts a
// comment that runs to the end of the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptLine {
  int number = 0;                  // 1-based line in the file.
  std::vector<std::string> words;  // Command first; empty for a blank or comment-only line.
};

// False (and `error` set) for an unterminated quote.
bool SplitScriptLine(std::string_view text, ScriptLine& out, std::string* error);

}  // namespace platform
