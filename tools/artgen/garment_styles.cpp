// Second-series garments, tops down to shoes. Each drawing takes its colours from the item's
// palette (main and accent), so one drawing serves every colour variant of it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doll_parts.h"

namespace artgen {
namespace {

// Draws a column of buttons from `top` down, stopping before `bottom`: 386 to 430 in steps of 16
// gives buttons at 386, 402 and 418. The step must be positive or the loop never ends.
void Buttons(cairo_t* cr, double x, double top, double bottom, double step, Rgb c, double r = 5) {
  for (double y = top; y < bottom; y += step) {
    Ellipse(cr, x, y, r, r);
    FillOutlined(cr, c, 2);
  }
}

// Strokes one straight line. It leaves its colour and line width set on the context, and it would
// also stroke any path still pending, so finish the shape before calling it.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width = 3) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Gathers all the bands into one path and fills it once, so the crossings are no darker than the
// bands although the colour is half transparent. The bands fill the whole box, so the caller clips
// them to the garment.
void Check(cairo_t* cr, double left, double top, double right, double bottom, Rgb c) {
  for (double y = top + 16; y < bottom; y += 34) cairo_rectangle(cr, left, y, right - left, 7);
  for (double x = left + 12; x < right; x += 34) cairo_rectangle(cr, x, top, 7, bottom - top);
  SetColor(cr, c, 0.55);
  cairo_fill(cr);
}

// ---- tops

bool Top(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "top_turtleneck") {
    // Layers go from back to front here and in the other tops: sleeves first, then the body over
    // their shoulder ends, then trims that cover the body's edges.
    Sleeves(cr, 3, c);
    TopPath(cr, 528, 46, 4);
    FillOutlined(cr, c);
    RoundedRect(cr, 276, 326, 48, 44, 12);
    FillOutlined(cr, Darker(c, 0.92));
    // Ribs at y 336, 346 and 356; the bound of 366 is left out.
    for (double y = 336; y < 366; y += 10) Line(cr, 282, y, 318, y, Darker(c, 0.8), 2);
    RoundedRect(cr, 254, 512, 92, 16, 6);
    FillOutlined(cr, Darker(c, 0.92), 3);
  } else if (s == "top_offshoulder") {
    // Bare shoulders: the top starts below them, with a ruffled band and little sleeves.
    for (const double* arm : {kArmL, kArmR}) {
      // The sleeve covers the arm from 15% to 50% of the way to the elbow, with its start pushed
      // 20 down from the shoulder. For the left arm that runs from (247.3, 404) to (241, 427).
      double sleeve[] = {arm[0] + (arm[2] - arm[0]) * 0.15, arm[1] + 20, arm[0] + (arm[2] - arm[0]) * 0.5,
                         arm[1] + (arm[3] - arm[1]) * 0.5};
      Limb(cr, sleeve, 2, 38, c);
    }
    cairo_move_to(cr, 256, 404);
    Through(cr, {260, 460, 254, 515, 300, 521, 346, 515, 340, 460, 344, 404});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // The ruffle sits on the body's top edge at y 404 and is slightly wider than it, so it hides
    // the straight cut.
    Ruffle(cr, 404, 46, a, 11);
  } else if (s == "top_peplum") {
    Sleeves(cr, 1, c);
    // The flared lower part goes down first. The bodice, which ends at 480, then covers its top
    // edge at 470, and the belt from 466 to 480 covers the join.
    cairo_move_to(cr, 256, 470);
    Through(cr, {226, 520, 300, 530, 374, 520, 344, 470});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    TopPath(cr, 480, 40, 16);
    FillOutlined(cr, c);
    RoundedRect(cr, 262, 466, 76, 14, 6);
    FillOutlined(cr, a, 3);
  } else if (s == "top_polo") {
    Sleeves(cr, 1, c);
    TopPath(cr, 515, 46, 10);
    FillOutlined(cr, c);
    Collar(cr, a);
    Buttons(cr, 300, 386, 430, 16, a, 4);
    RoundedRect(cr, 254, 501, 92, 14, 6);
    FillOutlined(cr, a, 3);
  } else if (s == "top_plaid") {
    Sleeves(cr, 3, c);
    TopPath(cr, 520, 48, 10);
    FillOutlined(cr, c);
    // The body path is laid a second time to serve as the clip for the check. The clip lasts until
    // the restore, which must come before the collar and buttons or they would be cut to the body
    // too.
    cairo_save(cr);
    TopPath(cr, 520, 48, 10);
    cairo_clip(cr);
    Check(cr, 230, 360, 370, 530, a);
    cairo_restore(cr);
    Collar(cr, Darker(c, 0.85));
    Buttons(cr, 300, 396, 510, 26, Lighter(c, 0.6), 4);
  } else if (s == "top_bow") {
    Sleeves(cr, 2, c);
    PuffSleeves(cr, c);
    TopPath(cr, 515, 46, 10);
    FillOutlined(cr, c);
    // The two ribbon tails are separate pieces of one path, and filling closes each of them. They
    // come before the bow so that its knot covers their upper ends.
    cairo_move_to(cr, 294, 384);
    cairo_line_to(cr, 284, 440);
    cairo_line_to(cr, 296, 436);
    cairo_move_to(cr, 306, 384);
    cairo_line_to(cr, 318, 444);
    cairo_line_to(cr, 306, 440);
    FillOutlined(cr, a, 3);
    Bow(cr, 300, 380, 42, a);
  } else if (s == "top_cami") {
    // The straps run down to y 410, below the neckline, and are drawn first so that the body hides
    // their lower ends.
    for (double x : {272.0, 328.0}) Line(cr, x, 366, x, 410, Darker(c, 0.85), 4);
    cairo_move_to(cr, 262, 404);
    Through(cr, {270, 398, 300, 414, 330, 398, 338, 404, 340, 470, 348, 512, 300, 518, 252, 512, 260, 470});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    Ruffle(cr, 512, 46, a, 9);
    for (double x : {284.0, 316.0}) {
      Ellipse(cr, x, 406, 5, 5);
      FillOutlined(cr, a, 2);
    }
  } else {
    return false;
  }
  return true;
}

// ---- coats (open at the front, over the top)

void CoatSide(cairo_t* cr, int side, double hem, double inner, Rgb c) {
  // One front panel, given as neck, shoulder, waist, outer hem, inner hem and front edge. These
  // points describe the viewer's left panel, and a nonzero `side` mirrors them. `inner` is the x
  // of the front edge at the hem, so 288 leaves the coat 24 open there while 300 makes the panels
  // meet.
  std::vector<double> p = {294, 364, 250, 376, 250, 470, 244, hem, inner, hem + 4, 294, 420};
  if (side) Mirror(p);
  cairo_move_to(cr, p[0], p[1]);
  Through(cr, {p[2], p[3], p[4], p[5]});
  cairo_line_to(cr, p[6], p[7]);
  cairo_line_to(cr, p[8], p[9]);
  cairo_line_to(cr, p[10], p[11]);
  cairo_close_path(cr);
  FillOutlined(cr, c);
}

bool Coat(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "coat_puffer") {
    Sleeves(cr, 3, c, 48);
    // The quilting lines are placed on the straight line from shoulder to wrist, skipping the
    // elbow, which is close enough for an almost straight arm. At 0.3 on the left arm the centre
    // is (241.6, 433.2).
    for (const double* arm : {kArmL, kArmR})
      for (double t : {0.3, 0.6, 0.85}) {
        double x = arm[0] + (arm[4] - arm[0]) * t, y = arm[1] + (arm[5] - arm[1]) * t;
        Line(cr, x - 22, y, x + 22, y, Darker(c, 0.85), 3);
      }
    for (int side = 0; side < 2; ++side) CoatSide(cr, side, 560, 298, c);
    // Five rows, from y 410 to 554, mirrored on the two panels and dipping slightly towards the
    // opening.
    for (double y = 410; y < 556; y += 36) {
      Line(cr, 248, y, 294, y + 2, Darker(c, 0.85), 3);
      Line(cr, 306, y + 2, 352, y, Darker(c, 0.85), 3);
    }
    RoundedRect(cr, 258, 344, 84, 30, 14);
    FillOutlined(cr, a, 3);
  } else if (s == "coat_blazer") {
    Sleeves(cr, 3, c, 40);
    for (int side = 0; side < 2; ++side) {
      CoatSide(cr, side, 590, 288, c);
      // Offsets are written for the left side and flipped by `dir`: 300 - 40 * dir is 260 on the
      // left and 340 on the right. A rounded rectangle starts at its left edge, so the pocket
      // takes off half its width, 14, without `dir`.
      double dir = side ? -1 : 1;
      cairo_move_to(cr, 300 - 6 * dir, 364);
      cairo_line_to(cr, 300 - 40 * dir, 380);
      cairo_line_to(cr, 300 - 30 * dir, 404);
      cairo_line_to(cr, 300 - 14 * dir, 470);
      cairo_close_path(cr);
      FillOutlined(cr, Darker(c, 0.85), 3);
      RoundedRect(cr, 300 - 44 * dir - 14, 520, 28, 6, 2);
      FillOutlined(cr, Darker(c, 0.85), 2);
    }
    Buttons(cr, 286, 488, 560, 30, a, 5);
  } else if (s == "coat_bolero") {
    Sleeves(cr, 2, c, 40);
    for (int side = 0; side < 2; ++side) {
      std::vector<double> p = {294, 364, 250, 376, 252, 430, 290, 420};
      if (side) Mirror(p);
      cairo_move_to(cr, p[0], p[1]);
      Through(cr, {p[2], p[3], p[4], p[5]});
      // Rounds the lower front corner. The extra offsets are in y only, so the mirrored panel gets
      // the same curve without a change of sign.
      cairo_curve_to(cr, p[4] + (p[6] - p[4]) * 0.5, p[5] + 20, p[6], p[7] + 10, p[6], p[7]);
      cairo_close_path(cr);
      FillOutlined(cr, c);
    }
    Ruffle(cr, 420, 44, a, 8);
  } else if (s == "coat_poncho") {
    cairo_move_to(cr, 284, 360);
    Through(cr, {230, 380, 160, 540, 200, 580, 300, 640, 400, 580, 440, 540, 370, 380, 316, 360});
    cairo_curve_to(cr, 310, 380, 290, 380, 284, 360);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // Two V-shaped bands whose half width grows with the distance below the neck: at 470 it is 110
    // * 0.9 = 99, at 520 it is 144. Each drops 50 from its ends to its point.
    for (double y : {470.0, 520.0}) {
      cairo_move_to(cr, 300 - (y - 360) * 0.9, y + 20);
      cairo_line_to(cr, 300, y + 70);
      cairo_line_to(cr, 300 + (y - 360) * 0.9, y + 20);
      SetColor(cr, a);
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
    }
    for (double x = 196; x <= 404; x += 16)
      Line(cr, x, 590 + std::abs(x - 300) * -0.45 + 40, x, 620 + std::abs(x - 300) * -0.45 + 40, a, 4);
  } else if (s == "coat_raincoat") {
    Sleeves(cr, 3, c, 42);
    for (int side = 0; side < 2; ++side) CoatSide(cr, side, 680, 300, c);
    // The panels begin 6 to each side of the middle at the neck, and this ellipse covers the gap
    // between them. The fastenings below are 32 wide and centred on 300, so they bridge the
    // opening.
    Ellipse(cr, 300, 366, 64, 20);
    FillOutlined(cr, Darker(c, 0.9));
    for (double y = 420; y < 660; y += 50) {
      RoundedRect(cr, 284, y, 32, 8, 4);
      FillOutlined(cr, a, 2);
    }
  } else if (s == "coat_denim") {
    Sleeves(cr, 3, c, 40);
    for (const double* arm : {kArmL, kArmR}) {
      // The cuff is a short piece of limb along the end of the forearm, from 16 above the wrist to
      // 6 above it, as wide as the sleeve.
      double cuff[] = {arm[4] + (arm[2] - arm[4]) * 0.12, arm[5] - 16, arm[4], arm[5] - 6};
      Limb(cr, cuff, 2, 40, Darker(c, 0.88));
    }
    for (int side = 0; side < 2; ++side) {
      CoatSide(cr, side, 520, 296, c);
      double dir = side ? -1 : 1;
      RoundedRect(cr, 300 - 36 * dir - 16, 420, 32, 26, 4);
      FillOutlined(cr, Darker(c, 0.9), 2.5);
      Line(cr, 300 - 50 * dir, 404, 300 - 10 * dir, 404, a, 2.5);
      Line(cr, 300 - 50 * dir, 500, 300 - 8 * dir, 500, a, 2.5);
    }
    Buttons(cr, 288, 440, 510, 30, a, 4);
  } else {
    return false;
  }
  return true;
}

// ---- trousers

bool Trousers(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "pants_flare") {
    // Both legs are one closed outline: down the left side, along its hem, up to the crotch at
    // (300, 572) and round the right leg as a mirror image. The outer edge turns outwards at y
    // 740, which makes the flare.
    cairo_move_to(cr, 258, 500);
    Through(cr, {252, 600, 262, 740});
    cairo_line_to(cr, 230, 898);
    cairo_line_to(cr, 294, 898);
    Through(cr, {292, 720, 300, 572});
    Through(cr, {308, 720, 306, 898});
    cairo_line_to(cr, 370, 898);
    cairo_line_to(cr, 338, 740);
    Through(cr, {348, 600, 342, 500});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    Line(cr, 300, 512, 300, 560, a);
  } else if (s == "pants_cargo") {
    PantsPath(cr, 500, 898, 28, 6);
    FillOutlined(cr, c);
    for (double x : {246.0, 354.0}) {
      RoundedRect(cr, x - 20, 640, 40, 50, 6);
      FillOutlined(cr, Darker(c, 0.9), 3);
      Line(cr, x - 20, 654, x + 20, 654, a, 2.5);
    }
    for (double x : {273.0, 327.0}) {
      RoundedRect(cr, x - 26, 872, 52, 20, 6);
      FillOutlined(cr, Darker(c, 0.88), 3);
    }
  } else if (s == "pants_capri") {
    PantsPath(cr, 500, 800, 24, 0);
    FillOutlined(cr, c);
    // The bands run from 786 to 802, so they cover the trouser hems at 800.
    for (double x : {273.5, 326.5}) {
      RoundedRect(cr, x - 25, 786, 50, 16, 6);
      FillOutlined(cr, a, 3);
    }
  } else if (s == "pants_culotte") {
    cairo_move_to(cr, 258, 500);
    Through(cr, {240, 600, 220, 720});
    cairo_line_to(cr, 296, 726);
    cairo_line_to(cr, 300, 590);
    cairo_line_to(cr, 304, 726);
    cairo_line_to(cr, 380, 720);
    Through(cr, {360, 600, 342, 500});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // Each crease starts 30% of the way towards the middle and ends at x. The sign of 300 - x
    // makes one formula serve both legs: 244 starts at 260.8 and 356 at 339.2.
    for (double x : {244.0, 356.0}) Line(cr, x + (300 - x) * 0.3, 540, x, 716, Darker(c, 0.85), 3);
    RoundedRect(cr, 256, 494, 88, 18, 6);
    FillOutlined(cr, a, 3);
    return true;
  } else if (s == "pants_suit") {
    PantsPath(cr, 496, 898, 26, 2);
    FillOutlined(cr, c);
    Line(cr, 272, 560, 273, 890, Darker(c, 0.8), 2.5);
    Line(cr, 328, 560, 327, 890, Darker(c, 0.8), 2.5);
    // The belt hides the top edge of the trousers, and the buckle goes on it last, centred on x
    // 300.
    RoundedRect(cr, 254, 492, 92, 16, 5);
    FillOutlined(cr, a, 3);
    RoundedRect(cr, 290, 492, 20, 16, 3);
    FillOutlined(cr, Darker(a, 0.8), 2);
    return true;
  } else {
    return false;
  }
  // Only the flare, cargo and capri trousers get here. The other two have drawn their own accent
  // band and returned already, and a plain band here would cover it.
  RoundedRect(cr, 256, 496, 88, 14, 5);
  FillOutlined(cr, Darker(c, 0.9), 3);
  return true;
}

// ---- skirts (waist at 496, like the first series)

void Waistband(cairo_t* cr, Rgb c) {
  // The band spans y 490 to 506 and so covers a skirt's top edge at 496. Draw it after the skirt
  // and its folds, but before buttons, ties or hearts that sit on it.
  RoundedRect(cr, 254, 490, 92, 16, 6);
  FillOutlined(cr, Darker(c, 0.9), 3);
}

bool Skirt(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "skirt_mini") {
    SkirtPath(cr, 496, 580, 82);
    FillOutlined(cr, c);
    // Seven pleats fan out from the waist, 12 apart at the top and 26 at the hem. The outermost on
    // the left runs from x 264 to 222.
    for (int i = -3; i <= 3; ++i) Line(cr, 300 + i * 12, 510, 300 + i * 26, 584, Darker(c, 0.82), 3);
    Waistband(cr, c);
    Ellipse(cr, 300, 498, 7, 7);
    FillOutlined(cr, a, 2);
  } else if (s == "skirt_mermaid") {
    cairo_move_to(cr, 256, 496);
    // The left side, the hem and the right side are separate curves that meet at the hem's two
    // corners. The right side runs upwards with the left side's x values mirrored about 300.
    Through(cr, {252, 600, 270, 740, 220, 880});
    Through(cr, {300, 894, 380, 880});
    Through(cr, {330, 740, 348, 600, 344, 496});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_move_to(cr, 262, 760);
    Through(cr, {300, 772, 338, 760});
    SetColor(cr, a);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Waistband(cr, c);
  } else if (s == "skirt_wrap") {
    SkirtPath(cr, 496, 680, 104);
    FillOutlined(cr, c);
    // The edge of the overlapping panel, from the right of the waist across to the lower left. The
    // band is drawn next and covers its upper end.
    cairo_move_to(cr, 340, 500);
    cairo_curve_to(cr, 320, 580, 280, 640, 240, 690);
    SetColor(cr, Darker(c, 0.8));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Waistband(cr, c);
    // Both tie ends start at (342, 498) and are painted as one path. The round knot comes last and
    // covers the point where they meet.
    cairo_move_to(cr, 342, 498);
    cairo_line_to(cr, 360, 560);
    cairo_line_to(cr, 348, 562);
    cairo_close_path(cr);
    cairo_move_to(cr, 342, 498);
    cairo_line_to(cr, 376, 540);
    cairo_line_to(cr, 366, 548);
    cairo_close_path(cr);
    FillOutlined(cr, a, 2.5);
    Ellipse(cr, 342, 498, 8, 8);
    FillOutlined(cr, a, 2.5);
  } else if (s == "skirt_bubble") {
    cairo_move_to(cr, 256, 496);
    // The sides swell to x 200 and 400 at y 560 and come back in towards the bottom, which gives
    // the gathered, rounded shape.
    Through(cr, {200, 560, 214, 630, 300, 644, 386, 630, 400, 560, 344, 496});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_move_to(cr, 222, 626);
    Through(cr, {300, 640, 378, 626});
    SetColor(cr, a);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Waistband(cr, c);
    Heart(cr, 300, 500, 10);
    FillOutlined(cr, a, 2);
  } else if (s == "skirt_denim") {
    SkirtPath(cr, 496, 640, 86, 46);
    FillOutlined(cr, c);
    Line(cr, 300, 506, 300, 640, Darker(c, 0.82), 3);
    for (double x : {262.0, 338.0}) {
      cairo_move_to(cr, x - 18, 516);
      // The pocket's curve sags three quarters of the way to its control points, so it reaches y
      // 534.
      cairo_curve_to(cr, x - 16, 540, x + 16, 540, x + 18, 516);
      SetColor(cr, a);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, 218, 630);
    Through(cr, {300, 648, 382, 630});
    SetColor(cr, a);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Waistband(cr, c);
    Ellipse(cr, 300, 498, 6, 6);
    FillOutlined(cr, a, 2);
  } else {
    return false;
  }
  return true;
}

// ---- dresses (waist at 470)

void Bodice(cairo_t* cr, Rgb c, double neck_drop = 16) {
  // The bodice ends at 478, below the waist at 470. Drawn after the skirt, it covers the skirt's
  // top edge.
  TopPath(cr, 478, 40, neck_drop);
  FillOutlined(cr, c);
}

bool Dress(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "dress_qipao") {
    Sleeves(cr, 1, c, 34);
    cairo_move_to(cr, 262, 470);
    Through(cr, {250, 540, 258, 700, 268, 860});
    cairo_line_to(cr, 332, 860);
    Through(cr, {342, 700, 350, 540, 338, 470});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    Line(cr, 330, 700, 338, 860, Darker(c, 0.7), 4);  // the side slit
    // A neck drop of 6 keeps the neckline high, and the stand-up collar drawn next sits on it. The
    // accent curve then runs from the collar's foot out to the right side, with two fastenings
    // near its end.
    Bodice(cr, c, 6);
    RoundedRect(cr, 280, 352, 40, 20, 6);
    FillOutlined(cr, c, 3);
    cairo_move_to(cr, 300, 372);
    cairo_curve_to(cr, 320, 380, 334, 400, 340, 420);
    SetColor(cr, a);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    for (double y : {392.0, 412.0}) {
      RoundedRect(cr, 318, y, 20, 6, 3);
      FillOutlined(cr, a, 1.5);
    }
    Star(cr, 280, 560, 18, 8, 5);
    FillOutlined(cr, a, 2);
  } else if (s == "dress_maxi") {
    for (double x : {274.0, 326.0}) Line(cr, x, 366, x, 404, Darker(c, 0.85), 5);
    SkirtPath(cr, 470, 900, 130, 40);
    FillOutlined(cr, c);
    // Five folds that spread with the skirt, from 14 apart at y 500 to 46 apart near the hem.
    for (int i = -2; i <= 2; ++i) Line(cr, 300 + i * 14, 500, 300 + i * 46, 890, Darker(c, 0.9), 2.5);
    // A strapless bodice over the skirt's top and the lower ends of the straps. The mermaid and
    // ballerina dresses repeat the same points, so a change of fit has to be made in all three.
    cairo_move_to(cr, 262, 404);
    Through(cr, {262, 474, 300, 480, 338, 474, 338, 404});
    cairo_curve_to(cr, 320, 396, 280, 396, 262, 404);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // Six dots in a shallow arc: those nearest the middle sit at y 804, the outermost at 820.
    for (double x = 200; x <= 400; x += 40) {
      Ellipse(cr, x, 800 + std::abs(x - 300) * 0.2, 9, 9);
      FillOutlined(cr, a, 2);
    }
    RoundedRect(cr, 260, 466, 80, 12, 5);
    FillOutlined(cr, a, 2.5);
  } else if (s == "dress_shirt") {
    Sleeves(cr, 2, c);
    SkirtPath(cr, 470, 680, 96, 40);
    FillOutlined(cr, c);
    Bodice(cr, c, 10);
    Collar(cr, Lighter(c, 0.5));
    // One row of ten buttons, y 392 to 662, runs over bodice and skirt alike, so both must already
    // be painted. The belt and buckle follow and lie on top.
    Buttons(cr, 300, 392, 670, 30, a, 4);
    RoundedRect(cr, 256, 464, 88, 16, 5);
    FillOutlined(cr, a, 3);
    RoundedRect(cr, 292, 464, 16, 16, 3);
    FillOutlined(cr, Lighter(a, 0.5), 2);
  } else if (s == "dress_pinafore") {
    // A white blouse under a bib-front dress with straps.
    Sleeves(cr, 1, kWhite);
    PuffSleeves(cr, kWhite);
    TopPath(cr, 478, 40, 10);
    // The blouse has its own pale outline colour. Its lower edge disappears under the skirt and
    // the bib, which are drawn later.
    FillOutlined(cr, kWhite, Hex("D8D0DC"), 3);
    Collar(cr, kWhite);
    SkirtPath(cr, 470, 660, 110, 40);
    FillOutlined(cr, c);
    RoundedRect(cr, 266, 400, 68, 80, 8);
    FillOutlined(cr, c);
    // Each strap leans 8 outwards on its way up: 272 goes to 264 and 328 to 336.
    for (double x : {272.0, 328.0}) Line(cr, x, 400, x + (x < 300 ? -8 : 8), 372, Darker(c, 0.85), 8);
    for (double x : {276.0, 324.0}) {
      Ellipse(cr, x, 410, 5, 5);
      FillOutlined(cr, a, 2);
    }
    cairo_move_to(cr, 208, 640);
    Through(cr, {300, 664, 392, 640});
    SetColor(cr, a);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  } else if (s == "dress_mermaid") {
    for (double x : {274.0, 326.0}) Line(cr, x, 366, x, 404, Darker(c, 0.85), 6);
    cairo_move_to(cr, 262, 470);
    Through(cr, {254, 560, 262, 720, 212, 905});
    Through(cr, {300, 916, 388, 905});
    Through(cr, {338, 720, 346, 560, 338, 470});
    cairo_close_path(cr);
    FillOutlined(cr, c);
    cairo_move_to(cr, 262, 404);
    Through(cr, {262, 474, 300, 480, 338, 474, 338, 404});
    cairo_curve_to(cr, 320, 396, 280, 396, 262, 404);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // The ruffle covers the narrow part of the skirt, where the tail starts to widen.
    Ruffle(cr, 736, 40, a, 12);
    for (double y = 520; y < 700; y += 44) {
      // The remainder of y by 3 scatters the stars sideways without a random number, so each run
      // gives the same picture. For y 520, 564 and 608 the remainders 1, 0 and 2 give x 296, 286
      // and 306.
      Star(cr, 286 + std::fmod(y, 3) * 10, y, 7, 3, 4);
      SetColor(cr, a);
      cairo_fill(cr);
    }
  } else if (s == "dress_ballerina") {
    cairo_move_to(cr, 300, 470);
    // The underskirt is a fan from the waist with a zigzag hem of 17 points, from x 170 to 430.
    // Even points lie at y 608 and odd ones at 584.
    for (int i = 0; i <= 16; ++i) {
      double t = i / 16.0, x = 170 + 260 * t, y = 600 + (i % 2 ? -16 : 8);
      cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    FillOutlined(cr, a);
    SkirtPath(cr, 470, 590, 120, 40);
    // The upper layer is slightly transparent and has no outline, so the accent underskirt shows
    // through it as well as below it.
    SetColor(cr, c, 0.85);
    cairo_fill(cr);
    for (double x : {274.0, 326.0}) Line(cr, x, 366, x, 404, Darker(c, 0.85), 5);
    cairo_move_to(cr, 262, 404);
    Through(cr, {262, 474, 300, 480, 338, 474, 338, 404});
    cairo_curve_to(cr, 320, 396, 280, 396, 262, 404);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    Heart(cr, 300, 420, 12);
    FillOutlined(cr, a, 2);
  } else {
    return false;
  }
  return true;
}

// ---- socks and shoes

// x of a leg's centre line at height y.
double LegX(const double* leg, double y) {
  // Straight interpolation from hip to knee, then from knee to ankle. At y 800 the left leg gives
  // 275 - 2 * 70 / 165, about 274.2. Heights past the ankle continue the lower line, which the
  // boots use at y 900.
  if (y <= leg[3]) return leg[0] + (leg[2] - leg[0]) * (y - leg[1]) / (leg[3] - leg[1]);
  return leg[2] + (leg[4] - leg[2]) * (y - leg[3]) / (leg[5] - leg[3]);
}

void SockLeg(cairo_t* cr, const double* leg, double top, Rgb c, double width = 43) {
  // The middle point bends the sock at the knee, y 730. A sock that starts lower uses its own top
  // there instead: for 868 the first two points coincide and the sock runs straight to the ankle.
  // The hip's x tells which foot to draw.
  double pts[] = {LegX(leg, top),       top,    LegX(leg, std::max(top, 730.0)),
                  std::max(top, 730.0), leg[4], leg[5] + 6};
  Limb(cr, pts, 3, width, c);
  Ellipse(cr, leg[0] < 300 ? 265 : 335, 918, 24, 15);
  FillOutlined(cr, c);
}

bool Socks(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  // An unknown name returns on the first leg, before anything is painted, so the caller can still
  // choose another drawing.
  for (const double* leg : {kLegL, kLegR}) {
    if (s == "sock_frill") {
      SockLeg(cr, leg, 868, c);
      // Five overlapping ovals, 11 apart, hide the cut top edge of the sock.
      for (double dx = -22; dx <= 22; dx += 11) {
        Ellipse(cr, LegX(leg, 864) + dx, 862, 8, 7);
        FillOutlined(cr, a, Hex("D8D0DC"), 2);
      }
    } else if (s == "sock_legwarmer") {
      // A wide tube that stops 10 above the ankle and has no foot, so it does not go through
      // SockLeg.
      double pts[] = {LegX(leg, 720), 720, leg[4], leg[5] - 10};
      Limb(cr, pts, 2, 54, c);
      for (double y = 736; y < 880; y += 24) {
        cairo_move_to(cr, LegX(leg, y) - 24, y);
        cairo_curve_to(cr, LegX(leg, y) - 8, y + 8, LegX(leg, y) + 8, y + 8, LegX(leg, y) + 24, y);
        SetColor(cr, a, 0.8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
    } else if (s == "sock_overknee") {
      SockLeg(cr, leg, 660, c);
      // The cuff spans y 654 to 670 and covers the sock's top edge at 660.
      RoundedRect(cr, LegX(leg, 660) - 25, 654, 50, 16, 6);
      FillOutlined(cr, a, 3);
      RoundedRect(cr, LegX(leg, 684) - 23, 678, 46, 8, 3);
      SetColor(cr, a);
      cairo_fill(cr);
    } else if (s == "sock_polka") {
      SockLeg(cr, leg, 760, c);
      for (double y = 780; y < 900; y += 30)
        for (double dx : {-10.0, 10.0}) {
          // Rows shift by turns: at y 780 the remainder is 0 and the pair moves 5 right, at 810 it
          // is 30 and the pair moves 5 left.
          Ellipse(cr, LegX(leg, y) + dx + (std::fmod(y, 60) < 30 ? 5 : -5), y, 5, 5);
          SetColor(cr, a);
          cairo_fill(cr);
        }
      RoundedRect(cr, LegX(leg, 760) - 24, 754, 48, 14, 6);
      FillOutlined(cr, a, 3);
    } else {
      return false;
    }
  }
  return true;
}

void Sole(cairo_t* cr, double x, double dir, Rgb c, double height = 8) {
  // The sole starts at 926, while the toe ends at 930, so drawing it after Toe hides the toe's
  // lower edge. `dir` shifts both by 2 towards the outside of the foot.
  RoundedRect(cr, x - 31 + dir * 2, 926, 62, height, 4);
  FillOutlined(cr, c, 3);
}

void Toe(cairo_t* cr, double x, double dir, Rgb c) {
  RoundedRect(cr, x - 30 + dir * 2, 904, 60, 26, 13);
  FillOutlined(cr, c);
}

bool Shoes(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  static const char* kKnown[] = {"shoe_tallboot", "shoe_loafer",  "shoe_ballet", "shoe_rain",
                                 "shoe_wedge",    "shoe_slipper", "shoe_combat"};
  // Names are checked before any drawing, because the loop below has no branch for an unknown one.
  // A new shoe has to be added both to the list and to the loop.
  if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return s == k; })) return false;
  for (int side = 0; side < 2; ++side) {
    double x = side ? 335 : 265, dir = side ? 1 : -1;
    const double* leg = side ? kLegR : kLegL;
    if (s == "shoe_tallboot" || s == "shoe_combat" || s == "shoe_rain") {
      double top = s == "shoe_tallboot" ? 700 : s == "shoe_combat" ? 800 : 840;
      double width = s == "shoe_rain" ? 58 : 52;
      // The shaft runs down to y 900, just past the ankle, and the toe and sole drawn next cover
      // its lower end.
      double shaft[] = {LegX(leg, top), top, LegX(leg, 900), 900};
      Limb(cr, shaft, 2, width, c);
      Toe(cr, x, dir, c);
      Sole(cr, x, dir, s == "shoe_rain" ? a : Darker(c, 0.7), s == "shoe_combat" ? 12 : 8);
      if (s == "shoe_tallboot") {
        RoundedRect(cr, LegX(leg, top) - 28, top - 6, 56, 16, 6);
        FillOutlined(cr, a, 3);
        // The heel starts at y 934, where the sole ends, and sits towards the inner side of the
        // foot: x 283 to 291 on the left, 309 to 317 on the right.
        cairo_rectangle(cr, x - dir * 22 - 4, 934, 8, 14);
        SetColor(cr, Darker(c, 0.7));
        cairo_fill(cr);
      } else if (s == "shoe_combat") {
        // Five slanted laces, from y 816 to 880, centred on the leg at each height.
        for (double y = top + 16; y < 896; y += 16)
          Line(cr, LegX(leg, y) - 10, y, LegX(leg, y) + 10, y + 6, a, 3);
      } else {
        // Only the rain boot is left here, as the outer condition admits three shapes and two are
        // handled above.
        Ellipse(cr, LegX(leg, top + 20), top + 20, 7, 7);
        FillOutlined(cr, a, 2);
      }
    } else if (s == "shoe_loafer") {
      Toe(cr, x, dir, c);
      Sole(cr, x, dir, Darker(c, 0.7));
      RoundedRect(cr, x - 14 + dir * 2, 906, 28, 8, 3);
      FillOutlined(cr, Darker(c, 0.85), 2);
      Ellipse(cr, x + dir * 2, 910, 4, 4);
      SetColor(cr, a);
      cairo_fill(cr);
    } else if (s == "shoe_ballet") {
      // Four slanted ribbons up the ankle, all leaning the same way on both legs. The toe follows
      // them.
      for (double y = 840; y < 900; y += 18)
        Line(cr, LegX(leg, y) - 20, y + 8, LegX(leg, y) + 20, y - 4, a, 4);
      Toe(cr, x, dir, c);
      Sole(cr, x, dir, Darker(c, 0.85), 5);
      Ellipse(cr, x + dir * 2, 906, 7, 5);
      FillOutlined(cr, a, 2);
    } else if (s == "shoe_wedge") {
      // A thick cork sole, the toe strap and a band round the ankle.
      RoundedRect(cr, x - 32 + dir * 2, 922, 64, 20, 6);
      FillOutlined(cr, a, 3);
      Toe(cr, x, dir, c);
      RoundedRect(cr, LegX(leg, 884) - 23, 878, 46, 12, 5);
      FillOutlined(cr, c, 3);
    } else if (s == "shoe_slipper") {
      Ellipse(cr, x + dir * 2, 916, 36, 20);
      FillOutlined(cr, c);
      // Two tall ovals rise from the slipper's top. They span y 866 to 906 and overlap the body,
      // which starts at 896, so they look attached.
      for (double dx : {-12.0, 12.0}) {
        Ellipse(cr, x + dx, 886, 8, 20);
        FillOutlined(cr, c, 3);
        Ellipse(cr, x + dx, 888, 4, 12);
        SetColor(cr, a);
        cairo_fill(cr);
      }
      Ellipse(cr, x + dir * 2, 912, 4, 3);
      SetColor(cr, a);
      cairo_fill(cr);
    }
  }
  return true;
}

}  // namespace

// The slot picks the family, and the family then looks for the drawing name, so a name is found
// only under its own slot. Slots outside this group return false with nothing drawn.
bool DrawSecondSeriesGarment(cairo_t* cr, const ItemLook& item) {
  switch (item.slot) {
    case kWaistcoat:
      return Top(cr, item);
    case kCoat:
      return Coat(cr, item);
    case kTrosers:
      return Trousers(cr, item);
    case kSkirt:
      return Skirt(cr, item);
    case kDress:
      return Dress(cr, item);
    case kSock:
      return Socks(cr, item);
    case kShoes:
      return Shoes(cr, item);
    default:
      return false;
  }
}

}  // namespace artgen
