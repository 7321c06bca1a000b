// Pieces of scenery shared by the room backgrounds and the level scenes, laid out in 1920-wide
// units: a sky gradient, rolling hills, clouds, a plank floor, a window, icon placements and
// scattered sparkles.
#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "icon_set.h"

namespace artgen {

void Fill(cairo_t* cr, Rgb c, double alpha = 1);
void Sky(cairo_t* cr, Rgb top, Rgb bottom, int w, double h);
void Hill(cairo_t* cr, double w, double base, double peak, double phase, Rgb c);
void Cloud(cairo_t* cr, double x, double y, double s);
void Floor(cairo_t* cr, int w, int h, double y, Rgb c);
void Window(cairo_t* cr, double x, double y, double w, double h, Rgb sky);
// Each entry: an icon name and {x, y, size}.
void Icons(cairo_t* cr, const IconSet& icons,
           const std::vector<std::pair<std::string, std::vector<double>>>& list);
void Sparkles(cairo_t* cr, int w, int h, double top, double bottom, int count, Rgb c);

}  // namespace artgen
