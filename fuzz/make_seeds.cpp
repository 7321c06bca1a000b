// fuzz_make_seeds OUT_DIR IN.json...: writes each canonical save JSON as OUT_DIR/<name>.data.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "save_json.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fuzz_make_seeds OUT_DIR IN.json...\n";
    return 1;
  }
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto record = atelier::savejson::FromJson(text.str(), error);
    if (!record) {
      std::cerr << argv[i] << ": " << error << "\n";
      ++failures;
      continue;
    }
    const auto bytes = atelier::savejson::WriteSaveBytes(*record);
    const auto out =
        std::filesystem::path(argv[1]) / (std::filesystem::path(argv[i]).stem().string() + ".data");
    std::ofstream(out, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return failures == 0 ? 0 : 1;
}
