/*
 * Wraps cairo for the drawing code and moves pixels between two formats: cairo's premultiplied
 * 32-bit words and the straight-alpha bytes of RgbaImage. ToRgba converts outwards and Paint
 * converts inwards, so a picture can be rendered, tinted and painted onto another canvas. Ellipse,
 * RoundedRect, SmoothClosed, Star and Heart only add to the current path, which the caller then
 * fills or strokes, for instance with FillOutlined. Limb, Text and Paint put down pixels
 * themselves.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {

// Expects six hex digits with no leading sign; any other length or character gives mid grey
// instead of an error. "F2A7C3" becomes 242, 167 and 195, each divided by 255.
Rgb Hex(std::string_view s) {
  if (s.size() != 6) return {0.5, 0.5, 0.5};
  unsigned v = 0;
  for (char ch : s) {
    int d = (ch >= '0' && ch <= '9')   ? ch - '0'
            : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
            : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                       : -1;
    if (d < 0) return {0.5, 0.5, 0.5};
    v = v * 16 + static_cast<unsigned>(d);
  }
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

Rgb Darker(Rgb c, double f) {
  return {c.r * f, c.g * f, c.b * f};
}
Rgb Lighter(Rgb c, double a) {
  return Mix(c, {1, 1, 1}, a);
}
// t runs from 0 for a to 1 for b and is not clamped.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// cr_ is created from surface_, so the class must declare surface_ first: members are initialised
// in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

platform::RgbaImage Canvas::ToRgba() const {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface_);
  platform::RgbaImage out{width_, height_,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    // The stride counts bytes and may exceed width * 4, so the row is found on the byte pointer
    // before the cast.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint8_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      std::uint32_t p = row[x];
      unsigned a = p >> 24;
      unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      // Undoes the premultiplication, with a / 2 added for rounding: alpha 128 and stored red 64
      // give (16320 + 64) / 128 = 128. Alpha 0 must be kept out of the division, and 255 needs no
      // change.
      if (a != 0 && a != 255) {
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
      }
      dst[x * 4 + 0] = static_cast<std::uint8_t>(a ? r : 0);
      dst[x * 4 + 1] = static_cast<std::uint8_t>(a ? g : 0);
      dst[x * 4 + 2] = static_cast<std::uint8_t>(a ? b : 0);
      dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void FillOutlined(cairo_t* cr, Rgb fill, double line_width) {
  FillOutlined(cr, fill, Darker(fill), line_width);
}

void FillOutlined(cairo_t* cr, Rgb fill, Rgb outline, double line_width) {
  SetColor(cr, fill);
  // Keeps the path for the outline; the stroke then clears it. The line is centred on the path, so
  // half its width lies outside the shape.
  cairo_fill_preserve(cr);
  SetColor(cr, outline);
  cairo_set_line_width(cr, line_width);
  cairo_stroke(cr);
}

void Limb(cairo_t* cr, const double* xy, int points, double width, Rgb fill) {
  auto path = [&] {
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  };
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  SetColor(cr, Darker(fill));
  cairo_set_line_width(cr, width + 7);
  cairo_stroke(cr);
  path();
  SetColor(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The unit circle is stretched only while the path is built. Restoring before the caller strokes
// keeps the line equally thick all round. Neither radius may be 0, as cairo rejects a scale that
// cannot be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 40x20 box with radius 15 gets 10. The arcs need no
  // explicit sides, because cairo_arc joins each one to the previous end with a straight line.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Runs a closed curve through all n points. The tangent at each point follows the line between its
// two neighbours, and the control points sit a sixth of that distance away: neighbours 60 apart
// give an offset of 10.
void SmoothClosed(cairo_t* cr, const double* xy, int n) {
  // Wraps the index so the curve closes without a seam: with n = 4, index -1 reads point 3 and
  // index 5 reads point 1.
  auto px = [&](int i) { return xy[2 * ((i + n) % n)]; };
  auto py = [&](int i) { return xy[2 * ((i + n) % n) + 1]; };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, px(0), py(0));
  for (int i = 0; i < n; ++i) {
    double c1x = px(i) + (px(i + 1) - px(i - 1)) / 6, c1y = py(i) + (py(i + 1) - py(i - 1)) / 6;
    double c2x = px(i + 1) - (px(i + 2) - px(i)) / 6, c2y = py(i + 1) - (py(i + 2) - py(i)) / 6;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, px(i + 1), py(i + 1));
  }
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int spikes, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < spikes * 2; ++i) {
    // y grows downwards, so with turn 0 the first spike points straight up. Five spikes make ten
    // corners, 36 degrees apart, alternating between the two radii; turn is in radians.
    double a = turn - M_PI / 2 + i * M_PI / spikes;
    double r = (i % 2 == 0) ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  // Starts at the bottom tip, climbs the left side to the notch and returns down the mirrored
  // right side.
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void Text(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb color, bool bold) {
  cairo_save(cr);
  cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  // cairo needs a terminating zero, which a string_view does not promise.
  std::string s(text);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Centres the inked box, not the text origin. With width 40, x_bearing 2 and cx 100 the origin
  // is 78, so the ink spans 80 to 120.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  SetColor(cr, color);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
}

// Multiplies each channel, so white turns into the tint, black stays black and alpha is untouched.
// This relies on straight alpha and on tint values from 0 to 1.
void TintImage(platform::RgbaImage& image, Rgb tint) {
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    image.pixels[i + 0] = static_cast<std::uint8_t>(image.pixels[i + 0] * tint.r + 0.5);
    image.pixels[i + 1] = static_cast<std::uint8_t>(image.pixels[i + 1] * tint.g + 0.5);
    image.pixels[i + 2] = static_cast<std::uint8_t>(image.pixels[i + 2] * tint.b + 0.5);
  }
}

void Paint(cairo_t* cr, const platform::RgbaImage& image, double x, double y, double scale) {
  if (image.width <= 0 || image.height <= 0) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int row = 0; row < image.height; ++row) {
    auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
    const std::uint8_t* src = image.pixels.data() + static_cast<std::size_t>(row) * image.width * 4;
    for (int col = 0; col < image.width; ++col) {
      unsigned a = src[col * 4 + 3];
      // Premultiplies as ARGB32 requires; rounding down keeps each channel no larger than its
      // alpha. Red 200 at alpha 128 is stored as 100.
      unsigned r = src[col * 4] * a / 255, g = src[col * 4 + 1] * a / 255, b = src[col * 4 + 2] * a / 255;
      dst[col] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Tells cairo that the pixels were changed behind its back, before it uses them as a source.
  cairo_surface_mark_dirty(s);
  cairo_save(cr);
  // Translating before scaling keeps x and y in the caller's units, unaffected by scale.
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  // The filter belongs to the source pattern, so it can only be set once the surface has become
  // the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

}  // namespace artgen
