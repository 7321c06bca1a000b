// A font with fixed, predictable metrics for widget tests: every ASCII character is half the
// pixel size wide, every other character the full pixel size; a line is the pixel size plus 4
// high. It counts measurements and renderings so tests can see what a frame asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace testsupport {

class FakeFont : public platform::IFont {
 public:
  struct Counters {
    int measures = 0;
    int renders = 0;
    std::vector<std::string> rendered;
  };

  explicit FakeFont(std::shared_ptr<Counters> counters = std::make_shared<Counters>())
      : counters_(std::move(counters)) {}

  static int WidthOf(std::string_view utf8, int pixelSize) {
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
      const char32_t c = platform::utf8::DecodeNext(utf8, pos);
      width += c < 0x80 ? pixelSize / 2 : pixelSize;
    }
    return width;
  }

  int MeasureWidth(std::string_view utf8, int pixelSize) override {
    ++counters_->measures;
    return WidthOf(utf8, pixelSize);
  }
  int LineHeight(int pixelSize) override { return pixelSize + 4; }
  int Ascent(int pixelSize) override { return pixelSize; }
  platform::RenderedLine RenderLine(std::string_view utf8, int pixelSize) override {
    ++counters_->renders;
    counters_->rendered.emplace_back(utf8);
    platform::RenderedLine line;
    line.width = WidthOf(utf8, pixelSize);
    line.height = LineHeight(pixelSize);
    if (line.width > 0) {
      line.texture = platform::Texture::FromRgba(
          line.width, line.height,
          std::vector<std::uint8_t>(static_cast<std::size_t>(line.width * line.height * 4), 255));
    }
    return line;
  }

  const std::shared_ptr<Counters>& counters() const { return counters_; }

 private:
  std::shared_ptr<Counters> counters_;
};

}  // namespace testsupport
