/*
 * Builds a keyframe player from layout JSON and lets it drive node properties over time.
 * MakeOpeningAnimator parses length, speed and tracks at once but leaves node paths to an
 * AfterInstantiate callback, which fills the tracks and shows time 0. From then on Update and
 * SetTime move one clock, time_, and both end in Apply, which samples the tracks and writes the
 * values to their nodes. The clock may run past length while the sampled time stops there, so the
 * last pose is held.
 */
#include "frontend/opening_animator.h"

#include <algorithm>

#include "platform/layout/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/widget_paths.h"

namespace atelier {

float OpeningAnimator::normalizedTime() const {
  // A length of zero or less counts as played through, which also avoids dividing by zero. With
  // length 12 and time_ 18 the result is 1.5.
  return length > 0 ? time_ / length : 1.0f;
}

void OpeningAnimator::SetTime(float seconds) {
  time_ = std::max(0.0f, seconds);
  Apply();
}

void OpeningAnimator::Update(float deltaTime) {
  // While paused the nodes are not written at all, so values set on them by other code stay.
  if (speed == 0) return;
  // A negative speed plays backwards until the clock rests at 0. There is no upper limit here,
  // because normalizedTime has to grow past 1.
  time_ = std::max(0.0f, time_ + deltaTime * speed);
  Apply();
}

float OpeningAnimator::Sample(const Track& track, float seconds) {
  const auto& keys = track.keys;
  if (keys.empty()) return 0;
  if (seconds < keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The strict comparison gives a time equal to a key to the segment that starts there. With
    // keys (2, 0) and (2, 1), second 2 already yields 1, so two keys at one time make a jump.
    if (seconds < keys[i].first) {
      const auto& [t0, v0] = keys[i - 1];
      const auto& [t1, v1] = keys[i];
      const float span = t1 - t0;
      // Reaching key i means t0 <= seconds < t1. Keys (4, 1) and (5, 0) at 4.25 give 1 + (0 - 1) *
      // 0.25 / 1 = 0.75.
      return span > 0 ? v0 + (v1 - v0) * (seconds - t0) / span : v1;
    }
  }
  return keys.back().second;
}

void OpeningAnimator::Apply() {
  // Keys later than length are never reached: with length 12, a key at 14 only sets the slope
  // towards it.
  const float at = std::min(time_, length);
  for (const Track& track : tracks) {
    if (track.node == nullptr) continue;
    const float value = Sample(track, at);
    switch (track.property) {
      case Property::Alpha:
        if (auto* group = track.node->role<platform::CanvasGroup>()) {
          group->SetAlpha(value);
        } else if (auto* graphic = track.node->role<platform::Graphic>()) {
          graphic->SetAlpha(value);
        }
        break;
      case Property::X:
        // The other axis is read back and written unchanged, so an x track and a y track can work
        // on the same node.
        track.node->SetAnchoredPosition({value, track.node->anchoredPosition().y});
        break;
      case Property::Y:
        track.node->SetAnchoredPosition({track.node->anchoredPosition().x, value});
        break;
      case Property::Scale:
        track.node->SetLocalScale(value);
        break;
    }
  }
}

namespace {

// Stops at the first bad key and reports it by index, such as tracks[0].keys[2]. On false, out may
// already hold the keys before it, so the caller has to drop the list.
bool ReadKeys(const nlohmann::json& keys, const std::string& member, const platform::LayoutContext& context,
              std::vector<std::pair<float, float>>& out) {
  if (!keys.is_array() || keys.empty()) {
    context.Error(member, "expected a list of [seconds, value] keys");
    return false;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const nlohmann::json& key = keys[i];
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
      context.Error(member + "[" + std::to_string(i) + "]", "expected [seconds, value]");
      return false;
    }
    const float seconds = key[0].get<float>();
    if (!out.empty() && seconds < out.back().first) {
      context.Error(member + "[" + std::to_string(i) + "]", "keys must come in time order");
      return false;
    }
    out.emplace_back(seconds, key[1].get<float>());
  }
  return true;
}

// Returns true on every path: problems are reported through the context, and a bad track costs
// that track, not the component.
bool MakeOpeningAnimator(platform::Node& node, const nlohmann::json& desc,
                         const platform::LayoutContext& context) {
  auto* animator = node.AddComponent<OpeningAnimator>();
  // Read into a local so that a rejected length leaves the component's own default in place.
  float length = 1;
  if (context.ReadFloat(desc, "length", length)) {
    if (length > 0) {
      animator->length = length;
    } else {
      context.Error("length", "must be positive");
    }
  }
  context.ReadFloat(desc, "speed", animator->speed);
  if (!desc.contains("tracks")) return true;
  const nlohmann::json& tracks = desc["tracks"];
  if (!tracks.is_array()) {
    context.Error("tracks", "expected a list of tracks");
    return true;
  }
  // A parsed track still waiting for its node. member is kept so that a failed lookup can name the
  // entry it came from.
  struct Pending {
    std::string path;
    OpeningAnimator::Track track;
    std::string member;
  };
  std::vector<Pending> pending;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const std::string member = "tracks[" + std::to_string(i) + "]";
    const nlohmann::json& entry = tracks[i];
    if (!entry.is_object()) {
      context.Error(member, "expected an object");
      continue;
    }
    Pending item;
    item.member = member;
    if (entry.contains("node")) {
      if (!entry["node"].is_string()) {
        context.Error(member + ".node", "expected a node path");
        continue;
      }
      item.path = entry["node"].get<std::string>();
    }
    // The index found here is cast to Property, so the names must stay in the order of that enum:
    // "y" is index 2, as is Property::Y.
    static const char* const kProperties[] = {"alpha", "x", "y", "scale"};
    int property = -1;
    if (entry.contains("property") && entry["property"].is_string()) {
      const std::string name = entry["property"].get<std::string>();
      for (int i = 0; i < 4; ++i) {
        if (name == kProperties[i]) property = i;
      }
    }
    if (property < 0) {
      context.Error(member + ".property", "expected one of alpha, x, y, scale");
      continue;
    }
    item.track.property = static_cast<OpeningAnimator::Property>(property);
    if (!entry.contains("keys") || !ReadKeys(entry["keys"], member + ".keys", context, item.track.keys))
      continue;
    pending.push_back(std::move(item));
  }
  platform::Node* owner = &node;
  const platform::LayoutContext where = context;
  // The callback holds owner and animator as plain pointers, so both must still exist when it
  // runs. It carries its own copy of the context, since the reference parameter need not outlive
  // this call.
  context.AfterInstantiate([owner, animator, pending = std::move(pending), where] {
    for (const Pending& item : pending) {
      platform::Node* target = platform::ResolveRelativePath(owner, item.path);
      if (target == nullptr) {
        where.Error(item.member + ".node", "no node at \"" + item.path + "\"");
        continue;
      }
      // The lambda is not mutable, so its captured items are const and the track is copied before
      // its node is filled in.
      OpeningAnimator::Track track = item.track;
      track.node = target;
      animator->tracks.push_back(std::move(track));
    }
    // Shows the first pose without waiting for an Update, which would do nothing at speed 0.
    animator->SetTime(0);
  });
  return true;
}

}  // namespace

void RegisterOpeningAnimatorComponent() {
  platform::LayoutRegistry::Register("OpeningAnimator", MakeOpeningAnimator);
}

}  // namespace atelier
