// The paper doll: the body in its skin tones and every clothing item, each drawn on the shared
// 600x1000 body canvas so that all layers line up when stacked.
#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

inline constexpr int kBodyCanvasWidth = 600;
inline constexpr int kBodyCanvasHeight = 1000;

// Slot values of the clothing table.
enum Slot {
  kBody = 1,
  kFrontHair,
  kBackHair,
  kEye,
  kBrow,
  kMouth,
  kWaistcoat,
  kCoat,
  kTrosers,
  kSkirt,
  kDress,
  kSock,
  kShoes,
  kFaceDress,
  kHeadDress,
  kPackage,
  kWing,
  kNeck
};

struct ItemLook {
  int id = 0;
  int slot = 0;
  std::string shape;  // the drawing family, e.g. "dress_sailor"
  std::string main;   // six hex digits; hair is drawn white and tinted by the game
  std::string accent;
};

// Draws the item's layer. `phase` runs 0..1 over the frames of an animated item (0 for a still).
void DrawItemLayer(cairo_t* cr, const ItemLook& item, double phase);
// Untinted highlight drawn over front and back hair (ties and clips are part of it).
void DrawHairLight(cairo_t* cr, const ItemLook& item);
// The hand drawn over a handheld bag, white so the game's skin tint gives it the body colour.
void DrawHandLine(cairo_t* cr, const ItemLook& item);

}  // namespace artgen
