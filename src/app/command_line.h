// The atelier executable's command line: every option, its help line and the check of its value.
// A refused value ends the run with one line naming the option and exit code 2, before anything
// starts; so every check a value can fail is made here, not after the window is up.
#pragma once

#include <string>

#include "core/asset_bundle_loader.h"
#include "platform/app/option_table.h"

namespace atelier {

struct CommandLine {
  bool headless = false;
  std::string script;
  std::string dataDir;
  std::string contentDir;
  std::string logFile;
  int width = 1280;
  int height = 720;
  float dpi = 0;
  std::string language;
  std::string ads = "fill";
  int frames = 0;
  std::string draw = "every";
  int spriteMemoryMb = static_cast<int>(AssetBundleLoader::kDefaultDecodedByteBound >> 20);
};

// The options, filling `cl` as they are parsed; `cl` must outlive the table.
platform::OptionTable BuildCommandLineOptions(CommandLine& cl);

// Why `dir` cannot be the read-only data folder (it lacks the game's tables or layouts); empty
// when it can.
std::string ContentFolderProblem(const std::string& dir);

}  // namespace atelier
