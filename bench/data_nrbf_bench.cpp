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

atelier::LocalRoleData Outfit(int items) {
  atelier::LocalRoleData role;
  role.SaveNameID = 10000;
  role.HairColor = "FFCC88";
  for (int i = 0; i < items; ++i) role.RoleDataIDList().push_back(1000 + i);
  return role;
}

// Reading grows with the items a record holds, and only linearly: the record at the reader's
// limit (10,000 items) takes about ten times the one of 1,000. Compare the two runs side by side.
void BM_NrbfReadOutfit(benchmark::State& state) {
  const auto bytes = atelier::nrbf::Write(Outfit(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(atelier::nrbf::ReadLocalRoleData(bytes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NrbfReadOutfit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NrbfReadPage(benchmark::State& state) {
  const auto bytes = atelier::nrbf::Write(Page(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(atelier::nrbf::ReadLocalRoomData(bytes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NrbfReadPage)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
