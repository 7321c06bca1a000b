// Splitting a line into runs drawn by one face each: the Latin face for the Latin text it has
// glyphs for, the CJK face for CJK text and for anything the Latin face lacks.
//
// Letters and digits decide by themselves. Punctuation, symbols and spaces that both faces have
// (quotes, ellipsis, middle dot, dashes) follow their neighbours: they go to the CJK face when the
// nearest letter before or after them is CJK, so “……” or ·inside a Chinese sentence keeps its
// full-width CJK shape and the same marks in an English sentence take the Latin shape. A line
// with no letter at all goes to the Latin face.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

enum class RunFace { Latin, Cjk };

struct GlyphRun {
  std::size_t begin = 0;  // Byte offsets into the line.
  std::size_t end = 0;
  RunFace face = RunFace::Latin;
  bool operator==(const GlyphRun&) const = default;
};

// Whether the Latin face has a glyph for a character.
using HasGlyph = std::function<bool(char32_t)>;

// The runs of `line`, in order, covering it without gaps; none for an empty line.
std::vector<GlyphRun> SplitGlyphRuns(std::string_view line, const HasGlyph& latinHas);

}  // namespace platform
