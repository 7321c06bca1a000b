// The doll's landmarks and the drawing helpers every item family shares, so that drawings kept in
// separate files line up on the same 600x1000 body canvas and keep one look.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.h"
#include "doll_art.h"

namespace artgen {

// Body landmarks (x grows right, y down; "left" is the viewer's left). Shoulders sit at y 378, the
// waist at 470, the hips at 540; the clothes are drawn to these.
inline constexpr double kHeadX = 300, kHeadY = 215, kHeadRx = 120, kHeadRy = 114;
inline constexpr double kEyeY = 250, kEyeLX = 252, kEyeRX = 348;
inline constexpr double kAnkleY = 895;
// Arm polylines: shoulder, elbow, wrist; hands are circles at the end.
inline constexpr double kArmL[] = {250, 384, 232, 470, 222, 548};
inline constexpr double kArmR[] = {350, 384, 368, 470, 378, 548};
inline constexpr double kHandLX = 220, kHandRX = 380, kHandY = 566, kHandR = 18;
// Leg polylines: hip, knee, ankle.
inline constexpr double kLegL[] = {277, 548, 275, 730, 273, kAnkleY};
inline constexpr double kLegR[] = {323, 548, 325, 730, 327, kAnkleY};
// Ear lobes, where earrings hang.
inline constexpr double kEarLX = 184, kEarRX = 416, kEarY = 258;

inline const Rgb kInk = Hex("4A3036");
inline const Rgb kWhite{1, 1, 1};
// Hair is drawn near-white with a grey shade; the game's tint gives its colour and darker shade.
inline const Rgb kHairBase = Hex("F4F4F6");
inline const Rgb kHairShade = Hex("C6C6CE");

Rgb Main(const ItemLook& item);
Rgb Accent(const ItemLook& item);  // the accent colour, or a lighter main colour
bool Is(const ItemLook& item, const char* shape);

// Continues the current path through the points (x, y pairs) with smooth curves.
void Through(cairo_t* cr, const std::vector<double>& p);
// Mirrors x, y pairs about the doll's middle.
void Mirror(std::vector<double>& xy);

void HairFill(cairo_t* cr);
// A shade line inside a lock of hair.
void Strand(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1);
// The cap of hair that covers the skull behind the head.
void HairCap(cairo_t* cr, double grow = 0);
// Shade lines from the crown to the lowest tips of a fringe's edge (x, y pairs, right to left).
void FringeStrands(cairo_t* cr, const std::vector<double>& edge);

// Closed path of a top from the neckline to `hem`, flaring to `hem_half` at the hem.
void TopPath(cairo_t* cr, double hem, double hem_half, double neck_drop = 18);
// Sleeves follow the arms: 0 none, 1 short, 2 elbow, 3 long.
void Sleeves(cairo_t* cr, int length, Rgb c, double width = 36);
void PuffSleeves(cairo_t* cr, Rgb c);
void Collar(cairo_t* cr, Rgb c);
void SailorCollar(cairo_t* cr, Rgb c);
void Stripes(cairo_t* cr, double top, double bottom, Rgb c);
void Ruffle(cairo_t* cr, double y, double half, Rgb c, double size = 12);
// A bow of two triangles and a knot, `size` from the knot to each side.
void Bow(cairo_t* cr, double x, double y, double size, Rgb c);
// Glints that light up in turn as the frames of an animated item advance.
void SparkleDots(cairo_t* cr, double phase, double top, double bottom, double half);
void PantsPath(cairo_t* cr, double waist, double hem, double hem_half, double outer = 0);
void SkirtPath(cairo_t* cr, double waist, double hem, double half, double waist_half = 44);

// Second-series drawings, each in its family's file. Each returns false for a drawing name it does
// not know, so the first-series drawing of the family runs instead.
bool DrawSecondSeriesFrontHair(cairo_t* cr, const ItemLook& item);
bool DrawSecondSeriesBackHair(cairo_t* cr, const ItemLook& item);
bool DrawSecondSeriesGarment(cairo_t* cr, const ItemLook& item);  // tops to shoes
bool DrawSecondSeriesFace(cairo_t* cr, const ItemLook& item);     // eyes, brows, mouths
bool DrawSecondSeriesAccessory(cairo_t* cr, const ItemLook& item);
// The untinted highlight of a hairstyle: locks of shine that follow the drawing's shape.
void DrawHairShine(cairo_t* cr, const ItemLook& item);

}  // namespace artgen
