// The music and effects the art tool synthesises, read back as the WAV files it writes: the
// tracks repeat without a seam, the effects end in silence, and nothing clips.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<std::int16_t> left, right;
};

std::uint32_t Read32(const std::vector<char>& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

// The tool's own layout: a 44-byte header, then interleaved 16-bit samples.
Wav ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  if (b.size() < 44 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 8) != "WAVEfmt ")
    return wav;
  wav.channels = std::uint8_t(b[22]);
  wav.rate = static_cast<int>(Read32(b, 24));
  wav.bits = std::uint8_t(b[34]);
  const std::size_t samples = std::min<std::size_t>(Read32(b, 40), b.size() - 44) / 4;
  for (std::size_t i = 0; i < samples; ++i) {
    const std::size_t at = 44 + i * 4;
    wav.left.push_back(std::int16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8));
    wav.right.push_back(std::int16_t(std::uint8_t(b[at + 2]) | std::uint8_t(b[at + 3]) << 8));
  }
  return wav;
}

int Peak(const Wav& wav) {
  int peak = 0;
  for (std::size_t i = 0; i < wav.left.size(); ++i)
    peak = std::max({peak, std::abs(wav.left[i]), std::abs(wav.right[i])});
  return peak;
}

// The largest step between neighbouring samples of one channel, the seam included or not.
int LargestStep(const std::vector<std::int16_t>& s) {
  int step = 0;
  for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

class SoundPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef ATELIER_ARTGEN_TOOL
    GTEST_SKIP() << "the art tool is not part of this build";
#endif
  }
  // Runs the tool for one piece; an empty Wav when it fails.
  Wav Make(const std::string& kind, const std::string& name) {
    const std::string out = dir_.str() + "/" + name + ".wav";
    const std::string choice = kind == "music" ? "--track" : "--effect";
#ifdef ATELIER_ARTGEN_TOOL
    const std::string command = std::string("'") + ATELIER_ARTGEN_TOOL + "' " + kind + " " + choice + " " +
                                name + " --out '" + out + "'";
    if (std::system(command.c_str()) != 0) return {};
#endif
    return ReadWav(out);
  }
  testsupport::TempDir dir_;
};

constexpr int kFullScale = 32767;

TEST_F(SoundPiecesTest, EffectsAreShortAndEndInSilence) {
  for (const char* effect : {"tap", "puton", "star", "reward"}) {
    SCOPED_TRACE(effect);
    const Wav wav = Make("sound", effect);
    ASSERT_EQ(wav.rate, 44100);
    ASSERT_EQ(wav.channels, 2);
    ASSERT_EQ(wav.bits, 16);
    ASSERT_FALSE(wav.left.empty());
    EXPECT_LE(wav.left.size(), std::size_t(wav.rate * 2)) << "an effect, not a tune";
    EXPECT_GT(Peak(wav), kFullScale / 10) << "heard";
    EXPECT_LT(Peak(wav), kFullScale * 9 / 10) << "room under the music";
    // A wave stopped mid-swing is a click at the end of every tap.
    EXPECT_LE(std::abs(wav.left.back()), 16);
    EXPECT_LE(std::abs(wav.right.back()), 16);
  }
}

TEST_F(SoundPiecesTest, TracksLoopWithoutASeamAndDifferFromEachOther) {
  std::vector<std::size_t> lengths;
  for (const char* track : {"home", "story", "judging"}) {
    SCOPED_TRACE(track);
    const Wav wav = Make("music", track);
    ASSERT_EQ(wav.rate, 44100);
    ASSERT_GT(wav.left.size(), std::size_t(wav.rate * 8)) << "long enough not to tire";
    EXPECT_LT(Peak(wav), kFullScale);
    EXPECT_GT(Peak(wav), kFullScale / 2);
    // From the last sample round to the first is no bigger a step than the music takes anyway.
    for (const std::vector<std::int16_t>* channel : {&wav.left, &wav.right}) {
      const int seam = std::abs(channel->front() - channel->back());
      EXPECT_LE(seam, LargestStep(*channel));
    }
    lengths.push_back(wav.left.size());
  }
  EXPECT_FALSE(lengths[0] == lengths[1] && lengths[1] == lengths[2]) << "three tunes, not one three times";
}

}  // namespace
