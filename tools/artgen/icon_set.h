// The flat emoji icon set the decorations, label chips, level covers and UI icons are drawn
// from, rendered through librsvg. When the set is not installed every icon falls back to a
// simple drawn badge, so the art build never depends on the network.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace artgen {

class IconSet {
 public:
  // `icons_json` is the set's icons.json; a missing or unreadable file leaves the set empty.
  explicit IconSet(const std::string& icons_json);

  bool loaded() const { return !bodies_.empty(); }
  bool Has(const std::string& name) const;
  // Draws the icon into the square (x, y, size, size). Returns false (after drawing the
  // fallback badge) when the icon is not available.
  bool Draw(cairo_t* cr, const std::string& name, double x, double y, double size) const;

 private:
  std::string Body(const std::string& name) const;
  std::map<std::string, std::string> bodies_;
  std::map<std::string, std::string> aliases_;
  int view_width_ = 32, view_height_ = 32;
};

}  // namespace artgen
