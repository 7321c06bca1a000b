// The background tune: a small music-box synthesiser that writes one seamless loop as WAV
// (the build turns it into OGG Vorbis).
#pragma once

#include <string>

namespace artgen {

// Writes 16-bit stereo PCM at 44.1 kHz; returns a process exit code.
int MakeMusic(const std::string& wav_path);

}  // namespace artgen
