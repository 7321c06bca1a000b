// Drawing surface for the generated art: a cairo image with the house style's helpers
// (flat fill, one darker shade as outline) and conversion to straight-alpha RGBA.
#pragma once

#include <cairo.h>

#include <string_view>

#include "platform/bundle/sprite_bundle.h"

namespace artgen {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

Rgb Hex(std::string_view six_digits);  // "F2A7C3"; anything unreadable gives mid grey
Rgb Darker(Rgb c, double factor = 0.78);
Rgb Lighter(Rgb c, double amount = 0.35);  // towards white
Rgb Mix(Rgb a, Rgb b, double t);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_; }

  platform::RgbaImage ToRgba() const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path with `fill` and outlines it with the darker shade of `fill`.
void FillOutlined(cairo_t* cr, Rgb fill, double line_width = 4.0);
void FillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double line_width);
// A limb or strap: a round-capped thick line with an outline in the darker shade.
void Limb(cairo_t* cr, const double* xy, int points, double width, Rgb fill);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Closed smooth path through the points (Catmull-Rom turned into Bezier curves).
void SmoothClosed(cairo_t* cr, const double* xy, int points);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int spikes = 5, double turn = 0);
void Heart(cairo_t* cr, double cx, double cy, double size);
// Centred text in the bundled UI font.
void Text(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb color, bool bold = true);

// Multiplies every pixel's colour by `tint` (how the game colours hair and skin overlays), for
// previews that must look like the game.
void TintImage(platform::RgbaImage& image, Rgb tint);
// Draws `image` onto the canvas with its top-left at (x, y), scaled by `scale`.
void Paint(cairo_t* cr, const platform::RgbaImage& image, double x, double y, double scale = 1.0);

}  // namespace artgen
