// The UI font of every language: a Latin face for the Latin text it has glyphs for and a CJK face
// for the rest, chosen per run of characters (see glyph_runs.h). Lines made of runs of both faces
// are drawn into one texture on one baseline. The CJK face's ascent and line distance set every
// line, so a line is as tall and its baseline as low whatever its script, and texts are laid
// out as they were with the CJK face alone; a line's width is the sum of its runs' widths, as
// wrapping measures it. Both faces put their glyphs on one atlas, so a line of both scripts still
// draws from one texture.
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
  GlyphLine LayOutGlyphs(std::string_view utf8, int pixelSize) override;
  std::uint64_t glyphGeneration() const override { return atlas_->generation(); }
  // Both faces' glyphs, on one set of pages.
  const GlyphAtlas& atlas() const { return *atlas_; }

  std::vector<GlyphRun> Runs(std::string_view utf8);
  std::size_t cachedLines() const { return cache_.size(); }

 private:
  TtfFont& FaceFor(RunFace face) { return face == RunFace::Latin ? *latin_ : *cjk_; }
  bool LatinHas(char32_t c);
  RenderedLine Compose(const std::string& text, int pixelSize);
  // Rows of a line's picture above the line's top: room for the taller face's accents.
  int Above(int pixelSize);

  std::unique_ptr<TtfFont> latin_;
  std::unique_ptr<TtfFont> cjk_;
  std::shared_ptr<GlyphAtlas> atlas_ = std::make_shared<GlyphAtlas>();
  std::unordered_map<char32_t, bool> latinGlyphs_;
  LineCache cache_;
};

// The UI font from its two files: both faces when both open, the CJK one alone when the Latin
// one does not (with a log line), null when the CJK one does not.
std::unique_ptr<IFont> OpenMixedScriptFont(const std::string& latinPath, const std::string& cjkPath);

}  // namespace platform
