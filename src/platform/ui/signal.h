// A small multicast callback list for widget events (a button's onClick, a slider's
// onValueChanged). Listeners run in the order they were added. A listener may add or remove
// listeners (itself included) while the signal is being invoked: removed ones are skipped, added
// ones first run on the next Invoke.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Identifies one added listener; 0 is never a valid handle.
using ListenerHandle = std::uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerHandle AddListener(Listener listener) {
    const ListenerHandle handle = ++lastHandle_;
    entries_.push_back({handle, std::make_shared<Slot>(Slot{std::move(listener), false})});
    return handle;
  }

  // Returns whether a listener with that handle was registered.
  bool RemoveListener(ListenerHandle handle) {
    auto& list = entries_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->handle == handle) {
        it->slot->removed = true;  // Skipped by an Invoke already running.
        list.erase(it);
        return true;
      }
    }
    return false;
  }

  void RemoveAllListeners() {
    for (auto& entry : entries_) entry.slot->removed = true;
    entries_.clear();
  }

  std::size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    // A snapshot keeps iteration valid when listeners change the list, and keeps every slot
    // alive even if a listener destroys the widget that owns this signal.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!entry.slot->removed) entry.slot->fn(args...);
    }
  }

 private:
  struct Slot {
    Listener fn;
    bool removed = false;
  };
  struct Entry {
    ListenerHandle handle = 0;
    std::shared_ptr<Slot> slot;
  };
  std::vector<Entry> entries_;
  ListenerHandle lastHandle_ = 0;
};

}  // namespace platform
