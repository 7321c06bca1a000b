/*
 * Draws PNG sheets for looking over the art by eye. MakeSheets works from the content tables: it
 * renders a thumbnail grid for each dress slot, one grid of the slots together, and the doll in
 * the suits of the book. MakeContactSheet reads packed sprite bundles back instead and shows the
 * sprites found there. Both place their cells by index, row by row, and turn a failed PNG write
 * into return value 1.
 */
#include <cairo.h>

#include <cstdio>

#include "canvas.h"
#include "families.h"

namespace artgen {
namespace {

bool Save(const Canvas& canvas, const std::string& path) {
  if (cairo_surface_write_to_png(canvas.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
  std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
  return false;
}

// The suffix goes before the extension: "out/sheet.png" with "_hat" gives "out/sheet_hat.png". A
// last dot with a slash after it belongs to a directory, so "a.b/sheet" becomes "a.b/sheet_hat".
std::string WithSuffix(const std::string& path, const std::string& suffix) {
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

// A labelled grid of thumbnails: per section a caption line, then its cells, wrapping after `columns`.
struct SheetSection {
  std::string caption;
  std::vector<pack::NamedImage> cells;
};

// Runs over the sections twice with the same row formula, first to size the canvas and then to
// draw, so both places must change together. Rows round up: 25 cells in 10 columns take 3 rows, or
// 34 + 3 * 144 = 466 pixels with the caption. An empty section keeps just its caption. `columns`
// must be above zero, since it divides.
bool SaveGrid(const std::vector<SheetSection>& sections, const std::string& path, int columns) {
  constexpr int kCell = 120, kCaption = 34;
  const std::size_t kColumns = static_cast<std::size_t>(columns);
  int height = 20;
  for (const auto& section : sections)
    height += kCaption + static_cast<int>((section.cells.size() + kColumns - 1) / kColumns) * (kCell + 24);
  Canvas sheet(kColumns * kCell + 20, height);
  cairo_t* cr = sheet.cr();
  SetColor(cr, Hex("FFF8FA"));
  cairo_paint(cr);
  double y0 = 10;
  for (const auto& section : sections) {
    Text(cr, section.caption, kColumns * kCell / 2.0 + 10, y0 + kCaption / 2.0, 20, Hex("5A4450"));
    y0 += kCaption;
    for (std::size_t i = 0; i < section.cells.size(); ++i) {
      double x = 10 + (i % kColumns) * kCell, y = y0 + (i / kColumns) * (kCell + 24);
      RoundedRect(cr, x + 4, y + 4, kCell - 8, kCell - 8, 14);
      FillOutlined(cr, Hex("FFFFFF"), Hex("F4D0DC"), 2);
      // The scale is 100 / 160 = 0.625, so a 160-pixel thumbnail becomes 100 pixels, inset by 10
      // in its cell.
      Paint(cr, section.cells[i].image, x + 10, y + 10, (kCell - 20) / 160.0);
      Text(cr, section.cells[i].name, x + kCell / 2.0, y + kCell + 8, 15, Hex("5A4450"), false);
    }
    y0 += static_cast<int>((section.cells.size() + kColumns - 1) / kColumns) * (kCell + 24);
  }
  return Save(sheet, path);
}

}  // namespace

int MakeSheets(const ArtContext& ctx, const std::string& out) {
  // Every dress thumbnail, slot by slot, labelled with its ID: all slots in `out`, and each slot on
  // its own in `out` with "_<picName>" before the extension, for a close look.
  std::vector<SheetSection> sections;
  bool ok = true;
  for (const auto& menu : ctx.filepath) {
    std::string name = menu.value("picName", "");
    SheetSection section{name, SlotThumbnails(ctx, menu.value("ID", 0))};
    section.caption += " (" + std::to_string(section.cells.size()) + ")";
    // Must come before the move below, which empties the section. `&=` does not short-circuit, so
    // one failed sheet does not stop the later ones.
    ok &= SaveGrid({section}, WithSuffix(out, "_" + name), 10);
    sections.push_back(std::move(section));
  }
  ok &= SaveGrid(sections, out, 18);

  // The doll in every suit of the book.
  std::vector<std::vector<int>> outfits;
  std::vector<std::string> names;
  for (const auto& row : ctx.book)
    if (row.value("isSuit", -1) == 0) {
      std::vector<int> ids = BaseOutfit();
      for (int id : SuitItems(ctx, row.value("ID", 0))) ids.push_back(id);
      outfits.push_back(ids);
      names.push_back("suit " + std::to_string(row.value("ID", 0)));
    }
  // The base outfit closes the list, which also keeps `count` at 1 or more and the canvas height
  // above zero.
  outfits.push_back(BaseOutfit());
  names.push_back("bare");
  const double scale = 0.5;
  int per_row = 6, w = static_cast<int>(600 * scale), h = static_cast<int>(1000 * scale) + 30;
  int count = static_cast<int>(outfits.size());
  Canvas dolls(per_row * w, ((count + per_row - 1) / per_row) * h);
  SetColor(dolls.cr(), Hex("FFF0F5"));
  cairo_paint(dolls.cr());
  const char* hairs[] = {"B0783F", "F2D27A", "2A2226", "E0554E", "B9A6F0", "5A3A2A", "F28AA8"};
  for (int i = 0; i < count; ++i) {
    double x = (i % per_row) * w, y = (i / per_row) * h;
    Paint(dolls.cr(), RenderDressed(ctx, outfits[i], hairs[i % 7]), x, y, scale);
    Text(dolls.cr(), names[i], x + w / 2.0, y + h - 16, 20, Hex("5A4450"));
  }
  ok &= Save(dolls, WithSuffix(out, "_outfits"));
  return ok ? 0 : 1;
}

}  // namespace artgen

namespace artgen {

int MakeContactSheet(const std::string& out, const std::vector<std::string>& bundles) {
  struct Entry {
    std::string label;
    platform::RgbaImage image;
  };
  std::vector<Entry> entries;
  for (const std::string& path : bundles) {
    // A bundle that cannot be read, or a sprite that cannot be decoded, is left out without
    // changing the return value.
    auto bundle = platform::ReadSpriteBundle(path);
    if (!bundle) continue;
    std::string stem = path.substr(path.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    for (const auto& sprite : bundle->sprites) {
      auto pixels = platform::DecodeSprite(*bundle, sprite);
      if (pixels) entries.push_back({stem + ":" + sprite.name, std::move(*pixels)});
    }
  }
  constexpr int kCell = 180, kColumns = 10;
  int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
  Canvas sheet(kColumns * kCell, std::max(1, rows) * (kCell + 22));
  SetColor(sheet.cr(), Hex("E8E0E6"));
  cairo_paint(sheet.cr());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    double x = (i % kColumns) * kCell, y = (i / kColumns) * (kCell + 22);
    const auto& img = entries[i].image;
    // Shrinks to fit 170 pixels but does not enlarge: a 340x170 sprite is drawn at 0.5, a 60x60
    // one at 1.
    double scale = std::min(1.0, std::min((kCell - 10.0) / img.width, (kCell - 10.0) / img.height));
    Paint(sheet.cr(), img, x + (kCell - img.width * scale) / 2, y + (kCell - img.height * scale) / 2, scale);
    Text(sheet.cr(), entries[i].label, x + kCell / 2.0, y + kCell + 10, 13, Hex("3A2A30"), false);
  }
  return Save(sheet, out) ? 0 : 1;
}

}  // namespace artgen
