#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

// Index:
//   Voices        the instruments: a music box bell, a soft triangle, a breathy flute, drums
//   Tracks        home (the music box loop), story (a slow ballad), judging (a bright march)
//   Effects       tap, put on, star, reward
//   WAV           16-bit stereo PCM at 44.1 kHz, normalised

namespace artgen {
namespace {

constexpr int kRate = 44100;

double Frequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A stereo buffer. A loop wraps what rings past its end round to its start, so that the file
// repeats without a click; an effect simply ends.
struct Mix {
  std::vector<double> left, right;
  bool wraps = false;

  explicit Mix(int samples, bool loop) : left(samples), right(samples), wraps(loop) {}
  int size() const { return static_cast<int>(left.size()); }
  void Add(int at, double sample, double pan) {
    if (wraps) {
      at %= size();
    } else if (at >= size()) {
      return;
    }
    left[at] += sample * (1 - pan);
    right[at] += sample * pan;
  }
};

// ---- Voices ----------------------------------------------------------------------------------

enum class Voice { Bell, Triangle, Flute, Pluck };

// One note of `seconds` (the bell rings on past it) starting at `start` seconds.
void Note(Mix& mix, double start, double seconds, int midi, double volume, double pan, Voice voice) {
  const double f = Frequency(midi);
  const double tail = voice == Voice::Bell ? 1.2 : voice == Voice::Pluck ? 0.35 : 0.2;
  const int first = static_cast<int>(start * kRate);
  const int length = static_cast<int>((seconds + tail) * kRate);
  for (int i = 0; i < length; ++i) {
    const double t = double(i) / kRate;
    const double attack = std::min(1.0, t / (voice == Voice::Flute ? 0.06 : 0.008));
    const double release = std::clamp((seconds + 0.2 - t) / 0.2, 0.0, 1.0);
    double env = 0, v = 0;
    switch (voice) {
      case Voice::Bell:
        env = attack * std::exp(-t * 3.2);
        v = std::sin(2 * M_PI * f * t) + 0.35 * std::sin(4 * M_PI * f * t) * std::exp(-t * 6) +
            0.12 * std::sin(6 * M_PI * f * t) * std::exp(-t * 9);
        break;
      case Voice::Triangle:
        env = attack * release * 0.8;
        v = (2 / M_PI) * std::asin(std::sin(2 * M_PI * f * t));
        break;
      case Voice::Flute: {
        // A sine with a slow vibrato and a little breath.
        env = attack * release * 0.8;
        const double vibrato = 1 + 0.004 * std::sin(2 * M_PI * 5.0 * t) * std::min(1.0, t / 0.3);
        v = std::sin(2 * M_PI * f * vibrato * t) + 0.18 * std::sin(4 * M_PI * f * vibrato * t);
        break;
      }
      case Voice::Pluck:
        env = attack * std::exp(-t * 9);
        v = std::sin(2 * M_PI * f * t) + 0.5 * std::sin(4 * M_PI * f * t) * std::exp(-t * 14);
        break;
    }
    mix.Add(first + i, v * env * volume, pan);
  }
}

// A reproducible noise for the drums: the same file on every build.
struct Noise {
  std::uint32_t state = 12345;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24) * 2 - 1;
  }
};

void Hat(Mix& mix, double start, double volume, Noise& noise) {
  const int first = static_cast<int>(start * kRate);
  double previous = 0;
  for (int i = 0; i < kRate / 20; ++i) {
    const double t = double(i) / kRate;
    const double n = noise.Next();
    const double high = n - previous;  // a crude high pass: the hiss, not the rumble
    previous = n;
    mix.Add(first + i, high * std::exp(-t * 60) * volume, 0.6);
  }
}

void Kick(Mix& mix, double start, double volume) {
  const int first = static_cast<int>(start * kRate);
  double phase = 0;
  for (int i = 0; i < kRate / 6; ++i) {
    const double t = double(i) / kRate;
    phase += 2 * M_PI * (50 + 90 * std::exp(-t * 30)) / kRate;
    mix.Add(first + i, std::sin(phase) * std::exp(-t * 18) * volume, 0.5);
  }
}

// ---- Tracks ----------------------------------------------------------------------------------

// Home: the music box over a soft bass, C G Am F twice, 96 beats a minute.
Mix HomeTrack() {
  const double beat = 60.0 / 96;
  constexpr int bars = 8;
  Mix mix(static_cast<int>(bars * 4 * beat * kRate), true);
  const int roots[] = {48, 43, 45, 41, 48, 43, 45, 41};
  const int chords[][3] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                           {60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}};
  // One entry per half beat (0 = rest), pentatonic so it never clashes.
  const int melody[] = {76, 0,  79, 76, 74, 0,  72, 0, 74, 0,  79, 0, 74, 72, 74, 0, 72, 0,  76, 79, 81, 0,
                        79, 76, 77, 0,  76, 74, 72, 0, 0,  0,  76, 0, 79, 76, 74, 0, 72, 74, 79, 0,  81, 79,
                        74, 0,  0,  0,  81, 79, 76, 0, 79, 76, 72, 0, 77, 76, 74, 0, 72, 0,  0,  0};
  const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
  for (int bar = 0; bar < bars; ++bar) {
    const double b = bar * 4.0;
    Note(mix, b * beat, 1.8 * beat, roots[bar], 0.16, 0.45, Voice::Triangle);
    Note(mix, (b + 2) * beat, 1.8 * beat, roots[bar] + 7, 0.12, 0.45, Voice::Triangle);
    for (int step = 0; step < 8; ++step)
      Note(mix, (b + step * 0.5) * beat, 0.5 * beat, chords[bar][order[step]], 0.07, step % 2 ? 0.7 : 0.3,
           Voice::Bell);
  }
  static_assert(std::size(melody) == bars * 8, "one melody entry per half beat");
  for (int i = 0; i < bars * 8; ++i)
    if (melody[i]) Note(mix, i * 0.5 * beat, 0.5 * beat, melody[i], 0.2, 0.5, Voice::Bell);
  return mix;
}

// Story: a slow ballad for the map and the dialogues, a flute over plucked chords, Dm Bb F C
// twice, 76 beats a minute.
Mix StoryTrack() {
  const double beat = 60.0 / 76;
  constexpr int bars = 8;
  Mix mix(static_cast<int>(bars * 4 * beat * kRate), true);
  const int roots[] = {38, 34, 41, 36, 38, 34, 41, 36};
  const int chords[][3] = {{62, 65, 69}, {62, 65, 70}, {60, 65, 69}, {60, 64, 67},
                           {62, 65, 69}, {62, 65, 70}, {60, 65, 69}, {60, 64, 67}};
  // One entry per beat (0 = rest), a held note carried by the next 0s.
  const int melody[] = {74, 0,  72, 69, 70, 0, 69, 65, 69, 0,  0,  67, 64, 0, 0, 0,
                        74, 76, 77, 76, 74, 0, 72, 70, 72, 69, 65, 0,  67, 0, 0, 0};
  for (int bar = 0; bar < bars; ++bar) {
    const double b = bar * 4.0;
    Note(mix, b * beat, 3.6 * beat, roots[bar], 0.17, 0.5, Voice::Triangle);
    for (int step = 0; step < 4; ++step)
      Note(mix, (b + step) * beat, 0.9 * beat, chords[bar][step % 3] - (step == 3 ? 12 : 0), 0.09,
           step % 2 ? 0.65 : 0.35, Voice::Pluck);
  }
  constexpr int notes = bars * 4;
  static_assert(std::size(melody) == notes, "one melody entry per beat");
  for (int i = 0; i < notes; ++i) {
    if (!melody[i]) continue;
    int held = 1;
    while (i + held < notes && melody[i + held] == 0 && held < 3) ++held;
    Note(mix, i * beat, held * beat * 0.95, melody[i], 0.2, 0.5, Voice::Flute);
  }
  return mix;
}

// Judging: a bright march while the outfit is scored, bells and a light beat, F G Em Am then
// F G C C, 120 beats a minute.
Mix JudgingTrack() {
  const double beat = 60.0 / 120;
  constexpr int bars = 8;
  Mix mix(static_cast<int>(bars * 4 * beat * kRate), true);
  Noise noise;
  const int roots[] = {41, 43, 40, 45, 41, 43, 48, 48};
  const int chords[][3] = {{65, 69, 72}, {67, 71, 74}, {64, 67, 71}, {64, 69, 72},
                           {65, 69, 72}, {67, 71, 74}, {64, 67, 72}, {64, 67, 72}};
  // One entry per half beat (0 = rest).
  const int melody[] = {72, 0,  72, 74, 76, 0, 74, 72, 74, 0, 74, 76, 79, 0,  77, 76, 76, 0,  74, 72, 71, 0,
                        72, 74, 72, 0,  0,  0, 76, 0,  0,  0, 72, 0,  72, 74, 76, 0,  79, 81, 79, 0,  77, 76,
                        74, 0,  76, 77, 79, 0, 76, 74, 72, 0, 74, 76, 72, 0,  0,  0,  0,  0,  0,  0};
  for (int bar = 0; bar < bars; ++bar) {
    const double b = bar * 4.0;
    for (int step = 0; step < 4; ++step) {
      Note(mix, (b + step) * beat, 0.45 * beat, roots[bar] + (step % 2 ? 12 : 0), 0.15, 0.45, Voice::Pluck);
      Kick(mix, (b + step) * beat, step % 2 ? 0.12 : 0.22);
      Hat(mix, (b + step + 0.5) * beat, 0.05, noise);
    }
    for (int step = 0; step < 2; ++step)
      for (int voice = 0; voice < 3; ++voice)
        Note(mix, (b + 1 + step * 2) * beat, 0.4 * beat, chords[bar][voice], 0.05, 0.3 + 0.2 * voice,
             Voice::Bell);
  }
  static_assert(std::size(melody) == bars * 8, "one melody entry per half beat");
  for (int i = 0; i < bars * 8; ++i)
    if (melody[i]) Note(mix, i * 0.5 * beat, 0.45 * beat, melody[i], 0.19, 0.55, Voice::Bell);
  return mix;
}

// ---- Effects ---------------------------------------------------------------------------------

Mix Effect(const std::string& name) {
  if (name == "tap") {
    // A soft wooden click, over in a twentieth of a second.
    Mix mix(kRate / 12, false);
    Note(mix, 0, 0.02, 88, 0.5, 0.5, Voice::Pluck);
    Note(mix, 0, 0.02, 95, 0.2, 0.5, Voice::Pluck);
    return mix;
  }
  if (name == "puton") {
    // Two quick rising notes: something slips on.
    Mix mix(kRate * 3 / 10, false);
    Note(mix, 0, 0.06, 79, 0.45, 0.45, Voice::Pluck);
    Note(mix, 0.07, 0.1, 86, 0.45, 0.55, Voice::Pluck);
    return mix;
  }
  if (name == "star") {
    // A sparkle: three bells climbing an octave.
    Mix mix(kRate * 8 / 10, false);
    Note(mix, 0, 0.08, 84, 0.4, 0.4, Voice::Bell);
    Note(mix, 0.07, 0.08, 88, 0.35, 0.5, Voice::Bell);
    Note(mix, 0.14, 0.2, 91, 0.35, 0.6, Voice::Bell);
    Note(mix, 0.14, 0.2, 96, 0.12, 0.6, Voice::Bell);
    return mix;
  }
  // reward: a little fanfare ending on a held major chord.
  Mix mix(kRate * 3 / 2, false);
  const int climb[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) Note(mix, i * 0.1, 0.09, climb[i], 0.35, 0.35 + 0.15 * i, Voice::Bell);
  for (int midi : {72, 76, 79, 84}) Note(mix, 0.32, 0.6, midi, 0.22, 0.5, Voice::Bell);
  Note(mix, 0.32, 0.6, 48, 0.25, 0.5, Voice::Triangle);
  return mix;
}

// ---- WAV -------------------------------------------------------------------------------------

void Put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 255)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// An effect is cut where its buffer ends, while its last note may still ring: stopping a wave
// mid-swing clicks, so the last few milliseconds fade to silence.
void FadeOutTail(Mix& mix) {
  const int tail = std::min(mix.size(), kRate / 100);
  for (int i = 0; i < tail; ++i) {
    const double gain = double(i) / tail;
    const int at = mix.size() - 1 - i;
    mix.left[at] *= gain;
    mix.right[at] *= gain;
  }
}

// Normalises the mix to `peakLevel` of full scale and writes it.
int WriteWav(Mix mix, const std::string& wav_path, double peakLevel) {
  if (!mix.wraps) FadeOutTail(mix);
  double peak = 0;
  for (int i = 0; i < mix.size(); ++i)
    peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
  const double gain = peak > 0 ? peakLevel / peak : 1;
  std::ofstream out(wav_path, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "artgen: cannot write %s\n", wav_path.c_str());
    return 1;
  }
  const std::uint32_t data_size = static_cast<std::uint32_t>(mix.size()) * 4;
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
  for (int i = 0; i < mix.size(); ++i) {
    Put16(out,
          static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(mix.left[i] * gain * 32767))));
    Put16(out,
          static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(mix.right[i] * gain * 32767))));
  }
  return out ? 0 : 1;
}

}  // namespace

int MakeMusic(const std::string& track, const std::string& wav_path) {
  if (track == "home") return WriteWav(HomeTrack(), wav_path, 0.7);
  if (track == "story") return WriteWav(StoryTrack(), wav_path, 0.65);
  if (track == "judging") return WriteWav(JudgingTrack(), wav_path, 0.7);
  std::fprintf(stderr, "artgen: no music track \"%s\" (home, story, judging)\n", track.c_str());
  return 2;
}

int MakeSoundEffect(const std::string& effect, const std::string& wav_path) {
  if (effect != "tap" && effect != "puton" && effect != "star" && effect != "reward") {
    std::fprintf(stderr, "artgen: no sound effect \"%s\" (tap, puton, star, reward)\n", effect.c_str());
    return 2;
  }
  // The effects sit a little under the music's peak, and the tap well under: it is heard often.
  return WriteWav(Effect(effect), wav_path, effect == "tap" ? 0.35 : 0.6);
}

}  // namespace artgen
