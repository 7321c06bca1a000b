// The story cast's dialogue portraits: each character drawn from the doll parts with their own
// face, hair, age and build, head and shoulders in a round frame. The looks are written in
// content/art/cast_art.json ("cast", keyed by the character table's characterId); its
// "portrait" entry fixes the picture's size and the face box, the part of every portrait where
// the face lies (the dialogue keeps its emote marks out of it).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/bundle/sprite_bundle.h"

namespace artgen {

struct PortraitFrame {
  int size = 420;  // the square picture, in pixels
  // The face: the doll's head is scaled and placed to fill this box (pixels from the top left).
  double faceX = 102, faceY = 69, faceWidth = 216, faceHeight = 206;
};

// The "portrait" entry of cast_art.json; nothing (with `error` set) when it is missing or its
// face box does not lie inside the picture.
std::optional<PortraitFrame> ReadPortraitFrame(const nlohmann::json& castArt, std::string& error);

// The portrait of one "cast" entry. A part naming an unknown portrait touch is reported on
// stderr and left out, so the picture still builds; a field of the wrong type throws
// nlohmann::json::exception.
platform::RgbaImage DrawPortrait(const nlohmann::json& look, const PortraitFrame& frame);

}  // namespace artgen
