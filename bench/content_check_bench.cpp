// How long the content check of the built pack takes: loading every table and text table, and the
// whole check including every sprite bundle's table and the default saves.
#include <benchmark/benchmark.h>

#include "content_checker.h"
#include "content_pack.h"

namespace {

void BM_ContentPackLoad(benchmark::State& state) {
  for (auto _ : state) {
    atelier::ProblemList problems;
    auto pack = atelier::LoadContentPack(ATELIER_DATA_DIR, problems);
    benchmark::DoNotOptimize(pack);
  }
}
BENCHMARK(BM_ContentPackLoad)->Unit(benchmark::kMillisecond);

void BM_ContentPackCheck(benchmark::State& state) {
  std::size_t problems = 0;
  for (auto _ : state) problems = atelier::CheckContentPack(ATELIER_DATA_DIR).size();
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_ContentPackCheck)->Unit(benchmark::kMillisecond);

}  // namespace
