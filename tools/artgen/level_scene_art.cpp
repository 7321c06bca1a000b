/*
 * Paints the full background picture of a game level as a fixed 1920 by 1080 composition, which
 * DrawLevelScene scales to the size asked for. A level number picks one of twelve places, and each
 * place is built back to front from shared pieces such as walls, windows, columns and bunting, so
 * a later call covers an earlier one. The view then decides which overlay, if any, goes on top: a
 * dressing corner, judging lights or the mood after the show. All pieces draw through the one
 * cairo context and its single current path, so each shape has to be filled or stroked before an
 * unrelated one is begun. Scatter such as petals and confetti comes from fixed arithmetic, so its
 * positions repeat on every run.
 */
#include "level_scene_art.h"

#include <cmath>

#include "scene_art.h"
#include "scene_shapes.h"

namespace artgen {
namespace {

// Literal coordinates throughout the places and views are in this space, whatever the size of the
// output. Changing W or H alone would leave most shapes where they are and break the compositions.
constexpr int W = 1920, H = 1080;
// Where the doll stands in the dressing and judging views (centre x, feet y), in picture units.
constexpr double kDressX = 730, kJudgeX = 780, kFeetY = 955;

// ---- Shared pieces --------------------------------------------------------------------------

void Wall(cairo_t* cr, Rgb base, Rgb stripe, double floor_y) {
  cairo_rectangle(cr, 0, 0, W, floor_y);
  Fill(cr, base);
  // The stripes are gathered into one path and painted by the single Fill after the loop. They
  // start at x = 0 and repeat every 140, so the last one begins at 1820 and ends at 1876.
  for (double x = 0; x < W; x += 140) cairo_rectangle(cr, x, 0, 56, floor_y);
  Fill(cr, stripe);
}

// Hangs 24 flags on a cord across the whole width, cycling through the n colours. n must be at
// least 1 and no more than the length of the array, because it is the divisor that picks the
// flag's colour.
void Bunting(cairo_t* cr, double y, double sag, const Rgb* colours, int n) {
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, W * 0.33, y + sag, W * 0.66, y + sag, W, y);
  SetColor(cr, Hex("8A6A5A"));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 24; ++i) {
    double t = (i + 0.5) / 24, x = t * W;
    // This is the height of the cord's own Bezier curve at t: both control points lie at y + sag,
    // which gives 3t(1 - t) times sag, written here as 4 times 0.75. Because the control points
    // sit near a third and two thirds of W, x is very nearly t * W, so the flags meet the cord.
    // With y = 60 and sag = 120, the middle of the curve is at 150. A change to the curve needs
    // the same change here.
    double top = y + sag * 4 * t * (1 - t) * 0.75;
    cairo_move_to(cr, x - 30, top);
    cairo_line_to(cr, x + 30, top);
    cairo_line_to(cr, x, top + 62);
    cairo_close_path(cr);
    FillOutlined(cr, colours[i % n], 3);
  }
}

// The string starts at y + 1.2r, the lowest point of the body, and ends at y + 3.2r. The body is
// painted afterwards so that its outline covers the knot.
void Balloon(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_move_to(cr, x, y + r * 1.2);
  cairo_curve_to(cr, x + 20, y + r * 1.8, x - 20, y + r * 2.4, x + 6, y + r * 3.2);
  SetColor(cr, Hex("8A6A5A"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Ellipse(cr, x, y, r, r * 1.2);
  FillOutlined(cr, c, 5);
  Ellipse(cr, x - r * 0.35, y - r * 0.45, r * 0.18, r * 0.28);
  Fill(cr, {1, 1, 1}, 0.6);
}

// The rod always runs from the top edge of the picture, so y sets how far the lamp hangs down
// while s scales the lamp itself.
void Chandelier(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, y - 40 * s);
  SetColor(cr, Hex("C8A040"));
  cairo_set_line_width(cr, 6 * s);
  cairo_stroke(cr);
  Ellipse(cr, x, y, 120 * s, 34 * s);
  FillOutlined(cr, Hex("F2C84A"), Hex("B08020"), 5);
  for (int i = -3; i <= 3; ++i) {
    double cx = x + i * 34 * s;
    RoundedRect(cr, cx - 7 * s, y - 64 * s, 14 * s, 40 * s, 4);
    Fill(cr, Hex("FFF6E0"));
    Ellipse(cr, cx, y - 76 * s, 9 * s, 14 * s);
    Fill(cr, Hex("FFD36E"));
    // Each halo is 40 * s in radius but the candles are only 34 * s apart. The halos overlap, and
    // as each is filled separately the light builds up towards the middle of the row.
    Ellipse(cr, cx, y - 76 * s, 40 * s, 40 * s);
    Fill(cr, Hex("FFE8A0"), 0.18);
  }
  for (int i = -4; i <= 4; ++i) {
    // Beads rise by 4 * s for each step away from the centre: the middle one hangs at y + 40 * s
    // and the outermost at y + 24 * s, which follows the curve of the rim.
    Ellipse(cr, x + i * 26 * s, y + 40 * s + std::abs(i) * -4 * s, 7 * s, 11 * s);
    Fill(cr, Hex("E8F4FF"), 0.9);
  }
}

// The top is a half circle of radius w / 2, so h has to be larger than w / 2 for the sides to have
// any straight length. In cairo y grows downwards, so the arc from pi to 2 pi passes over the top.
// The bars are drawn after the pane; anything added behind the glass later would cover them.
void ArchedWindow(cairo_t* cr, double x, double y, double w, double h, Rgb sky, Rgb frame) {
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  FillOutlined(cr, sky, frame, 14);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h * 0.55);
  cairo_line_to(cr, x + w, y + h * 0.55);
  SetColor(cr, frame);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
}

// A hall's wall down to the floor, with a raised panel every `step`.
void HallWall(cairo_t* cr, Rgb base, Rgb panel, double floor_y, double step, double inset, double top) {
  cairo_rectangle(cr, 0, 0, W, floor_y);
  Fill(cr, base);
  // Panels are step - 2 * inset wide, so inset must stay below half of step. With step 240 and
  // inset 20 they are 200 wide with gaps of 40. The last one may run past the right edge, where
  // the picture cuts it off.
  for (double x = 0; x < W; x += step) cairo_rectangle(cr, x + inset, top, step - 2 * inset, floor_y - top);
  Fill(cr, panel);
}

// `count` tall arched windows onto a starry night, 520 high.
void NightWindows(cairo_t* cr, int count, double x0, double step, double y, double w, Rgb frame) {
  for (int i = 0; i < count; ++i) {
    double x = x0 + i * step;
    ArchedWindow(cr, x, y, w, 520, Hex("26306E"), frame);
    // Sparkles gets the size of the whole picture, so the clip is what holds the stars to this
    // window. A cairo clip can only shrink until it is restored; without the save and restore the
    // second window's clip would be intersected with the first one's and nothing more would show.
    cairo_save(cr);
    cairo_rectangle(cr, x + 8, y + 8, w - 16, 504);
    cairo_clip(cr);
    Sparkles(cr, W, H, y + 20, y + 500, 40, Hex("FFF6C0"));
    cairo_restore(cr);
  }
}

void Column(cairo_t* cr, double x, double top, double bottom, double w, Rgb c) {
  cairo_rectangle(cr, x - w / 2, top, w, bottom - top);
  FillOutlined(cr, c, 5);
  // The flutes divide the shaft into fifths. The margin of 4 stops the loop before it puts a line
  // on the right edge: for w = 70 the lines fall at -21, -7, 7 and 21 from the centre, and the
  // next, at 35, is beyond the limit of 31.
  for (double fx = x - w / 2 + w / 5; fx < x + w / 2 - 4; fx += w / 5) {
    cairo_move_to(cr, fx, top + 30);
    cairo_line_to(cr, fx, bottom - 30);
  }
  SetColor(cr, Darker(c, 0.88));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  RoundedRect(cr, x - w / 2 - 16, top - 10, w + 32, 34, 6);
  FillOutlined(cr, Lighter(c, 0.2), 5);
  // The base reaches 10 below `bottom`. The halls pass the floor line as `bottom` and paint the
  // floor afterwards, which trims the base to that line.
  RoundedRect(cr, x - w / 2 - 16, bottom - 24, w + 32, 34, 6);
  FillOutlined(cr, Lighter(c, 0.2), 5);
}

// Draws the floor in colour a and lays the tiles of colour b over it as one path. Each tile is a
// trapezoid, wider at its near edge, which gives the sense of depth.
void CheckerFloor(cairo_t* cr, double y, Rgb a, Rgb b) {
  cairo_rectangle(cr, 0, y, W, H - y);
  Fill(cr, a);
  // Rows of tiles shrinking towards the horizon line y.
  double rows[] = {0, 0.12, 0.27, 0.46, 0.7, 1.0};
  for (int r = 0; r < 5; ++r) {
    double y0 = y + (H - y) * rows[r], y1 = y + (H - y) * rows[r + 1];
    for (int c = -8; c < 8; ++c) {
      // For negative odd sums % yields -1 in C++, so comparing with 0 keeps the alternation
      // correct across the centre line, where c changes sign. A test for == 1 would drop half of
      // the tiles on the left.
      if ((r + c) % 2 == 0) continue;
      // Tile width grows from 160 * 0.7 * 1.4 = 156.8 at the horizon to 224 at the bottom edge.
      // spread1 of one row equals spread0 of the next, so the rows join without a step. Sixteen
      // columns cover about 1254 to each side of the centre at the horizon, more than the 960
      // needed.
      double spread0 = 0.7 + 0.3 * rows[r], spread1 = 0.7 + 0.3 * rows[r + 1];
      double x00 = W / 2.0 + c * 160 * spread0 * 1.4, x01 = W / 2.0 + (c + 1) * 160 * spread0 * 1.4;
      double x10 = W / 2.0 + c * 160 * spread1 * 1.4, x11 = W / 2.0 + (c + 1) * 160 * spread1 * 1.4;
      cairo_move_to(cr, x00, y0);
      cairo_line_to(cr, x01, y0);
      cairo_line_to(cr, x11, y1);
      cairo_line_to(cr, x10, y1);
      cairo_close_path(cr);
    }
  }
  Fill(cr, b);
}

void NightSky(cairo_t* cr, double h, int stars) {
  Sky(cr, Hex("1E2358"), Hex("4E4498"), W, h);
  Sparkles(cr, W, H, 20, h - 40, stars, Hex("FFF6C0"));
}

// Scatters n petals between top and bottom; bottom must be greater than top, since the difference
// is the divisor of fmod. The multipliers spread the petals without a random source: with a range
// of 120 to 700, petal 10 lands at x = 2370 mod 1920 = 450 and y = 120 + 1523 mod 580 = 483.
void FallingPetals(cairo_t* cr, Rgb c, int n, double top, double bottom) {
  for (int i = 0; i < n; ++i) {
    double x = std::fmod(i * 233.0 + 40, W), y = top + std::fmod(i * 151.0 + 13, bottom - top);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    Ellipse(cr, 0, 0, 14, 8);
    // Cairo transforms points as they join the path, and restoring the state does not drop the
    // path. The ellipse therefore keeps its place and angle, while the next petal starts again
    // from an unrotated system.
    cairo_restore(cr);
    Fill(cr, c, 0.9);
  }
}

// The icon's shape in one light colour, for a dark sky where its own dark ink would vanish.
void LightIcon(cairo_t* cr, const IconSet& icons, const char* name, double x, double y, double size, Rgb c) {
  // The clip keeps the group as small as the icon.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, size, size);
  cairo_clip(cr);
  // The icon is drawn off screen and only its opacity is used, as a mask through which the flat
  // colour c is painted. Popping the group brings back the earlier drawing state, so the colour
  // has to be set after the pop. The popped pattern belongs to this function and must be destroyed
  // here.
  cairo_push_group(cr);
  icons.Draw(cr, name, x, y, size);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  SetColor(cr, c);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
  cairo_restore(cr);
}

// ---- The places -----------------------------------------------------------------------------

// The atelier: a sewing room with a dress form, fabric shelf and a big window onto the spring
// garden; the door at the right stands open.
void Atelier(cairo_t* cr, const IconSet& icons) {
  const double floor_y = H * 0.72;
  Wall(cr, Hex("FFF1E2"), Hex("FBE6D4"), floor_y);
  // The window onto the garden.
  ArchedWindow(cr, 560, 110, 560, 520, Hex("BFE6FF"), Hex("FFFFFF"));
  // The clip is the pane inside the 14 wide frame, 574 to 1106 across and 124 to 618 down. It
  // keeps the hill, which is given the full picture width, and the trees inside the window.
  cairo_save(cr);
  cairo_rectangle(cr, 574, 124, 532, 494);
  cairo_clip(cr);
  Hill(cr, W, 560, 50, 0.8, Hex("9ED99B"));
  Ellipse(cr, 760, 330, 150, 110);
  FillOutlined(cr, Hex("F7B2C9"), 5);
  Ellipse(cr, 920, 380, 120, 90);
  FillOutlined(cr, Hex("F9C6D6"), 5);
  cairo_restore(cr);
  // The open door and the garden light through it.
  cairo_rectangle(cr, 1360, 190, 260, floor_y - 190);
  FillOutlined(cr, Hex("CFEFC4"), Hex("A0724A"), 14);
  cairo_move_to(cr, 1360, 190);
  cairo_line_to(cr, 1450, 230);
  cairo_line_to(cr, 1450, floor_y + 30);
  cairo_line_to(cr, 1360, floor_y);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("C08A5A"), 6);
  Ellipse(cr, 1432, 480, 10, 10);
  Fill(cr, Hex("F2C84A"));
  Floor(cr, W, H, floor_y, Hex("D8B48C"));
  cairo_move_to(cr, 1360, floor_y);
  cairo_line_to(cr, 1620, floor_y);
  cairo_line_to(cr, 1760, H);
  cairo_line_to(cr, 1300, H);
  cairo_close_path(cr);
  // The patch starts at the door's own width, 1360 to 1620, and widens towards the viewer. It
  // comes after the floor because it is a translucent tint over it.
  Fill(cr, Hex("FFF6D0"), 0.35);
  // Fabric shelf on the left wall, right of the dress panel's button column.
  cairo_rectangle(cr, 300, 240, 260, 16);
  cairo_rectangle(cr, 300, 400, 260, 16);
  Fill(cr, Hex("A0724A"));
  const char* rolls[] = {"F28AA8", "8FD3F4", "FFD36E", "B9A6F0", "9AD3A8", "F2A03A"};
  for (int i = 0; i < 6; ++i) {
    // Three rolls go on each shelf, and y is the shelf's top less the roll's height of 70: 240 -
    // 70 = 170 and 400 - 70 = 330. Moving a shelf means moving these values too.
    double x = 310 + (i % 3) * 84, y = i < 3 ? 170 : 330;
    RoundedRect(cr, x, y, 78, 70, 30);
    FillOutlined(cr, Hex(rolls[i]), 4);
  }
  // A dress form beside the window.
  Ellipse(cr, 1230, 380, 70, 90);
  FillOutlined(cr, Hex("F7D8C8"), 5);
  cairo_move_to(cr, 1170, 440);
  cairo_line_to(cr, 1290, 440);
  cairo_line_to(cr, 1320, 600);
  cairo_line_to(cr, 1140, 600);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("F28AA8"), 5);
  cairo_rectangle(cr, 1222, 600, 16, 150);
  Fill(cr, Hex("8A6A5A"));
  Ellipse(cr, 1230, 756, 70, 14);
  Fill(cr, Hex("8A6A5A"));
  Icons(cr, icons,
        {{"yarn", {300, 470, 100}}, {"scissors", {420, 470, 100}}, {"potted-plant", {300, 600, 160}}});
}

void AtelierSpring(cairo_t* cr, const IconSet& icons) {
  Atelier(cr, icons);
  FallingPetals(cr, Hex("F7B2C9"), 26, 120, 700);
  Icons(cr, icons, {{"cherry-blossom", {1150, 140, 100}}, {"butterfly", {1290, 210, 80}}});
}

// The decorations go over the finished room. Flags, then balloons, then the table and its gifts
// are layered in that order, so the table stands in front of the balloon strings.
void AtelierBirthday(cairo_t* cr, const IconSet& icons) {
  Atelier(cr, icons);
  const Rgb flags[] = {Hex("F2626B"), Hex("FFD36E"), Hex("8FD3F4"), Hex("9AD3A8"), Hex("B9A6F0")};
  Bunting(cr, 60, 120, flags, 5);
  const char* colours[] = {"F2626B", "FFD36E", "8FD3F4", "F28AA8", "9AD3A8", "B9A6F0"};
  double balloons[][2] = {{345, 210}, {440, 150}, {1170, 170}, {1270, 220}, {1370, 250}, {535, 200}};
  // Position and colour are paired by index, so both arrays need an entry for each of the six
  // balloons.
  for (int i = 0; i < 6; ++i) Balloon(cr, balloons[i][0], balloons[i][1], 52, Hex(colours[i]));
  // The party table with the cake.
  RoundedRect(cr, 1080, 640, 380, 36, 12);
  FillOutlined(cr, Hex("FFFFFF"), Hex("E0C8D8"), 5);
  cairo_rectangle(cr, 1110, 676, 20, 160);
  cairo_rectangle(cr, 1410, 676, 20, 160);
  Fill(cr, Hex("A0724A"));
  Icons(cr, icons,
        {{"birthday-cake", {1170, 470, 190}},
         {"wrapped-gift", {1460, 760, 130}},
         {"party-popper", {1370, 500, 100}},
         {"confetti-ball", {620, 40, 100}}});
  Sparkles(cr, W, H, 120, 640, 22, Hex("FFD36E"));
}

void PicnicBeach(cairo_t* cr, const IconSet& icons) {
  DrawBackground(cr, icons, "bg_beach", W, H);
  // The picnic blanket with the food on the sand, right of where the doll stands.
  cairo_move_to(cr, 1000, 860);
  cairo_line_to(cr, 1300, 840);
  cairo_line_to(cr, 1340, 940);
  cairo_line_to(cr, 980, 965);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("F2626B"), 5);
  // The three stripes run between matching points on the far and near edges of the blanket. At t =
  // 0.5 the stripe goes from (1150, 850) to (1160, 952.5). The factors 300, 20, 360 and 25 are the
  // differences between the corners above and must change with them.
  for (int i = 1; i < 4; ++i) {
    double t = i / 4.0;
    cairo_move_to(cr, 1000 + 300 * t, 860 - 20 * t);
    cairo_line_to(cr, 980 + 360 * t, 965 - 25 * t);
  }
  SetColor(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  Icons(cr, icons, {{"sandwich", {1040, 820, 100}}, {"watermelon", {1170, 830, 90}}});
}

void RainyCafe(cairo_t* cr, const IconSet& icons) {
  DrawBackground(cr, icons, "bg_cafe", W, H);
  // The window shows a grey afternoon with rain.
  Window(cr, 700, 120, 520, 360, Hex("A8B8C8"));
  // Clouds and rain are clipped 8 inside the window's rectangle, as the streaks start anywhere in
  // its full 520 by 360 and run on by 34 downwards and 10 to the left.
  cairo_save(cr);
  RoundedRect(cr, 708, 128, 504, 344, 18);
  cairo_clip(cr);
  Cloud(cr, 820, 170, 0.9);
  Cloud(cr, 1100, 200, 0.8);
  for (int i = 0; i < 40; ++i) {
    double x = 700 + std::fmod(i * 97.0, 520), y = 120 + std::fmod(i * 61.0, 360);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - 10, y + 34);
  }
  // All the streaks are stroked as one path, so the translucent colour does not get denser where
  // two of them cross.
  SetColor(cr, Hex("E8F4FF"), 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Warm lamps against the grey day.
  for (double x : {420.0, 1340.0}) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 120);
    SetColor(cr, Hex("8A6A5A"));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 60, 180);
    cairo_line_to(cr, x - 30, 120);
    cairo_line_to(cr, x + 30, 120);
    cairo_line_to(cr, x + 60, 180);
    cairo_close_path(cr);
    FillOutlined(cr, Hex("F2A03A"), 4);
    // The glow is laid over the shade as well as the wall, so the shade itself looks lit.
    Ellipse(cr, x, 200, 110, 70);
    Fill(cr, Hex("FFE8A0"), 0.3);
  }
  Icons(cr, icons, {{"umbrella", {1440, 760, 130}}});
}

void MoonlitBallroom(cairo_t* cr, const IconSet& icons) {
  const double floor_y = H * 0.7;
  HallWall(cr, Hex("3A2E6A"), Hex("433678"), floor_y, 240, 20, 60);
  NightWindows(cr, 3, 330, 560, 120, 240, Hex("C8B8F0"));
  // The moon belongs to the middle window: the windows start at 330, 890 and 1450 and are 240
  // wide, so x from 920 to 1060 lies inside 890 to 1130. Changing the window spacing would leave
  // the moon on the wall.
  Icons(cr, icons, {{"full-moon", {920, 200, 140}}});
  // The columns stand clear of the windows, and they come before the floor, which covers the
  // lowest part of their bases.
  for (double x : {200.0, 790.0, 1350.0, 1880.0}) Column(cr, x, 40, floor_y, 70, Hex("8A7AC8"));
  CheckerFloor(cr, floor_y, Hex("5A4A98"), Hex("2E2560"));
  Chandelier(cr, 560, 150, 0.9);
  Chandelier(cr, 1360, 150, 0.9);
  // Moonlight on the floor.
  cairo_move_to(cr, 330, 640);
  cairo_line_to(cr, 570, 640);
  cairo_line_to(cr, 760, H);
  cairo_line_to(cr, 260, H);
  cairo_close_path(cr);
  // The patch begins at the foot of the first window, 330 to 570 at y = 640, which is the window's
  // top of 120 plus its height of 520.
  Fill(cr, Hex("C8D8FF"), 0.12);
  Icons(cr, icons, {{"performing-arts", {1460, 640, 150}}, {"candle", {300, 620, 100}}});
}

void FrozenPond(cairo_t* cr, const IconSet& icons) {
  Sky(cr, Hex("AFCBEE"), Hex("EEF4FF"), W, H);
  Hill(cr, W, H * 0.62, 90, 0.8, Hex("FFFFFF"));
  for (int i = 0; i < 6; ++i) {
    double x = 80 + i * 360 + (i % 2) * 60, base = H * 0.6 - (i % 2) * 30;
    cairo_move_to(cr, x, base - 260);
    cairo_line_to(cr, x - 90, base);
    cairo_line_to(cr, x + 90, base);
    cairo_close_path(cr);
    FillOutlined(cr, Hex("5DAE8A"), 5);
    // The snow cap shares the tree's tip and reaches 110 of its 260 height down. The tree is about
    // 38 wide to each side there, so the cap's 40 just covers the slope.
    cairo_move_to(cr, x, base - 260);
    cairo_line_to(cr, x - 40, base - 150);
    cairo_line_to(cr, x + 40, base - 150);
    cairo_close_path(cr);
    Fill(cr, {1, 1, 1});
  }
  Hill(cr, W, H * 0.75, 40, 2.4, Hex("F4F8FF"));
  // The frozen pond, with skate lines and shine.
  Ellipse(cr, 960, 910, 900, 150);
  FillOutlined(cr, Hex("BFE2F6"), Hex("8FB8D8"), 8);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 300 + i * 260, 880 + (i % 2) * 40);
    cairo_curve_to(cr, 400 + i * 260, 850, 480 + i * 260, 950, 560 + i * 260, 900);
  }
  SetColor(cr, {1, 1, 1}, 0.7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The race's start ribbon between two posts.
  for (double x : {1250.0, 1560.0}) {
    cairo_rectangle(cr, x - 8, 640, 16, 190);
    FillOutlined(cr, Hex("E0554E"), 4);
  }
  // The ribbon is tied at the centre lines of the two posts, 20 below their tops, and sags between
  // them. It is drawn after them so that it passes in front.
  cairo_move_to(cr, 1250, 660);
  cairo_curve_to(cr, 1350, 700, 1460, 700, 1560, 660);
  SetColor(cr, Hex("F2C84A"));
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  for (int i = 0; i < 90; ++i) {
    // Flake radii cycle from 5 to 9. The snow falls in front of the scenery, but the icons are
    // added afterwards and stay clear of it.
    Ellipse(cr, std::fmod(i * 331.0, W), std::fmod(i * 173.0, H * 0.95), 5 + i % 5, 5 + i % 5);
    Fill(cr, {1, 1, 1}, 0.9);
  }
  Icons(cr, icons, {{"ice-skate", {300, 720, 130}}, {"snowman", {1000, 600, 200}}});
}

void PhotoStudio(cairo_t* cr, const IconSet& icons) {
  cairo_rectangle(cr, 0, 0, W, H);
  Fill(cr, Hex("4A4658"));
  // The paper backdrop sweeping down onto the floor.
  cairo_move_to(cr, 260, 0);
  cairo_line_to(cr, 1660, 0);
  cairo_line_to(cr, 1660, 760);
  cairo_curve_to(cr, 1660, 900, 1760, 960, 1920, 980);
  cairo_line_to(cr, 1920, H);
  cairo_line_to(cr, 0, H);
  cairo_line_to(cr, 0, 980);
  cairo_curve_to(cr, 160, 960, 260, 900, 260, 760);
  cairo_close_path(cr);
  // The light centre is behind the place where the sitter stands. The bottom corners are more than
  // 1000 away from it; a cairo gradient continues its last colour beyond the outer circle, so they
  // are filled too.
  cairo_pattern_t* paper = cairo_pattern_create_radial(900, 560, 80, 900, 560, 1000);
  cairo_pattern_add_color_stop_rgb(paper, 0, 0.99, 0.95, 0.97);
  cairo_pattern_add_color_stop_rgb(paper, 1, 0.86, 0.82, 0.9);
  cairo_set_source(cr, paper);
  cairo_fill(cr);
  cairo_pattern_destroy(paper);
  // Roll of the backdrop.
  RoundedRect(cr, 230, 10, 1460, 40, 20);
  FillOutlined(cr, Hex("D8D0E0"), 4);
  // Two soft boxes on stands.
  for (int side = 0; side < 2; ++side) {
    // dir points from the lamp towards the middle of the picture, 1 for the left lamp and -1 for
    // the right. The tilt of the box and each x offset of the beam use it, so one set of numbers
    // draws both mirrored sides.
    double x = side ? 1500 : 420, dir = side ? -1 : 1;
    cairo_move_to(cr, x, 430);
    cairo_line_to(cr, x - 60, 900);
    cairo_move_to(cr, x, 430);
    cairo_line_to(cr, x + 60, 900);
    cairo_move_to(cr, x, 300);
    cairo_line_to(cr, x, 900);
    SetColor(cr, Hex("3A3A48"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, 260);
    cairo_rotate(cr, dir * 0.25);
    RoundedRect(cr, -110, -80, 220, 160, 10);
    FillOutlined(cr, Hex("FFFFFF"), Hex("3A3A48"), 10);
    cairo_restore(cr);
    cairo_move_to(cr, x + dir * 90, 220);
    cairo_line_to(cr, x + dir * 520, 620);
    cairo_line_to(cr, x + dir * 300, 760);
    cairo_line_to(cr, x + dir * 40, 320);
    cairo_close_path(cr);
    Fill(cr, Hex("FFFFFF"), 0.18);
  }
  // A camera on a tripod at the right, clear of the dress panel's menu column.
  cairo_move_to(cr, 1300, 600);
  cairo_line_to(cr, 1240, 950);
  cairo_move_to(cr, 1300, 600);
  cairo_line_to(cr, 1360, 950);
  SetColor(cr, Hex("3A3A48"));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // The camera icon comes last because it has to hide the point at (1300, 600) where the tripod
  // legs meet.
  Icons(cr, icons, {{"camera", {1220, 470, 160}}, {"sparkles", {1180, 120, 90}}});
}

void PalaceHall(cairo_t* cr, const IconSet& icons) {
  const double floor_y = H * 0.7;
  HallWall(cr, Hex("B8384E"), Hex("C8485E"), floor_y, 180, 30, 80);
  // Tall windows onto the night, between gold columns.
  NightWindows(cr, 4, 150, 460, 140, 200, Hex("F2C84A"));
  // The crescent moon of the invitation, in the upper left pane of the third window: the one
  // the doll leaves in view when she dresses.
  Icons(cr, icons, {{"crescent-moon", {1080, 236, 88}}});
  // Columns 80 wide stand in the gaps between the windows, which cover 150 to 350, 610 to 810,
  // 1070 to 1270 and 1530 to 1730. Their caps start at y = 20 and are covered by the moulding, and
  // their feet by the floor, both drawn later.
  for (double x : {60.0, 530.0, 990.0, 1450.0, 1870.0}) Column(cr, x, 30, floor_y, 80, Hex("F2D27A"));
  // Gold crown moulding.
  cairo_rectangle(cr, 0, 0, W, 40);
  FillOutlined(cr, Hex("F2C84A"), 5);
  CheckerFloor(cr, floor_y, Hex("F4E8D8"), Hex("D8C8B0"));
  // The red carpet to the throne steps.
  cairo_move_to(cr, 860, floor_y);
  cairo_line_to(cr, 1060, floor_y);
  cairo_line_to(cr, 1260, H);
  cairo_line_to(cr, 660, H);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("C8283E"), Hex("F2C84A"), 8);
  // The step is laid over the far end of the carpet, hiding the edge where the carpet starts.
  RoundedRect(cr, 800, floor_y - 40, 320, 50, 8);
  FillOutlined(cr, Hex("F2C84A"), 5);
  Chandelier(cr, 500, 190, 1.1);
  Chandelier(cr, 1420, 190, 1.1);
  Icons(cr, icons, {{"crown", {905, 560, 110}}, {"rose", {1500, 820, 110}}});
}

void FlowerFair(cairo_t* cr, const IconSet& icons) {
  Sky(cr, Hex("9FD8F6"), Hex("E6F6FF"), W, H * 0.7);
  Cloud(cr, 380, 160, 1.1);
  Cloud(cr, 1450, 130, 0.9);
  Hill(cr, W, H * 0.6, 70, 0.5, Hex("9ED99B"));
  cairo_rectangle(cr, 0, H * 0.68, W, H * 0.32);
  Fill(cr, Hex("A8DC90"));
  // A gravel path through the fair.
  cairo_move_to(cr, 760, H * 0.68);
  cairo_line_to(cr, 1160, H * 0.68);
  cairo_line_to(cr, 1400, H);
  cairo_line_to(cr, 520, H);
  cairo_close_path(cr);
  Fill(cr, Hex("EADCC0"));
  // Market stalls with striped awnings.
  const char* awnings[] = {"F28AA8", "FFD36E", "B9A6F0", "8FD3F4"};
  double stalls[] = {310, 620, 1070, 1360};
  for (int i = 0; i < 4; ++i) {
    double x = stalls[i];
    cairo_rectangle(cr, x, 480, 270, 260);
    FillOutlined(cr, Hex("FFF6EA"), Hex("D8C0A8"), 5);
    for (int s = 0; s < 6; ++s) {
      // Six strips of 52 make an awning 312 wide over a stall of 270, so it hangs over by 20 on
      // the left and 22 on the right. The last two stalls are only 20 apart, so the fourth awning
      // overlaps the third.
      cairo_rectangle(cr, x - 20 + s * 52, 400, 52, 90);
      FillOutlined(cr, s % 2 ? Hex("FFFFFF") : Hex(awnings[i]), 3);
    }
    cairo_rectangle(cr, x + 10, 620, 250, 24);
    Fill(cr, Hex("C08A5A"));
  }
  Icons(cr, icons,
        {{"tulip", {340, 540, 90}},
         {"sunflower", {440, 530, 100}},
         {"hibiscus", {650, 540, 90}},
         {"bouquet", {760, 530, 100}},
         {"rose", {1100, 540, 90}},
         {"cherry-blossom", {1200, 540, 90}},
         {"potted-plant", {1400, 520, 110}},
         {"honeybee", {1000, 260, 80}},
         {"butterfly", {760, 330, 90}},
         {"tulip", {1170, 900, 100}},
         {"sunflower", {1300, 870, 130}}});
  const Rgb flags[] = {Hex("F28AA8"), Hex("FFD36E"), Hex("9AD3A8"), Hex("8FD3F4")};
  Bunting(cr, 300, 90, flags, 4);
}

void ConcertStage(cairo_t* cr, const IconSet& icons) {
  NightSky(cr, H, 70);
  // Inside the truss and low enough to stay clear of the buttons along the top edge.
  Icons(cr, icons, {{"crescent-moon", {1240, 230, 150}}});
  // The stage and its truss arch.
  cairo_rectangle(cr, 160, 800, 1600, 190);
  FillOutlined(cr, Hex("3A3A58"), Hex("8A8AB8"), 6);
  for (double x : {220.0, 1700.0}) {
    cairo_rectangle(cr, x - 24, 160, 48, 640);
    FillOutlined(cr, Hex("9A9AB8"), 5);
  }
  // The bar spans 196 to 1724, exactly the outer edges of the two posts, and is drawn after them
  // to close the corners.
  cairo_rectangle(cr, 196, 140, 1528, 52);
  FillOutlined(cr, Hex("9A9AB8"), 5);
  for (double x = 240; x < 1700; x += 60) {
    cairo_move_to(cr, x, 140);
    cairo_line_to(cr, x + 30, 192);
  }
  SetColor(cr, Hex("6A6A88"));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Coloured beams from the truss.
  const char* beams[] = {"F28AA8", "8FD3F4", "FFD36E", "B9A6F0", "9AD3A8"};
  for (int i = 0; i < 5; ++i) {
    // Each beam is 240 wide at the stage, and its foot is centred at x + 140 - 70i. The lamp at
    // 400 therefore shines to 540, the middle one at 960 straight down, and the one at 1520 to
    // 1380, so the beams lean inwards. They end at y = 800, the top of the stage.
    double x = 400 + i * 280;
    cairo_move_to(cr, x - 14, 192);
    cairo_line_to(cr, x + 14, 192);
    cairo_line_to(cr, x + 140 - i * 70 + 120, 800);
    cairo_line_to(cr, x - 140 - i * 70 + 120 + 40, 800);
    cairo_close_path(cr);
    Fill(cr, Hex(beams[i]), 0.22);
    Ellipse(cr, x, 206, 24, 18);
    Fill(cr, Hex(beams[i]));
  }
  // The crowd in front of the stage, with glow sticks: heads along the bottom edge.
  cairo_rectangle(cr, 0, 990, W, H - 990);
  Fill(cr, Hex("1A1A38"));
  for (int i = 0; i < 26; ++i) {
    double x = i * 76 + 10, y = 1010 + (i % 3) * 16;
    Ellipse(cr, x, y, 32, 36);
    Ellipse(cr, x, y + 90, 50, 70);
    Fill(cr, Hex("2A2A50"));
    if (i % 3 == 0) {
      cairo_move_to(cr, x + 20, y + 20);
      cairo_line_to(cr, x + 44, y - 60);
      // Only every third person holds a stick, and stepping by three through five colours still
      // uses all five of them in turn.
      SetColor(cr, Hex(beams[i % 5]));
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
    }
  }
  Icons(cr, icons, {{"microphone", {1320, 560, 120}}});
  LightIcon(cr, icons, "musical-notes", 420, 300, 110, Hex("FFF0FA"));
}

void HarvestSquare(cairo_t* cr, const IconSet& icons) {
  Sky(cr, Hex("F8C48A"), Hex("FFF0D8"), W, H * 0.7);
  Hill(cr, W, H * 0.6, 60, 1.5, Hex("D8A860"));
  // Cottages around the square.
  const char* walls[] = {"FFF1E2", "F6E0C8", "FFF6EA", "F2D8C0"};
  const char* roofs[] = {"C0503A", "8A5A3A", "D8703A", "A04A3A"};
  double houses[] = {60, 380, 1260, 1580};
  for (int i = 0; i < 4; ++i) {
    double x = houses[i], hw = 280, top = 360 + (i % 2) * 40;
    cairo_rectangle(cr, x, top, hw, H * 0.72 - top);
    FillOutlined(cr, Hex(walls[i]), 5);
    cairo_move_to(cr, x - 30, top);
    cairo_line_to(cr, x + hw / 2, top - 150);
    cairo_line_to(cr, x + hw + 30, top);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(roofs[i]), 5);
    Window(cr, x + 40, top + 60, 90, 90, Hex("FFE8A0"));
    // The door's height is worked out from the ground line at H * 0.72, so it reaches the ground
    // for either of the two wall heights, 360 and 400.
    RoundedRect(cr, x + 170, top + 120, 70, H * 0.72 - top - 120, 30);
    FillOutlined(cr, Hex("A0724A"), 5);
  }
  // Autumn trees.
  for (double x : {800.0, 1110.0}) {
    // The trunk ends at 780, just below the ground line of 777.6. The square is painted later and
    // cuts it off cleanly there.
    cairo_rectangle(cr, x - 16, 420, 32, 360);
    FillOutlined(cr, Hex("8A5A3A"), 5);
    Ellipse(cr, x, 380, 130, 120);
    FillOutlined(cr, x < 900 ? Hex("F2A03A") : Hex("E0603A"), 6);
  }
  // The cobbled square.
  cairo_rectangle(cr, 0, H * 0.72, W, H * 0.28);
  Fill(cr, Hex("C8B8A0"));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 24; ++c) {
      // Odd rows move by 42, half of the 84 pitch, so the stones are laid like bricks. The row
      // starts 20 outside the left edge, and 24 stones run past the right one.
      RoundedRect(cr, c * 84 + (r % 2) * 42 - 20, H * 0.74 + r * 70, 70, 52, 14);
      Fill(cr, Hex("D8CAB4"));
    }
  // Hay bales and the harvest.
  for (double x : {300.0, 1240.0}) {
    RoundedRect(cr, x, 800, 260, 150, 30);
    FillOutlined(cr, Hex("F2D27A"), 5);
  }
  const Rgb flags[] = {Hex("E0603A"), Hex("F2C84A"), Hex("8A5A3A"), Hex("9AD3A8")};
  Bunting(cr, 200, 110, flags, 4);
  FallingPetals(cr, Hex("E0703A"), 24, 80, 820);
  Icons(cr, icons,
        {{"jack-o-lantern", {320, 700, 110}},
         {"sheaf-of-rice", {430, 650, 140}},
         {"ear-of-corn", {1240, 680, 110}},
         {"red-apple", {1345, 720, 80}},
         {"maple-leaf", {1000, 120, 90}}});
}

void Runway(cairo_t* cr, const IconSet& icons) {
  cairo_rectangle(cr, 0, 0, W, H);
  Fill(cr, Hex("2A1E3A"));
  // The backdrop with the show's sparkle wall.
  RoundedRect(cr, 460, 60, 1000, 560, 30);
  FillOutlined(cr, Hex("4A2E5E"), Hex("F2C84A"), 10);
  Sparkles(cr, W, H, 80, 600, 50, Hex("FFE8F4"));
  // The show's emblem: no words, so the picture suits every language.
  Star(cr, 960, 240, 120, 52);
  FillOutlined(cr, Hex("F28AA8"), Hex("F2C84A"), 8);
  for (int i = 0; i < 2; ++i) {
    Heart(cr, 760 + i * 400, 250, 46);
    FillOutlined(cr, Hex("F7B2C9"), 5);
  }
  // The catwalk coming towards the viewer.
  cairo_move_to(cr, 820, 600);
  cairo_line_to(cr, 1100, 600);
  cairo_line_to(cr, 1500, H);
  cairo_line_to(cr, 420, H);
  cairo_close_path(cr);
  FillOutlined(cr, Hex("F4EEF8"), Hex("C8B8D8"), 6);
  for (int i = 0; i < 8; ++i) {
    double t = i / 8.0, y = 620 + t * (H - 620);
    // The lamps follow the edges of the catwalk, whose half width grows from 140 at y = 600 to 540
    // at the bottom. For i = 4, y is 850 and half is 345, where the edge itself is at about 348.
    // Reshaping the catwalk means adjusting both formulas.
    double half = 150 + t * 390;
    Ellipse(cr, 960 - half, y, 8 + t * 6, 5 + t * 3);
    Ellipse(cr, 960 + half, y, 8 + t * 6, 5 + t * 3);
    Fill(cr, Hex("FFE08A"));
  }
  // The audience on both sides, with camera flashes.
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 9; ++i) {
      // The two rows mirror each other about x = 960, starting 600 to either side and moving
      // outwards as they come nearer. People grow with t, and the nearer ones are painted over
      // those behind.
      double t = i / 9.0, x = side ? 1520 + t * 420 + 40 : 400 - t * 420 - 40, y = 660 + t * 360;
      Ellipse(cr, x, y, 30 + t * 16, 34 + t * 18);
      Ellipse(cr, x, y + 80 + t * 30, 46 + t * 24, 60 + t * 30);
      Fill(cr, Hex("1A1228"));
      if (i % 3 == 1) {
        Star(cr, x + 30, y - 10, 28, 8, 4);
        Fill(cr, {1, 1, 1}, 0.9);
      }
    }
  }
  Icons(cr, icons, {{"camera-with-flash", {1500, 420, 120}}, {"high-heeled-shoe", {300, 420, 110}}});
}

// Chooses the place by repeating the twelve in turn. The double remainder also handles zero and
// negative numbers: level 13 gives 1, and level 0 gives 12, which falls to the default. ThemeOf in
// the atlas code wraps the same way over its own table of twelve, and that keeps a level's emblem
// and colour matched to its place, so the two must be reordered or extended together.
void Place(cairo_t* cr, const IconSet& icons, int level) {
  switch (((level - 1) % 12 + 12) % 12 + 1) {
    case 1:
      return AtelierSpring(cr, icons);
    case 2:
      return PicnicBeach(cr, icons);
    case 3:
      return RainyCafe(cr, icons);
    case 4:
      return MoonlitBallroom(cr, icons);
    case 5:
      return FrozenPond(cr, icons);
    case 6:
      return AtelierBirthday(cr, icons);
    case 7:
      return PhotoStudio(cr, icons);
    case 8:
      return PalaceHall(cr, icons);
    case 9:
      return FlowerFair(cr, icons);
    case 10:
      return ConcertStage(cr, icons);
    case 11:
      return HarvestSquare(cr, icons);
    default:
      return Runway(cr, icons);
  }
}

// ---- The views ------------------------------------------------------------------------------

// A full-length mirror to the right of the doll and a round rug under her feet.
void DressingCorner(cairo_t* cr, Rgb accent) {
  // The rug is centred on the doll's standing point, slightly below the feet, so that she appears
  // to stand on it. kDressX and kFeetY have to agree with where the doll is shown.
  Ellipse(cr, kDressX, kFeetY + 10, 250, 46);
  FillOutlined(cr, Lighter(accent, 0.45), Darker(accent, 0.85), 6);
  Ellipse(cr, kDressX, kFeetY + 10, 190, 32);
  SetColor(cr, {1, 1, 1}, 0.5);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The legs run from the mirror's lower edge at 890 to 975, level with the floor around the doll.
  // They are drawn first so that the frame covers their upper ends.
  const double x = 1440, top = 330, w = 190, h = 560;
  cairo_move_to(cr, x + 30, top + h);
  cairo_line_to(cr, x - 10, kFeetY + 20);
  cairo_move_to(cr, x + w - 30, top + h);
  cairo_line_to(cr, x + w + 10, kFeetY + 20);
  SetColor(cr, Darker(accent, 0.7));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // A corner radius of half the width turns both ends of the mirror into half circles.
  RoundedRect(cr, x, top, w, h, w / 2);
  FillOutlined(cr, Hex("DDEFFA"), accent, 18);
  cairo_move_to(cr, x + 50, top + 120);
  cairo_line_to(cr, x + 110, top + 60);
  cairo_move_to(cr, x + 50, top + 200);
  cairo_line_to(cr, x + 150, top + 100);
  SetColor(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
}

// The place dimmed, two spotlights meeting on a podium where the judged doll stands.
void JudgingLights(cairo_t* cr, Rgb accent) {
  // The dark veil has to come first: the beams, podium and confetti laid over it keep their full
  // brightness while the place recedes.
  cairo_rectangle(cr, 0, 0, W, H);
  Fill(cr, Hex("1A1434"), 0.42);
  for (int side = 0; side < 2; ++side) {
    double from = side ? kJudgeX + 520 : kJudgeX - 520;
    // The gradient runs along the beam, from opacity 0.55 at the lamp to 0.2 at the feet. Both
    // beams land on the same stretch, 260 to each side of kJudgeX, and since they are filled one
    // after the other the light adds up where they meet.
    cairo_pattern_t* beam = cairo_pattern_create_linear(from, 0, kJudgeX, kFeetY);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.97, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.97, 0.85, 0.2);
    cairo_move_to(cr, from - 40, 0);
    cairo_line_to(cr, from + 40, 0);
    cairo_line_to(cr, kJudgeX + 260, kFeetY + 20);
    cairo_line_to(cr, kJudgeX - 260, kFeetY + 20);
    cairo_close_path(cr);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
  }
  // The podium is two equal ellipses 18 apart: the darker one below shows as the side, the lighter
  // one above as the top. The feet line at 955 falls on that top surface.
  Ellipse(cr, kJudgeX, kFeetY + 40, 300, 62);
  FillOutlined(cr, Darker(accent, 0.7), Hex("F2C84A"), 8);
  Ellipse(cr, kJudgeX, kFeetY + 22, 300, 62);
  FillOutlined(cr, Lighter(accent, 0.5), Hex("F2C84A"), 8);
  Ellipse(cr, kJudgeX, kFeetY + 22, 220, 40);
  Fill(cr, Hex("FFF6D0"), 0.5);
  const char* confetti[] = {"F28AA8", "FFD36E", "8FD3F4", "9AD3A8", "B9A6F0"};
  for (int i = 0; i < 60; ++i) {
    double x = std::fmod(i * 211.0 + 90, W), y = std::fmod(i * 137.0 + 20, H * 0.8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.9);
    cairo_rectangle(cr, -9, -5, 18, 10);
    // The path survives the restore with its rotation already applied, so the fill still paints
    // the turned strip of paper.
    cairo_restore(cr);
    Fill(cr, Hex(confetti[i % 5]), 0.9);
  }
}

// The last applause: the place dimmed to one warm light on the stage, with the flowers the
// audience threw lying where the doll walked.
void AfterTheShow(cairo_t* cr, const IconSet& icons) {
  // This view takes no accent colour. Its light and flowers are centred on x = 960, the axis of
  // the catwalk in Runway; over another place they would land at the same spot.
  cairo_rectangle(cr, 0, 0, W, H);
  Fill(cr, Hex("120C22"), 0.45);
  // The light fades to nothing 520 from (960, 820). Although the cone is outlined from the top
  // edge, it is visible only from y = 300 downwards.
  cairo_pattern_t* light = cairo_pattern_create_radial(960, 820, 40, 960, 820, 520);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.93, 0.75, 0.5);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.93, 0.75, 0);
  cairo_move_to(cr, 900, 0);
  cairo_line_to(cr, 1020, 0);
  cairo_line_to(cr, 1300, H);
  cairo_line_to(cr, 620, H);
  cairo_close_path(cr);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  FallingPetals(cr, Hex("F7B2C9"), 30, 420, H);
  // The flowers lie on the stretch of catwalk that the dialogue's text box leaves in view.
  Icons(cr, icons,
        {{"bouquet", {900, 580, 110}},
         {"rose", {790, 620, 70}},
         {"rose", {1060, 630, 70}},
         {"tulip", {990, 650, 60}}});
}

}  // namespace

// Draws the place first and then at most one overlay; the dialogue view adds none and shows the
// place as it is. The accent colour affects only the dressing and judging views. Width and height
// are scaled separately, so a size that is not 16 to 9 stretches the picture. The save and restore
// give the caller back the scale it had before.
void DrawLevelScene(cairo_t* cr, const IconSet& icons, int level, SceneView view, Rgb accent, int width,
                    int height) {
  cairo_save(cr);
  // Dividing by a double matters: with whole numbers any width below 1920 would give a scale of 0,
  // which cairo treats as an error.
  cairo_scale(cr, width / double(W), height / double(H));
  Place(cr, icons, level);
  if (view == SceneView::Dressing) DressingCorner(cr, accent);
  if (view == SceneView::Judging) JudgingLights(cr, accent);
  if (view == SceneView::AfterShow) AfterTheShow(cr, icons);
  cairo_restore(cr);
}

}  // namespace artgen
