// Makes the effect components available to layout files:
//   {"type": "ImgAnimation", "animImage": "Icon", "framerate": 12, "isLoop": false,
//    "ignoreTimeScale": true, "frameIndex": 0, "frames": ["common/LabelAni0", "common/LabelAni1"]}
//   {"type": "SpriteAnimation", "animImage": "", "framerate": 50, "CountTotalFrame": 8,
//    "isLoop": false, "frames": ["diary/page_turn_0", "diary/page_turn_1"]}
//   {"type": "RotateEffect", "center": "../Centre", "speed": 2.5}
//   {"type": "ChangeAllParticlesToUIParticle"}
// Node references are paths relative to the component's node ("" = the node itself).
#pragma once

namespace atelier {

// Registers the four component types with the layout loader; safe to call more than once.
void RegisterEffectComponents();

}  // namespace atelier
