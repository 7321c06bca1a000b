// Scenery for diary pages, dialogues and the front screens: backgrounds, speech bubbles, word
// stickers and notes, in the same flat style as the doll.
#pragma once

#include <cairo.h>

#include <string>

#include "canvas.h"
#include "icon_set.h"

namespace artgen {

// A full picture of a themed place ("bg_garden", "bg_night", ...); unknown themes get a
// plain pastel room.
void DrawBackground(cairo_t* cr, const IconSet& icons, const std::string& theme, int width, int height);
// Speech bubble filling the picture, with its tail at the bottom left.
void DrawBubble(cairo_t* cr, const std::string& shape, Rgb fill, int width, int height);
void DrawWordSticker(cairo_t* cr, const std::string& word, Rgb color, int width, int height);
void DrawNote(cairo_t* cr, const std::string& shape, Rgb color, int width, int height);

}  // namespace artgen
