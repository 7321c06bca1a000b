// atelier-save dump FILE            prints the save record as canonical JSON
// atelier-save write IN.json OUT    writes a save file from that JSON
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/fs/file_io.h"
#include "save_json.h"

namespace {

int Usage() {
  std::cerr << "usage: atelier-save dump FILE\n       atelier-save write IN.json OUT.data\n";
  return 1;
}

// Nothing goes to standard output unless both the read and the decode succeed, so a redirected
// dump is either a record's JSON or empty.
int Dump(const std::string& path) {
  std::string error;
  auto bytes = platform::ReadFileBytes(path, &error);
  if (!bytes) {
    // The reader may fail without filling `error`; the path then stands in, so the message still
    // says which file failed.
    std::cerr << "atelier-save: " << (error.empty() ? "cannot read " + path : error) << "\n";
    return 1;
  }
  auto record = atelier::savejson::ReadSaveBytes(*bytes, error);
  if (!record) {
    std::cerr << "atelier-save: " << path << ": not a save file (" << error << ")\n";
    return 1;
  }
  std::cout << atelier::savejson::ToJson(*record);
  return 0;
}

// The output path is first touched after the whole input has become a record, so bad JSON leaves
// an existing save as it was.
int Write(const std::string& input, const std::string& output) {
  std::string error;
  auto text = platform::ReadFileText(input, &error);
  if (!text) {
    std::cerr << "atelier-save: " << (error.empty() ? "cannot read " + input : error) << "\n";
    return 1;
  }
  auto record = atelier::savejson::FromJson(*text, error);
  if (!record) {
    std::cerr << "atelier-save: " << input << ": " << error << "\n";
    return 1;
  }
  platform::FileResult result = platform::WriteFileAtomic(output, atelier::savejson::WriteSaveBytes(*record));
  if (!result) {
    std::cerr << "atelier-save: " << result.error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name, hence 3 and 4. A wrong count or unknown mode falls through to
  // the usage text and exit code 1.
  if (argc == 3 && std::string(argv[1]) == "dump") return Dump(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "write") return Write(argv[2], argv[3]);
  return Usage();
}
