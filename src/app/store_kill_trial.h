// The crash trial of the player state store (CI): a game killed at a chosen commit, as a power
// cut or kill -9 would, so that a test can check what the store file holds afterwards.
//   ATELIER_TRIAL_KILL_AT_COMMIT=N      SIGKILL just before the Nth commit reaches the file
//   ATELIER_TRIAL_KILL_AT_COMMIT=trace  log "store trial: commit N: KEY KEY ..." for every commit
// Without the variable (every player's game) nothing is installed.
#pragma once

namespace atelier {

// Reads the environment and hooks the store. Called once the data folder is set.
void InstallStoreKillTrial();

}  // namespace atelier
