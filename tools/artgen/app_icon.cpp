// The game's own icon for the desktop's menus, in the hicolor sizes: a pink rounded square with
// a dress, drawn afresh at each size so that the small ones stay sharp.
#include "app_icon.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"

namespace artgen {
namespace {

void DrawIcon(const IconSet& icons, cairo_t* cr, int size) {
  const double s = size;
  const double inset = s * 0.04;
  RoundedRect(cr, inset, inset + s * 0.03, s - 2 * inset, s - 2 * inset - s * 0.03, s * 0.22);
  SetColor(cr, Darker(Hex("F28AA8"), 0.8));
  cairo_fill(cr);
  RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset - s * 0.03, s * 0.22);
  FillOutlined(cr, Hex("F28AA8"), Hex("FFFFFF"), size >= 48 ? s * 0.03 : 1.0);
  icons.Draw(cr, "dress", s * 0.18, s * 0.15, s * 0.64);
}

}  // namespace

int MakeAppIcons(const IconSet& icons, const std::string& out_dir) {
  for (int size : kAppIconSizes) {
    const std::string folder = out_dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Canvas canvas(size, size);
    DrawIcon(icons, canvas.cr(), size);
    const std::string path = folder + "/" + kAppIconName + ".png";
    if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "atelier-artgen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace artgen
