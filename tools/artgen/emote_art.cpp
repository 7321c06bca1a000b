/*
 * Turns a mark's name into a small picture drawn with cairo. DrawEmote looks the name up in the
 * table held by Drawers, runs the drawing function it finds on a fresh square canvas and returns
 * the pixels. The drawing functions lay down a path at fixed canvas coordinates and pass it to
 * HaloFill or HaloStroke, which paint the white halo first and the outline and colour over it.
 * EmoteMarks lists the keys of the same table, so the list and the lookup cannot disagree.
 */
#include "emote_art.h"

#include <cmath>
#include <functional>
#include <map>

#include "canvas.h"

namespace artgen {
namespace {

const Rgb kHalo{1, 1, 1};

// A filled shape in the house style (flat colour, darker outline) inside a white halo, so the
// mark stays readable over the dialogue box, the portrait frame and any background.
void HaloFill(cairo_t* cr, Rgb fill, double outline = 4) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, kHalo);
  cairo_set_line_width(cr, outline + 9);
  // The halo line is centred on the edge, so at the default outline of 4 it is 13 wide and reaches
  // 6.5 outwards. The path has to be preserved here because FillOutlined still needs it.
  cairo_stroke_preserve(cr);
  FillOutlined(cr, fill, Darker(fill, 0.7), outline);
  cairo_restore(cr);
}

// A stroked line of `width` with the same outline and halo.
void HaloStroke(cairo_t* cr, Rgb colour, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroking uses up the path, so a copy is put back for the second and third pass. Each pass is
  // narrower than the last: a width of 7 gives a halo of 22, an outline of 14 and a core of 7. The
  // copy is owned here and must be destroyed.
  cairo_path_t* path = cairo_copy_path(cr);
  SetColor(cr, kHalo);
  cairo_set_line_width(cr, width + 15);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColor(cr, Darker(colour, 0.7));
  cairo_set_line_width(cr, width + 7);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  SetColor(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

void Shine(cairo_t* cr, double x, double y, double r) {
  Ellipse(cr, x, y, r, r * 0.7);
  SetColor(cr, kHalo, 0.85);
  cairo_fill(cr);
}

// A drop hanging from its tip at (x, y), `size` tall, leaning by `lean` radians.
void Drop(cairo_t* cr, double x, double y, double size, double lean, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, lean);
  double w = size * 0.42;
  cairo_move_to(cr, 0, 0);
  // The lower curve reaches only three quarters of the way to its control points, so the drop ends
  // at 0.72 + 0.75 * 0.28 = 0.93 of `size`. A positive lean swings the body to the left of the
  // tip, a negative one to the right.
  cairo_curve_to(cr, w * 0.4, size * 0.35, w, size * 0.5, w, size * 0.72);
  cairo_curve_to(cr, w, size * 1.0, -w, size * 1.0, -w, size * 0.72);
  cairo_curve_to(cr, -w, size * 0.5, -w * 0.4, size * 0.35, 0, 0);
  cairo_close_path(cr);
  HaloFill(cr, colour);
  Shine(cr, -w * 0.4, size * 0.68, w * 0.22);
  cairo_restore(cr);
}

void FourPointStar(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both control points of a side share one spot near the centre, which pulls the side inwards and
  // leaves four thin points.
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
}

void Sparkles(cairo_t* cr) {
  const Rgb gold = Hex("FFD23F");
  FourPointStar(cr, 46, 62, 34);
  HaloFill(cr, gold);
  FourPointStar(cr, 84, 28, 17);
  HaloFill(cr, gold);
  FourPointStar(cr, 88, 86, 11);
  HaloFill(cr, Hex("FFF0A0"));
}

void Note(cairo_t* cr) {
  const Rgb pink = Hex("F26E9A");
  // An eighth note leaning into the line, and a smaller one behind it.
  for (auto [x, y, s] : {std::tuple{70.0, 78.0, 1.0}, std::tuple{34.0, 58.0, 0.7}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 12, 4);
    cairo_line_to(cr, 12, -54);
    cairo_curve_to(cr, 22, -44, 36, -40, 32, -22);
    HaloStroke(cr, pink, 7);
    cairo_save(cr);
    // The rotation only tilts the ellipse. The path survives the restore, so the head is painted
    // after it in the note's own frame, over the foot of the stem.
    cairo_rotate(cr, -0.45);
    Ellipse(cr, 0, 6, 15, 11);
    cairo_restore(cr);
    HaloFill(cr, pink);
    cairo_restore(cr);
  }
}

void HeartMark(cairo_t* cr) {
  Heart(cr, 50, 58, 34);
  HaloFill(cr, Hex("F2506E"));
  Shine(cr, 36, 46, 7);
  Heart(cr, 88, 24, 14);
  HaloFill(cr, Hex("FF8FA8"));
}

void Exclamation(cairo_t* cr) {
  const Rgb red = Hex("F2583E");
  // A tapered bar and its dot, with three short bursts of surprise.
  cairo_move_to(cr, 44, 12);
  cairo_line_to(cr, 66, 12);
  cairo_line_to(cr, 60, 70);
  cairo_line_to(cr, 50, 70);
  cairo_close_path(cr);
  HaloFill(cr, red);
  Ellipse(cr, 55, 90, 10, 10);
  HaloFill(cr, red);
  for (auto [x0, y0, x1, y1] : {std::tuple{18.0, 30.0, 30.0, 38.0}, std::tuple{92.0, 30.0, 80.0, 38.0},
                                std::tuple{14.0, 58.0, 28.0, 58.0}}) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    HaloStroke(cr, Hex("FFB04A"), 4);
  }
}

void Question(cairo_t* cr) {
  const Rgb blue = Hex("5A8CE6");
  cairo_move_to(cr, 32, 34);
  cairo_curve_to(cr, 32, 6, 80, 4, 80, 32);
  cairo_curve_to(cr, 80, 50, 56, 52, 56, 70);
  HaloStroke(cr, blue, 13);
  // The dot comes after the hook because the hook's halo reaches down to y 84, just past the dot's
  // top at 83.
  Ellipse(cr, 56, 92, 9, 9);
  HaloFill(cr, blue);
}

void Tears(cairo_t* cr) {
  const Rgb blue = Hex("7CC4F4");
  Drop(cr, 38, 14, 52, 0.25, blue);
  Drop(cr, 76, 44, 44, -0.2, blue);
}

void Sweat(cairo_t* cr) {
  Drop(cr, 40, 8, 80, -0.35, Hex("A8DCF8"));
}

void Anger(cairo_t* cr) {
  // Four bulging corners around a cross: the throbbing vein of a cross mark.
  const Rgb red = Hex("E8414E");
  // One corner is drawn four times, a quarter turn apart about (55, 55). Neighbouring ends stay 16
  // apart, which keeps the cross between them open.
  for (int q = 0; q < 4; ++q) {
    cairo_save(cr);
    cairo_translate(cr, 55, 55);
    cairo_rotate(cr, q * M_PI / 2);
    cairo_move_to(cr, 8, -40);
    cairo_curve_to(cr, 10, -14, 14, -10, 40, -8);
    HaloStroke(cr, red, 9);
    cairo_restore(cr);
  }
}

void Zzz(cairo_t* cr) {
  const Rgb violet = Hex("8A7AE0");
  for (auto [x, y, s] :
       {std::tuple{30.0, 80.0, 26.0}, std::tuple{62.0, 52.0, 20.0}, std::tuple{86.0, 26.0, 14.0}}) {
    cairo_move_to(cr, x - s / 2, y - s / 2);
    cairo_line_to(cr, x + s / 2, y - s / 2);
    cairo_line_to(cr, x - s / 2, y + s / 2);
    cairo_line_to(cr, x + s / 2, y + s / 2);
    HaloStroke(cr, violet, s * 0.22);
  }
}

void Swirl(cairo_t* cr) {
  cairo_move_to(cr, 55, 55);
  // Sixty steps of 0.22 radians make about 2.1 turns. The radius ends at 1.2 + 60 * 0.62 = 38.4,
  // and with half the halo's width, 11, the spiral still fits inside the canvas.
  for (int i = 1; i <= 60; ++i) {
    double a = i * 0.22, r = 1.2 + i * 0.62;
    cairo_line_to(cr, 55 + r * std::cos(a), 55 + r * std::sin(a));
  }
  HaloStroke(cr, Hex("9A7AD8"), 7);
}

void Bulb(cairo_t* cr) {
  const Rgb yellow = Hex("FFD84A");
  cairo_move_to(cr, 42, 76);
  cairo_curve_to(cr, 42, 60, 26, 54, 26, 36);
  cairo_curve_to(cr, 26, 8, 84, 8, 84, 36);
  cairo_curve_to(cr, 84, 54, 68, 60, 68, 76);
  cairo_close_path(cr);
  HaloFill(cr, yellow);
  Shine(cr, 42, 30, 7);
  // The base is 26 wide from x 42, the same span as the open end of the glass above it.
  RoundedRect(cr, 42, 80, 26, 18, 5);
  HaloFill(cr, Hex("A8A8B8"));
}

using MarkDrawer = std::function<void(cairo_t*)>;

const std::map<std::string, MarkDrawer>& Drawers() {
  // Built on first use and kept for the whole run. A new mark needs only its function and an entry
  // here.
  static const std::map<std::string, MarkDrawer> kDrawers = {
      {"sparkles", Sparkles}, {"note", Note},   {"heart", HeartMark}, {"exclamation", Exclamation},
      {"question", Question}, {"tears", Tears}, {"sweat", Sweat},     {"anger", Anger},
      {"zzz", Zzz},           {"swirl", Swirl}, {"bulb", Bulb}};
  return kDrawers;
}

}  // namespace

const std::vector<std::string>& EmoteMarks() {
  // The names come out in alphabetical order because the map is sorted by key.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& [name, draw] : Drawers()) names.push_back(name);
    return names;
  }();
  return kNames;
}

std::optional<platform::RgbaImage> DrawEmote(const std::string& mark) {
  auto it = Drawers().find(mark);
  if (it == Drawers().end()) return std::nullopt;
  Canvas canvas(kEmoteSize, kEmoteSize);
  it->second(canvas.cr());
  return canvas.ToRgba();
}

}  // namespace artgen
