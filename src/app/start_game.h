// The seam between the executable and the game: main() sets up the engine from the command
// line, then hands over to StartGame(), which builds the start scene (the launch object and the
// UI root) and registers what the script runner asks about the game.
#pragma once

#include <cstddef>
#include <string>

#include "core/asset_bundle_loader.h"

namespace atelier {

struct LaunchOptions {
  std::string language;          // --lang value, empty for the device language.
  std::string adsMode = "fill";  // --ads value.
  bool headless = false;
  // --sprite-memory: the bytes of decoded sprites the loader keeps across screens.
  std::size_t spriteMemoryBytes = AssetBundleLoader::kDefaultDecodedByteBound;
};

// Registers the game's own playthrough-script commands (seeding the player state store and the
// like). Called before a script is loaded, because some of them run before the game starts.
void RegisterGameScriptCommands();

// Builds the start scene. Called once, after the engine is up and before the first frame.
void StartGame(const LaunchOptions& options);

// The launch sequence has run to its end: the start screen is up.
bool LaunchFinished();

}  // namespace atelier
