/*
 * Splits a script line in one scan from left to right; each pass of the outer loop skips blanks
 * and then reads one quoted or bare word.
 */
#include "platform/script/script_line.h"

namespace platform {

// On failure the words read before the open quote stay in `out`.
bool SplitScriptLine(std::string_view text, ScriptLine& out, std::string* error) {
  out.words.clear();
  std::size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < text.size()) {
    while (i < text.size() && blank(text[i])) ++i;
    if (i >= text.size() || text[i] == '#') break;
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // A backslash before any other character is kept, so "a\b" stays as written.
        if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
          word += text[i++];
        } else {
          word += c;
        }
      }
      if (!closed) {
        if (error) *error = "unterminated quote";
        return false;
      }
    } else {
      while (i < text.size() && !blank(text[i]) && text[i] != '#') word += text[i++];
    }
    out.words.push_back(std::move(word));
  }
  return true;
}

}  // namespace platform
