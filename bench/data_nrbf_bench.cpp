// Writing and reading a diary page of 500 elements in the save-file format.
#include <benchmark/benchmark.h>

#include "data/nrbf_codec.h"

namespace {

atelier::LocalRoomData Page(int items) {
  atelier::LocalRoomData page;
  page.SaveNameID = 301001;
  page.BGID = 3;
  for (int i = 0; i < items; ++i) {
    atelier::LocalRoomDataItem item;
    item.type = static_cast<atelier::RoomMoveType>(1 + i % 6);
    item.ID = 4000 + i;
    item.posX = static_cast<float>(i);
    item.posY = -static_cast<float>(i) / 2;
    item.scale = 1.5f;
    item.rotateZ = 45;
    if (item.type == atelier::RoomMoveType::Chat) {
      item.Text = "bubble text " + std::to_string(i);
      item.htmlColorValue = "FF8800FF";
    }
    page.localRoomDataItems->push_back(item);
  }
  return page;
}

void BM_NrbfWritePage500(benchmark::State& state) {
  const atelier::LocalRoomData page = Page(500);
  for (auto _ : state) benchmark::DoNotOptimize(atelier::nrbf::Write(page));
}
BENCHMARK(BM_NrbfWritePage500)->Unit(benchmark::kMicrosecond);

void BM_NrbfReadPage500(benchmark::State& state) {
  const auto bytes = atelier::nrbf::Write(Page(500));
  for (auto _ : state) benchmark::DoNotOptimize(atelier::nrbf::ReadLocalRoomData(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_NrbfReadPage500)->Unit(benchmark::kMicrosecond);

}  // namespace
