// A keyframed clip that plays once on a layout's nodes (the opening story): each track moves one
// property of one node (alpha, anchored x or y, uniform scale) through keys of (seconds, value),
// linear between keys and held after the last. It starts playing by itself; speed 0 pauses it.
//
//   {"type": "OpeningAnimator", "length": 12,
//    "tracks": [{"node": "Scenes/1", "property": "alpha", "keys": [[0, 0], [1, 1], [4, 1], [5, 0]]}]}
//
// "node" is a path relative to the component's node ("" = itself). Alpha goes to the node's
// canvas group, else its graphic.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Node;
}

namespace atelier {

class OpeningAnimator : public platform::Component {
 public:
  enum class Property { Alpha, X, Y, Scale };
  struct Track {
    platform::Node* node = nullptr;
    Property property = Property::Alpha;
    std::vector<std::pair<float, float>> keys;  // (seconds, value), ascending seconds.
  };

  float length = 1;  // Seconds of one play-through.
  float speed = 1;   // Playback speed; 0 pauses.
  std::vector<Track> tracks;

  // Seconds played so far.
  float time() const { return time_; }
  // Play-throughs so far: reaches 1 when the clip has played once, and keeps growing after.
  float normalizedTime() const;
  // Jumps to a time and shows the nodes as they are then.
  void SetTime(float seconds);
  // The value of a track at a time (linear between keys, held outside them).
  static float Sample(const Track& track, float seconds);

 protected:
  void Update(float deltaTime) override;

 private:
  void Apply();
  float time_ = 0;
};

// Lets layouts carry the component. Safe to call more than once.
void RegisterOpeningAnimatorComponent();

}  // namespace atelier
