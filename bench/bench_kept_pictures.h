// Screen openings measured against openings that decode every picture again: while one of these
// lives with `keep` false, the game's loader keeps no decoded sprite for the next opening (its
// decoded-sprite cache bounded to nothing), as every opening used to.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"

namespace benchsupport {

enum class KeptPictures { None, AsTheGameKeepsThem };

class KeptPicturesScope {
 public:
  // Marks `state` as failed (ok() false) when the game has no bundle loader.
  KeptPicturesScope(benchmark::State& state, KeptPictures keep)
      : loader_(dynamic_cast<atelier::AssetBundleLoader*>(atelier::LoaderManager::Instance().loader.get())) {
    if (loader_ == nullptr) {
      state.SkipWithError("the game has no bundle loader");
      return;
    }
    bound_ = loader_->decodedSprites().byteBound();
    if (keep == KeptPictures::None) loader_->decodedSprites().SetByteBound(0);
  }
  ~KeptPicturesScope() {
    if (loader_ != nullptr) loader_->decodedSprites().SetByteBound(bound_);
  }
  KeptPicturesScope(const KeptPicturesScope&) = delete;
  KeptPicturesScope& operator=(const KeptPicturesScope&) = delete;

  bool ok() const { return loader_ != nullptr; }

  // Arg 0 of a benchmark: none kept (the anchor); 1: as the game keeps them.
  static KeptPictures FromArg(benchmark::State& state) {
    return state.range(0) == 0 ? KeptPictures::None : KeptPictures::AsTheGameKeepsThem;
  }

 private:
  atelier::AssetBundleLoader* loader_;
  std::size_t bound_ = 0;
};

}  // namespace benchsupport
