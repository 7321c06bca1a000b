// UTF-8 helpers for fonts and text widgets. Text comes from tables, save files and the keyboard, so every
// function accepts malformed bytes: each stray byte counts as one character (U+FFFD) and is never
// split or read past the end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the character starting at `pos` and moves `pos` past it. `pos` must be < size.
char32_t DecodeNext(std::string_view text, std::size_t& pos);

// Number of characters (code points).
std::size_t CharacterCount(std::string_view text);

// Byte length of the first `characters` characters (the whole text if it has fewer).
std::size_t BytesForCharacters(std::string_view text, std::size_t characters);

// Removes the last character; returns false if the text was empty.
bool EraseLastCharacter(std::string& text);

// Characters that may be broken before or after anywhere: CJK ideographs, kana, Hangul,
// full-width forms and CJK punctuation.
bool IsCjk(char32_t c);
// CJK closing punctuation that must not start a line (，。！？、」』）…).
bool IsNoBreakBefore(char32_t c);
bool IsSpace(char32_t c);

}  // namespace platform::utf8
