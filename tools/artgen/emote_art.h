// The small marks that pop up beside a speaker's portrait for the feeling of a dialogue line
// (a sparkle, a sweat drop, a question mark …). They are drawn beside the head, never over the
// face, so each mark is a shape on its own with a white halo that reads over any background.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle.h"

namespace artgen {

// Every sprite is this many pixels square; the dialogue shows it at its native size.
inline constexpr int kEmoteSize = 110;

// The marks there are, by the names content/art/cast_art.json maps the lines' emoji values to.
const std::vector<std::string>& EmoteMarks();

// The mark's picture, or nothing for a name that is not one of EmoteMarks().
std::optional<platform::RgbaImage> DrawEmote(const std::string& mark);

}  // namespace artgen
