/*
 * Draws a round character portrait from a JSON look. ReadPortraitFrame checks the picture size and
 * face box first, and DrawPortrait then uses that frame to place the head inside a ringed disc.
 * The figure comes from DrawDoll, which paints each entry of the look's parts on a layer of its
 * own and stacks the layers in list order. An entry is either an ordinary doll item or a named
 * touch looked up in the Touches table. The touch functions share fixed body-canvas coordinates,
 * so they fit the doll only while the head constants below agree with the doll's own drawing. A
 * look marked as the spool skips the doll altogether.
 */
#include "portrait_art.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "canvas.h"
#include "doll_art.h"

namespace artgen {
namespace {

// The doll's head on the body canvas, as doll_art.cpp draws it: the portrait touches are drawn
// on the same canvas so they sit on the doll's face.
constexpr double kHeadX = 300, kHeadY = 215, kHeadRx = 120, kHeadRy = 114;
// The eyes lie 48 either side of kHeadX (300 - 48 = 252, 300 + 48 = 348), so a shape drawn around
// one x fits the other eye too.
constexpr double kEyeY = 250, kEyeLX = 252, kEyeRX = 348;
// Three x, y points for each arm, from the shoulder down. The right arm is the left one mirrored
// about x = 300, so change both together.
constexpr double kArmL[] = {250, 384, 232, 470, 222, 548};
constexpr double kArmR[] = {350, 384, 368, 470, 378, 548};

const Rgb kInk = Hex("4A3036");
const Rgb kPink = Hex("F28AA8");
// Hair touches are drawn white and tinted afterwards, like the doll's own hair.
const Rgb kHairBase = Hex("F4F4F6");
const Rgb kHairShade = Hex("C6C6CE");

// A touch's colours, and the skin of the doll it is drawn on.
struct Part {
  // The skin is not the touch's own colour: it is found from the look's body part, so that
  // wrinkles, cheeks and neck blend with the face beneath them.
  Rgb main, accent, skin;
};

// A missing main colour falls back to a pink, and a missing or empty accent becomes a lighter
// shade of main, so a part may name just one colour.
Part Colours(const nlohmann::json& part, Rgb skin) {
  Rgb main = Hex(part.value("main", "F2A7C3"));
  std::string accent = part.value("accent", "");
  return {main, accent.empty() ? Lighter(main, 0.6) : Hex(accent), skin};
}

void HairFill(cairo_t* cr) {
  FillOutlined(cr, kHairBase, kHairShade, 5);
}

// The single point (cx, cy) serves as both control points of the cubic, so the strand bends
// towards it without passing through it.
void HairStrand(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  SetColor(cr, kHairShade);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

// Takes x, y pairs and only builds the closed path; the caller fills it. At least one pair must be
// present, because the first is read unchecked, while an odd value left at the end is ignored.
void Polygon(cairo_t* cr, const std::vector<double>& xy) {
  cairo_move_to(cr, xy[0], xy[1]);
  for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
  cairo_close_path(cr);
}

// Reflects each x about the head's centre line and leaves y alone: 216 becomes 2 * 300 - 216 =
// 384. The list is taken by value, so the caller's points stay as they were.
std::vector<double> Mirrored(std::vector<double> xy) {
  for (std::size_t i = 0; i < xy.size(); i += 2) xy[i] = 2 * kHeadX - xy[i];
  return xy;
}

// ---------------------------------------------------------------- age

// Grey hair gathered into a bun on the crown, with the hair behind the head that frames it.
void Bun(cairo_t* cr, const Part&) {
  // This ellipse is 14 wider than the head on each side and reaches y = 80 where the head stops at
  // 101. It frames the face only if the entry comes before the head in the look's list, since
  // later layers cover earlier ones.
  Ellipse(cr, kHeadX, 206, 134, 126);
  HairFill(cr);
  Ellipse(cr, kHeadX, 78, 70, 52);
  HairFill(cr);
  HairStrand(cr, 248, 84, 280, 40, 340, 56);
  HairStrand(cr, 262, 104, 300, 70, 352, 92);
}

// Hair brushed back from a side parting, with a soft wave at each temple.
void SweptHair(cairo_t* cr, const Part&) {
  // The arc is built in a scaled space to make it elliptical. Restoring the transform does not
  // discard the path, so the hairline below continues it in plain canvas units.
  cairo_save(cr);
  cairo_translate(cr, kHeadX, 206);
  cairo_scale(cr, 130, 124);
  cairo_arc(cr, 0, 0, 1, M_PI - 0.35, 2 * M_PI + 0.35);
  cairo_restore(cr);
  const double edge[] = {404, 262, 398, 210, 372, 168, 336, 150, 300, 152,
                         270, 134, 244, 154, 220, 176, 204, 214, 196, 262};
  // The arc runs over the crown from left to right and ends near (422, 249), so the hairline
  // points go back from right to left to close the shape without crossing it.
  for (std::size_t i = 0; i < std::size(edge); i += 2) cairo_line_to(cr, edge[i], edge[i + 1]);
  cairo_close_path(cr);
  HairFill(cr);
  HairStrand(cr, 270, 134, 300, 100, 350, 96);
  HairStrand(cr, 300, 150, 350, 122, 392, 150);
  HairStrand(cr, 244, 154, 228, 120, 252, 98);
  HairStrand(cr, 206, 206, 196, 170, 214, 132);
}

// Fine lines of a kind face that has laughed a lot: crow's feet, a bracket at each corner of
// the smile, one line on the brow.
void Wrinkles(cairo_t* cr, const Part& part) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Darker(part.skin, 0.72), 0.6);
  cairo_set_line_width(cr, 3);
  for (int side = 0; side < 2; ++side) {
    // The feet are three separate lines of four numbers each (start, then end); the smile is one
    // curve given as start, control point and end. Only the left side is written out, and the
    // second pass mirrors it.
    std::vector<double> feet = {216, 244, 200, 236, 216, 254, 198, 256, 218, 264, 204, 274};
    std::vector<double> smile = {274, 284, 268, 294, 276, 306};
    if (side) {
      feet = Mirrored(feet);
      smile = Mirrored(smile);
    }
    for (std::size_t i = 0; i + 3 < feet.size(); i += 4) {
      cairo_move_to(cr, feet[i], feet[i + 1]);
      cairo_line_to(cr, feet[i + 2], feet[i + 3]);
    }
    cairo_move_to(cr, smile[0], smile[1]);
    cairo_curve_to(cr, smile[2], smile[3], smile[2], smile[3], smile[4], smile[5]);
    cairo_stroke(cr);
  }
  // The brow line spans the centre, from 268 to 332, so it is drawn once outside the mirrored
  // loop.
  cairo_move_to(cr, 268, 180);
  cairo_curve_to(cr, 288, 174, 312, 174, 332, 180);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Half-moon reading glasses worn low, on a beaded chain that loops down past the shoulders.
void ReadingGlasses(cairo_t* cr, const Part& part) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x : {kEyeLX, kEyeRX}) {
    // Each lens is flat on top at y = 252. Its control points lie 42 lower, but a cubic reaches
    // only three quarters of that, so the glass ends at about y = 283.
    cairo_move_to(cr, x - 34, kEyeY + 2);
    cairo_line_to(cr, x + 34, kEyeY + 2);
    cairo_curve_to(cr, x + 34, kEyeY + 44, x - 34, kEyeY + 44, x - 34, kEyeY + 2);
    cairo_close_path(cr);
    SetColor(cr, Hex("DDEEFF"), 0.35);
    // The path is kept after the fill so that the same outline can be stroked as the rim.
    cairo_fill_preserve(cr);
    SetColor(cr, part.main);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A glint on the lens.
    cairo_move_to(cr, x + 12, kEyeY + 12);
    cairo_line_to(cr, x + 22, kEyeY + 8);
    SetColor(cr, Hex("FFFFFF"), 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The bridge joins the inner lens edges (286 to 314) and the two side arms run outwards from the
  // outer ones. All three are separate subpaths of one stroke.
  cairo_move_to(cr, kEyeLX + 34, kEyeY + 4);
  cairo_curve_to(cr, 290, kEyeY - 6, 310, kEyeY - 6, kEyeRX - 34, kEyeY + 4);
  cairo_move_to(cr, kEyeLX - 34, kEyeY + 2);
  cairo_line_to(cr, 186, kEyeY - 8);
  cairo_move_to(cr, kEyeRX + 34, kEyeY + 2);
  cairo_line_to(cr, 414, kEyeY - 8);
  SetColor(cr, part.main);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Dashes of almost no length with round caps turn into dots as wide as the line, 6 across and
  // about 9 apart: the beads. With butt caps they would nearly vanish.
  const double dash[] = {0.1, 9};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 190, kEyeY - 4);
  cairo_curve_to(cr, 176, 330, 214, 392, 300, 404);
  cairo_curve_to(cr, 386, 392, 424, 330, 410, kEyeY - 4);
  SetColor(cr, Darker(part.main, 0.9));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A seamstress's yellow tape measure hanging round the neck.
void TapeMeasure(cairo_t* cr, const Part& part) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const std::vector<std::vector<double>> sides = {{280, 358, 270, 420, 262, 520},
                                                  {320, 358, 332, 430, 340, 500}};
  for (const auto& p : sides) {
    // Stroking clears the current path, so the curve is rebuilt for each of the three passes: a
    // dark band 24 wide, the tape 19 wide on top, which leaves a 2.5 edge on both sides, and then
    // the marks.
    auto path = [&] {
      cairo_move_to(cr, p[0], p[1]);
      cairo_curve_to(cr, p[2], p[3], p[2], p[3], p[4], p[5]);
    };
    path();
    SetColor(cr, Darker(part.main, 0.75));
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    path();
    SetColor(cr, part.main);
    cairo_set_line_width(cr, 19);
    cairo_stroke(cr);
    const double ticks[] = {2, 8};
    cairo_set_dash(cr, ticks, 2, 0);
    path();
    SetColor(cr, part.accent);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The dash must be cleared before the second side, or its edge and band would be drawn broken
    // as well.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  cairo_restore(cr);
}

// The small rose she is named for, pinned on the cardigan.
void RoseBrooch(cairo_t* cr, const Part& part) {
  for (int side : {-1, 1}) {
    Ellipse(cr, 352 + side * 12, 438, 9, 5);
    FillOutlined(cr, part.accent, 2);
  }
  Ellipse(cr, 352, 426, 14, 13);
  FillOutlined(cr, part.main, 3);
  // One continuous spiral: cairo joins the current point to the start of an arc with a line, so
  // the larger arc ends at (345, 426) and the smaller one picks up a unit away at (346, 426).
  cairo_move_to(cr, 352, 424);
  cairo_arc(cr, 352, 426, 7, -M_PI / 2, M_PI);
  cairo_arc(cr, 350, 426, 4, M_PI, 2 * M_PI);
  SetColor(cr, Darker(part.main, 0.7));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- girls

// The apprentice's apron: a bib on shoulder straps, and a pocket with scissors and a pencil.
void Apron(cairo_t* cr, const Part& part) {
  for (const auto& strap :
       {std::vector<double>{274, 370, 270, 414}, std::vector<double>{326, 370, 330, 414}}) {
    // The 2 counts points, not numbers: each strap holds two x, y pairs.
    Limb(cr, strap.data(), 2, 10, part.main);
  }
  RoundedRect(cr, 262, 408, 76, 160, 10);
  FillOutlined(cr, part.main);
  // Scissor handles and a pencil peep out of the pocket.
  Ellipse(cr, 288, 462, 8, 10);
  Ellipse(cr, 302, 460, 8, 10);
  SetColor(cr, Hex("6A7AA8"));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  RoundedRect(cr, 314, 444, 8, 34, 2);
  FillOutlined(cr, Hex("FFD23F"), 2);
  // The pocket is painted after the scissors and pencil, so it hides their lower ends: it starts
  // at y = 470, while the pencil reaches down to 478.
  RoundedRect(cr, 276, 470, 48, 34, 6);
  FillOutlined(cr, Darker(part.main, 0.92), 3);
  const double stitch[] = {5, 4};
  cairo_set_dash(cr, stitch, 2, 0);
  // The stitching follows the bib 6 units inside its edge: 262 + 6 = 268, and 76 - 12 = 64 wide.
  RoundedRect(cr, 268, 414, 64, 148, 7);
  SetColor(cr, part.accent, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// A big ribbon bow on the crown, between the buns.
void BigBow(cairo_t* cr, const Part& part) {
  // The side factor of -1 or 1 mirrors every x offset about the head's centre. The knot comes
  // after both loops to cover the point where they meet.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kHeadX, 92);
    cairo_curve_to(cr, kHeadX + side * 30, 40, kHeadX + side * 84, 54, kHeadX + side * 70, 96);
    cairo_curve_to(cr, kHeadX + side * 64, 118, kHeadX + side * 30, 110, kHeadX, 92);
    cairo_close_path(cr);
    FillOutlined(cr, part.main);
    cairo_move_to(cr, kHeadX + side * 10, 100);
    cairo_line_to(cr, kHeadX + side * 34, 142);
    cairo_line_to(cr, kHeadX + side * 22, 146);
    cairo_close_path(cr);
    FillOutlined(cr, part.main, 3);
  }
  Ellipse(cr, kHeadX, 92, 14, 14);
  FillOutlined(cr, Darker(part.main, 0.9));
}

// ---------------------------------------------------------------- boy

// The doll's cheeks carry a girl's blush; a boy keeps only a trace of it.
void PlainCheeks(cairo_t* cr, const Part& part) {
  // A skin-coloured patch first covers the blush, then a smaller, faint one goes on top. The entry
  // therefore has to follow the part that paints the face.
  for (double x : {236.0, 364.0}) {
    Ellipse(cr, x, 282, 23, 14);
    SetColor(cr, part.skin);
    cairo_fill(cr);
    Ellipse(cr, x, 284, 16, 8);
    SetColor(cr, Hex("E89080"), 0.14);
    cairo_fill(cr);
  }
}

// A boy's build: square shoulders wider than the doll's, a tee under an open jacket with its
// collar turned down.
void BoyShirt(cairo_t* cr, const Part& part) {
  const Rgb jacket = part.accent, tee = part.main;
  // A sturdier neck than the doll's, kept off the chin.
  cairo_save(cr);
  // Under the even-odd rule the head ellipse inside the full-canvas rectangle counts as a hole, so
  // the clip admits everything except the head. The neck starts at y = 300 but shows only below
  // the chin, at about 329.
  cairo_rectangle(cr, 0, 0, kBodyCanvasWidth, kBodyCanvasHeight);
  Ellipse(cr, kHeadX, kHeadY, kHeadRx, kHeadRy);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_rectangle(cr, 279, 300, 42, 76);
  FillOutlined(cr, part.skin);
  // Drops both the clip and the even-odd rule before the clothes are drawn.
  cairo_restore(cr);
  // The sleeves go first so that the jacket's body covers their tops at the shoulders.
  Limb(cr, kArmL, 3, 46, jacket);
  Limb(cr, kArmR, 3, 46, jacket);
  cairo_move_to(cr, 284, 360);
  cairo_curve_to(cr, 260, 366, 236, 370, 228, 392);
  cairo_line_to(cr, 234, 470);
  cairo_line_to(cr, 236, 570);
  cairo_line_to(cr, 364, 570);
  cairo_line_to(cr, 366, 470);
  cairo_line_to(cr, 372, 392);
  cairo_curve_to(cr, 364, 370, 340, 366, 316, 360);
  cairo_close_path(cr);
  FillOutlined(cr, jacket);
  // The jacket is one closed shape; it looks open because the tee is painted over its middle as a
  // strip. The lapels follow to cover the upper edges of that strip.
  Polygon(cr, {282, 364, 318, 364, 322, 570, 278, 570});
  FillOutlined(cr, tee, Hex("D8D8E0"), 3);
  cairo_move_to(cr, 284, 364);
  cairo_curve_to(cr, 290, 380, 310, 380, 316, 364);
  SetColor(cr, Hex("D8D8E0"));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (const auto& lapel :
       {std::vector<double>{286, 360, 260, 372, 284, 440}, Mirrored({286, 360, 260, 372, 284, 440})}) {
    Polygon(cr, lapel);
    FillOutlined(cr, Darker(jacket, 0.88), 3);
  }
}

// His camera, on a strap round the neck.
void Camera(cairo_t* cr, const Part& part) {
  // The strap runs down to y = 420 and the camera body starts at 410, so the body, painted later,
  // hides the strap's ends.
  cairo_move_to(cr, 274, 366);
  cairo_line_to(cr, 268, 420);
  cairo_move_to(cr, 326, 366);
  cairo_line_to(cr, 332, 420);
  SetColor(cr, part.accent);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  RoundedRect(cr, 282, 402, 30, 12, 4);
  FillOutlined(cr, part.main, 2);
  RoundedRect(cr, 254, 410, 92, 58, 10);
  FillOutlined(cr, part.main, Darker(part.main, 0.6), 3);
  cairo_rectangle(cr, 254, 426, 92, 10);
  SetColor(cr, Lighter(part.main, 0.25));
  cairo_fill(cr);
  Ellipse(cr, 300, 440, 22, 22);
  FillOutlined(cr, Hex("5A6A80"), Hex("202028"), 4);
  Ellipse(cr, 300, 440, 11, 11);
  SetColor(cr, Hex("202028"));
  cairo_fill(cr);
  Ellipse(cr, 294, 434, 5, 4);
  SetColor(cr, Hex("FFFFFF"), 0.85);
  cairo_fill(cr);
}

// Eyes without the doll's upswept lashes: a straight lid line over a slightly smaller iris.
void BoyEyes(cairo_t* cr, const Part& part) {
  const Rgb iris = part.main;
  // Iris, pupil, glint and lid are stacked in that order over whatever eyes are already there, so
  // this entry belongs after the face. The glint is offset up and left in both eyes, as if lit
  // from one side.
  for (double x : {kEyeLX, kEyeRX}) {
    Ellipse(cr, x, kEyeY + 2, 19, 23);
    FillOutlined(cr, iris, Darker(iris, 0.6), 3);
    Ellipse(cr, x, kEyeY + 4, 9, 11);
    SetColor(cr, Darker(iris, 0.45));
    cairo_fill(cr);
    Ellipse(cr, x - 6, kEyeY - 6, 6, 7);
    SetColor(cr, Hex("FFFFFF"));
    cairo_fill(cr);
    cairo_move_to(cr, x - 24, kEyeY - 12);
    cairo_curve_to(cr, x - 10, kEyeY - 24, x + 10, kEyeY - 24, x + 24, kEyeY - 14);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Short tousled hair that hugs the skull, sideburns in front of the ears, a fringe of uneven
// locks and a tuft at the crown.
void BoyHair(cairo_t* cr, const Part&) {
  // The outline climbs from the left sideburn over the crown to the right one at (406, 272), then
  // returns along the fringe, where y swings between about 155 and 195 to form the locks.
  const double outline[] = {196, 272, 184, 232, 176, 176, 196, 124, 240, 92,  300, 82,  366, 90,  410, 124,
                            426, 178, 418, 232, 406, 272, 400, 222, 388, 196, 374, 164, 358, 198, 334, 154,
                            314, 192, 290, 152, 268, 190, 244, 158, 228, 200, 212, 186, 202, 224};
  // The count is in points, not numbers: 46 values make 23 points.
  SmoothClosed(cr, outline, static_cast<int>(std::size(outline) / 2));
  HairFill(cr);
  cairo_move_to(cr, 318, 88);
  cairo_curve_to(cr, 330, 60, 350, 54, 364, 58);
  cairo_curve_to(cr, 350, 66, 344, 78, 342, 92);
  cairo_close_path(cr);
  HairFill(cr);
  HairStrand(cr, 300, 96, 280, 130, 268, 176);
  HairStrand(cr, 340, 100, 346, 130, 334, 150);
  HairStrand(cr, 240, 110, 218, 150, 214, 186);
  HairStrand(cr, 388, 122, 398, 160, 388, 192);
}

using Touch = std::function<void(cairo_t*, const Part&)>;

// The keys are the names a look's "touch" may use, so a new touch needs an entry here to be drawn.
// The table is built once, on the first call. Touches that use no colours still take a Part, to
// share one signature.
const std::map<std::string, Touch>& Touches() {
  static const std::map<std::string, Touch> kTouches = {{"bun", Bun},
                                                        {"swept_hair", SweptHair},
                                                        {"wrinkles", Wrinkles},
                                                        {"apron", Apron},
                                                        {"reading_glasses", ReadingGlasses},
                                                        {"tape_measure", TapeMeasure},
                                                        {"rose_brooch", RoseBrooch},
                                                        {"big_bow", BigBow},
                                                        {"plain_cheeks", PlainCheeks},
                                                        {"boy_shirt", BoyShirt},
                                                        {"camera", Camera},
                                                        {"boy_eyes", BoyEyes},
                                                        {"boy_hair", BoyHair}};
  return kTouches;
}

// ---------------------------------------------------------------- marks

// A wooden spool wound with pink thread and a needle through it: the voice that tells the story
// has no face, only the atelier's sign.
void Spool(cairo_t* cr, int size) {
  // The spool is designed for a 420-pixel picture with its origin in the centre and scaled to fit:
  // a size of 210 gives s = 0.5.
  double c = size / 2.0, s = size / 420.0;
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, s, s);
  RoundedRect(cr, -70, -60, 140, 120, 14);
  FillOutlined(cr, Hex("F28AA8"));
  // Six slanted lines, starting at y = -44, -28, -12, 4, 20 and 36, suggest the wound thread.
  for (double y = -44; y <= 44; y += 16) {
    cairo_move_to(cr, -70, y);
    cairo_line_to(cr, 70, y + 6);
  }
  SetColor(cr, Darker(Hex("F28AA8"), 0.85));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The end discs come after the thread and overlap the top and bottom edges of its block.
  for (double y : {-74.0, 74.0}) {
    Ellipse(cr, 0, y, 100, 18);
    FillOutlined(cr, Hex("D8A870"));
  }
  cairo_move_to(cr, -130, 120);
  cairo_line_to(cr, 120, -130);
  SetColor(cr, Hex("A8A8B8"));
  cairo_set_line_width(cr, 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Ellipse(cr, 108, -118, 8, 4);
  SetColor(cr, Hex("FFFFFF"));
  cairo_fill(cr);
  // The loose thread starts in the needle's eye and ends at x = 70, the right edge of the wound
  // block.
  cairo_move_to(cr, 108, -118);
  cairo_curve_to(cr, 170, -60, 100, 40, 70, 20);
  SetColor(cr, Hex("F28AA8"));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Decides whether a part is tinted with the look's hair colour. A touch painted in the white hair
// base needs a hair slot or "hair": true in its entry, otherwise it stays white.
bool IsHair(const nlohmann::json& part) {
  int slot = part.value("slot", 0);
  return slot == kFrontHair || slot == kBackHair || part.value("hair", false);
}

// The doll with the look's parts, on the 600x1000 body canvas.
platform::RgbaImage DrawDoll(const nlohmann::json& look) {
  Canvas doll(kBodyCanvasWidth, kBodyCanvasHeight);
  const Rgb hair = Hex(look.value("hair", "8A5A3A"));
  Rgb skin = Hex("FFE3D3");
  // The skin is settled in a pass of its own because a touch may stand before the body in the list
  // and still need it. If several body parts are listed, the last one wins.
  for (const auto& part : look.value("parts", nlohmann::json::array()))
    if (part.value("slot", 0) == kBody) skin = Hex(part.value("main", "FFE3D3"));
  for (const auto& part : look.value("parts", nlohmann::json::array())) {
    // Each part gets its own transparent layer so that the hair tint changes that part alone and
    // not what is already on the doll.
    Canvas layer(kBodyCanvasWidth, kBodyCanvasHeight);
    ItemLook item;
    item.slot = part.value("slot", 0);
    item.shape = part.value("shape", "");
    item.main = part.value("main", "");
    item.accent = part.value("accent", "");
    const std::string touch = part.value("touch", "");
    if (!touch.empty()) {
      auto it = Touches().find(touch);
      if (it == Touches().end()) {
        std::fprintf(stderr, "artgen: cast_art.json: portrait touch \"%s\" is not drawn, left out\n",
                     touch.c_str());
        // An unknown touch costs only its own layer; the remaining parts are still drawn.
        continue;
      }
      it->second(layer.cr(), Colours(part, skin));
    } else {
      DrawItemLayer(layer.cr(), item, 0);
    }
    platform::RgbaImage pixels = layer.ToRgba();
    if (IsHair(part)) TintImage(pixels, hair);
    Paint(doll.cr(), pixels, 0, 0);
    // The hair light is painted after the tint and on a separate layer, so it is not coloured
    // along with the hair. Touches get none, even those in a hair slot.
    if (touch.empty() && (item.slot == kFrontHair || item.slot == kBackHair)) {
      Canvas light(kBodyCanvasWidth, kBodyCanvasHeight);
      DrawHairLight(light.cr(), item);
      Paint(doll.cr(), light.ToRgba(), 0, 0);
    }
  }
  return doll.ToRgba();
}

}  // namespace

// Returns nothing and fills `error` when the data is unusable; on success `error` is left
// untouched. A missing or mistyped "portrait" is treated as an empty object, so it ends in the
// first message below.
std::optional<PortraitFrame> ReadPortraitFrame(const nlohmann::json& castArt, std::string& error) {
  const auto found = castArt.is_object() ? castArt.find("portrait") : castArt.end();
  const nlohmann::json portrait =
      found != castArt.end() && found->is_object() ? *found : nlohmann::json::object();
  const nlohmann::json box = portrait.contains("faceBox") ? portrait["faceBox"] : nlohmann::json();
  PortraitFrame frame;
  // Only a JSON integer counts: 400.0 or "400" becomes 0 and is turned down by the next check.
  frame.size =
      portrait.contains("size") && portrait["size"].is_number_integer() ? portrait["size"].get<int>() : 0;
  if (frame.size <= 0 || !box.is_array() || box.size() != 4) {
    error = "cast_art.json: \"portrait\" needs a size and a faceBox [x, y, width, height]";
    return std::nullopt;
  }
  // The types are checked before the conversions below, since get<double> throws on a string or
  // null.
  for (const auto& v : box) {
    if (!v.is_number()) {
      error = "cast_art.json: faceBox holds a value that is not a number";
      return std::nullopt;
    }
  }
  frame.faceX = box[0].get<double>();
  frame.faceY = box[1].get<double>();
  frame.faceWidth = box[2].get<double>();
  frame.faceHeight = box[3].get<double>();
  // The box may touch the picture's edge but not cross it. With a size of 400, x = 190 and a width
  // of 210 pass, while x = 200 gives 410 and fails. The positive width also matters to
  // DrawPortrait, which derives its scale from it.
  if (frame.faceX < 0 || frame.faceY < 0 || frame.faceWidth <= 0 || frame.faceHeight <= 0 ||
      frame.faceX + frame.faceWidth > frame.size || frame.faceY + frame.faceHeight > frame.size) {
    error = "cast_art.json: faceBox does not lie inside the portrait";
    return std::nullopt;
  }
  return frame;
}

platform::RgbaImage DrawPortrait(const nlohmann::json& look, const PortraitFrame& frame) {
  // For a size of 400, c is 200 and r is 190. The ring, stroked 8 wide on that radius, covers 186
  // to 194 and leaves 6 pixels clear at the border.
  const double n = frame.size, c = n / 2, r = n / 2 - 10;
  Canvas canvas(frame.size, frame.size);
  cairo_t* cr = canvas.cr();
  Ellipse(cr, c, c, r, r);
  SetColor(cr, Hex(look.value("frame", "FFF0F4")));
  cairo_fill(cr);
  if (look.value("mark", "") == "spool") {
    Spool(cr, frame.size);
  } else {
    cairo_save(cr);
    // The clip radius equals the inner edge of the ring, so no part of the doll can stick out
    // beyond it.
    Ellipse(cr, c, c, r - 4, r - 4);
    cairo_clip(cr);
    // The head's ellipse fills the face box; the shoulders follow below it.
    const double scale = frame.faceWidth / (2 * kHeadRx);
    // The scale follows the box's width alone; the height only centres the head. For a box of 110,
    // 90, 180, 171 the scale is 180 / 240 = 0.75 and the head's centre is (200, 175.5), so the
    // body canvas is placed at (-25, 14.25).
    const double headX = frame.faceX + frame.faceWidth / 2, headY = frame.faceY + frame.faceHeight / 2;
    Paint(cr, DrawDoll(look), headX - kHeadX * scale, headY - kHeadY * scale, scale);
    cairo_restore(cr);
  }
  // The ring is drawn last, after the clip is lifted, to cover the cut edge of the doll.
  Ellipse(cr, c, c, r, r);
  SetColor(cr, kPink);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  return canvas.ToRgba();
}

}  // namespace artgen
