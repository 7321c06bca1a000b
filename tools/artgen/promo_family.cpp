// The cross-promotion and contact art: the icon of every game of the studio's family
// ("thumb/matrix_icon", named by game identifier) and the contact window's network icons and
// logos ("thumb/contact").
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "families.h"

namespace artgen {
namespace {

struct SiblingIcon {
  const char* name;
  const char* colour;
  const char* icon;
};

// One app icon per game: a rounded square in the game's colour with its emblem.
const SiblingIcon kSiblings[] = {
    {"siblingA", "7CC46A", "frog"},         {"siblingB", "F2B66B", "croissant"},
    {"siblingC", "6A6FD0", "glowing-star"}, {"siblingD", "5DB7E8", "sailboat"},
    {"siblingE", "F29AB8", "cat-face"},     {"siblingF", "3FA7B5", "tropical-fish"},
    {"siblingG", "F28AA8", "dress"},        {"siblingH", "B98AD8", "books"},
    {"siblingI", "9CC8F0", "yarn"},         {"siblingJ", "FFD45C", "wrapped-gift"},
};

pack::NamedImage AppIcon(const IconSet& icons, const SiblingIcon& game, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const Rgb colour = Hex(game.colour);
  const double r = size * 0.22;
  RoundedRect(cr, size * 0.04, size * 0.07, size * 0.92, size * 0.9, r);
  SetColor(cr, Darker(colour, 0.75));
  cairo_fill(cr);
  RoundedRect(cr, size * 0.04, size * 0.03, size * 0.92, size * 0.9, r);
  FillOutlined(cr, colour, Hex("FFFFFF"), size * 0.03);
  // A soft shine over the top half.
  RoundedRect(cr, size * 0.12, size * 0.08, size * 0.76, size * 0.3, r * 0.7);
  SetColor(cr, Hex("FFFFFF"), 0.25);
  cairo_fill(cr);
  icons.Draw(cr, game.icon, size * 0.2, size * 0.16, size * 0.6);
  return {game.name, c.ToRgba()};
}

pack::NamedImage NetworkIcon(const IconSet& icons, const std::string& name, const char* icon, Rgb fill,
                             int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  Ellipse(cr, size / 2.0, size / 2.0 + 3, size * 0.46, size * 0.46);
  SetColor(cr, Darker(fill, 0.8));
  cairo_fill(cr);
  Ellipse(cr, size / 2.0, size / 2.0, size * 0.46, size * 0.46);
  FillOutlined(cr, fill, Hex("FFFFFF"), size * 0.05);
  icons.Draw(cr, icon, size * 0.2, size * 0.2, size * 0.6);
  return {name, c.ToRgba()};
}

// The studio's logo above the contact rows, with the title in the player's script.
pack::NamedImage Logo(const IconSet& icons, const std::string& name, const std::string& title) {
  const int w = 520, h = 160;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  RoundedRect(cr, 6, 12, w - 12, h - 18, 60);
  SetColor(cr, Darker(Hex("F28AA8"), 0.8));
  cairo_fill(cr);
  RoundedRect(cr, 6, 6, w - 12, h - 18, 60);
  FillOutlined(cr, Hex("F28AA8"), Hex("FFFFFF"), 6);
  icons.Draw(cr, "dress", 28, 24, 104);
  Text(cr, title, w / 2.0 + 60, h / 2.0 - 4, title.size() > 12 ? 46 : 56, Hex("FFFFFF"));
  return {name, c.ToRgba()};
}

}  // namespace

int MakePromoArt(const ArtContext& ctx, const std::string& data_dir) {
  std::vector<pack::NamedImage> icons;
  for (const SiblingIcon& game : kSiblings) icons.push_back(AppIcon(ctx.icons, game, 256));
  std::vector<pack::NamedImage> contact = {
      NetworkIcon(ctx.icons, "website", "globe-with-meridians", Hex("CFE6FF"), 120),
      NetworkIcon(ctx.icons, "email", "e-mail", Hex("FFE3B8"), 120),
      NetworkIcon(ctx.icons, "bug", "lady-beetle", Hex("DDF3D0"), 120),
      NetworkIcon(ctx.icons, "forum", "speech-balloon", Hex("F6D9F0"), 120),
      Logo(ctx.icons, "EN", "Doll Atelier"),
      Logo(ctx.icons, "CN", "娃娃工坊"),
  };
  int failures = 0;
  failures += !WriteAtlas(data_dir, "matrix_icon", icons);
  failures += !WriteAtlas(data_dir, "contact", contact);
  return failures ? 1 : 0;
}

}  // namespace artgen
