/*
 * Paints the interface pictures in code and packs them into three atlases: common, dresscommon and
 * roomcommon. Make gives a drawing callback a fresh canvas and returns the result under a name;
 * Pill, IconButton and Stroke build such callbacks for the recurring button styles. Common,
 * DressCommon and RoomCommon collect the named pictures, taking menu badges from the content
 * tables. MakeInterface decides which atlases this run builds and hands them to WriteAtlas.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <utility>

#include "canvas.h"
#include "families.h"

namespace artgen {
namespace {

using Draw = std::function<void(cairo_t*, int, int)>;

// The callback runs before Make returns and is not kept, so the lambdas passed in may capture
// locals of the caller by reference.
pack::NamedImage Make(const std::string& name, int w, int h, const Draw& draw) {
  Canvas c(w, h);
  draw(c.cr(), w, h);
  return {name, c.ToRgba()};
}

const Rgb kPink = Hex("F28AA8"), kCream = Hex("FFF6F0"), kInk = Hex("5A4450");

// The darker disc sits 3 pixels lower, so a thin crescent of it shows under the button as its
// edge. At size 120 that disc ends at 60 + 3 + 54 = 117, still inside the picture.
void RoundButton(cairo_t* cr, int size, Rgb fill) {
  Ellipse(cr, size / 2.0, size / 2.0 + 3, size * 0.45, size * 0.45);
  SetColor(cr, Darker(fill, 0.8));
  cairo_fill(cr);
  Ellipse(cr, size / 2.0, size / 2.0, size * 0.45, size * 0.45);
  FillOutlined(cr, fill, Hex("FFFFFF"), size * 0.05);
}

// A round pink button holding an icon of the set.
Draw IconButton(const IconSet& icons, const std::string& icon, Rgb fill = Hex("FFE0EA")) {
  // `icons` is held by reference and must outlive the callback; the icon name and colour are
  // copied. Only the width is used, so the picture has to be square. At 120 the icon takes the box
  // from 24 to 96.
  return [&icons, icon, fill](cairo_t* cr, int w, int) {
    RoundButton(cr, w, fill);
    icons.Draw(cr, icon, w * 0.2, w * 0.2, w * 0.6);
  };
}

// A bar with a darker copy 3 pixels below it and a pale gloss near the top. `radius_share` is the
// corner radius as a share of the body height, which is h - 9: at the default 0.5 the ends are
// half circles, so a 90-pixel button has an 81-pixel body and a radius of 40.5.
Draw Pill(Rgb fill, double radius_share = 0.5) {
  return [fill, radius_share](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 3, 6, w - 6, h - 9, (h - 9) * radius_share);
    SetColor(cr, Darker(fill, 0.8));
    cairo_fill(cr);
    RoundedRect(cr, 3, 3, w - 6, h - 9, (h - 9) * radius_share);
    FillOutlined(cr, fill, Hex("FFFFFF"), 4);
    // The gloss radius is half the gloss height (0.15 against 0.3), which gives it round ends
    // whatever `radius_share` the body uses.
    RoundedRect(cr, 16, 9, w - 32, (h - 9) * 0.3, (h - 9) * 0.15);
    SetColor(cr, Hex("FFFFFF"), 0.35);
    cairo_fill(cr);
  };
}

// `path` should just add lines to the current path: the colour, the line width and the stroke
// itself are applied here, after it returns. It has to run after RoundButton, because the fills in
// there use up the current path.
Draw Stroke(const std::function<void(cairo_t*, int)>& path, Rgb fill) {
  return [path, fill](cairo_t* cr, int w, int) {
    RoundButton(cr, w, fill);
    path(cr, w);
    SetColor(cr, Hex("FFFFFF"));
    cairo_set_line_width(cr, w * 0.09);
    cairo_stroke(cr);
  };
}

struct LabelStyle {
  const char* colour;
  const char* icon;
};
// The position in this table matters: entry 0 is drawn as label_1 and also colours LabelAni0.
// Reordering rows changes both sets of pictures, and the loops below count on ten entries.
const LabelStyle kLabels[] = {
    {"F28AA8", "ribbon"},      {"B9A6F0", "gem-stone"},   {"6C8EE0", "sunglasses"},       {"F7A8A0", "candy"},
    {"6CC0A8", "soccer-ball"}, {"6A4A8A", "bat"},         {"8CCB6A", "four-leaf-clover"}, {"E8B84A", "crown"},
    {"C8A07A", "t-shirt"},     {"F2626B", "party-popper"}};

std::vector<pack::NamedImage> Common(const ArtContext& ctx) {
  const IconSet& icons = ctx.icons;
  std::vector<pack::NamedImage> out;
  // Scoring label chips: the name is written over the chip by the layout.
  for (int i = 0; i < 10; ++i) {
    Rgb c = Hex(kLabels[i].colour);
    out.push_back(Make("label_" + std::to_string(i + 1), 200, 64, [&, c, i](cairo_t* cr, int w, int h) {
      Pill(Lighter(c, 0.55))(cr, w, h);
      // A near-white disc under the icon, ringed in the label's colour: on a disc of that colour a
      // crown of the same gold, or a clover of the same green, leaves only its details showing.
      Ellipse(cr, 33, h / 2.0 - 2, 26, 26);
      FillOutlined(cr, Lighter(c, 0.88), c, 4);
      // The 38-pixel icon box shares its centre with the disc: 14 + 19 = 33 across and, at height
      // 64, 32 - 21 + 19 = 30 down. Move the two together.
      icons.Draw(cr, kLabels[i].icon, 14, h / 2.0 - 21, 38);
    }));
  }
  // The small UI kit the layouts use.
  out.push_back(Make("panel", 480, 360, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 6, 12, w - 12, h - 18, 40);
    SetColor(cr, Darker(kPink, 0.85));
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 18, 40);
    FillOutlined(cr, kCream, kPink, 8);
    // The dashed frame runs 18 pixels inside the body on all four sides; the height loses 54, not
    // 48, because the body stops 12 pixels above the picture's bottom to leave room for the darker
    // edge.
    RoundedRect(cr, 24, 24, w - 48, h - 54, 28);
    SetColor(cr, Hex("FFE8EE"));
    cairo_set_line_width(cr, 4);
    static const double kDash[] = {14, 10};
    cairo_set_dash(cr, kDash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern stays set in the cairo context, so it is cleared to keep later strokes on
    // this canvas solid.
    cairo_set_dash(cr, nullptr, 0, 0);
  }));
  out.push_back(Make("button", 260, 90, Pill(kPink)));
  out.push_back(Make("button_blue", 260, 90, Pill(Hex("8FB8F0"))));
  out.push_back(Make("button_yellow", 260, 90, Pill(Hex("FFC857"))));
  // With a share of 0.35 the 63-pixel body gets a radius of about 22, so tabs keep straight sides
  // where buttons are fully round.
  out.push_back(Make("tab", 170, 72, Pill(Hex("FFE0EA"), 0.35)));
  out.push_back(Make("tab_select", 170, 72, Pill(kPink, 0.35)));
  out.push_back(Make("badge_new", 84, 44, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    FillOutlined(cr, Hex("F2504E"), Hex("FFFFFF"), 3);
    Text(cr, "NEW", w / 2.0, h / 2.0, 22, Hex("FFFFFF"));
  }));
  out.push_back(Make("star_rare", 44, 44, [](cairo_t* cr, int w, int) {
    Star(cr, w / 2.0, w / 2.0 + 2, w * 0.46, w * 0.22);
    FillOutlined(cr, Hex("FFC83A"), Hex("E0902A"), 3);
  }));
  // Same size and geometry as star_rare, so the two can replace each other without a shift.
  out.push_back(Make("star_empty", 44, 44, [](cairo_t* cr, int w, int) {
    Star(cr, w / 2.0, w / 2.0 + 2, w * 0.46, w * 0.22);
    FillOutlined(cr, Hex("E8E0E4"), Hex("C8B8C0"), 3);
  }));
  out.push_back(Make("starLevel", 72, 72, [](cairo_t* cr, int w, int) {
    Star(cr, w / 2.0, w / 2.0 + 2, w * 0.46, w * 0.22);
    FillOutlined(cr, Hex("FFC83A"), Hex("E0902A"), 4);
  }));
  // The first string is the name the picture is packed under, the second the name looked up in the
  // icon set. They often differ, so renaming one does not call for renaming the other.
  for (auto [name, icon] :
       std::vector<std::pair<const char*, const char*>>{{"lock", "locked"},
                                                        {"coin", "coin"},
                                                        {"energy", "high-voltage"},
                                                        {"music_on", "musical-notes"},
                                                        {"music_off", "muted-speaker"},
                                                        {"camera", "camera-with-flash"},
                                                        {"save", "floppy-disk"},
                                                        {"clear", "wastebasket"},
                                                        {"restore", "counterclockwise-arrows-button"},
                                                        {"undo", "right-arrow-curving-left"},
                                                        {"redo", "left-arrow-curving-right"},
                                                        {"share", "love-letter"},
                                                        {"book", "open-book"},
                                                        {"diary", "notebook-with-decorative-cover"},
                                                        {"video", "clapper-board"},
                                                        {"gift", "wrapped-gift"},
                                                        {"dice", "game-die"},
                                                        {"scene", "framed-picture"},
                                                        {"tip", "light-bulb"}})
    out.push_back(Make(name, 120, 120, IconButton(icons, icon)));
  out.push_back(
      Make("coin_small", 56, 56, [&icons](cairo_t* cr, int w, int) { icons.Draw(cr, "coin", 0, 0, w); }));
  // The home screen's Events entry: its own picture, so it never reads as a second Story button.
  out.push_back(Make("events", 120, 120,
                     [&icons](cairo_t* cr, int w, int) { icons.Draw(cr, "confetti-ball", 0, 0, w); }));
  // One unbroken line makes the chevron, with its point on the left: at 120 pixels it goes from
  // (67.2, 36) to (43.2, 60) and back out to (67.2, 84).
  out.push_back(Make("back", 120, 120,
                     Stroke(
                         [](cairo_t* cr, int w) {
                           cairo_move_to(cr, w * 0.56, w * 0.3);
                           cairo_line_to(cr, w * 0.36, w * 0.5);
                           cairo_line_to(cr, w * 0.56, w * 0.7);
                         },
                         kPink)));
  // The second cairo_move_to starts a new piece of the same path, so a single stroke draws both
  // bars of the cross with no line joining them.
  out.push_back(Make("close", 100, 100,
                     Stroke(
                         [](cairo_t* cr, int w) {
                           cairo_move_to(cr, w * 0.35, w * 0.35);
                           cairo_line_to(cr, w * 0.65, w * 0.65);
                           cairo_move_to(cr, w * 0.65, w * 0.35);
                           cairo_line_to(cr, w * 0.35, w * 0.65);
                         },
                         Hex("F2627E"))));
  out.push_back(Make("add", 120, 120,
                     Stroke(
                         [](cairo_t* cr, int w) {
                           cairo_move_to(cr, w * 0.5, w * 0.3);
                           cairo_line_to(cr, w * 0.5, w * 0.7);
                           cairo_move_to(cr, w * 0.3, w * 0.5);
                           cairo_line_to(cr, w * 0.7, w * 0.5);
                         },
                         Hex("6CC0A8"))));
  out.push_back(Make("toast_bg", 640, 110, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2.0);
    // At an alpha of 0.82 the screen behind the toast still shows through faintly.
    SetColor(cr, Hex("4A3440"), 0.82);
    cairo_fill(cr);
  }));
  // Click effect: two rings and the particles of the burst.
  out.push_back(Make("click_ring", 160, 160, [](cairo_t* cr, int w, int) {
    Ellipse(cr, w / 2.0, w / 2.0, w * 0.44, w * 0.44);
    SetColor(cr, Hex("FFFFFF"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  }));
  out.push_back(Make("click_ring2", 160, 160, [](cairo_t* cr, int w, int) {
    Ellipse(cr, w / 2.0, w / 2.0, w * 0.3, w * 0.3);
    SetColor(cr, Hex("FFD6E2"));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
  }));
  out.push_back(Make("click_particle", 40, 40, [](cairo_t* cr, int w, int) {
    Star(cr, w / 2.0, w / 2.0, w * 0.48, w * 0.18, 4);
    SetColor(cr, Hex("FFFFFF"));
    cairo_fill(cr);
  }));
  out.push_back(Make("click_heart", 40, 40, [](cairo_t* cr, int w, int) {
    Heart(cr, w / 2.0, w / 2.0, w * 0.4);
    SetColor(cr, Hex("FF9DB8"));
    cairo_fill(cr);
  }));
  // Loading bar.
  out.push_back(Make("loading_bar_bg", 900, 48, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    FillOutlined(cr, Hex("FFFFFF"), kPink, 4);
  }));
  // Smaller than loading_bar_bg by 20 by 16 pixels, so when centred on it the fill leaves a margin
  // of 10 at the ends and 8 above and below.
  out.push_back(Make("loading_bar_fill", 880, 32, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 0, 0, w, h, h / 2.0);
    SetColor(cr, kPink);
    cairo_fill(cr);
    // Slanted stripes, 40 pixels apart and leaning 16 to the right, are gathered into one path and
    // stroked once. At width 880 x runs from 10 to 850, which makes 22 stripes.
    for (double x = 10; x < w; x += 40) {
      cairo_move_to(cr, x, h);
      cairo_line_to(cr, x + 16, 0);
    }
    SetColor(cr, Hex("FFFFFF"), 0.3);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
  }));
  // Grades with their glow, label-line backgrounds, the judge and the congratulation banners.
  const char* grades[] = {"f", "b", "a", "s"};
  // Paired with `grades` by index, so "f" is grey and "s" gold; the two arrays must keep the same
  // length and order.
  const char* grade_colours[] = {"A8A8B8", "6C8EE0", "F28AA8", "FFC83A"};
  for (int i = 0; i < 4; ++i) {
    std::string g = grades[i];
    Rgb c = Hex(grade_colours[i]);
    out.push_back(Make(g, 220, 220, [g, c](cairo_t* cr, int w, int) {
      // Turns the one-letter name into its capital, 's' into 'S'. The arithmetic holds for
      // lower-case ASCII letters.
      std::string upper(1, static_cast<char>(g[0] - 'a' + 'A'));
      cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, w * 0.8);
      cairo_text_extents_t e;
      cairo_text_extents(cr, upper.c_str(), &e);
      // Centres the inked box of the letter, not its advance width; without the bearings it would
      // sit off centre. With a width of 100 and an x bearing of 8, the origin goes to 110 - 50 - 8
      // = 52 and the ink spans 60 to 160.
      cairo_move_to(cr, w / 2.0 - e.width / 2 - e.x_bearing, w / 2.0 - e.height / 2 - e.y_bearing);
      cairo_text_path(cr, upper.c_str());
      SetColor(cr, Hex("FFFFFF"));
      // The outline is built from the outside in: a 20-pixel white stroke reaches 10 beyond the
      // letter's edge, the 8-pixel darker one covers the inner 4, and the fill comes last. The
      // preserving strokes keep the path alive for the next step; a plain cairo_stroke would leave
      // nothing to fill.
      cairo_set_line_width(cr, 20);
      cairo_stroke_preserve(cr);
      SetColor(cr, Darker(c, 0.75));
      cairo_set_line_width(cr, 8);
      cairo_stroke_preserve(cr);
      SetColor(cr, c);
      cairo_fill(cr);
    }));
    // The glow behind the letter: twelve rays, one starting every 30 degrees and 15 wide, so rays
    // and gaps are equal. They form one path and are filled once, then a translucent white disc
    // covers the middle where they meet.
    out.push_back(Make(g + "_0", 360, 360, [c](cairo_t* cr, int w, int) {
      for (int r = 0; r < 12; ++r) {
        cairo_move_to(cr, w / 2.0, w / 2.0);
        cairo_arc(cr, w / 2.0, w / 2.0, w * 0.48, r * M_PI / 6, r * M_PI / 6 + M_PI / 12);
        cairo_close_path(cr);
      }
      SetColor(cr, Lighter(c, 0.5), 0.6);
      cairo_fill(cr);
      Ellipse(cr, w / 2.0, w / 2.0, w * 0.3, w * 0.3);
      SetColor(cr, Hex("FFFFFF"), 0.8);
      cairo_fill(cr);
    }));
  }
  // Eleven pictures from ten colours: j % 10 keeps the index in range, so LabelAni10 wraps round
  // to the colour of LabelAni0.
  for (int j = 0; j <= 10; ++j) {
    Rgb c = Hex(kLabels[j % 10].colour);
    out.push_back(Make("LabelAni" + std::to_string(j), 560, 120, Pill(Lighter(c, 0.45), 0.5)));
  }
  // The callback copies the pointer with `icon = icon` because C++17 does not allow a structured
  // binding to be captured by its plain name. The banner loop below does the same with `text`.
  for (auto [name, icon] :
       std::vector<std::pair<const char*, const char*>>{{"jushang", "crying-face"},
                                                        {"Yihuo", "confused-face"},
                                                        {"Star", "star-struck"},
                                                        {"Kaixin", "grinning-face-with-big-eyes"}})
    out.push_back(Make(name, 200, 200,
                       [&icons, icon = icon](cairo_t* cr, int w, int) { icons.Draw(cr, icon, 0, 0, w); }));
  // "banner" carries no words: a layout writes its title over it in the player's language.
  for (auto [name, text] : std::vector<std::pair<const char*, const char*>>{{"gongxiyw", "Congratulations!"},
                                                                            {"gongxizw", "恭喜过关!"},
                                                                            {"gongxifanti", "恭喜過關!"},
                                                                            {"banner", ""}})
    out.push_back(Make(name, 720, 180, [text = text](cairo_t* cr, int w, int h) {
      // The ribbon's top and bottom edges are both curves bowed upwards, and the bottom corners
      // are 20 pixels further in than the top ones.
      cairo_move_to(cr, 20, h * 0.3);
      cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.7, h * 0.1, w - 20, h * 0.3);
      cairo_line_to(cr, w - 40, h * 0.85);
      cairo_curve_to(cr, w * 0.7, h * 0.65, w * 0.3, h * 0.65, 40, h * 0.85);
      cairo_close_path(cr);
      FillOutlined(cr, kPink, Hex("FFFFFF"), 8);
      // An empty title leaves the bare ribbon, and returning here also keeps a text width of zero
      // out of the division below.
      if (*text == '\0') return;
      cairo_save(cr);
      cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 60);
      cairo_text_extents_t e;
      cairo_text_extents(cr, text, &e);
      // Shrinks a long title to the 580 pixels available but does not enlarge a short one: 725
      // pixels wide gives 0.8, 400 gives 1.
      double s = std::min(1.0, (w - 140) / e.width);
      // The origin moves before the scaling, so the title shrinks around its own centre. That
      // centre is at 82.8, not 90, because in the middle the bowed ribbon spans roughly 27 to 126.
      cairo_translate(cr, w / 2.0, h * 0.46);
      cairo_scale(cr, s, s);
      cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
      cairo_text_path(cr, text);
      SetColor(cr, Darker(kPink, 0.7));
      cairo_set_line_width(cr, 8);
      cairo_stroke_preserve(cr);
      SetColor(cr, Hex("FFFFFF"));
      cairo_fill(cr);
      cairo_restore(cr);
    }));
  return out;
}

// The item a menu's badge shows where the slot's first item says little at badge size: a beret
// is a red oval and socks or angel wings are white on the badge's pale pink. Items missing from
// the tables fall back to the slot's first item.
int MenuIconItem(const std::string& menu) {
  static const std::map<std::string, int> kItems = {
      {"headdress", 15002}, {"menu_accessory", 15007}, {"shoes", 13003},  {"menu_shoes", 13003},
      {"sock", 12006},      {"wing", 17004},           {"backhair", 3003}};
  auto it = kItems.find(menu);
  // Zero means that the menu has no item of its own here; SlotIcon tests for it.
  return it == kItems.end() ? 0 : it->second;
}

// Menu icons: a round badge showing an item of the slot. Back hair is shown alone: on a head
// and shoulders it reads as the whole doll, not as a hairstyle.
platform::RgbaImage SlotIcon(const ArtContext& ctx, const std::string& menu, int slot, Rgb fill) {
  Canvas c(128, 128);
  RoundButton(c.cr(), 128, fill);
  int chosen = MenuIconItem(menu);
  if (chosen != 0 && ctx.dress_by_id.count(chosen)) {
    ItemLook look = ctx.Look(chosen);
    // Back hair goes through the full doll renderer with itself as the sole item, which also
    // applies the preview hair colour. Items of other slots are drawn as a single layer.
    platform::RgbaImage picture =
        look.slot == kBackHair ? RenderDressed(ctx, {chosen}, ctx.PreviewHair()) : RenderItemLayer(look, 0);
    // A 96-pixel box at 16 is centred on the 128-pixel badge, since 16 + 96 + 16 = 128. The
    // fallback below uses the same placement.
    Paint(c.cr(), FitInto(picture, 96, 96, 0.04), 16, 16);
    return c.ToRgba();
  }
  auto thumbs = SlotThumbnails(ctx, slot);
  for (const auto& t : thumbs) {
    // Thumbnail names must be item IDs written as numbers, as std::stoi throws on other text.
    // Entries with the shape "delete" are passed over and the first remaining one is painted; if
    // none remains, the badge stays without a picture.
    if (ctx.Look(std::stoi(t.name)).shape == "delete") continue;
    Paint(c.cr(), FitInto(t.image, 96, 96, 0.02), 16, 16);
    break;
  }
  return c.ToRgba();
}

std::vector<pack::NamedImage> DressCommon(const ArtContext& ctx) {
  std::vector<pack::NamedImage> out;
  out.push_back(Make("dressItemUnSelect", 180, 180, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    FillOutlined(cr, Hex("FFFFFF"), Hex("F4D0DC"), 5);
  }));
  // The same rectangle as dressItemUnSelect, so selecting a cell changes its colours and adds the
  // heart without moving its frame.
  out.push_back(Make("dressItemSelect", 180, 180, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    FillOutlined(cr, Hex("FFF0F5"), kPink, 8);
    Heart(cr, w - 30, 30, 14);
    SetColor(cr, kPink);
    cairo_fill(cr);
  }));
  out.push_back(Make("menu_bar", 220, 900, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 50);
    FillOutlined(cr, Hex("FFF6F8"), kPink, 6);
  }));
  out.push_back(Make("color_swatch", 80, 80, [](cairo_t* cr, int w, int) {
    Ellipse(cr, w / 2.0, w / 2.0, w * 0.42, w * 0.42);
    FillOutlined(cr, Hex("FFFFFF"), Hex("E0D0D8"), 5);
  }));
  // The mark of the swatch the hair wears now: a ring round it and a tick that reads on any colour.
  out.push_back(Make("color_select", 80, 80, [](cairo_t* cr, int w, int) {
    // The radius is 36 pixels against 33.6 for color_swatch, which is the same size, so the ring
    // falls along the swatch's outer edge.
    Ellipse(cr, w / 2.0, w / 2.0, w * 0.45, w * 0.45);
    SetColor(cr, Hex("5B3A73"));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The tick is drawn twice, dark at 11 pixels and then white at 5, leaving a dark border of 3
    // on either side. The lines are laid again on each pass because cairo_stroke clears the path.
    for (auto [colour, width] : {std::pair{Hex("5B3A73"), 11.0}, std::pair{Hex("FFFFFF"), 5.0}}) {
      cairo_move_to(cr, w * 0.33, w * 0.52);
      cairo_line_to(cr, w * 0.46, w * 0.64);
      cairo_line_to(cr, w * 0.68, w * 0.38);
      SetColor(cr, colour);
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
  }));
  // The hue slider's track: the colour wheel unrolled, red at both ends.
  out.push_back(Make("hue_bar", 360, 24, [](cairo_t* cr, int w, int h) {
    cairo_pattern_t* wheel = cairo_pattern_create_linear(0, 0, w, 0);
    // Between neighbouring stops a single channel changes, so plain linear blending follows the
    // hue round the wheel. The stops are 60 pixels apart at width 360: yellow falls at 60 and cyan
    // at 180.
    const double stops[][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    for (int i = 0; i < 7; ++i)
      cairo_pattern_add_color_stop_rgb(wheel, i / 6.0, stops[i][0], stops[i][1], stops[i][2]);
    RoundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2.0);
    cairo_set_source(cr, wheel);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source; this releases the one held since the
    // pattern was created.
    cairo_pattern_destroy(wheel);
  }));
  out.push_back(Make("color_draw", 100, 100, IconButton(ctx.icons, "artist-palette")));
  for (const auto& row : ctx.filepath)
    out.push_back({row.value("picName", ""),
                   SlotIcon(ctx, row.value("picName", ""), row.value("ID", 0), Hex("FFE8F0"))});
  for (const auto& row : ctx.vertical) {
    int first = 0;
    // The keys are tested before they are read because operator[] on a const JSON object must not
    // be given a missing key. A row without a type ID keeps slot 0.
    if (row.contains("group") && row["group"].contains("typeId") && !row["group"]["typeId"].empty())
      first = row["group"]["typeId"][0].get<int>();
    std::string name = row.value("picName", "");
    bool taken = false;
    // Compares with everything gathered so far, so a name already used by a slot badge or a fixed
    // picture keeps the earlier picture.
    for (const auto& o : out) taken |= o.name == name;
    if (!taken) out.push_back({name, SlotIcon(ctx, name, first, Hex("FFF2C8"))});
  }
  return out;
}

std::vector<pack::NamedImage> RoomCommon(const ArtContext& ctx) {
  std::vector<pack::NamedImage> out;
  for (const auto& menu : ctx.room_menu) {
    int category = menu.value("ID", 0);
    Canvas c(128, 128);
    RoundButton(c.cr(), 128, Hex("E0F0FF"));
    // Category 1 is shown by the doll's head; the others take the first room element of their
    // category, and a category without one keeps a plain badge.
    if (category == 1) {
      std::vector<int> doll = BaseOutfit();
      doll.insert(doll.end(), {3002, 40213});
      platform::RgbaImage head = RenderDressed(ctx, doll, ctx.PreviewHair());
      cairo_save(c.cr());
      // The clip radius of 55 is a little under the button's 57.6, so the head cannot paint over
      // the rim. The save and restore around it confine the clip to this one picture.
      Ellipse(c.cr(), 64, 64, 55, 55);
      cairo_clip(c.cr());
      // Places the doll by one of its own points: (300, 90) in doll pixels lands on (64, 20) of
      // the badge after scaling by 0.42, which puts the middle of the 600-wide doll on the badge's
      // centre line.
      Paint(c.cr(), head, 64 - 300 * 0.42, 20 - 90 * 0.42, 0.42);
      cairo_restore(c.cr());
    } else {
      for (const auto& row : ctx.room)
        if (row.value("categoryId", 0) == category) {
          Paint(c.cr(), FitInto(RoomElementPicture(ctx, row), 88, 88, 0.02), 20, 20);
          break;
        }
    }
    out.push_back({menu.value("picName", ""), c.ToRgba()});
  }
  out.push_back(Make("roomItemBg", 180, 180, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    FillOutlined(cr, Hex("FFFFFF"), Hex("C8DCF4"), 5);
  }));
  out.push_back(Make("roomItemSelect", 180, 180, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 28);
    FillOutlined(cr, Hex("F0F7FF"), Hex("6C8EE0"), 8);
  }));
  out.push_back(Make("text_color_swatch", 72, 72, [](cairo_t* cr, int w, int) {
    Ellipse(cr, w / 2.0, w / 2.0, w * 0.42, w * 0.42);
    FillOutlined(cr, Hex("FFFFFF"), Hex("D0D8E8"), 5);
  }));
  out.push_back(Make("role_slot", 220, 300, [](cairo_t* cr, int w, int h) {
    RoundedRect(cr, 4, 4, w - 8, h - 8, 30);
    FillOutlined(cr, Hex("FFF8FB"), Hex("F4C0D0"), 5);
  }));
  for (auto [name, icon] : std::vector<std::pair<const char*, const char*>>{{"ads", "clapper-board"},
                                                                            {"delete", "wastebasket"},
                                                                            {"edit", "pencil"},
                                                                            {"suitbook", "open-book"}})
    out.push_back(Make(name, 100, 100, IconButton(ctx.icons, icon, Hex("E0F0FF"))));
  return out;
}

}  // namespace

int MakeInterface(const ArtContext& ctx, const std::string& data_dir, int part, int parts) {
  int failures = 0, job = 0;
  // Shares the atlases out by job number: with parts = 2, part 0 builds common and roomcommon and
  // part 1 builds dresscommon. The counter moves on whether or not the job is taken, so every run
  // must reach the mine() calls in the same order. With parts at 1 or less one run builds
  // everything, and a part beyond the last job does nothing and returns 0.
  auto mine = [&] { return parts <= 1 || job++ % parts == part; };
  if (mine()) {
    std::vector<pack::NamedImage> common = Common(ctx);
    // StoryCast and FrontScreens receive the same list, and the atlas is written after both, so
    // their pictures can go into "common" with the rest.
    StoryCast(ctx, common);
    FrontScreens(ctx, common);
    // A failed write is counted and the remaining atlases are still attempted.
    failures += !WriteAtlas(data_dir, "common", common);
  }
  if (mine()) failures += !WriteAtlas(data_dir, "dresscommon", DressCommon(ctx));
  if (mine()) failures += !WriteAtlas(data_dir, "roomcommon", RoomCommon(ctx));
  return failures ? 1 : 0;
}

}  // namespace artgen
