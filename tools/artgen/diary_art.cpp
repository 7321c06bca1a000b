// The diary book's art ("thumb/diary"): the open book, its cover with the two logos, the arrows
// and the frames of the page turn.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "canvas.h"
#include "families.h"

namespace artgen {
namespace {

const Rgb kLeather = Hex("C8607E"), kPaper = Hex("FFF8EE"), kInk = Hex("7A3E55"), kGold = Hex("F2C46A");

// A shadow across a band, its strength changing from left to right through the (offset, alpha)
// stops.
void ShadeBand(cairo_t* cr, double x, double y, double w, double h,
               std::initializer_list<std::pair<double, double>> stops) {
  cairo_pattern_t* shade = cairo_pattern_create_linear(x, 0, x + w, 0);
  for (auto [offset, alpha] : stops) cairo_pattern_add_color_stop_rgba(shade, offset, 0.4, 0.26, 0.26, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

// The book's leather board over a `w` x `h` canvas, `inset` from its edges, on its own shadow.
void LeatherBoard(cairo_t* cr, int w, int h, double inset, double radius) {
  RoundedRect(cr, inset, inset * 2, w - inset * 2, h - inset * 3, radius);
  SetColor(cr, Darker(kLeather, 0.7));
  cairo_fill(cr);
  RoundedRect(cr, inset, inset, w - inset * 2, h - inset * 3.75, radius);
  FillOutlined(cr, kLeather, Darker(kLeather, 0.75), inset < 4 ? 4 : 6);
}

// The open book: two pages on a leather board, the spine in the middle. 1640x1000; the layout
// may draw it smaller.
platform::RgbaImage OpenBook() {
  Canvas c(1640, 1000);
  cairo_t* cr = c.cr();
  LeatherBoard(cr, 1640, 1000, 8, 48);
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 40 : 820;
    RoundedRect(cr, x, 36, 780, 914, 18);
    FillOutlined(cr, kPaper, Hex("E8D8C8"), 3);
    // Faint ruled lines, as in a notebook.
    for (double y = 110; y < 930; y += 60) {
      cairo_move_to(cr, x + 40, y);
      cairo_line_to(cr, x + 740, y);
    }
    SetColor(cr, Hex("F0E0D4"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  ShadeBand(cr, 780, 36, 80, 914, {{0, 0}, {0.5, 0.35}, {1, 0}});
  return c.ToRgba();
}

// The closed cover over the whole book, hinged on its left edge. Drawn at half size (820x500).
platform::RgbaImage Cover() {
  Canvas c(820, 500);
  cairo_t* cr = c.cr();
  LeatherBoard(cr, 820, 500, 2, 24);
  // The spine's band along the hinge.
  cairo_rectangle(cr, 4, 4, 40, 486);
  SetColor(cr, Darker(kLeather, 0.85));
  cairo_fill(cr);
  RoundedRect(cr, 80, 30, 700, 432, 18);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{110.0, 60.0}, {750.0, 60.0}, {110.0, 432.0}, {750.0, 432.0}}) {
    Heart(cr, x, y, 14);
    SetColor(cr, kGold);
    cairo_fill(cr);
  }
  // The strap that holds the book shut.
  RoundedRect(cr, 770, 215, 48, 64, 10);
  FillOutlined(cr, Darker(kLeather, 0.85), Darker(kLeather, 0.6), 3);
  Ellipse(cr, 794, 247, 10, 10);
  FillOutlined(cr, kGold, Darker(kGold, 0.7), 2);
  return c.ToRgba();
}

platform::RgbaImage Logo(const char* text, double size) {
  Canvas c(600, 220);
  cairo_t* cr = c.cr();
  RoundedRect(cr, 10, 10, 580, 200, 60);
  FillOutlined(cr, Hex("FFF0F4"), kGold, 8);
  Text(cr, text, 300, 110, size, kInk);
  return c.ToRgba();
}

platform::RgbaImage Arrow(bool right) {
  Canvas c(140, 140);
  cairo_t* cr = c.cr();
  Ellipse(cr, 70, 74, 62, 62);
  SetColor(cr, Darker(kLeather, 0.8));
  cairo_fill(cr);
  Ellipse(cr, 70, 70, 62, 62);
  FillOutlined(cr, Hex("FFE0EA"), Hex("FFFFFF"), 6);
  const double tip = right ? 92 : 48, back = right ? 58 : 82;
  cairo_move_to(cr, back, 40);
  cairo_line_to(cr, tip, 70);
  cairo_line_to(cr, back, 100);
  SetColor(cr, kLeather);
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return c.ToRgba();
}

// Frame `k` of `count`: the right-hand leaf lifting off and falling over to the left, seen from
// above. Drawn at half the book's size (820x500); the layout stretches it over the pages.
platform::RgbaImage PageTurnFrame(int k, int count) {
  Canvas c(820, 500);
  cairo_t* cr = c.cr();
  const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
  const double spine = 410, top = 18, bottom = 475, half = 390;
  // The leaf's free edge: its projected distance from the spine shrinks, crosses and grows again.
  const double edge = spine + half * std::cos(M_PI * t);
  const double lift = std::sin(M_PI * t) * 40;  // The free edge rises towards the viewer.
  const double bulge = (edge - spine) * 0.25;
  cairo_move_to(cr, spine, top);
  cairo_curve_to(cr, spine + bulge, top - lift * 0.5, edge - bulge * 0.2, top - lift, edge,
                 top - lift * 0.6 + 10);
  cairo_line_to(cr, edge, bottom + lift * 0.3);
  cairo_curve_to(cr, edge - bulge * 0.2, bottom + lift * 0.2, spine + bulge, bottom, spine, bottom);
  cairo_close_path(cr);
  const double shade = 0.82 + 0.18 * std::abs(std::cos(M_PI * t));
  FillOutlined(cr, Mix(Hex("C8B8A8"), kPaper, shade), Hex("E0CCBC"), 2);
  // A soft shadow on the page underneath the leaf.
  if (k > 0 && k < count - 1) {
    const double width = std::abs(edge - spine) * 0.35 + 10;
    const bool fadeRight = edge > spine;
    const double x = fadeRight ? edge : edge - width;
    ShadeBand(cr, x, top, width, bottom - top, {{0, fadeRight ? 0.25 : 0}, {1, fadeRight ? 0 : 0.25}});
  }
  return c.ToRgba();
}

// The desk the book lies on: a soft tile, repeated by the layout.
platform::RgbaImage DeskTile() {
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 160, 160);
  SetColor(cr, Hex("F6E4EA"));
  cairo_fill(cr);
  for (auto [x, y] : {std::pair{40.0, 40.0}, {120.0, 120.0}}) {
    Heart(cr, x, y, 14);
    SetColor(cr, Hex("F0D2DC"));
    cairo_fill(cr);
  }
  return c.ToRgba();
}

}  // namespace

int MakeDiaryArt(const std::string& data_dir) {
  std::vector<pack::NamedImage> out;
  out.push_back({"book_open", OpenBook()});
  out.push_back({"book_cover", Cover()});
  out.push_back({"logo_en", Logo("My Diary", 96)});
  out.push_back({"logo_cn", Logo("我的日记", 104)});
  out.push_back({"arrow_left", Arrow(false)});
  out.push_back({"arrow_right", Arrow(true)});
  out.push_back({"desk", DeskTile()});
  for (int k = 0; k < kDiaryPageTurnFrames; ++k) {
    out.push_back({"page_turn_" + std::to_string(k), PageTurnFrame(k, kDiaryPageTurnFrames)});
  }
  return WriteAtlas(data_dir, "diary", out) ? 0 : 1;
}

}  // namespace artgen
