/*
 * Paints the room scenes, speech bubbles, word stickers and notes with cairo, from back to front,
 * so the order of calls decides what covers what. The shape helpers add to the context's current
 * path, and a following Fill, FillOutlined or stroke colours it. DrawBackground chooses a scene by
 * name and builds it from the small helpers above it; the other three draw a single sticker to the
 * width and height they are given.
 */
#include "scene_art.h"

#include <cmath>
#include <functional>
#include <vector>

#include "scene_shapes.h"

namespace artgen {

// cairo_fill uses up the current path, so shapes added since the last fill are coloured together
// and the next shape starts afresh.
void Fill(cairo_t* cr, Rgb c, double alpha) {
  SetColor(cr, c, alpha);
  cairo_fill(cr);
}

void Sky(cairo_t* cr, Rgb top, Rgb bottom, int w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, w, h);
  // cairo_set_source takes its own reference to the pattern, so the destroy below gives up just
  // the one held here.
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The crest is one sine wave across the width, lying between 0.2 and 1.0 of `peak` above `base`.
// The body reaches 400 below `base`: the garden's far hill, at 0.62 of 1080, ends at 1069.6, and
// the nearer hill drawn after it covers the strip beneath.
void Hill(cairo_t* cr, double w, double base, double peak, double phase, Rgb c) {
  cairo_move_to(cr, 0, base + 400);
  cairo_line_to(cr, 0, base);
  for (double x = 0; x <= w; x += 40)
    cairo_line_to(cr, x, base - peak * (0.6 + 0.4 * std::sin(x / w * 2 * M_PI + phase)));
  cairo_line_to(cr, w, base + 400);
  cairo_close_path(cr);
  FillOutlined(cr, c, 6);
}

// The four ellipses share one fill. Filled one by one at 0.92 opacity, their overlaps would show
// as denser patches.
void Cloud(cairo_t* cr, double x, double y, double s) {
  Ellipse(cr, x, y, 90 * s, 40 * s);
  Ellipse(cr, x - 50 * s, y + 6 * s, 50 * s, 32 * s);
  Ellipse(cr, x + 50 * s, y + 8 * s, 56 * s, 30 * s);
  Ellipse(cr, x + 10 * s, y - 26 * s, 50 * s, 36 * s);
  Fill(cr, {1, 1, 1}, 0.92);
}

void Floor(cairo_t* cr, int w, int h, double y, Rgb c) {
  cairo_rectangle(cr, 0, y, w, h - y);
  Fill(cr, c);
  // Starts left of the picture because the boards slant: the line from x = -40 at the bottom
  // reaches x = 60 at the top, and would be missed by a start at 0.
  for (double x = -200; x < w; x += 160) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + 100, y);
  }
  SetColor(cr, Darker(c, 0.9));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Window(cairo_t* cr, double x, double y, double w, double h, Rgb sky) {
  RoundedRect(cr, x, y, w, h, 24);
  FillOutlined(cr, sky, Hex("FFFFFF"), 16);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h / 2);
  cairo_line_to(cr, x + w, y + h / 2);
  SetColor(cr, Hex("FFFFFF"));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
}

// Each entry is an icon name with x, y and size, so its list needs at least three numbers. Later
// entries are painted over earlier ones.
void Icons(cairo_t* cr, const IconSet& icons,
           const std::vector<std::pair<std::string, std::vector<double>>>& list) {
  for (const auto& [name, xys] : list) icons.Draw(cr, name, xys[0], xys[1], xys[2]);
}

// Scatters stars by fixed multiples and remainders instead of random numbers, so each build gives
// the same picture. With w = 1920, star 5 has x = 2046 - 1920 = 126 and size 10. `bottom` must be
// greater than `top`, as their difference is the divisor.
void Sparkles(cairo_t* cr, int w, int h, double top, double bottom, int count, Rgb c) {
  for (int i = 0; i < count; ++i) {
    double x = std::fmod(i * 397.0 + 61, w), y = top + std::fmod(i * 211.0 + 37, bottom - top);
    double s = 6 + (i % 4) * 4;
    Star(cr, x, y, s, s * 0.4, 4);
    Fill(cr, c, 0.85);
  }
  (void)h;
}

void DrawBackground(cairo_t* cr, const IconSet& icons, const std::string& t, int w, int h) {
  double W = w, H = h, k = W / 1920.0;  // art is laid out for 1920x1080 and scaled
  cairo_save(cr);
  cairo_scale(cr, k, k);
  // From here on w and h are layout units, not pixels. A 284x160 thumbnail has k of about 0.148
  // and h = 1081, close to the full picture's 1080. Horizons are fractions of h but icon places
  // are fixed numbers, so the two line up only for shapes near 16:9.
  w = 1920;
  h = static_cast<int>(H / k);
  if (t == "bg_garden" || t == "bg_forest") {
    Sky(cr, Hex("9FD8F6"), Hex("E6F6FF"), w, h * 0.7);
    Cloud(cr, 380, 180, 1.2);
    Cloud(cr, 1500, 140, 1.0);
    Hill(cr, w, h * 0.62, 80, 0.5, Hex("9ED99B"));
    Hill(cr, w, h * 0.78, 50, 2.0, Hex("7CC47F"));
    if (t == "bg_forest") {
      for (int i = 0; i < 7; ++i) {
        // Odd trees stand 40 higher. A trunk runs from base - 80 to base + 40 and the crown
        // reaches down to base - 40, so the crown must come second to cover the trunk's top.
        double x = 120 + i * 280, base = h * 0.74 - (i % 2) * 40;
        cairo_rectangle(cr, x - 18, base - 80, 36, 120);
        FillOutlined(cr, Hex("A0724A"), 5);
        Ellipse(cr, x, base - 170, 110, 130);
        FillOutlined(cr, i % 2 ? Hex("5DAE6A") : Hex("6CC07A"), 6);
      }
      Icons(cr, icons,
            {{"mushroom", {300, 800, 120}},
             {"four-leaf-clover", {1500, 820, 110}},
             {"butterfly", {900, 300, 130}}});
    } else {
      for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, i * 170 + 20, h * 0.66, 26, 150);
        FillOutlined(cr, Hex("FFFFFF"), Hex("D8D0C8"), 5);
      }
      // The rail is drawn after the pickets so that it runs across their front.
      cairo_rectangle(cr, 0, h * 0.7, w, 22);
      FillOutlined(cr, Hex("FFFFFF"), Hex("D8D0C8"), 5);
      Icons(cr, icons,
            {{"tulip", {160, 820, 140}},
             {"sunflower", {520, 780, 170}},
             {"rose", {1300, 830, 130}},
             {"tulip", {1650, 800, 150}},
             {"butterfly", {1100, 320, 120}},
             {"sun-with-face", {1640, 80, 200}}});
    }
  } else if (t == "bg_beach") {
    Sky(cr, Hex("7FCCF2"), Hex("D8F2FF"), w, h * 0.6);
    Cloud(cr, 500, 200, 1.1);
    // The sea runs down under the sand's wavy edge, which dips to 0.72 of the height.
    cairo_rectangle(cr, 0, h * 0.5, w, h * 0.24);
    Fill(cr, Hex("4FB6E0"));
    // Sixteen separate waves, 90 long with gaps of 30, are gathered in one path and stroked once.
    for (double x = 0; x < w; x += 120) {
      cairo_move_to(cr, x, h * 0.56);
      cairo_curve_to(cr, x + 30, h * 0.54, x + 60, h * 0.58, x + 90, h * 0.56);
    }
    SetColor(cr, Hex("FFFFFF"), 0.7);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The sand has to follow the sea to cover its straight lower edge. At h = 1080 the sand's
    // crest stays between 747.6 and 771.6, while the sea goes down to 799.2, so no sky shows
    // between them.
    Hill(cr, w, h * 0.72, 30, 1.0, Hex("F6DFA8"));
    Icons(cr, icons,
          {{"sun-with-face", {1000, 130, 190}},
           {"beach-with-umbrella", {300, 640, 240}},
           {"tropical-fish", {1300, 590, 110}},
           {"spiral-shell", {1500, 860, 120}},
           // Clear of where a dressed doll stands (about x 560..1000).
           {"crab", {1230, 900, 110}}});
  } else if (t == "bg_city") {
    Sky(cr, Hex("FFC8D8"), Hex("FFF0E0"), w, h);
    const char* colors[] = {"B9A6F0", "8FD3F4", "F7B2C9", "FFD36E", "9AD3A8"};
    for (int i = 0; i < 10; ++i) {
      // The remainder gives uneven heights from 300 to 619 that stay the same on each run:
      // building 3 is 300 + 411 % 320 = 391 high. The extra 10 in the rectangle's height puts the
      // lower outline under the road, which is drawn later.
      double bw = 170, bh = 300 + (i * 137) % 320, x = i * 195 - 20;
      cairo_rectangle(cr, x, h * 0.8 - bh, bw, bh + 10);
      FillOutlined(cr, Hex(colors[i % 5]), 6);
      // Rows stop 60 above the road, so a window 40 high keeps at least 20 clear below it.
      // Building 3 gets five rows, starting 361 above the road; the inner loop gives two columns,
      // at x + 24 and x + 84.
      for (double wy = h * 0.8 - bh + 30; wy < h * 0.8 - 60; wy += 70)
        for (double wx = x + 24; wx < x + bw - 40; wx += 60) {
          RoundedRect(cr, wx, wy, 34, 40, 8);
          Fill(cr, Hex("FFF6D0"));
        }
    }
    cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
    Fill(cr, Hex("A8A8B8"));
    Icons(cr, icons, {{"balloon", {1700, 120, 140}}, {"taxi", {300, 860, 160}}});
  } else if (t == "bg_castle") {
    Sky(cr, Hex("C8B8F8"), Hex("FFE8F4"), w, h);
    Cloud(cr, 300, 160, 1.0);
    Cloud(cr, 1600, 240, 1.3);
    Hill(cr, w, h * 0.8, 40, 0.2, Hex("A8DCA0"));
    double cx = 960;
    for (int i = -2; i <= 2; ++i) {
      double tw = i == 0 ? 200 : 140, th = i == 0 ? 560 : 420, x = cx + i * 220 - tw / 2;
      cairo_rectangle(cr, x, h * 0.8 - th, tw, th);
      FillOutlined(cr, Hex("FFF4FA"), Hex("D8C0D8"), 6);
      cairo_move_to(cr, x - 20, h * 0.8 - th);
      cairo_line_to(cr, x + tw / 2, h * 0.8 - th - 170);
      cairo_line_to(cr, x + tw + 20, h * 0.8 - th);
      cairo_close_path(cr);
      // For i = -1 the remainder is -1, which still counts as true, so the roof colours alternate
      // on both sides of the middle tower.
      FillOutlined(cr, i % 2 ? Hex("B9A6F0") : Hex("F7A8C8"), 6);
      RoundedRect(cr, x + tw / 2 - 26, h * 0.8 - th + 80, 52, 80, 26);
      Fill(cr, Hex("8FB8F0"));
    }
    RoundedRect(cr, cx - 60, h * 0.8 - 180, 120, 190, 60);
    FillOutlined(cr, Hex("C08A5A"), 6);
    Sparkles(cr, w, h, 40, 500, 24, Hex("FFFFFF"));
  } else if (t == "bg_night") {
    Sky(cr, Hex("2A2F6E"), Hex("6A5AAE"), w, h);
    // The stars come before the moon so that it covers those behind it.
    Sparkles(cr, w, h, 20, 640, 60, Hex("FFF6C0"));
    Icons(cr, icons, {{"crescent-moon", {1500, 80, 260}}});
    Hill(cr, w, h * 0.78, 70, 1.2, Hex("4A4A8E"));
    Hill(cr, w, h * 0.9, 40, 3.0, Hex("3A3A78"));
  } else if (t == "bg_cafe") {
    cairo_rectangle(cr, 0, 0, w, h);
    Fill(cr, Hex("FFE8D8"));
    for (double x = 0; x < w; x += 120) {
      cairo_rectangle(cr, x, 0, 60, h * 0.7);
    }
    Fill(cr, Hex("FFDCCB"));
    Window(cr, 700, 120, 520, 360, Hex("BFE6FF"));
    Floor(cr, w, h, h * 0.72, Hex("C89A74"));
    // The counter goes in before the cups and cakes, whose lower edges at 610 to 620 overlap its
    // top at 604.8 and make them stand on it.
    RoundedRect(cr, -40, h * 0.56, 900, 120, 20);
    FillOutlined(cr, Hex("A0724A"), 6);
    Icons(cr, icons,
          {{"hot-beverage", {300, 480, 140}},
           {"shortcake", {440, 470, 150}},
           {"croissant", {620, 480, 130}},
           {"potted-plant", {1240, 560, 200}}});
  } else if (t == "bg_classroom") {
    cairo_rectangle(cr, 0, 0, w, h);
    Fill(cr, Hex("F4EEDC"));
    RoundedRect(cr, 460, 120, 1000, 460, 18);
    FillOutlined(cr, Hex("4E8A6A"), Hex("A0724A"), 24);
    Text(cr, "A B C  1 2 3", 960, 300, 90, Hex("FFFFFF"));
    Floor(cr, w, h, h * 0.74, Hex("D8B890"));
    Icons(cr, icons,
          {{"books", {120, 620, 180}},
           {"globe-showing-europe-africa", {1620, 600, 200}},
           {"pencil", {900, 620, 100}}});
  } else if (t == "bg_stage") {
    cairo_rectangle(cr, 0, 0, w, h);
    Fill(cr, Hex("3A2248"));
    // The beam's tip lies 50 above the picture, so the light enters already widened. Its foot is
    // at 0.85 of the height, where the floor begins.
    cairo_move_to(cr, 960, -50);
    cairo_line_to(cr, 560, h * 0.85);
    cairo_line_to(cr, 1360, h * 0.85);
    cairo_close_path(cr);
    Fill(cr, Hex("FFF6C0"), 0.25);
    for (int side = 0; side < 2; ++side) {
      double x0 = side ? w - 380 : 0;
      cairo_rectangle(cr, x0, 0, 380, h);
      Fill(cr, Hex("D0344E"));
      for (double x = x0 + 40; x < x0 + 380; x += 80) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
      }
      SetColor(cr, Hex("A82440"));
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
    }
    // The top drape and then the floor are painted over the side curtains, hiding both ends of the
    // fold lines.
    cairo_rectangle(cr, 0, 0, w, 110);
    Fill(cr, Hex("D0344E"));
    Floor(cr, w, h, h * 0.85, Hex("A0724A"));
    Sparkles(cr, w, h, 140, 700, 30, Hex("FFE08A"));
    Icons(cr, icons,
          {{"microphone", {880, 640, 160}},
           {"musical-notes", {560, 200, 140}},
           {"musical-notes", {1260, 220, 120}}});
  } else if (t == "bg_snow") {
    Sky(cr, Hex("BFD8F6"), Hex("F0F6FF"), w, h);
    Hill(cr, w, h * 0.7, 90, 0.8, Hex("FFFFFF"));
    Hill(cr, w, h * 0.85, 50, 2.4, Hex("EEF4FF"));
    for (int i = 0; i < 80; ++i) {
      // Same fixed scatter as in Sparkles: flake 10 lands at x = 3310 - 1920 = 1390 with radius 6.
      Ellipse(cr, std::fmod(i * 331.0, w), std::fmod(i * 173.0, h * 0.9), 6 + i % 5, 6 + i % 5);
      Fill(cr, Hex("FFFFFF"), 0.9);
    }
    Icons(cr, icons,
          {{"snowman", {1380, 540, 300}},
           {"christmas-tree", {200, 480, 320}},
           {"wrapped-gift", {560, 800, 140}}});
  } else if (t == "bg_candy") {
    Sky(cr, Hex("FFD0E8"), Hex("FFF4FA"), w, h);
    Cloud(cr, 400, 200, 1.2);
    Cloud(cr, 1500, 160, 1.0);
    Hill(cr, w, h * 0.7, 90, 0.4, Hex("F7B2C9"));
    Hill(cr, w, h * 0.86, 50, 2.0, Hex("B9A6F0"));
    Icons(cr, icons,
          {{"lollipop", {200, 480, 260}},
           {"candy", {760, 760, 140}},
           {"ice-cream", {1500, 520, 220}},
           {"rainbow", {900, 100, 260}},
           {"doughnut", {1200, 800, 140}}});
  } else {  // bg_bedroom and anything unknown
    // An empty name also lands here, so a background row without a look of its own still gets a
    // picture.
    cairo_rectangle(cr, 0, 0, w, h);
    Fill(cr, Hex("FFE4EE"));
    for (double x = 30; x < w; x += 90)
      for (double y = 40; y < h * 0.7; y += 90) {
        // Shifts every other row sideways: y = 40 moves the hearts by 10, y = 130 by 32.5, and y =
        // 220 by 10 again.
        Heart(cr, x + std::fmod(y, 180) / 4, y, 10);
        Fill(cr, Hex("FFD0E0"));
      }
    Window(cr, 1160, 130, 500, 380, Hex("BFE6FF"));
    Floor(cr, w, h, h * 0.72, Hex("E8C8A8"));
    // The bed spans the line where wall meets floor, so it must follow Floor; then the cover goes
    // over the frame and the pillow over both.
    RoundedRect(cr, 120, h * 0.55, 720, 230, 40);
    FillOutlined(cr, Hex("FFFFFF"), Hex("E0C8D8"), 8);
    RoundedRect(cr, 120, h * 0.62, 720, 170, 30);
    FillOutlined(cr, Hex("B9A6F0"), 8);
    Ellipse(cr, 260, h * 0.56, 110, 50);
    FillOutlined(cr, Hex("FFF6FA"), Hex("E0C8D8"), 6);
    Icons(cr, icons,
          {{"teddy-bear", {560, 440, 220}},
           {"potted-plant", {1700, 560, 200}},
           {"framed-picture", {320, 120, 220}}});
  }
  // Takes the scaling off again for the caller. Each scene must run through to this line, so a
  // branch may not return early.
  cairo_restore(cr);
}

// Places are fractions of w and h, while line widths are fixed. A name that matches nothing
// becomes the rounded box of the last branch.
void DrawBubble(cairo_t* cr, const std::string& shape, Rgb fill, int w, int h) {
  Rgb line = Hex("5A4450");
  double tail_y = h * 0.82;
  // Only builds the path; the caller fills it, which lets each branch decide whether the tail goes
  // over or under the body.
  auto tail = [&] {
    cairo_move_to(cr, w * 0.22, tail_y - 20);
    cairo_line_to(cr, w * 0.08, h - 8);
    cairo_line_to(cr, w * 0.38, tail_y - 10);
    cairo_close_path(cr);
  };
  if (shape == "bubble_cloud" || shape == "bubble_think") {
    std::vector<double> pts;
    int n = 14;
    for (int i = 0; i < n; ++i) {
      // Every second point is pulled in to 0.92, which makes the scalloped edge. n must stay even,
      // or the last and first points would both be far out and the rhythm would break where the
      // outline closes.
      double a = i * 2 * M_PI / n, r = i % 2 ? 0.92 : 1.0;
      pts.push_back(w / 2.0 + std::cos(a) * (w / 2.0 - 14) * r);
      pts.push_back(h * 0.42 + std::sin(a) * (h * 0.38) * r);
    }
    SmoothClosed(cr, pts.data(), n);
    FillOutlined(cr, fill, line, 6);
    if (shape == "bubble_think") {
      Ellipse(cr, w * 0.22, h * 0.86, 20, 16);
      FillOutlined(cr, fill, line, 5);
      Ellipse(cr, w * 0.12, h * 0.95, 12, 10);
      FillOutlined(cr, fill, line, 5);
    } else {
      tail();
      FillOutlined(cr, fill, line, 6);
    }
  } else if (shape == "bubble_heart") {
    Heart(cr, w / 2.0, h * 0.46, w * 0.42);
    FillOutlined(cr, fill, Hex("E06080"), 7);
  } else if (shape == "bubble_spiky") {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h * 0.46);
    cairo_scale(cr, 1.0, (h * 0.44) / (w * 0.48));
    Star(cr, 0, 0, w * 0.48, w * 0.38, 16);
    // The squash is dropped before outlining. The path keeps its squashed shape, but a line
    // stroked under the uneven scale would be thinner in one direction. At 420x300 the vertical
    // scale is 132 / 201.6, about 0.65.
    cairo_restore(cr);
    FillOutlined(cr, fill, line, 6);
  } else {
    double r = shape == "bubble_rect" ? 24 : h * 0.36;
    tail();
    FillOutlined(cr, fill, line, 6);
    // The body's lower edge falls at tail_y, and the tail starts 10 to 20 above that, so drawing
    // the body second hides the tail's upper edge.
    RoundedRect(cr, 8, 8, w - 16, tail_y - 8, r);
    FillOutlined(cr, fill, line, 6);
    // Hide the seam between tail and body.
    cairo_move_to(cr, w * 0.2, tail_y - 6);
    cairo_line_to(cr, w * 0.38, tail_y - 6);
    SetColor(cr, fill);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
  }
}

void DrawWordSticker(cairo_t* cr, const std::string& word, Rgb color, int w, int h) {
  double size = h * 0.6;
  cairo_save(cr);
  cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, word.c_str(), &ext);
  // Only shrinks: at w = 440 a word 800 wide is halved, while one 200 wide keeps its size. The
  // font and size must be set before measuring, as the extents depend on them.
  double scale = std::min(1.0, (w - 40) / ext.width);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, -0.06);
  // The bearings lead from the text origin to the corner of the inked box, so taking them off
  // centres the ink itself. A word 200 wide with x_bearing 4 starts at -104 and its ink runs from
  // -100 to 100.
  cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, word.c_str());
  // Three passes over one path, widest first; the preserve calls keep the path for the next pass.
  // The strokes reach 11 and 4 beyond the letters, so before scaling there are 4 of dark edge and
  // then 7 of white.
  SetColor(cr, Hex("FFFFFF"));
  cairo_set_line_width(cr, 22);
  cairo_stroke_preserve(cr);
  SetColor(cr, Darker(color, 0.7));
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  SetColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawNote(cairo_t* cr, const std::string& shape, Rgb color, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_rotate(cr, 0.03);
  // The paper is inset so that its corners stay inside the picture after the turn: at 360x360 the
  // half width of 162 grows to about 167, below 180.
  RoundedRect(cr, -w / 2.0 + 18, -h / 2.0 + 26, w - 36, h - 44, 14);
  FillOutlined(cr, color, Darker(color, 0.85), 5);
  if (shape == "note_lined") {
    // At a height of 360 the lines run from -90 to 110 in steps of 40, six in all, and stop short
    // of the lower edge.
    for (double y = -h / 2.0 + 90; y < h / 2.0 - 30; y += 40) {
      cairo_move_to(cr, -w / 2.0 + 40, y);
      cairo_line_to(cr, w / 2.0 - 40, y);
    }
    SetColor(cr, Hex("A8C8F0"));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The strip lies half on the paper and half above it, and comes last so that the paper shows
  // through its 0.7 opacity.
  RoundedRect(cr, -60, -h / 2.0 + 6, 120, 40, 6);
  SetColor(cr, Hex("FFFFFF"), 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace artgen
