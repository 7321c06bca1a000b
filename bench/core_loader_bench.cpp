// Sprite requests through the bundle loader: the first request of an item opens its bundle and
// decodes its PNG; later requests come from the cache.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/asset_bundle_loader.h"
#include "platform/bundle/sprite_bundle_writer.h"
#include "platform/fs/paths.h"

namespace {

// A content folder with one 256x256 item sprite; removed with the object.
class ItemContent {
 public:
  ItemContent()
      : dir_(std::filesystem::temp_directory_path() /
             ("atelier-loader-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "item");
    platform::SpriteToWrite sprite;
    sprite.name = "1001";
    sprite.image.width = 256;
    sprite.image.height = 256;
    sprite.image.pixels.resize(256 * 256 * 4);
    for (std::size_t i = 0; i < sprite.image.pixels.size(); ++i)
      sprite.image.pixels[i] = static_cast<std::uint8_t>(i * 7);
    platform::WriteSpriteBundle((dir_ / "item/1001.bytes").string(), {sprite});
    previous_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(dir_.string());
  }
  ~ItemContent() {
    platform::Paths::SetContentDir(previous_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
  std::string previous_;
};

void BM_ItemSpriteFirstRequest(benchmark::State& state) {
  ItemContent content;
  for (auto _ : state) {
    atelier::AssetBundleLoader loader;
    benchmark::DoNotOptimize(loader.GetABSprite("1001"));
  }
}
BENCHMARK(BM_ItemSpriteFirstRequest)->Unit(benchmark::kMicrosecond);

void BM_ItemSpriteCached(benchmark::State& state) {
  ItemContent content;
  atelier::AssetBundleLoader loader;
  loader.GetABSprite("1001");
  for (auto _ : state) benchmark::DoNotOptimize(loader.GetABSprite("1001"));
}
BENCHMARK(BM_ItemSpriteCached);

}  // namespace
