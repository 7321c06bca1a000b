// atelier-textmerge [--report-only] TABLE_DIR SOURCE.json...
// Builds the language tables from the text sources and lists every problem on stderr. Exits 1 when
// there were problems, unless --report-only is given (the content build uses it, so one bad text
// does not stop everyone's build; the content check then fails on the missing text).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text_merge.h"

int main(int argc, char** argv) {
  int first = 1;
  bool reportOnly = false;
  if (argc > 1 && std::strcmp(argv[1], "--report-only") == 0) {
    reportOnly = true;
    ++first;
  }
  if (argc - first < 2) {
    std::fprintf(stderr, "usage: atelier-textmerge [--report-only] TABLE_DIR SOURCE.json...\n");
    return 2;
  }
  const std::vector<std::string> sources(argv + first + 1, argv + argc);
  auto merged = atelier::MergeTextSources(sources);
  const bool written = atelier::WriteTextTables(merged, argv[first], merged.problems);
  for (const auto& problem : merged.problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (!written) return 1;
  return merged.problems.empty() || reportOnly ? 0 : 1;
}
