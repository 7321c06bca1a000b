// The game's music and sound effects: a small synthesiser that writes each piece as WAV (the
// build turns them into OGG Vorbis). The tracks are seamless loops.
#pragma once

#include <string>

namespace artgen {

// Writes 16-bit stereo PCM at 44.1 kHz; returns a process exit code.
// track: "home" (the home screen and the wardrobe), "story" (the level map and the dialogues),
// "judging" (the evaluation).
int MakeMusic(const std::string& track, const std::string& wav_path);
// effect: "tap", "puton", "star", "reward".
int MakeSoundEffect(const std::string& effect, const std::string& wav_path);

}  // namespace artgen
