// The UI font of every language: a Latin face for the Latin text it has glyphs for and a CJK face
// for the rest, chosen per run of characters (see glyph_runs.h). Lines made of runs of both faces
// are drawn into one texture on a shared baseline: the line's ascent and height are the larger
// of the two faces', so a line is as tall whatever its script, and a line's width is the sum of
// its runs' widths, as wrapping measures it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/glyph_runs.h"
#include "platform/text/line_cache.h"
#include "platform/text/ttf_font.h"

namespace platform {

class MixedScriptFont final : public IFont {
 public:
  MixedScriptFont(std::unique_ptr<TtfFont> latin, std::unique_ptr<TtfFont> cjk,
                  std::size_t cacheLines = TtfFont::kDefaultCacheLines);

  int MeasureWidth(std::string_view utf8, int pixelSize) override;
  int LineHeight(int pixelSize) override;
  int Ascent(int pixelSize) override;
  RenderedLine RenderLine(std::string_view utf8, int pixelSize) override;

  std::vector<GlyphRun> Runs(std::string_view utf8);
  std::size_t cachedLines() const { return cache_.size(); }

 private:
  TtfFont& FaceFor(RunFace face) { return face == RunFace::Latin ? *latin_ : *cjk_; }
  bool LatinHas(char32_t c);
  RenderedLine Compose(const std::string& text, int pixelSize);

  std::unique_ptr<TtfFont> latin_;
  std::unique_ptr<TtfFont> cjk_;
  std::unordered_map<char32_t, bool> latinGlyphs_;
  LineCache cache_;
};

// The UI font from its two files: both faces when both open, the CJK one alone when the Latin
// one does not (with a log line), null when the CJK one does not.
std::unique_ptr<IFont> OpenMixedScriptFont(const std::string& latinPath, const std::string& cjkPath);

}  // namespace platform
