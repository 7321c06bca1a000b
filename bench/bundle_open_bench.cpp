// Sprite bundle costs the screens pay: opening item bundles (cold from disk and warm from the
// page cache) and decoding every thumbnail of one dress slot.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"

namespace {

const std::string kData = ATELIER_DATA_DIR;

std::vector<std::string> ItemBundles(std::size_t count) {
  std::vector<std::string> paths;
  for (const std::string& name : platform::ListFiles(kData + "/item")) {
    if (paths.size() == count) break;
    paths.push_back(kData + "/item/" + name);
  }
  return paths;
}

// Asks the kernel to drop the file's cached pages, so the next read comes from the disk.
void Evict(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void OpenItemBundles(benchmark::State& state, bool cold) {
  std::vector<std::string> paths = ItemBundles(200);
  if (paths.size() < 200) {
    state.SkipWithError("the data folder holds fewer than 200 item bundles; build the content first");
    return;
  }
  platform::SetLogSink([](std::string_view) {});
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      for (const auto& p : paths) Evict(p);
      state.ResumeTiming();
    }
    std::size_t sprites = 0;
    for (const auto& p : paths) {
      auto bundle = platform::ReadSpriteBundle(p);
      if (bundle) sprites += bundle->sprites.size();
    }
    benchmark::DoNotOptimize(sprites);
  }
  platform::SetLogSink({});
  state.SetItemsProcessed(state.iterations() * 200);
}

void BM_OpenItemBundlesCold(benchmark::State& state) {
  OpenItemBundles(state, true);
}
void BM_OpenItemBundlesWarm(benchmark::State& state) {
  OpenItemBundles(state, false);
}
BENCHMARK(BM_OpenItemBundlesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenItemBundlesWarm)->Unit(benchmark::kMillisecond);

// Opening a slot's thumbnail bundle and decoding every picture in it, as the dress panel does
// when it builds that slot's item column.
void BM_DecodeSlotThumbnails(benchmark::State& state, const std::string& atlas) {
  std::string path = kData + "/thumb/" + atlas + ".bytes";
  if (!platform::FileExists(path)) {
    state.SkipWithError("no thumbnail bundle; build the content first");
    return;
  }
  std::size_t decoded = 0;
  for (auto _ : state) {
    auto bundle = platform::ReadSpriteBundle(path);
    if (!bundle) break;
    for (const auto& sprite : bundle->sprites) {
      auto image = platform::DecodeSprite(*bundle, sprite);
      decoded += image ? 1 : 0;
      benchmark::DoNotOptimize(image);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(decoded));
}
BENCHMARK_CAPTURE(BM_DecodeSlotThumbnails, dress, std::string("dress"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeSlotThumbnails, fronthair, std::string("fronthair"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
