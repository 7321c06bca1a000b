/*
 * Turns an event value into the text that the bus puts into its error and log messages.
 */
#include "base/event_type.h"

namespace atelier {

std::string EventTypeName(EventType type) {
  // Without a default case, compilers can warn when a new enumerator is missing here.
  switch (type) {
    case EventType::Music:
      return "Music";
    case EventType::Energy:
      return "Energy";
    case EventType::Power:
      return "Power";
    case EventType::PowerTime:
      return "PowerTime";
    case EventType::Lucky:
      return "Lucky";
    case EventType::Appoint:
      return "Appoint";
    case EventType::Coin:
      return "Coin";
    case EventType::NextLogin:
      return "NextLogin";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace atelier
