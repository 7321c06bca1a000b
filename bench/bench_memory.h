// Resident memory of the benchmark process, for the open/close cycle benchmarks.
#pragma once

#include <fstream>
#include <string>

// VmRSS from /proc/self/status in kilobytes; 0 where it cannot be read.
inline long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}
