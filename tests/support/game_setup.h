// The game brought up without a window, for the tests and the benchmarks: every game singleton
// fresh, the content folder and a player data folder with its own store, the bundle loader and
// the layout resolvers, the tables and English texts, and the four panel layers under
// "CanvasRoot" with the panel controller on them. Stop() (or the destructor) takes it all down
// and restores the folders, so the next set-up starts from nothing.
//
//   testsupport::GameSetup game;
//   if (!game.Start(dataDir)) ...;        // the built content pack, bare panel layers
//   PanelController::Instance().Open<HomePanel>();
//
// Game tests use GameScreenTest (game_screen_test.h), which wraps this for one test.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The content folder the build laid out (tables, texts, layouts, sprite bundles).
std::string BuiltContentDir();
// content/ of the source tree: layouts and tables as written, no sprite bundles.
std::string SourceContentDir();

enum class GameTables {
  Load,  // every table, the English texts
  None,  // the test sets the records and texts it needs
};

enum class PanelLayers {
  None,     // no "CanvasRoot": the test builds what it needs under the scene root
  Bare,     // "CanvasRoot" and its four full-screen layers, no scaler
  Shipped,  // the game's own "Scene/CanvasRoot" layout (scaled from 1920x1080)
};

struct GameOptions {
  std::string contentDir = BuiltContentDir();
  GameTables tables = GameTables::Load;
  PanelLayers layers = PanelLayers::Bare;
};

// Empties the engine (scene, routines, tweens, input, clock) and drops every singleton of core,
// data and services, the registered panel types, the event listeners, the loader and the layout
// resolvers. The player store stays unless `store` says otherwise.
enum class StoreReset { Keep, Drop };
void ResetGame(StoreReset store = StoreReset::Drop);

// In the folders already set: the built-in components, a fresh bundle loader, the game's layout
// sprite and text resolvers, then the tables and layers `options` ask for (its content folder is
// not used here). False, with a log line, when the tables or the layers do not load.
bool LoadGame(const GameOptions& options);

// Every table and the English texts; false (logged) when the tables do not load.
bool LoadTablesAndTexts();

// "CanvasRoot" with "Canvas", "CanvasEffect", "CanvasWindows" and "CanvasTips" under the scene
// root, and the panel controller initialised on it. False (logged) if the layout is missing.
bool AddPanelLayers(PanelLayers layers);

class GameSetup {
 public:
  GameSetup() = default;
  ~GameSetup();
  GameSetup(const GameSetup&) = delete;
  GameSetup& operator=(const GameSetup&) = delete;

  // Brings the game up with its player state in `dataDir` (made if missing; a fresh store unless
  // one is already there). False, with a log line, when the tables or the layers do not load;
  // what was set up stays until Stop().
  bool Start(const std::filesystem::path& dataDir, const GameOptions& options = {});
  void Stop();

  // Opens the player's store file again, as the next run of the game does.
  void ReopenStore();

  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  bool started_ = false;
  std::filesystem::path dataDir_;
  std::string previousContent_;
  std::string previousData_;
};

}  // namespace testsupport
