// A fresh content folder with an empty Table/ folder, made the game's content folder for as long
// as it lives, with a fresh CommonData at both ends so that no table loaded from it outlives it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "data/common_data.h"
#include "platform/fs/paths.h"
#include "support/temp_dir.h"

namespace testsupport {

class TempContentDir {
 public:
  TempContentDir() : saved_(platform::Paths::ContentDir()) {
    platform::Paths::SetContentDir(dir_.str());
    std::filesystem::create_directories(dir_.path() / "Table");
    atelier::CommonData::SetInstance(nullptr);
  }
  ~TempContentDir() {
    platform::Paths::SetContentDir(saved_);
    atelier::CommonData::SetInstance(nullptr);
  }
  TempContentDir(const TempContentDir&) = delete;
  TempContentDir& operator=(const TempContentDir&) = delete;

  // Writes Table/<name>.json.
  void WriteTable(const std::string& name, const std::string& text) const {
    std::ofstream(dir_.path() / "Table" / (name + ".json"), std::ios::binary) << text;
  }

 private:
  TempDir dir_;
  std::string saved_;
};

}  // namespace testsupport
