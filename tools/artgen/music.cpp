#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace artgen {
namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 60.0 / 96;  // 96 beats a minute
constexpr int kBars = 8;
constexpr int kLength = static_cast<int>(kBars * 4 * kBeat * kRate);

double Frequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds one note; whatever rings past the end of the loop wraps round to its start, so the
// file loops without a click.
void Note(std::vector<double>& left, std::vector<double>& right, double start_beat, double beats, int midi,
          double volume, double pan, bool bell) {
  int start = static_cast<int>(start_beat * kBeat * kRate);
  int length = static_cast<int>((beats * kBeat + (bell ? 1.2 : 0.2)) * kRate);
  double f = Frequency(midi);
  for (int i = 0; i < length; ++i) {
    double t = double(i) / kRate;
    double attack = std::min(1.0, t / 0.008);
    double env = bell ? attack * std::exp(-t * 3.2)
                      : attack * std::min(1.0, std::max(0.0, (beats * kBeat + 0.2 - t) / 0.2)) * 0.8;
    double v = bell ? std::sin(2 * M_PI * f * t) + 0.35 * std::sin(4 * M_PI * f * t) * std::exp(-t * 6) +
                          0.12 * std::sin(6 * M_PI * f * t) * std::exp(-t * 9)
                    : (2 / M_PI) * std::asin(std::sin(2 * M_PI * f * t));  // soft triangle
    double s = v * env * volume;
    int at = (start + i) % kLength;
    left[at] += s * (1 - pan);
    right[at] += s * pan;
  }
}

void Put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 255)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

int MakeMusic(const std::string& wav_path) {
  std::vector<double> left(kLength), right(kLength);
  // C, G, Am, F twice; roots for the bass, broken chords for the music box.
  const int roots[] = {48, 43, 45, 41, 48, 43, 45, 41};
  const int chords[][3] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                           {60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}};
  // Melody, one entry per half beat (0 = rest), pentatonic so it never clashes.
  const int melody[] = {76, 0,  79, 76, 74, 0,  72, 0, 74, 0,  79, 0, 74, 72, 74, 0, 72, 0,  76, 79, 81, 0,
                        79, 76, 77, 0,  76, 74, 72, 0, 0,  0,  76, 0, 79, 76, 74, 0, 72, 74, 79, 0,  81, 79,
                        74, 0,  0,  0,  81, 79, 76, 0, 79, 76, 72, 0, 77, 76, 74, 0, 72, 0,  0,  0};
  for (int bar = 0; bar < kBars; ++bar) {
    double b = bar * 4.0;
    Note(left, right, b, 1.8, roots[bar], 0.16, 0.45, false);
    Note(left, right, b + 2, 1.8, roots[bar] + 7, 0.12, 0.45, false);
    for (int step = 0; step < 8; ++step) {
      const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
      Note(left, right, b + step * 0.5, 0.5, chords[bar][order[step]], 0.07, step % 2 ? 0.7 : 0.3, true);
    }
  }
  for (int i = 0; i < kBars * 8; ++i)
    if (melody[i]) Note(left, right, i * 0.5, 0.5, melody[i], 0.2, 0.5, true);

  double peak = 0;
  for (int i = 0; i < kLength; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  double gain = peak > 0 ? 0.7 / peak : 1;
  std::ofstream out(wav_path, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "artgen: cannot write %s\n", wav_path.c_str());
    return 1;
  }
  std::uint32_t data_size = static_cast<std::uint32_t>(kLength) * 4;
  out.write("RIFF", 4);
  Put32(out, 36 + data_size);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 2);
  Put32(out, kRate);
  Put32(out, kRate * 4);
  Put16(out, 4);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, data_size);
  for (int i = 0; i < kLength; ++i) {
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(left[i] * gain * 32767))));
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(right[i] * gain * 32767))));
  }
  return out ? 0 : 1;
}

}  // namespace artgen
