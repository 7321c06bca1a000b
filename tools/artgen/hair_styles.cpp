// Second-series hairstyles and the shine of every hairstyle. Hair is drawn near-white with a grey
// shade and tinted by the game; the shine is the untinted "light" overlay on top of it.
#include <cmath>
#include <string>
#include <vector>

#include "doll_parts.h"

namespace artgen {
namespace {

void ClosedThrough(cairo_t* cr, const std::vector<double>& pts) {
  cairo_move_to(cr, pts[0], pts[1]);
  Through(cr, std::vector<double>(pts.begin() + 2, pts.end()));
  cairo_close_path(cr);
}

// The arc over the skull that every fringe starts from, then its edge of locks from the right
// side back to the left side. `pointed` joins the edge with straight lines (sharp locks).
void FringeShape(cairo_t* cr, const std::vector<double>& edge, bool pointed = false) {
  cairo_save(cr);
  cairo_translate(cr, 300, 206);
  cairo_scale(cr, 130, 124);
  cairo_arc(cr, 0, 0, 1, M_PI - 0.3, 2 * M_PI + 0.3);
  cairo_restore(cr);
  cairo_line_to(cr, edge[0], edge[1]);
  if (pointed) {
    for (std::size_t i = 2; i < edge.size(); i += 2) cairo_line_to(cr, edge[i], edge[i + 1]);
  } else {
    Through(cr, std::vector<double>(edge.begin() + 2, edge.end()));
  }
  cairo_close_path(cr);
  HairFill(cr);
}

// A long straight or wavy fall of hair from the crown to `bottom`, `width` either side.
void LongFall(cairo_t* cr, double bottom, double width, bool jagged) {
  cairo_move_to(cr, 300, 76);
  Through(cr, {420, 110, 300 + width, 300, 300 + width + 6, bottom - 120});
  if (jagged) {
    const double steps[] = {1.0, 0.7, 0.45, 0.2, 0.0, -0.2, -0.45, -0.7, -1.0};
    for (int i = 0; i < 9; ++i) {
      double x = 300 + steps[i] * (width + 6);
      cairo_line_to(cr, x, bottom - (i % 2 ? 50 : 0) - std::abs(steps[i]) * 30);
    }
    cairo_line_to(cr, 300 - width - 6, bottom - 120);
    Through(cr, {300 - width, 300, 180, 110, 300, 76});
  } else {
    Through(cr, {300 + width - 10, bottom, 300, bottom - 12, 300 - width + 10, bottom, 300 - width - 6,
                 bottom - 120, 300 - width, 300, 180, 110, 300, 76});
  }
  cairo_close_path(cr);
  HairFill(cr);
  Strand(cr, 210, 300, 200, bottom - 160, 214, bottom - 40);
  Strand(cr, 390, 300, 400, bottom - 160, 386, bottom - 40);
}

void Braid(cairo_t* cr, double x, double top, int links, double lean) {
  for (int i = 0; i < links; ++i) {
    Ellipse(cr, x + i * lean, top + i * 44, 28 - i, 28);
    HairFill(cr);
    Strand(cr, x + i * lean - 18, top + i * 44 - 6, x + i * lean, top + i * 44 + 8, x + i * lean + 18,
           top + i * 44 - 6);
  }
}

// A bumpy closed outline (curls) around (cx, cy): `n` points alternating between two radii.
void Curls(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double bump,
           double bottom_stretch) {
  std::vector<double> pts;
  for (int i = 0; i < n; ++i) {
    double a = -M_PI / 2 + i * 2 * M_PI / n;
    double r = i % 2 ? 1.0 : 1.0 + bump;
    double y_scale = std::sin(a) > 0 ? bottom_stretch : 1.0;
    pts.push_back(cx + std::cos(a) * rx * r);
    pts.push_back(cy + std::sin(a) * ry * r * y_scale);
  }
  SmoothClosed(cr, pts.data(), n);
  HairFill(cr);
}

// A lens of shine: from angle a0 to a1 on the ellipse (cx, cy, rx, ry), bulging by `thick`.
void ShineOnArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1, double thick) {
  auto at = [&](double a, double grow, double* x, double* y) {
    *x = cx + std::cos(a) * (rx + grow);
    *y = cy + std::sin(a) * (ry + grow);
  };
  double x0, y0, x1, y1, ox, oy, ix, iy;
  double am = (a0 + a1) / 2;
  at(a0, 0, &x0, &y0);
  at(a1, 0, &x1, &y1);
  at(am, thick, &ox, &oy);
  at(am, -thick, &ix, &iy);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, ox, oy, ox, oy, x1, y1);
  cairo_curve_to(cr, ix, iy, ix, iy, x0, y0);
  cairo_close_path(cr);
  SetColor(cr, kWhite, 0.55);
  cairo_fill(cr);
}

// A lens of shine along a lock: from (x0, y0) to (x1, y1), bowing out by `bow` at its middle.
void ShineAlong(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, double thick) {
  double mx = (x0 + x1) / 2 + bow, my = (y0 + y1) / 2;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx + thick, my, mx + thick, my, x1, y1);
  cairo_curve_to(cr, mx - thick, my, mx - thick, my, x0, y0);
  cairo_close_path(cr);
  SetColor(cr, kWhite, 0.5);
  cairo_fill(cr);
}

void Tie(cairo_t* cr, double x, double y, Rgb colour = Hex("F2626B")) {
  Ellipse(cr, x, y, 16, 12);
  FillOutlined(cr, colour, 3);
}

bool IsOneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

}  // namespace

// Shade lines from the crown towards the lowest tips of the edge, so each fringe's locks read.
void FringeStrands(cairo_t* cr, const std::vector<double>& edge) {
  for (std::size_t i = 2; i + 3 < edge.size(); i += 2) {
    double x = edge[i], y = edge[i + 1];
    bool tip = y > edge[i - 1] && y > edge[i + 3];
    if (!tip || y < 170) continue;
    double top_x = 300 + (x - 300) * 0.4;
    Strand(cr, top_x, 100, (top_x + x) / 2 + (x - 300) * 0.15, (100 + y) / 2, x, y - 16);
  }
}

bool DrawSecondSeriesFrontHair(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  std::vector<double> edge;
  bool pointed = false;
  if (s == "fringe_curtain") {
    edge = {428, 390, 416, 300, 392, 230, 350, 190, 314, 158, 300,
            148, 286, 158, 250, 190, 208, 230, 184, 300, 172, 390};
  } else if (s == "fringe_hime") {
    edge = {424, 404, 398, 404, 398, 214, 202, 214, 202, 404, 176, 404};
    pointed = true;
  } else if (s == "fringe_asym") {
    edge = {422, 340, 410, 262, 372, 244, 336, 226, 300, 206, 262, 184, 224, 166, 196, 170, 182, 230};
  } else if (s == "fringe_sweep_left") {
    edge = {418, 340, 404, 240, 354, 210, 300, 186, 240, 150, 198, 210, 182, 320};
  } else if (s == "fringe_micro") {
    edge = {416, 250, 400, 170, 364, 158, 332, 168, 300, 158, 268, 168, 236, 158, 200, 170, 184, 250};
  } else if (s == "fringe_wave") {
    edge = {422, 310, 410, 236, 380, 254, 352, 206, 326, 244, 300,
            200, 274, 244, 248, 206, 220, 254, 190, 236, 178, 310};
  } else if (s == "fringe_locks") {
    edge = {420, 320, 404, 200, 386, 252, 368, 170, 346, 244, 328, 162, 300,
            150, 272, 162, 254, 244, 232, 170, 214, 252, 196, 200, 180, 320};
    pointed = true;
  } else if (s == "fringe_ahoge") {
    edge = {418, 330, 404, 214, 360, 200, 300, 202, 240, 200, 196, 214, 182, 330};
  } else if (s == "fringe_slick") {
    edge = {418, 290, 402, 176, 362, 130, 300, 116, 238, 130, 198, 176, 182, 290};
  } else if (s == "fringe_emo") {
    edge = {426, 336, 420, 306, 396, 304, 372, 292, 340, 276,
            300, 236, 262, 202, 222, 194, 196, 208, 182, 290};
  } else {
    return false;
  }
  FringeShape(cr, edge, pointed);
  if (s == "fringe_ahoge") {
    // The one lock that will not lie down.
    cairo_move_to(cr, 292, 88);
    cairo_curve_to(cr, 280, 40, 330, 20, 350, 44);
    cairo_curve_to(cr, 330, 36, 306, 50, 310, 88);
    cairo_close_path(cr);
    HairFill(cr);
  }
  if (s == "fringe_slick") {
    for (double x : {250.0, 290.0, 330.0}) Strand(cr, x, 124, x + 6, 100, x + 20, 84);
  } else if (s == "fringe_wave") {
    for (double x : {248.0, 300.0, 352.0}) Strand(cr, x - 16, 218, x, 194, x + 16, 218);
  } else {
    FringeStrands(cr, edge);
  }
  return true;
}

bool DrawSecondSeriesBackHair(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  if (s == "back_low_tails") {
    HairCap(cr);
    for (int side = 0; side < 2; ++side) {
      std::vector<double> tail = {196, 282, 156, 344, 146, 460, 168, 566, 194, 470, 212, 362, 226, 292};
      if (side) Mirror(tail);
      ClosedThrough(cr, tail);
      HairFill(cr);
    }
  } else if (s == "back_high_pony") {
    HairCap(cr);
    ClosedThrough(cr, {318, 84, 372, 22, 452, 36, 486, 160, 474, 360, 436, 570, 424, 380, 420, 200, 370, 92});
    HairFill(cr);
  } else if (s == "back_curly") {
    Curls(cr, 300, 300, 176, 230, 30, 0.08, 1.6);
  } else if (s == "back_twin_braids") {
    HairCap(cr);
    Braid(cr, 196, 300, 6, -3);
    Braid(cr, 404, 300, 6, 3);
  } else if (s == "back_very_long") {
    LongFall(cr, 900, 166, false);
  } else if (s == "back_lob") {
    cairo_move_to(cr, 300, 78);
    Through(cr, {436, 110, 452, 250, 446, 500, 300, 420, 160, 380, 148, 250, 164, 110, 300, 78});
    cairo_close_path(cr);
    HairFill(cr);
  } else if (s == "back_half_up") {
    LongFall(cr, 660, 150, false);
    Ellipse(cr, 300, 74, 44, 36);
    HairFill(cr);
    Strand(cr, 272, 70, 300, 52, 328, 70);
  } else if (s == "back_bun_tails") {
    HairCap(cr);
    for (int side = 0; side < 2; ++side) {
      std::vector<double> tail = {176, 124, 130, 200, 124, 340, 150, 480, 168, 360, 186, 220};
      if (side) Mirror(tail);
      ClosedThrough(cr, tail);
      HairFill(cr);
    }
    for (double x : {190.0, 410.0}) {
      Ellipse(cr, x, 100, 46, 44);
      HairFill(cr);
      Strand(cr, x - 26, 96, x, 70, x + 26, 96);
    }
  } else if (s == "back_shaggy") {
    LongFall(cr, 600, 158, true);
  } else if (s == "back_afro") {
    Curls(cr, 300, 236, 206, 196, 26, 0.07, 1.0);
  } else {
    return false;
  }
  return true;
}

void DrawHairShine(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  if (item.slot == kFrontHair) {
    // Short locks of shine on the crown, placed by how the fringe falls: beside the parting, on the
    // side the hair sweeps from, or on one side. Never one band across the head.
    const double cx = 300, cy = 206, rx = 104, ry = 100;
    if (IsOneOf(s, {"fringe_parted", "fringe_middle", "fringe_curtain", "fringe_heart"})) {
      ShineOnArc(cr, cx, cy, rx, ry, M_PI * 1.16, M_PI * 1.34, 8);
      ShineOnArc(cr, cx, cy, rx, ry, M_PI * 1.66, M_PI * 1.84, 8);
    } else if (IsOneOf(s, {"fringe_side", "fringe_long_side", "fringe_swoop", "fringe_emo"})) {
      ShineOnArc(cr, cx, cy, rx, ry, M_PI * 1.58, M_PI * 1.80, 9);
      ShineOnArc(cr, cx, cy, rx - 4, ry - 4, M_PI * 1.84, M_PI * 1.90, 4);
    } else if (IsOneOf(s, {"fringe_sweep_left", "fringe_asym"})) {
      ShineOnArc(cr, cx, cy, rx, ry, M_PI * 1.20, M_PI * 1.42, 9);
      ShineOnArc(cr, cx, cy, rx - 4, ry - 4, M_PI * 1.10, M_PI * 1.16, 4);
    } else if (IsOneOf(s, {"fringe_short", "fringe_pixie", "fringe_slick", "fringe_micro", "fringe_spiky"})) {
      ShineOnArc(cr, cx, cy, rx + 6, ry + 6, M_PI * 1.26, M_PI * 1.44, 7);
    } else {
      ShineOnArc(cr, cx, cy, rx, ry, M_PI * 1.22, M_PI * 1.44, 9);
      ShineOnArc(cr, cx, cy, rx - 4, ry - 4, M_PI * 1.48, M_PI * 1.54, 4);
    }
    return;
  }
  // Back hair: shine along the fall of the hair, curved like the locks, longer on one side.
  if (IsOneOf(s,
              {"back_long", "back_wavy", "back_princess", "back_very_long", "back_half_up", "back_shaggy"})) {
    ShineAlong(cr, 184, 330, 174, 470, -6, 7);
    ShineAlong(cr, 418, 350, 424, 430, 4, 5);
  } else if (s == "back_hime") {
    ShineAlong(cr, 170, 320, 168, 460, -2, 6);
    ShineAlong(cr, 430, 340, 432, 420, 2, 5);
  } else if (IsOneOf(s, {"back_bob", "back_short", "back_shoulder", "back_fluffy", "back_lob"})) {
    double top = s == "back_short" ? 250 : 286;
    double half = s == "back_fluffy" ? 150 : s == "back_short" ? 126 : 138;
    ShineAlong(cr, 300 - half, top, 300 - half - 2, top + 56, -4, 5);
  } else if (IsOneOf(s, {"back_curly", "back_afro"})) {
    for (double a : {1.12, 1.22})
      ShineOnArc(cr, 300, s == "back_afro" ? 236 : 300, 160, 180, M_PI * a, M_PI * (a + 0.06), 5);
  } else if (IsOneOf(s, {"back_twintails", "back_low_tails", "back_bun_tails"})) {
    ShineAlong(cr, 150, 300, 140, 400, -4, 5);
  } else if (IsOneOf(s, {"back_ponytail", "back_high_pony"})) {
    ShineAlong(cr, 474, 180, 480, 300, 6, 5);
  }
  // Ties where tails are bound (part of the overlay, so the hair colour leaves them alone).
  if (s == "back_twintails") {
    Tie(cr, 206, 180);
    Tie(cr, 394, 180);
  } else if (s == "back_ponytail") {
    Tie(cr, 412, 150);
  } else if (s == "back_side_tail") {
    Tie(cr, 196, 196);
  } else if (s == "back_braid") {
    Tie(cr, 176, 548);
  } else if (s == "back_buns") {
    for (double x : {196.0, 404.0}) ShineOnArc(cr, x, 104, 36, 34, M_PI * 1.2, M_PI * 1.5, 5);
  } else if (s == "back_drills") {
    Tie(cr, 196, 206);
    Tie(cr, 404, 206);
  } else if (s == "back_low_tails") {
    Tie(cr, 204, 300, Hex("6C8EE0"));
    Tie(cr, 396, 300, Hex("6C8EE0"));
  } else if (s == "back_high_pony") {
    Tie(cr, 340, 76, Hex("F2C84A"));
  } else if (s == "back_twin_braids") {
    Tie(cr, 181, 560, Hex("6FB386"));
    Tie(cr, 419, 560, Hex("6FB386"));
  } else if (s == "back_half_up") {
    Tie(cr, 300, 108, Hex("B9A6F0"));
  } else if (s == "back_bun_tails") {
    Tie(cr, 190, 140, Hex("F28AA8"));
    Tie(cr, 410, 140, Hex("F28AA8"));
  }
}

}  // namespace artgen
