/*
 * Holds the event bus's shared state and its error paths, which the templates in the header call.
 * The listener table and the id counter are function-local statics, created on first use.
 */
#include "promo/event_center.h"

#include "platform/log.h"

namespace matrix {

namespace {

// Replaces the first occurrence of each marker, {0} with values[0] and so on. The passes run in
// order, so a {1} inside the first value would be filled by the second.
std::string Fill(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string marker = "{" + std::to_string(i) + "}";
    if (auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), values[i]);
  }
  return text;
}

}  // namespace

std::string EventTypeName(EventType type) {
  return type == EventType::Null ? "Null" : std::to_string(static_cast<int>(type));
}

void EventCenter::ThrowSignatureError(ErrorKind kind, EventType type, const std::string& stored,
                                      const std::string& offered) {
  const char* text =
      kind == kAddError
          ? "尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}"
          : "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}";
  throw EventCenterError(Fill(text, {EventTypeName(type), stored, offered}));
}

void EventCenter::ThrowBroadcastError(EventType type) {
  throw EventCenterError(Fill("广播事件错误：事件{0}对应的委托有不同类型", {EventTypeName(type)}));
}

void EventCenter::LogMissing(MissingKind kind, EventType type) {
  platform::Log(
      Fill(kind == kNoEventText ? "移除监听错误：没有事件码{0}" : "移除监听错误：事件{0}没有对应的委托",
           {EventTypeName(type)}));
}

std::map<EventType, EventCenter::Entry>& EventCenter::Table() {
  static std::map<EventType, Entry> table;
  return table;
}

std::uint64_t& EventCenter::NextId() {
  static std::uint64_t next = 0;
  return next;
}

std::size_t EventCenter::ListenerCount(EventType type) {
  auto found = Table().find(type);
  return found == Table().end() ? 0 : found->second.listeners.size();
}

// NextId keeps counting across a Clear, so a handle from before it cannot match a listener added
// later.
void EventCenter::Clear() {
  Table().clear();
}

}  // namespace matrix
