// The cross-promotion module's own event bus: the same contract as the game's (one signature per
// event, the fixed error texts, listeners called on a copy of the list), over a table of its own
// keyed by the module's events, so the two never share an entry.
//   auto handle = matrix::EventCenter::AddListener<int>(matrix::EventType::Null, [](int) {});
//   matrix::EventCenter::Broadcast<int>(matrix::EventType::Null, 1);
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/event_center.h"

namespace matrix {

// The module declares one event and raises none.
enum class EventType : int { Null = 0 };

std::string EventTypeName(EventType type);

template <typename... Args>
using ListenerHandle = atelier::ListenerHandle<Args...>;
using EventCenterError = atelier::EventCenterError;

class EventCenter {
 public:
  template <typename... Args>
  using Callback = std::function<void(Args...)>;

  // type_identity_t keeps the callback out of template deduction, so a lambda converts to the
  // std::function. The caller therefore has to spell out Args; left out, they are an empty list.
  template <typename... Args>
  static ListenerHandle<Args...> AddListener(EventType type,
                                             std::type_identity_t<Callback<Args...>> callback) {
    Entry& entry = Table()[type];
    // Checked before the entry is changed: on a mismatch this throws and the stored signature and
    // listeners stay as they were. An entry just created by Table()[type] has no listeners and
    // passes.
    CheckSignature<Args...>(type, entry, kAddError);
    entry.signature = typeid(void (*)(Args...));
    entry.signatureName = atelier::CallbackTypeName<Args...>();
    const std::uint64_t id = ++NextId();
    entry.listeners.push_back({id, std::make_shared<Callback<Args...>>(std::move(callback))});
    return {id};
  }

  template <typename... Args>
  static void RemoveListener(EventType type, ListenerHandle<Args...> handle) {
    auto found = Table().find(type);
    if (found == Table().end()) {
      LogMissing(kNoEventText, type);
      return;
    }
    Entry& entry = found->second;
    if (entry.listeners.empty()) {
      LogMissing(kNoListenerText, type);
    } else {
      // A wrong signature throws before anything is erased. A handle whose id is not in the list
      // removes nothing and logs nothing.
      CheckSignature<Args...>(type, entry, kRemoveError);
      auto& list = entry.listeners;
      list.erase(
          std::remove_if(list.begin(), list.end(), [&](const Listener& l) { return l.id == handle.id; }),
          list.end());
    }
    // An emptied entry has to go, because Broadcast throws on an entry without listeners but
    // returns quietly when there is none.
    if (entry.listeners.empty()) Table().erase(found);
  }

  template <typename... Args>
  static void Broadcast(EventType type, std::type_identity_t<Args>... args) {
    auto found = Table().find(type);
    if (found == Table().end()) return;
    Entry& entry = found->second;
    // This comparison is what makes the cast from void below valid, so it must come before any
    // call.
    if (entry.listeners.empty() || entry.signature != std::type_index(typeid(void (*)(Args...))))
      ThrowBroadcastError(type);
    // A callback may add or remove listeners, or clear the table, while the loop runs. The copy
    // keeps the iteration and the callbacks alive; a listener removed during the broadcast is
    // still called in it.
    const std::vector<Listener> calls = entry.listeners;
    // The arguments are passed on without being moved, so that one listener does not empty them
    // for the next.
    for (const Listener& listener : calls)
      (*static_cast<const Callback<Args...>*>(listener.callback.get()))(args...);
  }

  static std::size_t ListenerCount(EventType type);
  static void Clear();

 private:
  struct Listener {
    std::uint64_t id;
    // The type is erased here, yet the shared_ptr made by make_shared still destroys the right
    // Callback type.
    std::shared_ptr<void> callback;
  };
  struct Entry {
    // Optional because std::type_index has no default constructor and Table()[type] must be able
    // to create an empty entry.
    std::optional<std::type_index> signature;
    std::string signatureName;
    std::vector<Listener> listeners;
  };
  enum ErrorKind { kAddError, kRemoveError };
  enum MissingKind { kNoEventText, kNoListenerText };

  template <typename... Args>
  static void CheckSignature(EventType type, const Entry& entry, ErrorKind kind) {
    if (entry.listeners.empty() || entry.signature == std::type_index(typeid(void (*)(Args...)))) return;
    ThrowSignatureError(kind, type, entry.signatureName, atelier::CallbackTypeName<Args...>());
  }
  [[noreturn]] static void ThrowSignatureError(ErrorKind kind, EventType type, const std::string& stored,
                                               const std::string& offered);
  [[noreturn]] static void ThrowBroadcastError(EventType type);
  static void LogMissing(MissingKind kind, EventType type);
  static std::map<EventType, Entry>& Table();
  static std::uint64_t& NextId();
};

}  // namespace matrix
