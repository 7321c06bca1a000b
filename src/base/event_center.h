// The game's static event bus: data setters raise an event (coins changed, music switched, login
// bonus state changed) and whatever screens are open react, without either side knowing the other.
//
// Every event carries callbacks of one signature (its argument list). Listeners are identified by
// the handle AddListener returns, or by the owner pointer passed when adding, because callbacks
// themselves cannot be compared. Mixing signatures on one event is a programming error and raises
// EventCenterError with the bus's fixed Chinese texts. Main thread only.
//
//   auto handle = EventCenter::AddListener<int>(EventType::Coin, [](int total) { ... }, this);
//   EventCenter::Broadcast<int>(EventType::Coin, 120);
//   EventCenter::RemoveListener(EventType::Coin, handle);   // or RemoveListener<int>(Coin, this)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/event_type.h"

namespace atelier {

class EventCenterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names one added listener; typed by the listener's argument list so removal can check it.
template <typename... Args>
struct ListenerHandle {
  std::uint64_t id = 0;
};

// Readable type names for the error texts ("int", "bool", "string", else the demangled name).
std::string ReadableTypeName(const std::type_info& type);

template <typename... Args>
std::string CallbackTypeName() {
  if constexpr (sizeof...(Args) == 0) {
    return "Callback";
  } else {
    std::string name = "Callback<";
    bool first = true;
    ((name += (first ? "" : ", ") + ReadableTypeName(typeid(Args)), first = false), ...);
    return name + ">";
  }
}

class EventCenter {
 public:
  template <typename... Args>
  using Callback = std::function<void(Args...)>;

  // Appends `callback` to the event's list. Adding the same callback twice calls it twice.
  // Throws EventCenterError if the event already holds callbacks of another signature.
  template <typename... Args>
  static ListenerHandle<Args...> AddListener(EventType type, std::type_identity_t<Callback<Args...>> callback,
                                             const void* owner = nullptr) {
    static_assert(sizeof...(Args) <= 5, "event callbacks take at most five arguments");
    auto stored = std::make_shared<Callback<Args...>>(std::move(callback));
    return {AddErased(type, Signature<Args...>(), owner, std::move(stored))};
  }

  // Removes the listener added under `handle`; a handle no longer listed changes nothing.
  template <typename... Args>
  static void RemoveListener(EventType type, ListenerHandle<Args...> handle) {
    RemoveErased(type, Signature<Args...>(), handle.id, nullptr);
  }

  // Removes the most recently added listener of `owner` with this signature.
  template <typename... Args>
  static void RemoveListener(EventType type, const void* owner) {
    RemoveErased(type, Signature<Args...>(), 0, owner);
  }

  // Calls every listener in the order added, on a copy of the list taken before the first call.
  // No listener: nothing happens. A list of another signature: throws EventCenterError.
  template <typename... Args>
  static void Broadcast(EventType type, std::type_identity_t<Args>... args) {
    std::vector<std::shared_ptr<void>> callbacks = Snapshot(type, Signature<Args...>());
    for (const auto& erased : callbacks) {
      const auto& callback = *static_cast<const Callback<Args...>*>(erased.get());
      if (callback) callback(args...);
    }
  }

  // Number of listeners of the event; 0 when it has no entry.
  static std::size_t ListenerCount(EventType type);
  static bool HasEntry(EventType type);
  // Drops every entry (tests; a fresh run).
  static void Clear();

 private:
  struct SignatureInfo {
    std::type_index id;
    std::string name;
  };

  template <typename... Args>
  static SignatureInfo Signature() {
    return {std::type_index(typeid(void (*)(Args...))), CallbackTypeName<Args...>()};
  }

  static std::uint64_t AddErased(EventType type, const SignatureInfo& signature, const void* owner,
                                 std::shared_ptr<void> callback);
  static void RemoveErased(EventType type, const SignatureInfo& signature, std::uint64_t id,
                           const void* owner);
  static std::vector<std::shared_ptr<void>> Snapshot(EventType type, const SignatureInfo& signature);
};

}  // namespace atelier
