/*
 * Decodes UTF-8 one character at a time and classifies code points for line breaking. Counting,
 * measuring a prefix and erasing the last character all step through DecodeNext, so they agree on
 * where each character starts, even in malformed text. Every call moves the position forward by at
 * least one byte, which is what ends their loops.
 */
#include "platform/text/utf8.h"

namespace platform::utf8 {

char32_t DecodeNext(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  // Must come before the continuation bytes are read: a sequence cut off by the end of the text
  // would otherwise be indexed past it.
  if (pos + length > text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Only the lead byte is consumed on failure, so the overlong pair C0 80 yields two replacement
  // characters, the second for the stray 80.
  if (value < kMinimum[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += length;
  return value;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) DecodeNext(text, pos);
  return count;
}

std::size_t BytesForCharacters(std::string_view text, std::size_t characters) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < characters && pos < text.size(); ++n) DecodeNext(text, pos);
  return pos;
}

bool EraseLastCharacter(std::string& text) {
  if (text.empty()) return false;
  // Walk forward so that a malformed tail is removed one byte at a time, exactly as it counts.
  std::size_t pos = 0;
  std::size_t last = 0;
  while (pos < text.size()) {
    last = pos;
    DecodeNext(text, pos);
  }
  // `last` is where the final decoded character began, so this cuts a whole multi-byte character
  // or a single malformed byte.
  text.erase(last);
  return true;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // Radicals, punctuation, kana, ideographs.
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables.
         (c >= 0xF900 && c <= 0xFAFF) ||  // Compatibility ideographs.
         (c >= 0xFE30 && c <= 0xFE4F) ||  // Compatibility forms.
         (c >= 0xFF00 && c <= 0xFFEF) ||  // Full-width forms.
         (c >= 0x20000 && c <= 0x3FFFF);  // Extension ideographs.
}

// Overlaps with IsCjk: the full-width comma U+FF0C satisfies both, so a true IsCjk alone does not
// permit a break before the character.
bool IsNoBreakBefore(char32_t c) {
  switch (c) {
    case U'，':
    case U'。':
    case U'、':
    case U'！':
    case U'？':
    case U'：':
    case U'；':
    case U'）':
    case U'」':
    case U'』':
    case U'】':
    case U'》':
    case U'〉':
    case U'…':
    case U'～':
    case U'·':
    case U'”':
    case U'’':
    case U'.':
    case U',':
    case U'!':
    case U'?':
    case U':':
    case U';':
    case U')':
      return true;
    default:
      return false;
  }
}

bool IsSpace(char32_t c) {
  // U+3000 is the ideographic space, which IsCjk also accepts.
  return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace platform::utf8
