// Typed readers for component members: each bad value is one log line with its JSON path.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/layout/layout.h"
#include "platform/layout/layout_hooks.h"
#include "platform/log.h"

namespace platform {
namespace {

// Null both for a missing member and for a `desc` that is not an object, so the readers treat
// either as absent and log nothing. A member set to JSON null is present, though, and gets
// reported as a bad value. The pointer refers into `desc`.
const nlohmann::json* Member(const nlohmann::json& desc, const char* member) {
  if (!desc.is_object()) return nullptr;
  auto it = desc.find(member);
  return it == desc.end() ? nullptr : &*it;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// An index attaches directly and a name takes a dot: "children" and "[2]" give "children[2]", and
// adding "pos" gives "children[2].pos". If either part is empty, the other is returned alone.
std::string JoinLayoutPath(std::string_view path, std::string_view member) {
  if (path.empty()) return std::string(member);
  if (member.empty()) return std::string(path);
  std::string joined(path);
  if (member.front() != '[') joined += '.';
  joined += member;
  return joined;
}

// Alpha starts at 1 and stays there for six digits. "FF8000" gives 255/255 = 1, 128/255 = about
// 0.502, then 0. The length check keeps text[i + 1] in range, and `out` is written only once every
// digit has passed.
bool ParseHexColor(std::string_view text, Color& out) {
  if (text.size() != 6 && text.size() != 8) return false;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Readers pass just the member's name; the component's own path is put in front here, as in
// "components[0].alpha".
void LayoutContext::Error(std::string_view member, std::string_view message) const {
  Log("layout: " + file_ + ": " + JoinLayoutPath(path_, member) + ": " + std::string(message));
}

bool LayoutContext::ReadBool(const nlohmann::json& desc, const char* member, bool& out) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  if (!v->is_boolean()) {
    Error(member, "expected true or false");
    return false;
  }
  out = v->get<bool>();
  return true;
}

bool LayoutContext::ReadInt(const nlohmann::json& desc, const char* member, int& out) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  if (v->is_number_integer()) {
    const auto value = v->get<long long>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      out = static_cast<int>(value);
      return true;
    }
  } else if (v->is_number_float()) {
    const double d = v->get<double>();
    // Accepts 3.0 as 3 and refuses 3.5. The 2e9 bound keeps the cast within int, whose maximum is
    // 2147483647; converting a double beyond that range is undefined.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 2e9) {
      out = static_cast<int>(d);
      return true;
    }
  }
  Error(member, "expected a whole number");
  return false;
}

bool LayoutContext::ReadFloat(const nlohmann::json& desc, const char* member, float& out) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    Error(member, "expected a number");
    return false;
  }
  out = v->get<float>();
  return true;
}

bool LayoutContext::ReadString(const nlohmann::json& desc, const char* member, std::string& out) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  if (!v->is_string()) {
    Error(member, "expected a string");
    return false;
  }
  out = v->get<std::string>();
  return true;
}

bool LayoutContext::ReadFloats(const nlohmann::json& desc, const char* member, float* out,
                               std::size_t count) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  // Everything is checked before anything is written, so a bad last element leaves `out`
  // untouched. The loop also tests `ok`, which prevents indexing a value that is not an array of
  // the right length.
  bool ok = v->is_array() && v->size() == count;
  for (std::size_t i = 0; ok && i < count; ++i) {
    ok = (*v)[i].is_number() && std::isfinite((*v)[i].get<double>());
  }
  if (!ok) {
    Error(member, "expected an array of " + std::to_string(count) + " numbers");
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = (*v)[i].get<float>();
  return true;
}

// ReadFloats has already logged any bad value, so a failure is only passed on.
bool LayoutContext::ReadVec2(const nlohmann::json& desc, const char* member, Vec2& out) const {
  float xy[2];
  if (!ReadFloats(desc, member, xy, 2)) return false;
  out = {xy[0], xy[1]};
  return true;
}

bool LayoutContext::ReadColor(const nlohmann::json& desc, const char* member, Color& out) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  Color parsed;
  if (!v->is_string() || !ParseHexColor(v->get<std::string>(), parsed)) {
    Error(member, "expected a colour of six or eight hex digits");
    return false;
  }
  out = parsed;
  return true;
}

// The result is a position in `names`: with {"Simple", "Sliced"}, "Sliced" gives 1. Reordering the
// list changes what callers receive.
bool LayoutContext::ReadEnum(const nlohmann::json& desc, const char* member,
                             const std::vector<std::string_view>& names, int& out) const {
  const nlohmann::json* v = Member(desc, member);
  if (!v) return false;
  if (v->is_string()) {
    const std::string text = v->get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == text) {
        out = static_cast<int>(i);
        return true;
      }
    }
  }
  // Reached by a non-string as well as an unknown name; the log line lists the accepted names in
  // order.
  std::string expected;
  for (std::string_view n : names) {
    if (!expected.empty()) expected += ", ";
    expected += n;
  }
  Error(member, "expected one of " + expected);
  return false;
}

// `member` serves only to place the error line. The caller must cope with a null sprite, since
// loading goes on after the log.
SpritePtr LayoutContext::ResolveSprite(std::string_view member, std::string_view ref) const {
  const auto& resolver = LayoutSpriteResolver();
  SpritePtr sprite = resolver ? resolver(ref) : nullptr;
  if (!sprite) Error(member, "sprite \"" + std::string(ref) + "\" not found");
  return sprite;
}

// Unlike a missing sprite, a missing resolver is not logged here.
std::string LayoutContext::ResolveText(int textId) const {
  const auto& resolver = LayoutTextResolver();
  return resolver ? resolver(textId) : std::string();
}

// An empty action is dropped because calling an empty std::function throws. Without a deferred
// list the action runs at once, so the nodes it refers to must already exist.
void LayoutContext::AfterInstantiate(std::function<void()> action) const {
  if (!action) return;
  if (deferred_) {
    deferred_->push_back(std::move(action));
  } else {
    action();
  }
}

}  // namespace platform
