/*
 * Times one log call per pass, with a sink that drops the line.
 */
#include <benchmark/benchmark.h>

#include "platform/log.h"

static void BM_LogToSink(benchmark::State& state) {
  platform::SetLogSink([](std::string_view) {});
  for (auto _ : state) platform::Log("a line of the debug log");
  platform::SetLogSink({});
}
BENCHMARK(BM_LogToSink);
