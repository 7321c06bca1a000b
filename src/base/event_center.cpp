/*
 * Keeps one process-wide table from event to its listeners and carries out the type-erased half of
 * the bus. The templates in the header wrap a callback in a shared pointer to void and pass a
 * signature along; the functions here compare that signature before they store, remove or hand out
 * callbacks, which is what makes the cast back in Broadcast valid. An entry lives from the first
 * listener added until the last one is removed, so an event can take another signature once its
 * list has emptied.
 */
#include "base/event_center.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/log.h"

namespace atelier {

namespace {

struct Listener {
  std::uint64_t id;
  const void* owner;
  std::shared_ptr<void> callback;
};

struct EventEntry {
  std::optional<std::type_index> signature;
  std::string signatureName;
  std::vector<Listener> listeners;
};

// A function-local static is built on first use, so listeners may be added during static
// initialisation of other files.
std::map<EventType, EventEntry>& Table() {
  static std::map<EventType, EventEntry> table;
  return table;
}

// Starts at 1 because 0 is the id of a default-made handle, which therefore matches no listener.
// Clear leaves the counter running, so a handle from before it cannot remove a later listener.
std::uint64_t& NextListenerId() {
  static std::uint64_t next = 1;
  return next;
}

// Replaces "{0}", "{1}", "{2}" in one of the bus's fixed texts.
std::string FillText(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string marker = "{" + std::to_string(i) + "}";
    if (auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), values[i]);
  }
  return text;
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
  if (type == typeid(int)) return "int";
  if (type == typeid(bool)) return "bool";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(std::string)) return "string";
  if (type == typeid(long long) || type == typeid(long)) return "long";
  int status = 0;
  // The demangler allocates its result with malloc, so the text is copied into a string before
  // free; free accepts the null of a failed call.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::uint64_t EventCenter::AddErased(EventType type, const SignatureInfo& signature, const void* owner,
                                     std::shared_ptr<void> callback) {
  EventEntry& entry = Table()[type];
  // Checked before anything is stored, so a refused listener leaves the entry as it was. A new
  // entry has an empty list and accepts whatever signature comes first.
  if (!entry.listeners.empty() && entry.signature != signature.id) {
    throw EventCenterError(
        FillText("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
                 {EventTypeName(type), entry.signatureName, signature.name}));
  }
  entry.signature = signature.id;
  entry.signatureName = signature.name;
  const std::uint64_t id = NextListenerId()++;
  entry.listeners.push_back({id, owner, std::move(callback)});
  return id;
}

void EventCenter::RemoveErased(EventType type, const SignatureInfo& signature, std::uint64_t id,
                               const void* owner) {
  auto& table = Table();
  auto found = table.find(type);
  if (found == table.end()) {
    platform::Log(FillText("移除监听错误：没有事件码{0}", {EventTypeName(type)}));
    return;
  }
  EventEntry& entry = found->second;
  if (entry.listeners.empty()) {
    platform::Log(FillText("移除监听错误：事件{0}没有对应的委托", {EventTypeName(type)}));
    table.erase(found);
    return;
  }
  if (entry.signature != signature.id) {
    throw EventCenterError(
        FillText("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                 {EventTypeName(type), entry.signatureName, signature.name}));
  }
  // The most recently added match goes first.
  auto match = std::find_if(entry.listeners.rbegin(), entry.listeners.rend(), [&](const Listener& listener) {
    return owner != nullptr ? listener.owner == owner : listener.id == id;
  });
  // A reverse iterator's base() is one element further on: with A, B, C and a match on B,
  // match.base() is C and next(match).base() is B.
  if (match != entry.listeners.rend()) entry.listeners.erase(std::next(match).base());
  if (entry.listeners.empty()) table.erase(found);
}

std::vector<std::shared_ptr<void>> EventCenter::Snapshot(EventType type, const SignatureInfo& signature) {
  auto& table = Table();
  auto found = table.find(type);
  if (found == table.end()) return {};
  const EventEntry& entry = found->second;
  if (entry.listeners.empty() || entry.signature != signature.id) {
    throw EventCenterError(FillText("广播事件错误：事件{0}对应的委托有不同类型", {EventTypeName(type)}));
  }
  // Copied shared pointers keep each callback alive while Broadcast runs, even if a listener
  // removes itself; one added meanwhile waits for the next broadcast.
  std::vector<std::shared_ptr<void>> callbacks;
  callbacks.reserve(entry.listeners.size());
  for (const Listener& listener : entry.listeners) callbacks.push_back(listener.callback);
  return callbacks;
}

std::size_t EventCenter::ListenerCount(EventType type) {
  auto found = Table().find(type);
  return found == Table().end() ? 0 : found->second.listeners.size();
}

bool EventCenter::HasEntry(EventType type) {
  return Table().count(type) != 0;
}

void EventCenter::Clear() {
  Table().clear();
}

}  // namespace atelier
