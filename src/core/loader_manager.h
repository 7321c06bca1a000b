// Holds the active asset loader.
//   LoaderManager::Instance().loader->GetSpriteFromAB(AssetsPath::atlas_common, "btn_close");
#pragma once

#include <memory>
#include <string>

#include "base/singleton.h"
#include "core/i_loader.h"
#include "platform/scene/node.h"

namespace atelier {

class LoaderManager : public SingleTon<LoaderManager> {
 public:
  std::unique_ptr<ILoader> loader;

  // Stores the loader and starts its Init() routine on the launch object.
  void Init(std::unique_ptr<ILoader> newLoader);

  // A new node tree of the layout at `resourcePath`, through the loader's template cache; null
  // when there is no loader or no such layout (the layout loader logs which).
  platform::NodePtr Instantiate(const std::string& resourcePath);

  // Asks the loader to let go of unreferenced sprites once this frame's destroyed nodes are gone.
  // Several requests in one frame release once.
  void ReleaseUnreferencedAtEndOfFrame();
  // Called by the queued routine; `release` false only clears the queued mark.
  void ReleaseUnreferencedNow(bool release);

 private:
  bool releaseQueued_ = false;
};

}  // namespace atelier
