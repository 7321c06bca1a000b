// Runs a fuzz target without libFuzzer: over every file named on the command line (files or
// folders), then, with -max_total_time=N, over random mutations of those inputs for N seconds.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target this driver is linked with, under the name libFuzzer itself would
// call.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The stream-buffer iterators take raw bytes and skip no whitespace. A path that cannot be opened
// gives an empty input.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 0;
  std::vector<std::vector<std::uint8_t>> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("-max_total_time=", 0) == 0) {
      // The prefix is 16 characters long, so "-max_total_time=30" leaves "30".
      seconds = std::stoi(argument.substr(16));
      continue;
    }
    if (argument.rfind("-", 0) == 0) continue;  // other libFuzzer options do not apply
    std::error_code error;
    // With an error code a missing path answers false instead of throwing, and then goes to
    // ReadAll like a plain file.
    if (std::filesystem::is_directory(argument, error)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(argument, error)) {
        if (entry.is_regular_file()) inputs.push_back(ReadAll(entry.path()));
      }
    } else {
      inputs.push_back(ReadAll(argument));
    }
  }
  // Every input runs once unchanged before any mutation, so a crash here belongs to a named input.
  for (const auto& input : inputs) LLVMFuzzerTestOneInput(input.data(), input.size());
  std::printf("ran %zu inputs\n", inputs.size());
  // The loop below takes a remainder by the number of inputs, so it must not start with none.
  if (seconds <= 0 || inputs.empty()) return 0;
  // The fixed seed repeats the same sequence of mutations for the same inputs in the same order;
  // only how far it gets depends on the time.
  std::mt19937 random(12345);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::size_t runs = 0;
  while (std::chrono::steady_clock::now() < end) {
    std::vector<std::uint8_t> input = inputs[random() % inputs.size()];
    const int edits = 1 + static_cast<int>(random() % 8);
    // Tested before each edit because cutting can leave nothing (a one-byte input always becomes
    // empty), and every edit divides by the size.
    for (int e = 0; e < edits && !input.empty(); ++e) {
      switch (random() % 4) {
        case 0:
          input[random() % input.size()] = static_cast<std::uint8_t>(random());
          break;
        case 1:
          // The new size is at most one less than the old, so this always shortens.
          input.resize(random() % input.size());
          break;
        case 2:
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(random() % input.size()),
                       static_cast<std::uint8_t>(random()));
          break;
        default:
          // Flips a single bit.
          input[random() % input.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
      }
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  std::printf("ran %zu mutated inputs\n", runs);
  return 0;
}
