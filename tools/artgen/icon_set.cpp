/*
 * Loads SVG fragments by name from a JSON file and draws them through librsvg. The constructor
 * fills two maps, names to markup and aliases to parent names, which drawing and presence checks
 * read through one lookup where empty markup means absent. A name that can't be resolved or
 * rendered gets a badge and a false result.
 */
#include "icon_set.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "canvas.h"

namespace artgen {

IconSet::IconSet(const std::string& icons_json) {
  if (icons_json.empty()) return;
  std::ifstream in(icons_json);
  if (!in) return;
  // The false argument turns parse exceptions off, so malformed JSON comes back as a discarded
  // value and the set stays empty.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("icons")) return;
  view_width_ = doc.value("width", 32);
  view_height_ = doc.value("height", 32);
  for (auto& [name, icon] : doc["icons"].items())
    if (icon.contains("body")) bodies_[name] = icon["body"].get<std::string>();
  if (doc.contains("aliases"))
    for (auto& [name, alias] : doc["aliases"].items())
      if (alias.contains("parent")) aliases_[name] = alias["parent"].get<std::string>();
}

std::string IconSet::Body(const std::string& name) const {
  auto it = bodies_.find(name);
  if (it != bodies_.end()) return it->second;
  auto alias = aliases_.find(name);
  if (alias != aliases_.end()) {
    // Aliases are followed one step only: a parent that is itself an alias resolves to nothing.
    auto parent = bodies_.find(alias->second);
    if (parent != bodies_.end()) return parent->second;
  }
  return {};
}

bool IconSet::Has(const std::string& name) const {
  return !Body(name).empty();
}

namespace {

// A round badge with a star, in a colour picked from the name, stands in for a missing icon.
void DrawFallback(cairo_t* cr, const std::string& name, double x, double y, double size) {
  std::size_t h = std::hash<std::string>{}(name);
  static const char* kColors[] = {"F2A7C3", "8FD3F4", "FFD36E", "9AD3A8", "B9A6F0", "F2626B"};
  Rgb c = Hex(kColors[h % 6]);
  // At size 100 the radius is 44, which leaves 6 on each side for the outline.
  Ellipse(cr, x + size / 2, y + size / 2, size * 0.44, size * 0.44);
  FillOutlined(cr, c, size * 0.04);
  Star(cr, x + size / 2, y + size / 2, size * 0.26, size * 0.12);
  SetColor(cr, Lighter(c, 0.7));
  cairo_fill(cr);
}

}  // namespace

bool IconSet::Draw(cairo_t* cr, const std::string& name, double x, double y, double size) const {
  std::string body = Body(name);
  if (body.empty()) {
    DrawFallback(cr, name, x, y, size);
    return false;
  }
  // Bodies are inner markup without a root element, so the set-wide width and height become the
  // viewBox that scales them to the viewport.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(view_width_) +
                    " " + std::to_string(view_height_) + "\">" + body + "</svg>";
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    if (error) g_error_free(error);
    DrawFallback(cr, name, x, y, size);
    return false;
  }
  RsvgRectangle viewport{x, y, size, size};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error) g_error_free(error);
  g_object_unref(handle);
  // The badge goes over whatever a failed render already painted.
  if (!ok) DrawFallback(cr, name, x, y, size);
  return ok;
}

}  // namespace artgen
