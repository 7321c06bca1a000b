/*
 * Keeps the installed loader, builds node trees through it and merges sprite release requests. The
 * first request in a frame sets a mark and starts a routine that waits for the frame's end,
 * releases and clears the mark, so a later request can queue again.
 */
#include "core/loader_manager.h"

#include "core/game_lanuch.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/time/scheduler.h"

namespace atelier {

void LoaderManager::Init(std::unique_ptr<ILoader> newLoader) {
  loader = std::move(newLoader);
  if (loader) GameLanuch::StartCoroutine(loader->Init(), "ILoader::Init");
}

namespace {

// Clears the queued mark however the routine ends (also when the scheduler is reset).
struct QueuedMark {
  // After a normal run the mark is already clear and this call changes nothing; it matters when
  // the routine is dropped while waiting.
  ~QueuedMark() { LoaderManager::Instance().ReleaseUnreferencedNow(false); }
};

platform::Routine ReleaseAfterFrame() {
  QueuedMark mark;
  co_await platform::WaitEndOfFrame{};
  LoaderManager::Instance().ReleaseUnreferencedNow(true);
}

}  // namespace

platform::NodePtr LoaderManager::Instantiate(const std::string& resourcePath) {
  if (!loader) {
    platform::Log("loader: none installed, \"" + resourcePath + "\" not instantiated");
    return nullptr;
  }
  std::shared_ptr<const platform::LayoutTemplate> layout = loader->LoadTemplate(resourcePath);
  return layout ? platform::Instantiate(*layout) : nullptr;
}

void LoaderManager::ReleaseUnreferencedAtEndOfFrame() {
  if (releaseQueued_) return;
  // Set before the start, so the routine's own clearing can never be overwritten by this line.
  releaseQueued_ = true;
  platform::Scheduler::Get().Start(ReleaseAfterFrame(), 0, "LoaderManager::ReleaseUnreferenced");
}

void LoaderManager::ReleaseUnreferencedNow(bool release) {
  releaseQueued_ = false;
  if (release && loader) loader->ReleaseUnreferenced();
}

}  // namespace atelier
