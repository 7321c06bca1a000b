#include "platform/text/glyph_runs.h"

#include <optional>

#include "platform/text/utf8.h"

namespace platform {
namespace {

// A character's own preference; empty for the neutral ones that follow their neighbours.
std::optional<RunFace> StrongFace(char32_t c, const HasGlyph& latinHas) {
  if (utf8::IsCjk(c) || !latinHas(c)) return RunFace::Cjk;
  const bool asciiAlnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // Latin-1 letters and the alphabets after them (Latin Extended, Greek, Cyrillic), not the
  // punctuation block at U+2000.
  const bool otherLetter = c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7;
  if (asciiAlnum || otherLetter) return RunFace::Latin;
  return std::nullopt;
}

}  // namespace

std::vector<GlyphRun> SplitGlyphRuns(std::string_view line, const HasGlyph& latinHas) {
  struct Character {
    std::size_t begin;
    std::optional<RunFace> strong;
  };
  std::vector<Character> characters;
  for (std::size_t pos = 0; pos < line.size();) {
    const std::size_t begin = pos;
    const char32_t c = utf8::DecodeNext(line, pos);
    characters.push_back({begin, StrongFace(c, latinHas)});
  }
  // The face of the nearest strong character after each position.
  std::vector<std::optional<RunFace>> nextStrong(characters.size());
  std::optional<RunFace> next;
  for (std::size_t i = characters.size(); i-- > 0;) {
    nextStrong[i] = next;
    if (characters[i].strong) next = characters[i].strong;
  }

  std::vector<GlyphRun> runs;
  std::optional<RunFace> previous;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    RunFace face = RunFace::Latin;
    if (characters[i].strong) {
      face = *characters[i].strong;
      previous = face;
    } else if (previous == RunFace::Cjk || nextStrong[i] == RunFace::Cjk) {
      face = RunFace::Cjk;
    }
    const std::size_t end = i + 1 < characters.size() ? characters[i + 1].begin : line.size();
    if (!runs.empty() && runs.back().face == face) {
      runs.back().end = end;
    } else {
      runs.push_back({characters[i].begin, end, face});
    }
  }
  return runs;
}

}  // namespace platform
