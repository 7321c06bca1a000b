/*
 * Draws one layer of a dress-up doll at a time with cairo, as flat filled shapes with darker
 * outlines. DrawItemLayer tries the second series, then picks a drawer by the item's slot, and
 * that drawer picks its paths by the shape name. Coordinates are absolute around the axis x = 300,
 * so separately drawn layers line up. Within a layer, shapes are painted back to front. Helpers
 * such as TopPath and SkirtPath only build a path, for the caller to fill or clip with. Path,
 * clip, line cap and fill rule live in the shared cairo context, so changes to them must be undone
 * before the next shape.
 */
#include "doll_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas.h"
#include "doll_parts.h"

namespace artgen {

// A colour string that Hex cannot read gives mid grey, so a bad entry still draws.
Rgb Main(const ItemLook& item) {
  return Hex(item.main);
}
// Only an empty accent falls back to a paler main colour; an unreadable one goes through Hex and
// turns mid grey.
Rgb Accent(const ItemLook& item) {
  return item.accent.empty() ? Lighter(Main(item), 0.6) : Hex(item.accent);
}
// Compares the whole name, so "brow_thin" does not match a longer name that starts with it.
bool Is(const ItemLook& item, const char* shape) {
  return item.shape == shape;
}

// Continues the current path through the points with smooth curves.
void Through(cairo_t* cr, const std::vector<double>& p) {
  // Needs a current point, because the curve starts there; callers do a cairo_move_to or another
  // segment first. The list holds x, y pairs, and a trailing odd value is dropped by the division
  // below.
  double x0, y0;
  cairo_get_current_point(cr, &x0, &y0);
  std::vector<double> pts = {x0, y0};
  pts.insert(pts.end(), p.begin(), p.end());
  int n = static_cast<int>(pts.size() / 2);
  // Clamping the index repeats the first and last point, which stands in for the missing
  // neighbours at both ends. Two separate calls therefore meet in a corner, while one call with
  // the same points would round it.
  auto X = [&](int i) { return pts[2 * std::clamp(i, 0, n - 1)]; };
  auto Y = [&](int i) { return pts[2 * std::clamp(i, 0, n - 1) + 1]; };
  // Each span becomes one Bezier curve whose handles are a sixth of the distance between the
  // neighbouring points. For x values 0, 60, 120 the first span gets handles at 0 + 60 / 6 = 10
  // and 60 - 120 / 6 = 40. An empty list adds no curve.
  for (int i = 0; i < n - 1; ++i) {
    cairo_curve_to(cr, X(i) + (X(i + 1) - X(i - 1)) / 6, Y(i) + (Y(i + 1) - Y(i - 1)) / 6,
                   X(i + 1) - (X(i + 2) - X(i)) / 6, Y(i + 1) - (Y(i + 2) - Y(i)) / 6, X(i + 1), Y(i + 1));
  }
}

// Reflects x about the axis 300 and leaves y alone: 178 becomes 422. The point order stays, so a
// path listed left to right then runs right to left. Offsets added to the points afterwards must
// change sign as well.
void Mirror(std::vector<double>& xy) {
  for (std::size_t i = 0; i < xy.size(); i += 2) xy[i] = 600 - xy[i];
}

namespace {

// ---------------------------------------------------------------- body and face

void DrawBody(cairo_t* cr, const ItemLook& item) {
  // The order below is the stacking order: legs, neck, torso, slip, then arms and hands over the
  // slip, and the head last. Moving a step changes which outline shows where two parts meet.
  Rgb skin = Main(item);
  // Legs and feet.
  Limb(cr, kLegL, 3, 40, skin);
  Limb(cr, kLegR, 3, 40, skin);
  Ellipse(cr, 265, 918, 22, 13);
  FillOutlined(cr, skin);
  Ellipse(cr, 335, 918, 22, 13);
  FillOutlined(cr, skin);
  // Neck and torso.
  RoundedRect(cr, 284, 300, 32, 80, 10);
  FillOutlined(cr, skin);
  // The torso starts and ends on the neck's sides, 284 and 284 + 32 = 316, so the two shapes join
  // without a step.
  cairo_move_to(cr, 284, 362);
  Through(cr, {254, 374, 258, 420, 264, 470, 252, 540, 276, 572, 300, 566,
               324, 572, 348, 540, 336, 470, 342, 420, 346, 374, 316, 362});
  cairo_close_path(cr);
  FillOutlined(cr, skin);
  // Simple white slip so the bare doll is dressed.
  cairo_move_to(cr, 270, 392);
  Through(cr, {266, 440, 264, 500, 256, 540, 278, 566, 300, 560,
               322, 566, 344, 540, 336, 500, 334, 440, 330, 392});
  cairo_line_to(cr, 318, 400);
  cairo_curve_to(cr, 310, 410, 290, 410, 282, 400);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("FFF8FA"), Hex("E4CCD6"), 3);
  // Arms follow the slip so that they lie in front of it; the hands then cover the arms' ends.
  Limb(cr, kArmL, 3, 27, skin);
  Limb(cr, kArmR, 3, 27, skin);
  Ellipse(cr, kHandLX, kHandY, kHandR, kHandR);
  FillOutlined(cr, skin);
  Ellipse(cr, kHandRX, kHandY, kHandR, kHandR);
  FillOutlined(cr, skin);
  // Head, ears, nose and blush.
  Ellipse(cr, 182, 240, 18, 24);
  // Both ears are painted before the head, which covers them where they overlap.
  FillOutlined(cr, skin);
  Ellipse(cr, 418, 240, 18, 24);
  FillOutlined(cr, skin);
  Ellipse(cr, kHeadX, kHeadY, kHeadRx, kHeadRy);
  FillOutlined(cr, skin);
  Ellipse(cr, 300, 274, 4, 3);
  SetColor(cr, Darker(skin, 0.8));
  cairo_fill(cr);
  Ellipse(cr, 236, 282, 20, 11);
  Ellipse(cr, 364, 282, 20, 11);
  SetColor(cr, Hex("F28AA0"), 0.35);
  cairo_fill(cr);
}

// Draws both eyes from the same offsets around each eye centre, back to front: iris, lower shade,
// pupil, highlights, lashes. With `wink` set, the eye on the viewer's right becomes a single
// curved line.
void EyePair(cairo_t* cr, const ItemLook& item, bool wink) {
  Rgb iris = Main(item);
  for (int side = 0; side < 2; ++side) {
    double x = side ? kEyeRX : kEyeLX;
    // The closed lid replaces the whole eye, so the loop skips iris and highlights for this side.
    if (wink && side == 1) {
      cairo_move_to(cr, x - 22, kEyeY + 4);
      cairo_curve_to(cr, x - 10, kEyeY - 12, x + 10, kEyeY - 12, x + 22, kEyeY + 4);
      SetColor(cr, kInk);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      continue;
    }
    Ellipse(cr, x, kEyeY, 21, 27);
    FillOutlined(cr, iris, Darker(iris, 0.6), 3);
    // Darker lower half: the one shade of the style.
    cairo_save(cr);
    Ellipse(cr, x, kEyeY, 21, 27);
    cairo_clip(cr);
    // The patch reaches down to kEyeY + 40 while the eye ends at kEyeY + 27, so the clip to the
    // eye's own ellipse is what keeps it inside. The restore removes that clip again; without it
    // the lashes would be cut off too.
    Ellipse(cr, x, kEyeY + 22, 24, 18);
    SetColor(cr, Lighter(iris, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    Ellipse(cr, x, kEyeY + 2, 10, 13);
    SetColor(cr, Darker(iris, 0.45));
    cairo_fill(cr);
    // The sparkle shape differs from the plain eye only here: a four-pointed star replaces the
    // round main highlight.
    if (Is(item, "eye_sparkle")) {
      Star(cr, x - 7, kEyeY - 9, 10, 4, 4);
    } else {
      Ellipse(cr, x - 7, kEyeY - 10, 7, 8);
    }
    SetColor(cr, kWhite);
    cairo_fill(cr);
    // The small second highlight uses the white set just above, since the source colour stays
    // until it is changed.
    Ellipse(cr, x + 7, kEyeY + 10, 3.5, 3.5);
    cairo_fill(cr);
    // Upper lash line with a flick outwards.
    double out = side ? 1 : -1;
    cairo_move_to(cr, x - 24 * out * -1 * -1, kEyeY - 18);
    cairo_move_to(cr, x - 23, kEyeY - 14);
    cairo_curve_to(cr, x - 14, kEyeY - 32, x + 14, kEyeY - 32, x + 23, kEyeY - 14);
    cairo_line_to(cr, x + 28 * out, kEyeY - 22);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
}

// Happy eyes are two upward arcs in ink, so the item's colour has no effect on them. Every other
// shape name goes to EyePair, where an unknown one gives the plain open eye.
void DrawEyes(cairo_t* cr, const ItemLook& item) {
  if (Is(item, "eye_happy")) {
    for (double x : {kEyeLX, kEyeRX}) {
      cairo_move_to(cr, x - 20, kEyeY + 6);
      cairo_curve_to(cr, x - 10, kEyeY - 16, x + 10, kEyeY - 16, x + 20, kEyeY + 6);
      SetColor(cr, kInk);
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
    }
    return;
  }
  EyePair(cr, item, Is(item, "eye_wink"));
}

void DrawBrows(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item);
  // The thick and thin brows share the default curve further down and differ only in this width.
  double width = Is(item, "brow_thick") ? 9 : Is(item, "brow_thin") ? 3.5 : 6;
  for (int side = 0; side < 2; ++side) {
    // `s` points away from the nose, so x - 18 * s is the inner end of either brow and x + 18 * s
    // the outer one. One set of numbers thus draws a mirrored pair.
    double x = side ? kEyeRX : kEyeLX, s = side ? 1 : -1;
    double y = kEyeY - 48;
    // Drops any path left behind by earlier drawing, which the stroke below would otherwise draw
    // as well.
    cairo_new_path(cr);
    if (Is(item, "brow_arched")) {
      cairo_move_to(cr, x - 18 * s, y + 6);
      cairo_curve_to(cr, x - 6 * s, y - 10, x + 10 * s, y - 8, x + 20 * s, y + 4);
    } else if (Is(item, "brow_flat")) {
      cairo_move_to(cr, x - 18 * s, y);
      cairo_line_to(cr, x + 18 * s, y);
    } else if (Is(item, "brow_worried")) {
      // The inner end sits 14 units higher than the outer one (y - 6 against y + 8), which gives
      // the worried slant.
      cairo_move_to(cr, x - 18 * s, y - 6);
      cairo_curve_to(cr, x - 4 * s, y - 2, x + 8 * s, y + 2, x + 18 * s, y + 8);
    } else {
      cairo_move_to(cr, x - 18 * s, y + 3);
      cairo_curve_to(cr, x - 6 * s, y - 5, x + 8 * s, y - 5, x + 18 * s, y + 2);
    }
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
}

// Filled mouths paint themselves and return. The cat mouth and the default smile only build an
// open line and share the stroke at the end, so a new line-shaped mouth should fall through while
// a filled one must return.
void DrawMouth(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item);
  double x = 300, y = 296;
  cairo_new_path(cr);
  if (Is(item, "mouth_open") || Is(item, "mouth_grin")) {
    double w = Is(item, "mouth_grin") ? 22 : 14;
    cairo_move_to(cr, x - w, y - 4);
    cairo_curve_to(cr, x - w, y + 22, x + w, y + 22, x + w, y - 4);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(c, 0.7), Darker(c, 0.55), 3);
    if (Is(item, "mouth_grin")) {
      // The teeth stay 3 units inside the mouth on each side: with w = 22 they run from 281 to
      // 319.
      cairo_rectangle(cr, x - w + 3, y - 3, 2 * w - 6, 6);
      SetColor(cr, kWhite);
      cairo_fill(cr);
    } else {
      Ellipse(cr, x, y + 10, 8, 5);
      SetColor(cr, Hex("F28AA0"));
      cairo_fill(cr);
    }
    return;
  }
  if (Is(item, "mouth_cat")) {
    cairo_move_to(cr, x - 16, y - 4);
    cairo_curve_to(cr, x - 12, y + 6, x - 2, y + 6, x, y - 2);
    cairo_curve_to(cr, x + 2, y + 6, x + 12, y + 6, x + 16, y - 4);
  } else if (Is(item, "mouth_small")) {
    Ellipse(cr, x, y + 2, 7, 5);
    FillOutlined(cr, c, Darker(c, 0.7), 2.5);
    return;
  } else if (Is(item, "mouth_pout")) {
    Heart(cr, x, y + 2, 9);
    FillOutlined(cr, c, Darker(c, 0.7), 2.5);
    return;
  } else if (Is(item, "mouth_lipstick")) {
    cairo_move_to(cr, x - 16, y);
    cairo_curve_to(cr, x - 8, y - 10, x - 2, y - 6, x, y - 4);
    cairo_curve_to(cr, x + 2, y - 6, x + 8, y - 10, x + 16, y);
    cairo_curve_to(cr, x + 8, y + 12, x - 8, y + 12, x - 16, y);
    cairo_close_path(cr);
    FillOutlined(cr, c, Darker(c, 0.7), 2.5);
    return;
  } else {
    // Also the fallback for shape names that no branch above knows.
    cairo_move_to(cr, x - 16, y - 4);
    cairo_curve_to(cr, x - 8, y + 10, x + 8, y + 10, x + 16, y - 4);
  }
  SetColor(cr, Darker(c, 0.8));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

}  // namespace

// ---------------------------------------------------------------- hair (drawn white, tinted in game)

void HairFill(cairo_t* cr) {
  // Hair ignores the item's own colour. The game multiplies the picture by a tint, so the base
  // must stay pale for the tint to come through, and the shade turns into a darker tone of the
  // same tint.
  FillOutlined(cr, kHairBase, kHairShade, 5);
}

// Both handles sit on (cx, cy), so the line bends towards that point without reaching it; halfway
// along it has covered three quarters of the way. From (210, 300) by (200, 480) to (214, 600) the
// middle is at about (203, 472).
void Strand(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  SetColor(cr, kHairShade);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

// The plain skull shape under tails, buns and braids. With `grow` at 0 it spans 166 to 434 across
// and 77 to 333 down; `grow` widens it by that much on every side.
void HairCap(cairo_t* cr, double grow) {
  Ellipse(cr, 300, 205, 134 + grow, 128 + grow);
  HairFill(cr);
}

namespace {

// Chooses the silhouette by shape name. The long styles share one lambda, the short ones one
// parameterised outline, and tied styles put separate pieces over HairCap.
void DrawBackHair(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  // One closed outline for the long styles, clockwise from the crown at (300, 76). `width` is the
  // half width at y = 300 and `bottom` the y of the tips. back_long, with 640 and 150, reaches x =
  // 450 at the side and 456 at y = 520 before it narrows to 440.
  auto long_shape = [&](double bottom, double width, bool wavy) {
    cairo_move_to(cr, 300, 76);
    std::vector<double> pts = {420, 110, 300 + width, 300, 300 + width + 6, bottom - 120};
    if (wavy) {
      // The wavy end has two lobes at half width that reach `bottom`, with the middle 30 units
      // higher; the plain end below is nearly flat.
      pts.insert(pts.end(), {300 + width - 20, bottom - 40, 300 + width / 2, bottom, 300, bottom - 30,
                             300 - width / 2, bottom, 300 - width + 20, bottom - 40});
    } else {
      pts.insert(pts.end(), {300 + width - 10, bottom, 300, bottom - 12, 300 - width + 10, bottom});
    }
    pts.insert(pts.end(), {300 - width - 6, bottom - 120, 300 - width, 300, 180, 110, 300, 76});
    Through(cr, pts);
    cairo_close_path(cr);
    HairFill(cr);
    Strand(cr, 210, 300, 200, bottom - 160, 214, bottom - 40);
    Strand(cr, 390, 300, 400, bottom - 160, 386, bottom - 40);
  };
  if (s == "back_long") {
    long_shape(640, 150, false);
  } else if (s == "back_wavy") {
    long_shape(700, 160, true);
  } else if (s == "back_princess") {
    long_shape(820, 180, true);
  } else if (s == "back_hime") {
    cairo_move_to(cr, 300, 76);
    Through(cr, {420, 110, 442, 260});
    // Straight lines here keep the sides and the cut edge sharp; a single Through call would round
    // the lower corners.
    cairo_line_to(cr, 446, 660);
    cairo_line_to(cr, 154, 660);
    cairo_line_to(cr, 158, 260);
    Through(cr, {180, 110, 300, 76});
    cairo_close_path(cr);
    HairFill(cr);
    Strand(cr, 200, 300, 196, 500, 200, 650);
    Strand(cr, 400, 300, 404, 500, 400, 650);
  } else if (s == "back_bob" || s == "back_short" || s == "back_shoulder" || s == "back_fluffy") {
    // `bottom` is the y of the lower edge and `w` the half width. back_shoulder has no test of its
    // own and takes the last value of both lines, 430 and 152.
    double bottom = s == "back_short" ? 310 : s == "back_bob" ? 370 : s == "back_fluffy" ? 450 : 430;
    double w = s == "back_fluffy" ? 168 : s == "back_short" ? 140 : 152;
    if (s == "back_fluffy") {
      std::vector<double> pts;
      // Sixteen points around (300, 250) alternate between 1.1 and 1.0 times the radius, which
      // makes the puffy rim. The lower half uses bottom - 250 = 200 as its height and the upper
      // half 176, so the rim runs from about y = 56 down to 470, slightly past `bottom`.
      for (int i = 0; i < 16; ++i) {
        double a = i * 2 * M_PI / 16;
        double r = (i % 2 ? 1.0 : 1.1);
        pts.push_back(300 + std::cos(a) * w * r);
        double ry = std::sin(a) > 0 ? bottom - 250 : 176;
        pts.push_back(250 + std::sin(a) * ry * r);
      }
      SmoothClosed(cr, pts.data(), 16);
      HairFill(cr);
    } else {
      cairo_move_to(cr, 300, 78);
      Through(cr, {300 + w - 20, 110, 300 + w, 250, 300 + w - 6, bottom, 300, bottom - 20, 300 - w + 6,
                   bottom, 300 - w, 250, 300 - w + 20, 110, 300, 78});
      cairo_close_path(cr);
      HairFill(cr);
    }
  } else if (s == "back_twintails" || s == "back_drills" || s == "back_buns") {
    // The cap comes first, so the buns and tails lie over it and hide its outline where they
    // start.
    HairCap(cr);
    if (s == "back_buns") {
      for (double x : {196.0, 404.0}) {
        Ellipse(cr, x, 104, 52, 50);
        HairFill(cr);
        Strand(cr, x - 30, 100, x, 70, x + 30, 100);
      }
    } else {
      for (int side = 0; side < 2; ++side) {
        // Points of the tail on the viewer's left; the other side is the same list passed through
        // Mirror.
        std::vector<double> tail =
            s == "back_twintails"
                ? std::vector<double>{178, 160, 120, 260, 108, 420, 140, 560, 170, 480, 196, 300, 214, 170}
                : std::vector<double>{176, 200, 140, 280, 150, 360, 126, 440,
                                      158, 520, 190, 430, 184, 330, 206, 220};
        if (side) Mirror(tail);
        cairo_move_to(cr, tail[0], tail[1]);
        // The first pair was used by the move, so it is skipped here; Through adds the current
        // point by itself.
        Through(cr, std::vector<double>(tail.begin() + 2, tail.end()));
        cairo_close_path(cr);
        HairFill(cr);
      }
    }
  } else if (s == "back_ponytail" || s == "back_side_tail") {
    HairCap(cr);
    // A single tail, not mirrored: the ponytail swings out to the viewer's right and the side tail
    // hangs on the left.
    std::vector<double> tail =
        s == "back_ponytail"
            ? std::vector<double>{380, 110, 470, 150, 500, 300, 470, 480, 440, 380, 430, 250, 400, 170}
            : std::vector<double>{190, 170, 130, 230, 110, 380, 130, 520, 160, 420, 190, 300, 220, 200};
    cairo_move_to(cr, tail[0], tail[1]);
    Through(cr, std::vector<double>(tail.begin() + 2, tail.end()));
    cairo_close_path(cr);
    HairFill(cr);
  } else if (s == "back_braid") {
    HairCap(cr);
    for (int i = 0; i < 6; ++i) {
      // Six links, each overlapping the one before: they are 46 apart but 60 high. They drift from
      // x = 196 to 176 and narrow from a radius of 30 to 25 towards the end.
      Ellipse(cr, 196 - i * 4, 300 + i * 46, 30 - i, 30);
      HairFill(cr);
    }
  } else {
    // An unknown name still gets the plain cap, so the doll is never bald from behind.
    HairCap(cr);
  }
}

// Front hair: the outer arc over the skull, then an edge of locks across the forehead.
void DrawFrontHair(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  // Each list starts with the right temple and ends with the left one, because the arc over the
  // skull ends on the right. A list in the other direction would make the outline cross itself.
  // Only the lower edge differs between fringes.
  std::vector<double> edge;  // from the right side back to the left side
  if (s == "fringe_straight" || s == "fringe_blunt")
    edge = {418, 330, 404, 212, 360, 196, 300, 196, 240, 196, 196, 212, 182, 330};
  else if (s == "fringe_side" || s == "fringe_long_side")
    edge = {418, s == "fringe_side" ? 320.0 : 380.0, 402, 210, 360, 150, 300, 186, 246, 210, 196, 240, 182,
            340};
  else if (s == "fringe_parted" || s == "fringe_middle")
    edge = {420, 330, 400, 210, 340, 170, 300, 130, 260, 170, 200, 210, 180, 330};
  else if (s == "fringe_wispy")
    edge = {418, 320, 404, 222, 376, 190, 356, 214, 332, 186, 300,
            212, 268, 186, 244, 214, 224, 190, 196, 222, 182, 320};
  else if (s == "fringe_curl")
    edge = {422, 300, 410, 220, 380, 206, 360, 176, 330, 200, 300,
            170, 270, 200, 240, 176, 220, 206, 190, 220, 178, 300};
  else if (s == "fringe_short" || s == "fringe_pixie")
    edge = {414, 260, 398, 186, 350, 160, 300, 170, 250, 160, 202, 186, 186, 260};
  else if (s == "fringe_heart")
    edge = {418, 320, 404, 212, 350, 200, 312, 176, 300, 186, 288, 176, 250, 200, 196, 212, 182, 320};
  else if (s == "fringe_swoop")
    edge = {420, 360, 404, 230, 370, 190, 320, 150, 270, 150, 230, 190, 196, 212, 180, 300};
  else if (s == "fringe_spiky")
    edge = {418, 300, 404, 200, 380, 206, 366, 176, 340, 206, 320, 170, 300,
            204, 280, 170, 260, 206, 234, 176, 220, 206, 196, 200, 182, 300};
  else  // fringe_bob and anything new
    edge = {420, 340, 404, 214, 340, 200, 300, 204, 260, 200, 196, 214, 180, 340};
  // The unit circle is scaled to radii of 130 and 124 only while the arc is built. The path
  // survives cairo_restore, so the outline is later stroked at its normal width and not stretched.
  cairo_save(cr);
  cairo_translate(cr, 300, 206);
  cairo_scale(cr, 130, 124);
  // Angles grow clockwise on screen, so this runs from the left over the top to the right, 0.3
  // radians past the horizontal at each end: from about (176, 243) to (424, 243). cairo_arc draws
  // a line from any current point, so the path has to be empty at this stage.
  cairo_arc(cr, 0, 0, 1, M_PI - 0.3, 2 * M_PI + 0.3);
  cairo_restore(cr);
  // Joins the arc's right end to the first lock; close_path later joins the last lock to the arc's
  // left end.
  cairo_line_to(cr, edge[0], edge[1]);
  Through(cr, std::vector<double>(edge.begin() + 2, edge.end()));
  cairo_close_path(cr);
  HairFill(cr);
  // Gets the same edge points as the outline, so the strands follow whichever fringe was chosen.
  FringeStrands(cr, edge);
}

}  // namespace

// ---------------------------------------------------------------- clothes

void TopPath(cairo_t* cr, double hem, double hem_half, double neck_drop) {
  // Builds the outline of a top without painting it, so it can serve as a fill or as a clip. The
  // left side, hem and right side are separate Through calls, which keeps the two hem corners
  // sharp. `hem_half` is half the hem's width, and the hem's middle hangs 6 lower than its
  // corners.
  cairo_move_to(cr, 282, 362);
  Through(cr, {250, 376, 254, 420, 262, 470, 300 - hem_half, hem});
  Through(cr, {300, hem + 6, 300 + hem_half, hem});
  Through(cr, {338, 470, 346, 420, 350, 376, 318, 362});
  // The neckline's lowest point is three quarters of neck_drop below 362: a drop of 18 gives
  // 375.5, and 10 gives 369.5.
  cairo_curve_to(cr, 312, 362 + neck_drop, 288, 362 + neck_drop, 282, 362);
  cairo_close_path(cr);
}

// `length` 0 draws nothing, 1 covers 45% of the way from shoulder to the arm's middle point, 2
// goes to that point, and any other value runs to just above the wrist. The points come from the
// same arm lines as DrawBody, so sleeves follow the arms if those change.
void Sleeves(cairo_t* cr, int length, Rgb c, double width) {
  if (length == 0) return;
  for (const double* arm : {kArmL, kArmR}) {
    std::vector<double> pts;
    if (length == 1) {
      pts = {arm[0], arm[1], arm[0] + (arm[2] - arm[0]) * 0.45, arm[1] + (arm[3] - arm[1]) * 0.45};
    } else if (length == 2) {
      pts = {arm[0], arm[1], arm[2], arm[3]};
    } else {
      // Stops 6 units short of the arm's end, which leaves the hand free.
      pts = {arm[0], arm[1], arm[2], arm[3], arm[4], arm[5] - 6};
    }
    Limb(cr, pts.data(), static_cast<int>(pts.size() / 2), width, c);
  }
}

void PuffSleeves(cairo_t* cr, Rgb c) {
  Ellipse(cr, 246, 398, 28, 26);
  FillOutlined(cr, c);
  Ellipse(cr, 354, 398, 28, 26);
  FillOutlined(cr, c);
}

// Draws the left flap and its mirror image, each starting at the centre so that they meet at x =
// 300.
void Collar(cairo_t* cr, Rgb c) {
  for (int side = 0; side < 2; ++side) {
    std::vector<double> p = {300, 372, 284, 360, 268, 372, 280, 392};
    if (side) Mirror(p);
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
    FillOutlined(cr, c, 3);
  }
}

void SailorCollar(cairo_t* cr, Rgb c) {
  cairo_move_to(cr, 256, 376);
  cairo_line_to(cr, 300, 440);
  cairo_line_to(cr, 344, 376);
  cairo_line_to(cr, 318, 362);
  cairo_line_to(cr, 300, 392);
  cairo_line_to(cr, 282, 362);
  cairo_close_path(cr);
  FillOutlined(cr, c, 3);
  // Neckerchief.
  cairo_move_to(cr, 290, 430);
  cairo_line_to(cr, 300, 470);
  cairo_line_to(cr, 310, 430);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("F2626B"), 3);
}

// Bands 8 high, one every 22 units, reaching from x = 200 to 400 and so beyond the garment; the
// caller has to clip to the garment first. From 396 to a hem of 515 this gives six bands, the last
// at 506.
void Stripes(cairo_t* cr, double top, double bottom, Rgb c) {
  for (double y = top; y < bottom; y += 22) {
    cairo_rectangle(cr, 200, y, 200, 8);
  }
  SetColor(cr, c, 0.9);
  cairo_fill(cr);
}

// A row of ellipses 1.6 sizes apart and 2 sizes wide, so neighbours overlap. It starts exactly at
// the left end but need not land on the right one: half 94 with size 10 runs from 206 to 382, not
// 394. `size` is also the step, so it must be above 0 for the loop to end.
void Ruffle(cairo_t* cr, double y, double half, Rgb c, double size) {
  for (double x = 300 - half; x <= 300 + half; x += size * 1.6) {
    Ellipse(cr, x, y, size, size * 0.8);
    FillOutlined(cr, c, 2.5);
  }
}

// Both wings are one path painted in one go; the knot follows and covers the point where they
// meet.
void Bow(cairo_t* cr, double x, double y, double size, Rgb c) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - size, y - size * 0.7);
  cairo_line_to(cr, x - size, y + size * 0.7);
  cairo_close_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + size, y - size * 0.7);
  cairo_line_to(cr, x + size, y + size * 0.7);
  cairo_close_path(cr);
  FillOutlined(cr, c, 3);
  Ellipse(cr, x, y, size * 0.3, size * 0.3);
  FillOutlined(cr, c, 3);
}

// `phase` is the position in the animation. `top`, `bottom` and `half` describe the area to fill,
// and each spot is a fraction of it: sideways from x = 300 and downwards from `top`.
void SparkleDots(cairo_t* cr, double phase, double top, double bottom, double half) {
  // Four glints that light up in turn as the frames advance.
  const double spots[][2] = {{-0.6, 0.2}, {0.5, 0.35}, {-0.2, 0.7}, {0.7, 0.8}, {0.1, 0.5}};
  for (int i = 0; i < 5; ++i) {
    // Each star runs 0.23 of a cycle ahead of the one before, so they do not peak together. The
    // fraction wraps at 1, so phases 0 and 1 look alike and the loop has no jump. At phase 0 the
    // first star has size 4, the second about 10.6 and the third about 13.9.
    double t = std::fmod(phase + i * 0.23, 1.0);
    double size = 4 + 10 * std::sin(t * M_PI);
    double x = 300 + spots[i][0] * half, y = top + spots[i][1] * (bottom - top);
    Star(cr, x, y, size, size * 0.35, 4);
    SetColor(cr, kWhite, 0.95);
    cairo_fill(cr);
  }
}

namespace {

// Painted from back to front: hood, sleeves, body, then the details of each style. An unknown name
// gives a plain short-sleeved top, because the shared steps do not depend on knowing it.
void DrawTop(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  double hem = s == "top_crop" ? 470 : s == "top_hoodie" || s == "top_sweater" ? 530 : 515;
  int sleeves = (s == "top_tank" || s == "top_corset")      ? 0
                : (s == "top_sweater" || s == "top_hoodie") ? 3
                                                            : 1;
  if (s == "top_hoodie") {
    Ellipse(cr, 300, 372, 62, 26);
    FillOutlined(cr, Darker(c, 0.9));
  }
  // Sleeves go under the body, so the body covers their ends at the shoulder.
  Sleeves(cr, sleeves, c);
  // The corset has sleeve length 0 and gets only these puffs, in the accent colour; the ruffled
  // top has them over its short sleeves.
  if (s == "top_corset" || s == "top_ruffle") PuffSleeves(cr, s == "top_corset" ? a : c);
  // The tank top needs its own outline, since TopPath reaches up to the neck. The straps run from
  // y = 368 down to the outline's top edge at 400, which is painted after them.
  if (s == "top_tank") {
    double straps[] = {270, 368, 274, 400};
    Limb(cr, straps, 2, 10, c);
    double straps2[] = {330, 368, 326, 400};
    Limb(cr, straps2, 2, 10, c);
    cairo_move_to(cr, 262, 400);
    Through(cr, {262, 470, 300 - 46, hem, 300, hem + 6, 346, hem, 338, 470, 338, 400, 300, 410, 262, 400});
    cairo_close_path(cr);
  } else {
    TopPath(cr, hem, s == "top_ruffle" ? 54 : 46, s == "top_blouse" || s == "top_sailor" ? 10 : 18);
  }
  FillOutlined(cr, c);
  if (s == "top_stripe") {
    // The stripes are wider than the top, so the outline is built a second time as a clip. The
    // restore lifts the clip before the next details.
    cairo_save(cr);
    TopPath(cr, hem, 46);
    cairo_clip(cr);
    Stripes(cr, 396, hem, a);
    cairo_restore(cr);
  }
  if (s == "top_sweater") {
    RoundedRect(cr, 254, hem - 16, 92, 16, 6);
    FillOutlined(cr, Darker(c, 0.9), 3);
    Heart(cr, 300, 440, 18);
    FillOutlined(cr, a, 3);
  }
  if (s == "top_hoodie") {
    RoundedRect(cr, 270, 458, 60, 34, 10);
    FillOutlined(cr, Darker(c, 0.92), 3);
    double cords[] = {290, 380, 288, 420};
    Limb(cr, cords, 2, 4, a);
    double cords2[] = {310, 380, 312, 420};
    Limb(cr, cords2, 2, 4, a);
  }
  if (s == "top_blouse") Collar(cr, a);
  if (s == "top_sailor") SailorCollar(cr, a);
  if (s == "top_corset") {
    // With the hem at 515 the crosses start at 410, 430, 450, 470 and 490, and all are stroked as
    // one path.
    for (double y = 410; y < hem - 10; y += 20) {
      cairo_move_to(cr, 290, y);
      cairo_line_to(cr, 310, y + 14);
      cairo_move_to(cr, 310, y);
      cairo_line_to(cr, 290, y + 14);
    }
    SetColor(cr, a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  if (s == "top_ruffle") Ruffle(cr, hem, 52, a);
  if (s == "top_tee") {
    Star(cr, 300, 440, 20, 9);
    FillOutlined(cr, a, 3);
  }
  if (s == "top_crop") {
    RoundedRect(cr, 256, hem - 12, 88, 12, 5);
    FillOutlined(cr, a, 3);
  }
}

// The cape is a single closed piece and returns early. Other coats are two front panels with a gap
// at the centre, through which the layers below can be seen.
void DrawCoat(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  if (s == "coat_cape") {
    cairo_move_to(cr, 284, 360);
    Through(cr, {230, 384, 190, 520, 170, 620, 300, 640, 430, 620, 410, 520, 370, 384, 316, 360});
    cairo_curve_to(cr, 310, 378, 290, 378, 284, 360);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_move_to(cr, 300, 380);
    cairo_line_to(cr, 300, 630);
    SetColor(cr, Darker(c));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Ellipse(cr, 300, 382, 12, 12);
    FillOutlined(cr, a, 3);
    return;
  }
  double hem = s == "coat_trench" ? 720 : s == "coat_leather" ? 505 : s == "coat_jacket" ? 540 : 560;
  Rgb sleeve = s == "coat_varsity" ? a : c;
  // Full-length sleeves at width 40, wider than the 27 of the bare arm, so they cover it and
  // narrower sleeves beneath. They are painted before the panels, which overlap the shoulders.
  Sleeves(cr, 3, sleeve, 40);
  if (s == "coat_varsity" || s == "coat_cardigan") {
    for (const double* arm : {kArmL, kArmR}) {
      // A short piece over the sleeve's end: it starts 15% of the way back from the wrist's x to
      // the middle point's x, and stops 6 above the wrist exactly as the sleeve does.
      double cuff[] = {arm[4] + (arm[2] - arm[4]) * 0.15, arm[5] - 20, arm[4], arm[5] - 6};
      Limb(cr, cuff, 2, 40, Darker(c, 0.9));
    }
  }
  for (int side = 0; side < 2; ++side) {
    // Left panel, from neck to shoulder, down the side and back up the front edge. Its front edge
    // is at 294 to 296 and the mirrored one at 304 to 306, which leaves the opening.
    std::vector<double> p = {294, 364, 250, 376, 250, 470, 244, hem, 296, hem + 4, 294, 420};
    if (side) Mirror(p);
    cairo_move_to(cr, p[0], p[1]);
    Through(cr, {p[2], p[3], p[4], p[5]});
    cairo_line_to(cr, p[6], p[7]);
    cairo_line_to(cr, p[8], p[9]);
    cairo_line_to(cr, p[10], p[11]);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // Here +1 means the left panel, so 300 - n * dir is a point on the panel being drawn: 300 - 8
    // * dir is 292 on the left and 308 on the right.
    double dir = side ? -1 : 1;
    if (s == "coat_jacket" || s == "coat_trench") {
      cairo_move_to(cr, 300 - 6 * dir, 364);
      cairo_line_to(cr, 300 - 28 * dir, 376);
      cairo_line_to(cr, 300 - 8 * dir, 440);
      cairo_close_path(cr);
      FillOutlined(cr, Darker(c, 0.9), 3);
    }
    if (s == "coat_fur") {
      // Tufts with a radius of 13 at 292 and 308 overlap in the middle, so the fur closes the gap
      // between the panels.
      for (double y = 370; y < hem; y += 24) {
        Ellipse(cr, 300 - 8 * dir, y, 13, 13);
        FillOutlined(cr, a, 2.5);
      }
    }
    if (s == "coat_leather") {
      cairo_move_to(cr, 300 - 14 * dir, 420);
      cairo_line_to(cr, 300 - 14 * dir, hem - 6);
      SetColor(cr, a);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  if (s == "coat_trench") {
    // Spans 246 to 354 across both panels, so it has to wait until the loop has painted the two of
    // them.
    RoundedRect(cr, 246, 500, 108, 16, 6);
    FillOutlined(cr, a, 3);
  }
  if (s == "coat_varsity") {
    // Two separate bands, 252 to 294 and 306 to 348, so that the opening stays free.
    cairo_rectangle(cr, 252, hem - 18, 42, 12);
    cairo_rectangle(cr, 306, hem - 18, 42, 12);
    SetColor(cr, a);
    cairo_fill(cr);
  }
  if (s == "coat_cardigan" || s == "coat_jacket") {
    // Buttons sit at x = 288, on the left panel only. The count follows the hem: a jacket ending
    // at 540 gets three, at 430, 466 and 502, and a cardigan ending at 560 a fourth at 538.
    for (double y = 430; y < hem - 20; y += 36) {
      Ellipse(cr, 288, y, 5, 5);
      SetColor(cr, a);
      cairo_fill(cr);
    }
  }
}

}  // namespace

// Builds both legs as one outline without painting it. `hem_half` is half the width of one leg's
// opening. `outer` moves the outer edge at y = 730: 8 puts it at 244 and 356, and -4 draws it in
// to 256 and 344.
void PantsPath(cairo_t* cr, double waist, double hem, double hem_half, double outer) {
  double lx = 273, rx = 327;  // leg centres at the ankle
  double knee_out = outer;
  cairo_move_to(cr, 258, waist);
  Through(cr, {250, 560, 252 - knee_out, 730});
  cairo_line_to(cr, lx - hem_half, hem);
  cairo_line_to(cr, lx + hem_half, hem);
  // The inner seams run up to the crotch at (300, 572) in two calls, which keeps a sharp corner
  // there.
  Through(cr, {297, 640, 300, 572});
  Through(cr, {303, 640, rx - hem_half, hem});
  cairo_line_to(cr, rx + hem_half, hem);
  cairo_line_to(cr, 348 + knee_out, 730);
  Through(cr, {350, 560, 342, waist});
  cairo_close_path(cr);
}

namespace {

// Shorts have an outline of their own; the other names vary PantsPath by hem, leg width and outer
// edge. An unknown name gives straight trousers.
void DrawTrousers(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  if (s == "pants_shorts") {
    cairo_move_to(cr, 258, 500);
    Through(cr, {250, 560, 246, 620});
    cairo_line_to(cr, 298, 624);
    cairo_line_to(cr, 300, 580);
    cairo_line_to(cr, 302, 624);
    cairo_line_to(cr, 354, 620);
    Through(cr, {350, 560, 342, 500});
    cairo_close_path(cr);
    FillOutlined(cr, c);
  } else {
    double hem = s == "pants_jogger" ? 880 : 898;
    double half = s == "pants_wide" ? 34 : s == "pants_leggings" ? 18 : 24;
    PantsPath(cr, s == "pants_overall" ? 500 : 500, hem, half,
              s == "pants_wide"       ? 8
              : s == "pants_leggings" ? -4
                                      : 0);
    FillOutlined(cr, c);
    if (s == "pants_jogger") {
      for (double x : {273.0, 327.0}) {
        RoundedRect(cr, x - 22, hem - 16, 44, 18, 6);
        FillOutlined(cr, Darker(c, 0.9), 3);
      }
    }
  }
  // The waistband goes over the top edge of the legs, and the bib of the overalls is painted after
  // it and covers its middle.
  RoundedRect(cr, 256, 496, 88, 14, 5);
  FillOutlined(cr, Darker(c, 0.9), 3);
  if (s == "pants_overall") {
    RoundedRect(cr, 268, 420, 64, 84, 10);
    FillOutlined(cr, c);
    double strap[] = {272, 424, 262, 380};
    Limb(cr, strap, 2, 10, c);
    double strap2[] = {328, 424, 338, 380};
    Limb(cr, strap2, 2, 10, c);
    Heart(cr, 300, 458, 14);
    FillOutlined(cr, a, 3);
  }
  if (s == "pants_jeans") {
    cairo_move_to(cr, 300, 512);
    cairo_line_to(cr, 300, 560);
    SetColor(cr, a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

}  // namespace

// Builds a skirt outline without painting it. `half` is half the hem's width and `waist_half` half
// the waist's. The hem sags by three quarters of 12, so its middle lies 9 units below `hem`.
void SkirtPath(cairo_t* cr, double waist, double hem, double half, double waist_half) {
  cairo_move_to(cr, 300 - waist_half, waist);
  cairo_curve_to(cr, 300 - waist_half - 10, waist + 40, 300 - half, hem - 40, 300 - half, hem);
  cairo_curve_to(cr, 300 - half / 2, hem + 12, 300 + half / 2, hem + 12, 300 + half, hem);
  cairo_curve_to(cr, 300 + half, hem - 40, 300 + waist_half + 10, waist + 40, 300 + waist_half, waist);
  cairo_close_path(cr);
}

namespace {

void SkirtBody(cairo_t* cr, const std::string& s, double waist, Rgb c, Rgb a) {
  double hem = 640, half = 96;
  // The comma makes both assignments one statement under the `if`. Split by a semicolon, the
  // second would run for every skirt.
  if (s == "skirt_tutu") hem = 600, half = 118;
  if (s == "skirt_pencil") hem = 660, half = 58;
  if (s == "skirt_aline") hem = 650, half = 100;
  if (s == "skirt_long") hem = 860, half = 120;
  if (s == "skirt_tiered") hem = 700, half = 120;
  if (s == "skirt_lace") hem = 680, half = 100;
  if (s == "skirt_tiered") {
    // The longest tier is painted first, so each shorter one covers the top of the tier below.
    // From waist 496 to hem 700 the tiers end at 700, 632 and 564 with half widths 132, 108 and
    // 84. The middle one takes the accent colour.
    for (int tier = 2; tier >= 0; --tier) {
      double h = waist + (hem - waist) * (tier + 1) / 3.0;
      SkirtPath(cr, waist, h, 60 + half * (tier + 1) / 3.0 * 0.6);
      FillOutlined(cr, tier % 2 ? a : c);
    }
    return;
  }
  if (s == "skirt_tutu") {
    // An underskirt 10 units longer and wider, so that a rim of accent colour shows around the
    // skirt.
    SkirtPath(cr, waist, hem + 10, half + 10);
    FillOutlined(cr, a);
  }
  SkirtPath(cr, waist, hem, half);
  FillOutlined(cr, c);
  if (s == "skirt_pleated" || s == "skirt_plaid") {
    // Five pleat lines fan out from 14 apart at the waist to 0.38 of the half width at the hem.
    // With half = 96 the outer ones end about 73 units from the centre.
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, 300 + i * 14, waist + 14);
      cairo_line_to(cr, 300 + i * half * 0.38, hem + 4);
    }
    SetColor(cr, Darker(c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  if (s == "skirt_plaid") {
    cairo_save(cr);
    SkirtPath(cr, waist, hem, half);
    cairo_clip(cr);
    // The bars stick out past the skirt, and the clip trims them. All are filled as a single path,
    // so the 0.6 opacity is applied once and the crossings do not turn darker.
    for (double y = waist + 30; y < hem; y += 40) cairo_rectangle(cr, 150, y, 300, 8);
    for (double x = 200; x < 400; x += 40) cairo_rectangle(cr, x, waist, 8, hem - waist + 20);
    SetColor(cr, a, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (s == "skirt_lace") Ruffle(cr, hem + 4, half - 6, a, 10);
  if (s == "skirt_tutu") {
    for (double x = 300 - half + 20; x < 300 + half; x += 36) {
      Star(cr, x, waist + 60 + std::fmod(x, 3) * 10, 6, 2.5, 4);
      SetColor(cr, kWhite);
      cairo_fill(cr);
    }
  }
  // The waistband comes last to hide the upper ends of the pleats and checks.
  RoundedRect(cr, 254, waist - 6, 92, 16, 6);
  FillOutlined(cr, Darker(c, 0.9), 3);
}

void DrawSkirt(cairo_t* cr, const ItemLook& item) {
  SkirtBody(cr, item.shape, 496, Main(item), Accent(item));
}

// Only the glints at the end depend on `phase`; the rest of a dress is the same in every frame.
void DrawDress(cairo_t* cr, const ItemLook& item, double phase) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  double hem = 660, half = 110;
  if (s == "dress_princess") hem = 860, half = 170;
  if (s == "dress_gown") hem = 905, half = 140;
  if (s == "dress_lolita") hem = 690, half = 120;
  if (s == "dress_sporty") hem = 620, half = 90;
  if (s == "dress_party") hem = 650, half = 120;
  bool straps = s == "dress_sundress" || s == "dress_party" || s == "dress_gown";
  // Sleeves are painted first so that the bodice overlaps their inner side.
  if (s == "dress_princess" || s == "dress_lolita") PuffSleeves(cr, s == "dress_lolita" ? a : c);
  if (s == "dress_sailor" || s == "dress_apron" || s == "dress_sporty") Sleeves(cr, 1, c);
  // Skirt first, then the bodice over its waist.
  SkirtPath(cr, 470, hem, half, 40);
  FillOutlined(cr, c);
  if (s == "dress_princess" || s == "dress_gown") {
    // A lighter front panel: a narrower skirt shape whose hem lies 40 lower, cut off by a clip to
    // the real skirt. That way the panel ends exactly on the skirt's curved hem.
    cairo_save(cr);
    SkirtPath(cr, 470, hem, half, 40);
    cairo_clip(cr);
    SkirtPath(cr, 470, hem + 40, half * 0.45, 18);
    SetColor(cr, Lighter(c, 0.4));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (straps) {
    double l[] = {272, 366, 274, 404};
    Limb(cr, l, 2, 9, c);
    double r[] = {328, 366, 326, 404};
    Limb(cr, r, 2, 9, c);
    cairo_move_to(cr, 262, 404);
    Through(cr, {262, 440, 262, 474, 300, 480, 338, 474, 338, 440, 338, 404});
    cairo_curve_to(cr, 320, 396, 280, 396, 262, 404);
    cairo_close_path(cr);
  } else {
    // The bodice ends at 478 while the skirt begins at 470; this overlap leaves no gap at the
    // waist, and the ribbon later covers the seam.
    TopPath(cr, 478, 40, s == "dress_sailor" ? 10 : 18);
  }
  FillOutlined(cr, c);
  if (s == "dress_sailor") SailorCollar(cr, a);
  if (s == "dress_apron" || s == "dress_lolita") {
    // The apron stops 30 units above the hem, so a strip of the dress remains visible beneath it.
    // Its ruffle hangs from that same height.
    cairo_move_to(cr, 270, 470);
    cairo_curve_to(cr, 258, 560, 250, 600, 248, hem - 30);
    cairo_line_to(cr, 352, hem - 30);
    cairo_curve_to(cr, 350, 600, 342, 560, 330, 470);
    cairo_close_path(cr);
    FillOutlined(cr, a, 3);
    Ruffle(cr, hem - 30, 48, a, 9);
  }
  if (s == "dress_lolita") Ruffle(cr, hem + 2, half - 8, a, 11);
  if (s == "dress_sporty") {
    cairo_rectangle(cr, 300 - half + 10, hem - 28, 2 * half - 20, 10);
    SetColor(cr, a);
    cairo_fill(cr);
  }
  // Waist ribbon.
  RoundedRect(cr, 260, 466, 80, 14, 6);
  FillOutlined(cr, a, 3);
  if (s == "dress_princess" || s == "dress_party" || s == "dress_gown") {
    Heart(cr, 300, 474, 12);
    FillOutlined(cr, a, 3);
  }
  // The glints come last so that nothing in this layer covers them.
  if (s == "dress_princess" || s == "dress_party") SparkleDots(cr, phase, 500, hem - 20, half * 0.8);
}

// `top` is the y where the sock begins: 860 at the ankle, 740 for the default, 640 on the thigh
// and 548 for tights. A smaller value means a longer sock.
void DrawSocks(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  double top = s == "sock_ankle" ? 860 : s == "sock_thigh" ? 640 : s == "sock_tights" ? 548 : 740;
  for (const double* leg : {kLegL, kLegR}) {
    // Interpolate the leg line from `top` down to the ankle.
    auto at = [&](double y) {
      // A leg is three points, so x follows one of two straight lines, depending on whether y lies
      // above or below the middle point. This keeps stripes and cuffs centred on a slanting leg.
      if (y <= leg[3]) return leg[0] + (leg[2] - leg[0]) * (y - leg[1]) / (leg[3] - leg[1]);
      return leg[2] + (leg[4] - leg[2]) * (y - leg[3]) / (leg[5] - leg[3]);
    };
    // The middle point is at y = 730 or at `top`, whichever is lower on the picture. For a sock
    // starting at 740 or 860 the first two points coincide, and it runs straight to the ankle.
    double pts[] = {at(top), top, at(std::max(top, 730.0)), std::max(top, 730.0), leg[4], leg[5] + 6};
    // Slightly larger than the body on purpose: 43 against the leg's 40, and a 24 by 15 foot
    // against 22 by 13, so no skin shows around the sock.
    Limb(cr, pts, 3, 43, c);
    double foot_x = leg[0] < 300 ? 265 : 335;
    Ellipse(cr, foot_x, 918, 24, 15);
    FillOutlined(cr, c);
    if (s == "sock_stripe") {
      for (double y = top + 14; y < kAnkleY; y += 30) {
        // 42 wide in all, just inside the 43 of the sock, so the stripes do not spill over its
        // edge.
        double w = 21;
        cairo_rectangle(cr, at(y) - w, y, 2 * w, 10);
      }
      SetColor(cr, a);
      cairo_fill(cr);
    }
    if (s == "sock_knee" || s == "sock_ankle" || s == "sock_lace") {
      RoundedRect(cr, at(top) - 24, top - 6, 48, 14, 6);
      FillOutlined(cr, s == "sock_lace" ? kWhite : a, 3);
      if (s == "sock_lace") {
        for (double x = at(top) - 20; x <= at(top) + 20; x += 13) {
          Ellipse(cr, x, top - 8, 7, 6);
          FillOutlined(cr, kWhite, Hex("D8D0DC"), 2);
        }
      }
    }
  }
}

// Paints each foot as shaft, upper, sole, then details. Names without a detail of their own still
// get the basic upper and sole.
void DrawShoes(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  for (int side = 0; side < 2; ++side) {
    // `dir` points outwards from the doll's centre, the direction in which the toes are drawn.
    double x = side ? 335 : 265, dir = side ? 1 : -1;
    if (s == "shoe_boot") {
      // The shaft follows the leg at 273 or 327, while the shoe itself is centred on the foot at
      // 265 or 335.
      double boot[] = {side ? 327.0 : 273.0, 812, side ? 327.0 : 273.0, 900};
      Limb(cr, boot, 2, 48, c);
      RoundedRect(cr, (side ? 327.0 : 273.0) - 27, 806, 54, 16, 6);
      FillOutlined(cr, a, 3);
    }
    double sole = s == "shoe_platform" ? 16 : 8;
    cairo_move_to(cr, x - 24 * -dir * -1 - 2 * dir, 906);
    cairo_new_path(cr);
    RoundedRect(cr, x - 30 + dir * 2, 904, 60, 26, 13);
    FillOutlined(cr, c);
    // The sole starts at 926 and the upper ends at 930, so the sole covers the upper's lower edge.
    // A platform sole is 16 thick and reaches 942, where others end at 934.
    RoundedRect(cr, x - 31 + dir * 2, 926, 62, sole, 4);
    FillOutlined(cr, s == "shoe_sneaker" ? kWhite : Darker(c, 0.75), 3);
    if (s == "shoe_mary" || s == "shoe_sandal") {
      double strap[] = {x - 20, 904, x + 20, 900};
      Limb(cr, strap, 2, 6, s == "shoe_sandal" ? c : Darker(c, 0.8));
    }
    if (s == "shoe_sneaker") {
      cairo_move_to(cr, x - 12, 912);
      cairo_line_to(cr, x + 12, 912);
      cairo_move_to(cr, x - 10, 920);
      cairo_line_to(cr, x + 10, 920);
      SetColor(cr, a);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    if (s == "shoe_heel") {
      // The heel stands on the inner side, opposite the toes: from 309 to 317 on the right foot
      // and from 283 to 291 on the left.
      cairo_rectangle(cr, x - dir * 22 - 4, 930, 8, 16);
      SetColor(cr, Darker(c, 0.75));
      cairo_fill(cr);
      Heart(cr, x + dir * 6, 912, 7);
      FillOutlined(cr, a, 2);
    }
    if (s == "shoe_boot" || s == "shoe_platform") {
      Ellipse(cr, x, 910, 6, 6);
      SetColor(cr, a);
      cairo_fill(cr);
    }
  }
}

// Ice skates: a laced boot above the ankle on a steel blade that curls up at the toe. The blade
// hangs below the foot line, so the doll stands a little taller on the ice.
void DrawSkates(cairo_t* cr, const ItemLook& item) {
  // The shaft sits on the leg line and the shoe on the foot's centre, as in DrawShoes, so skates
  // cover the same part of the body.
  Rgb c = Main(item), a = Accent(item);
  const Rgb steel = Hex("B8C4D0");
  for (int side = 0; side < 2; ++side) {
    double x = side ? 335 : 265, dir = side ? 1 : -1, leg = side ? 327.0 : 273.0;
    double boot[] = {leg, 818, leg, 902};
    Limb(cr, boot, 2, 50, c);
    RoundedRect(cr, x - 30 + dir * 2, 902, 60, 28, 13);
    FillOutlined(cr, c);
    RoundedRect(cr, leg - 28, 810, 56, 16, 7);
    FillOutlined(cr, a, 3);
    for (double y = 836; y < 900; y += 16) {  // the criss-cross lacing
      cairo_move_to(cr, leg - 11, y);
      cairo_line_to(cr, leg + 11, y + 10);
      cairo_move_to(cr, leg + 11, y);
      cairo_line_to(cr, leg - 11, y + 10);
    }
    SetColor(cr, a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double post : {x - 18.0, x + 18.0}) {  // the two posts that hold the blade
      cairo_rectangle(cr, post - 4, 928, 8, 14);
    }
    SetColor(cr, Darker(steel, 0.8));
    cairo_fill(cr);
    // Runs from the heel outwards to the toe at y = 944, then curls up to 928. The posts end at
    // 942, inside the 6-wide blade, which is painted over them.
    cairo_move_to(cr, x - dir * 34, 944);
    cairo_line_to(cr, x + dir * 30, 944);
    cairo_curve_to(cr, x + dir * 42, 944, x + dir * 44, 934, x + dir * 38, 928);
    SetColor(cr, steel);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The round cap would stay set in the shared context and change the line ends of whatever is
    // drawn next.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
}

// Hearts, the mask and the single lens return early. The remaining names are glasses: two lenses,
// then a bridge. An unknown name gives round glasses.
void DrawFaceDress(cairo_t* cr, const ItemLook& item, double phase) {
  Rgb c = Main(item);
  const std::string& s = item.shape;
  auto bridge = [&] {
    cairo_move_to(cr, 278, kEyeY - 2);
    cairo_curve_to(cr, 290, kEyeY - 10, 310, kEyeY - 10, 322, kEyeY - 2);
    SetColor(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  };
  if (s == "blush_hearts") {
    for (double x : {232.0, 368.0}) {
      Heart(cr, x, 282, 11);
      SetColor(cr, c, 0.85);
      cairo_fill(cr);
    }
    return;
  }
  if (s == "mask_masquerade") {
    // An eye mask with cut-out eyes (even-odd fill), a jewel over the nose and two feathers on
    // the viewer's right, so it reads as a masquerade mask and not as glasses.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, 206, kEyeY - 20);
    cairo_curve_to(cr, 230, kEyeY - 46, 280, kEyeY - 40, 300, kEyeY - 24);
    cairo_curve_to(cr, 320, kEyeY - 40, 370, kEyeY - 46, 394, kEyeY - 20);
    cairo_curve_to(cr, 396, kEyeY + 14, 370, kEyeY + 40, 340, kEyeY + 36);
    cairo_curve_to(cr, 318, kEyeY + 34, 310, kEyeY + 16, 300, kEyeY + 16);
    cairo_curve_to(cr, 290, kEyeY + 16, 282, kEyeY + 34, 260, kEyeY + 36);
    cairo_curve_to(cr, 230, kEyeY + 40, 204, kEyeY + 14, 206, kEyeY - 20);
    cairo_close_path(cr);
    for (double x : {kEyeLX, kEyeRX}) {
      // Starts a new piece of the path; otherwise cairo_arc would draw a line from the mask's
      // outline to the eye hole.
      cairo_new_sub_path(cr);
      // The scaling applies only while the hole is added. It is undone before FillOutlined, so the
      // mask's outline keeps an even width.
      cairo_save(cr);
      cairo_translate(cr, x, kEyeY);
      cairo_scale(cr, 26, 22);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
    }
    FillOutlined(cr, c, Darker(c, 0.6), 4);
    // The even-odd rule would stay in the context and punch holes wherever later shapes overlap
    // themselves, so the default is set again.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rgb a = Accent(item);
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      // Moves the origin to the feather's root and turns it clockwise by 0.35 or 0.8 radians, so
      // both feathers are drawn upright from (0, 0) and fan out to the right.
      cairo_translate(cr, 392 + 6 * i, kEyeY - 24);
      cairo_rotate(cr, 0.35 + 0.45 * i);
      Ellipse(cr, 0, -46, 13, 48);
      FillOutlined(cr, i ? Lighter(a, 0.3) : a, Darker(a, 0.7), 3);
      cairo_move_to(cr, 0, -88);
      cairo_line_to(cr, 0, 0);
      SetColor(cr, Darker(a, 0.6));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    Ellipse(cr, 300, kEyeY - 22, 9, 11);
    FillOutlined(cr, Hex("F2C84A"), Darker(Hex("F2C84A"), 0.7), 3);
    return;
  }
  if (s == "glasses_mono") {
    Ellipse(cr, kEyeRX, kEyeY, 32, 32);
    SetColor(cr, Hex("DDEEFF"), 0.3);
    // Keeps the path after the tint, so the same lens outline can be stroked as the rim.
    cairo_fill_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, kEyeRX + 30, kEyeY + 10);
    cairo_curve_to(cr, 400, 320, 390, 360, 372, 380);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return;
  }
  for (double x : {kEyeLX, kEyeRX}) {
    if (s == "glasses_heart") {
      Heart(cr, x, kEyeY, 30);
    } else if (s == "glasses_star") {
      // The star lenses turn with the animation, by 0.4 radians over a full phase.
      Star(cr, x, kEyeY, 40, 22, 5, phase * 0.4);
    } else if (s == "glasses_sun") {
      RoundedRect(cr, x - 34, kEyeY - 22, 68, 46, 18);
    } else {
      Ellipse(cr, x, kEyeY, 32, 30);
    }
    bool dark = s == "glasses_sun";
    SetColor(cr, dark ? Hex("2A2A36") : Hex("DDEEFF"), dark ? 0.88 : 0.3);
    cairo_fill_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  // Painted after both lenses, so the bridge lies over their inner rims.
  bridge();
  if (s == "glasses_star") SparkleDots(cr, phase, kEyeY - 40, kEyeY + 30, 90);
}

// Each name has its own drawing, and there is no fallback: an unknown head item paints nothing.
void DrawHeadDress(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  if (s == "hat_beret") {
    Ellipse(cr, 290, 104, 130, 46);
    FillOutlined(cr, c);
    Ellipse(cr, 290, 62, 8, 8);
    FillOutlined(cr, c, 3);
  } else if (s == "hat_cap") {
    cairo_move_to(cr, 186, 150);
    cairo_curve_to(cr, 190, 40, 410, 40, 414, 150);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_move_to(cr, 300, 150);
    cairo_curve_to(cr, 360, 134, 440, 140, 470, 160);
    cairo_curve_to(cr, 440, 170, 360, 166, 300, 164);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(c, 0.9));
    Star(cr, 300, 104, 18, 8);
    FillOutlined(cr, a, 3);
  } else if (s == "hat_crown") {
    cairo_move_to(cr, 236, 120);
    cairo_line_to(cr, 226, 52);
    cairo_line_to(cr, 262, 84);
    cairo_line_to(cr, 300, 36);
    cairo_line_to(cr, 338, 84);
    cairo_line_to(cr, 374, 52);
    cairo_line_to(cr, 364, 120);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    for (double x : {262.0, 300.0, 338.0}) {
      Ellipse(cr, x, 104, 8, 8);
      FillOutlined(cr, a, 2.5);
    }
  } else if (s == "hat_witch") {
    // The brim goes first, the crown stands on it, and the ribbon then hides the line where they
    // meet. The straw hat follows the same order.
    Ellipse(cr, 300, 130, 190, 34);
    FillOutlined(cr, c);
    cairo_move_to(cr, 220, 128);
    cairo_curve_to(cr, 250, 60, 300, 0, 380, -10 + 30);
    cairo_curve_to(cr, 340, 40, 370, 90, 380, 128);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    RoundedRect(cr, 226, 108, 150, 18, 6);
    FillOutlined(cr, a, 3);
  } else if (s == "hat_straw") {
    Ellipse(cr, 300, 132, 200, 40);
    FillOutlined(cr, c);
    cairo_move_to(cr, 206, 132);
    cairo_curve_to(cr, 210, 40, 390, 40, 394, 132);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    RoundedRect(cr, 208, 108, 184, 20, 8);
    FillOutlined(cr, a, 3);
  } else if (s == "hat_catears") {
    // Ears on a band over the head, so they read as one piece and not as two loose triangles.
    cairo_save(cr);
    cairo_translate(cr, 300, 206);
    cairo_scale(cr, 128, 122);
    cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.9);
    cairo_restore(cr);
    // FillOutlined suits closed shapes, so the band gets its outline from two strokes of the same
    // arc: 16 wide in the dark shade, then 9 wide in the main colour, which leaves a 3.5 rim on
    // each side. Each stroke comes after the restore, or its width would be scaled with the arc.
    SetColor(cr, Darker(c, 0.7));
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 300, 206);
    cairo_scale(cr, 128, 122);
    cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.9);
    cairo_restore(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
      // Base on the band, tip up and out; slightly curved sides.
      std::vector<double> ear = {206, 124, 196, 34, 278, 90};
      std::vector<double> in = {216, 112, 210, 60, 262, 94};
      // Mirror handles only the points; the offsets in the curves below switch sign by `side`. For
      // example 206 - 6 = 200 on the left and 394 + 6 = 400 on the right are mirror images.
      if (side) {
        Mirror(ear);
        Mirror(in);
      }
      cairo_move_to(cr, ear[0], ear[1]);
      cairo_curve_to(cr, ear[0] - 6 * (side ? -1 : 1), ear[1] - 40, ear[2], ear[3] + 20, ear[2], ear[3]);
      cairo_curve_to(cr, ear[2] + 20 * (side ? -1 : 1), ear[3] + 10, ear[4] - 10 * (side ? -1 : 1),
                     ear[5] - 20, ear[4], ear[5]);
      cairo_close_path(cr);
      FillOutlined(cr, c);
      cairo_move_to(cr, in[0], in[1]);
      cairo_line_to(cr, in[2], in[3]);
      cairo_line_to(cr, in[4], in[5]);
      cairo_close_path(cr);
      SetColor(cr, Hex("F2A7C3"));
      cairo_fill(cr);
    }
  } else if (s == "clip_bow") {
    cairo_move_to(cr, 380, 130);
    cairo_line_to(cr, 340, 100);
    cairo_line_to(cr, 344, 160);
    cairo_close_path(cr);
    cairo_move_to(cr, 380, 130);
    cairo_line_to(cr, 420, 100);
    cairo_line_to(cr, 416, 160);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    Ellipse(cr, 380, 130, 12, 12);
    FillOutlined(cr, c);
  } else if (s == "clip_flower") {
    // Five petals, 72 degrees apart on a circle of radius 20; the centre is painted last and
    // covers their inner ends.
    for (int i = 0; i < 5; ++i) {
      double an = i * 2 * M_PI / 5;
      Ellipse(cr, 384 + 20 * std::cos(an), 128 + 20 * std::sin(an), 15, 15);
      FillOutlined(cr, c, Hex("E0C0D0"), 3);
    }
    Ellipse(cr, 384, 128, 11, 11);
    FillOutlined(cr, a, 3);
  } else if (s == "clip_star") {
    Star(cr, 386, 128, 30, 13);
    FillOutlined(cr, c);
  } else if (s == "clip_tiara") {
    cairo_move_to(cr, 214, 130);
    cairo_curve_to(cr, 250, 70, 350, 70, 386, 130);
    cairo_curve_to(cr, 350, 96, 250, 96, 214, 130);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    Ellipse(cr, 300, 84, 12, 14);
    FillOutlined(cr, a, 3);
  }
}

// The bag hangs from the hand on the viewer's right: `x` and `top` derive from the hand's
// position, so it moves along if the hand does. Names without a branch get a rectangular bag with
// a flap.
void BagBody(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  double x = kHandRX + 6, top = kHandY + 20;
  // The handle rises into the hand; the hand itself is the "line" overlay on top.
  cairo_move_to(cr, x - 24, top + 10);
  // The curve peaks about 10 units above the hand's centre. Its ends lie 10 below `top`, where the
  // bag, painted next, overlaps them.
  cairo_curve_to(cr, x - 24, kHandY - 24, x + 24, kHandY - 24, x + 24, top + 10);
  SetColor(cr, Darker(c, 0.8));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  if (s == "bag_heart") {
    Heart(cr, x, top + 46, 46);
    FillOutlined(cr, c);
  } else if (s == "bag_clutch") {
    RoundedRect(cr, x - 44, top, 88, 52, 12);
    FillOutlined(cr, c);
    cairo_move_to(cr, x - 44, top + 6);
    cairo_line_to(cr, x, top + 30);
    cairo_line_to(cr, x + 44, top + 6);
    SetColor(cr, Darker(c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Ellipse(cr, x, top + 30, 7, 7);
    FillOutlined(cr, a, 2);
  } else if (s == "bag_bunny") {
    // The ears come before the head, which covers their lower ends.
    for (double dx : {-16.0, 16.0}) {
      Ellipse(cr, x + dx, top + 4, 10, 26);
      FillOutlined(cr, c);
    }
    Ellipse(cr, x, top + 52, 44, 40);
    FillOutlined(cr, c);
    Ellipse(cr, x - 14, top + 48, 4, 5);
    Ellipse(cr, x + 14, top + 48, 4, 5);
    SetColor(cr, kInk);
    cairo_fill(cr);
    Ellipse(cr, x, top + 62, 7, 5);
    SetColor(cr, a);
    cairo_fill(cr);
  } else if (s == "bag_coffin") {
    cairo_move_to(cr, x - 20, top);
    cairo_line_to(cr, x + 20, top);
    cairo_line_to(cr, x + 34, top + 40);
    cairo_line_to(cr, x + 20, top + 104);
    cairo_line_to(cr, x - 20, top + 104);
    cairo_line_to(cr, x - 34, top + 40);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_move_to(cr, x, top + 22);
    cairo_line_to(cr, x, top + 70);
    cairo_move_to(cr, x - 14, top + 38);
    cairo_line_to(cr, x + 14, top + 38);
    SetColor(cr, a);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  } else {
    double h = s == "bag_sport" ? 70 : 84;
    RoundedRect(cr, x - 44, top, 88, h, 14);
    FillOutlined(cr, c);
    RoundedRect(cr, x - 30, top + 18, 60, 20, 8);
    FillOutlined(cr, a, 3);
  }
}

// Each wing is described once, growing to the right from its root at (0, 0); the transform below
// places, tilts and mirrors it.
void DrawWing(cairo_t* cr, const ItemLook& item, double phase) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  // Yoyo frames lift the wings a little at a time.
  double lift = (phase - 0.5) * 0.22;
  for (int side = 0; side < 2; ++side) {
    double dir = side ? 1 : -1;
    cairo_save(cr);
    cairo_translate(cr, 300 + dir * 20, 420);
    // The sign follows the side, so both tips rise together. The mirroring has to come after the
    // turn: the shape is then flipped first and tilted afterwards.
    cairo_rotate(cr, -dir * lift);
    cairo_scale(cr, dir, 1);
    if (s == "wing_angel") {
      // Counts down so that the short lower feathers are painted first and the longest, uppermost
      // one lies on top. Their lengths grow from 98 to 170, and all start at the root.
      for (int f = 3; f >= 0; --f) {
        double len = 170 - f * 24;
        Ellipse(cr, len * 0.6, -40 + f * 34, len * 0.6, 26);
        FillOutlined(cr, f % 2 ? a : c, 3);
      }
    } else if (s == "wing_bat") {
      cairo_move_to(cr, 0, -40);
      cairo_curve_to(cr, 80, -120, 170, -110, 210, -60);
      cairo_curve_to(cr, 180, -40, 190, 0, 180, 20);
      cairo_curve_to(cr, 150, 0, 130, 20, 120, 40);
      cairo_curve_to(cr, 100, 20, 70, 30, 60, 50);
      cairo_curve_to(cr, 40, 20, 20, 20, 0, 30);
      cairo_close_path(cr);
      FillOutlined(cr, c, a, 4);
    } else if (s == "wing_heart") {
      cairo_save(cr);
      cairo_rotate(cr, -0.5);
      Heart(cr, 110, -10, 70);
      // Ends the extra turn but keeps the heart's path, which is painted afterwards.
      cairo_restore(cr);
      FillOutlined(cr, c);
    } else if (s == "wing_star") {
      Star(cr, 120, -40, 80, 36, 5, 0.3);
      FillOutlined(cr, c);
      Star(cr, 90, 50, 40, 18, 5, 0.2);
      FillOutlined(cr, Lighter(c, 0.4));
    } else {
      // All remaining names share these two lobes; wing_fairy makes them see-through at 0.7 and
      // gives the lower one the accent colour. The second outline reuses the line width set for
      // the first.
      bool fairy = s == "wing_fairy";
      Ellipse(cr, 100, -60, 110, 70);
      SetColor(cr, c, fairy ? 0.7 : 1);
      cairo_fill_preserve(cr);
      SetColor(cr, Darker(c));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      Ellipse(cr, 80, 50, 70, 50);
      SetColor(cr, fairy ? a : Lighter(c, 0.3), fairy ? 0.7 : 1);
      cairo_fill_preserve(cr);
      SetColor(cr, Darker(c));
      cairo_stroke(cr);
      Ellipse(cr, 120, -60, 26, 20);
      SetColor(cr, a, 0.9);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

// Choker, scarf and bow are complete shapes and return early. Everything else hangs on the chain
// curve, with the last branch as the pendant for names not listed.
void DrawNeck(cairo_t* cr, const ItemLook& item) {
  Rgb c = Main(item), a = Accent(item);
  const std::string& s = item.shape;
  if (s == "neck_choker") {
    RoundedRect(cr, 280, 328, 40, 14, 6);
    FillOutlined(cr, c, 3);
    Heart(cr, 300, 350, 8);
    FillOutlined(cr, a, 2);
    return;
  }
  if (s == "neck_scarf") {
    RoundedRect(cr, 270, 340, 60, 34, 14);
    FillOutlined(cr, c);
    cairo_move_to(cr, 312, 366);
    cairo_line_to(cr, 332, 450);
    cairo_line_to(cr, 306, 446);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_rectangle(cr, 272, 352, 56, 6);
    SetColor(cr, a);
    cairo_fill(cr);
    return;
  }
  if (s == "neck_bow") {
    cairo_move_to(cr, 300, 366);
    cairo_line_to(cr, 268, 348);
    cairo_line_to(cr, 268, 384);
    cairo_close_path(cr);
    cairo_move_to(cr, 300, 366);
    cairo_line_to(cr, 332, 348);
    cairo_line_to(cr, 332, 384);
    cairo_close_path(cr);
    FillOutlined(cr, c, 3);
    Ellipse(cr, 300, 366, 9, 9);
    FillOutlined(cr, c, 3);
    return;
  }
  // A chain with a pendant.
  cairo_move_to(cr, 270, 362);
  cairo_curve_to(cr, 276, 400, 324, 400, 330, 362);
  if (s == "neck_pearls") {
    // Throws away the chain curve built just above, because the pearls form the necklace
    // themselves.
    cairo_new_path(cr);
    // Eleven pearls from x = 268 to 332, the middle one lowest at y = 396. Adding 0.1 repeatedly
    // is not exact, so the limit is slightly above 1 to be sure of the last pearl.
    for (double t = 0; t <= 1.0001; t += 0.1) {
      double x = 268 + 64 * t, y = 362 + 34 * std::sin(t * M_PI);
      Ellipse(cr, x, y, 6, 6);
      FillOutlined(cr, c, Hex("C8C0D0"), 2);
    }
    return;
  }
  // The whistle hangs on a cord in the accent colour and is itself in the main colour; the heart
  // and gem use the accent on a fixed gold chain.
  SetColor(cr, s == "neck_whistle" ? a : Hex("D8B060"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (s == "neck_heart") {
    Heart(cr, 300, 400, 14);
    FillOutlined(cr, a, 3);
  } else if (s == "neck_gem") {
    cairo_move_to(cr, 300, 386);
    cairo_line_to(cr, 314, 400);
    cairo_line_to(cr, 300, 420);
    cairo_line_to(cr, 286, 400);
    cairo_close_path(cr);
    FillOutlined(cr, a, 3);
  } else {
    RoundedRect(cr, 290, 392, 26, 14, 6);
    FillOutlined(cr, c, 3);
  }
}

// The second series comes first: a drawing name it does not know falls through to the first.
bool DrawSecondSeries(cairo_t* cr, const ItemLook& item) {
  switch (item.slot) {
    case kFrontHair:
      return DrawSecondSeriesFrontHair(cr, item);
    case kBackHair:
      return DrawSecondSeriesBackHair(cr, item);
    case kEye:
    case kBrow:
    case kMouth:
      return DrawSecondSeriesFace(cr, item);
    case kWaistcoat:
    case kCoat:
    case kTrosers:
    case kSkirt:
    case kDress:
    case kSock:
    case kShoes:
      return DrawSecondSeriesGarment(cr, item);
    case kFaceDress:
    case kHeadDress:
    case kPackage:
    case kWing:
    case kNeck:
      return DrawSecondSeriesAccessory(cr, item);
    // False means nothing was drawn here, so the slot, the body for instance, goes to the first
    // series.
    default:
      return false;
  }
}

}  // namespace

// Paints one item onto whatever `cr` already holds, without clearing it. `phase` reaches only the
// dress, face and wing drawers; other slots look the same in every frame.
void DrawItemLayer(cairo_t* cr, const ItemLook& item, double phase) {
  // A true result ends the layer. Going on would paint the first series' fallback shape over the
  // finished drawing.
  if (DrawSecondSeries(cr, item)) return;
  switch (item.slot) {
    case kBody:
      DrawBody(cr, item);
      break;
    case kFrontHair:
      DrawFrontHair(cr, item);
      break;
    case kBackHair:
      DrawBackHair(cr, item);
      break;
    case kEye:
      DrawEyes(cr, item);
      break;
    case kBrow:
      DrawBrows(cr, item);
      break;
    case kMouth:
      DrawMouth(cr, item);
      break;
    case kWaistcoat:
      DrawTop(cr, item);
      break;
    case kCoat:
      DrawCoat(cr, item);
      break;
    case kTrosers:
      DrawTrousers(cr, item);
      break;
    case kSkirt:
      DrawSkirt(cr, item);
      break;
    case kDress:
      DrawDress(cr, item, phase);
      break;
    case kSock:
      DrawSocks(cr, item);
      break;
    case kShoes:
      if (item.shape == "shoe_skate") {
        DrawSkates(cr, item);
      } else {
        DrawShoes(cr, item);
      }
      break;
    case kFaceDress:
      DrawFaceDress(cr, item, phase);
      break;
    case kHeadDress:
      DrawHeadDress(cr, item);
      break;
    case kPackage:
      BagBody(cr, item);
      break;
    case kWing:
      DrawWing(cr, item, phase);
      break;
    case kNeck:
      DrawNeck(cr, item);
      break;
    // A slot without a drawer leaves the canvas untouched.
    default:
      break;
  }
}

void DrawHairLight(cairo_t* cr, const ItemLook& item) {
  DrawHairShine(cr, item);
}

// The hand that closes over the bag's handle, as a separate overlay. The item is not used, since
// the hand looks the same for every bag.
void DrawHandLine(cairo_t* cr, const ItemLook&) {
  // One unit larger than the hand in DrawBody, so it covers that one fully. White and greys are
  // used because skin overlays are multiplied by a tint: white becomes the tint itself, and the C8
  // outline about 78% of it.
  Ellipse(cr, kHandRX, kHandY, kHandR + 1, kHandR + 1);
  FillOutlined(cr, kWhite, Hex("C8C8C8"), 4);
  // Curled fingers over the handle.
  for (double dy : {-6.0, 4.0}) {
    cairo_move_to(cr, kHandRX - 10, kHandY + dy);
    cairo_line_to(cr, kHandRX + 6, kHandY + dy);
  }
  SetColor(cr, Hex("D8D8D8"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace artgen
