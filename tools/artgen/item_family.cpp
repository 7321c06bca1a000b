#include <cstdio>

#include "canvas.h"
#include "families.h"

namespace artgen {
namespace {

bool Write(const std::string& data_dir, const std::string& name, platform::RgbaImage image) {
  std::string error;
  if (pack::WriteItemBundle(data_dir, {name, std::move(image)}, &error)) return true;
  std::fprintf(stderr, "artgen: %s\n", error.c_str());
  return false;
}

// A round "take it off" button for the delete cell of a slot.
platform::RgbaImage DeleteThumb(int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  Ellipse(cr, size / 2.0, size / 2.0, size * 0.34, size * 0.34);
  FillOutlined(cr, Hex("FFF0F4"), Hex("F28AA8"), size * 0.05);
  double d = size * 0.14;
  cairo_move_to(cr, size / 2.0 - d, size / 2.0 - d);
  cairo_line_to(cr, size / 2.0 + d, size / 2.0 + d);
  cairo_move_to(cr, size / 2.0 + d, size / 2.0 - d);
  cairo_line_to(cr, size / 2.0 - d, size / 2.0 + d);
  SetColor(cr, Hex("F2627E"));
  cairo_set_line_width(cr, size * 0.07);
  cairo_stroke(cr);
  return c.ToRgba();
}

// Face parts are shown on the doll's head, hair over a plain head, so the small shapes read.
platform::RgbaImage ItemPreview(const ArtContext& ctx, int id) {
  ItemLook look = ctx.Look(id);
  std::vector<int> under;
  // Glasses, makeup and earrings read only on a face: alone, blush is a faint smudge in an empty cell.
  const bool on_face = look.slot == kFaceDress || (look.slot == kNeck && look.shape.rfind("ear_", 0) == 0);
  // Gloves likewise only read on arms.
  const bool on_arms = look.slot == kPackage && look.shape.rfind("glove_", 0) == 0;
  if (look.slot == kEye || look.slot == kBrow || look.slot == kMouth || on_face || on_arms) under = {4011};
  if (look.slot == kFrontHair || look.slot == kBackHair) under = {4011};
  if (!under.empty()) {
    under.push_back(id);
    platform::RgbaImage full = RenderDressed(ctx, under, ctx.PreviewHair());
    // Keep only the part of the head the item is about.
    int x0 = 150, y0 = 60, x1 = 450, y1 = 360;
    // Back hair behind the head and shoulders, so its length and shape read against them.
    if (look.slot == kBackHair) x0 = 110, y0 = 30, x1 = 490, y1 = 600;
    if (look.slot == kEye) x0 = 196, y0 = 196, x1 = 404, y1 = 304;
    if (look.slot == kBrow) x0 = 196, y0 = 176, x1 = 404, y1 = 264;
    if (look.slot == kMouth) x0 = 240, y0 = 256, x1 = 360, y1 = 336;
    if (look.slot == kFaceDress) x0 = 180, y0 = 176, x1 = 420, y1 = 330;
    if (look.slot == kNeck) x0 = 160, y0 = 190, x1 = 440, y1 = 330;
    if (on_arms) x0 = 330, y0 = 380, x1 = 420, y1 = 600;  // one arm: between them the body shows
    for (int y = 0; y < full.height; ++y)
      for (int x = 0; x < full.width; ++x)
        if (x < x0 || x >= x1 || y < y0 || y >= y1)
          full.pixels[(static_cast<std::size_t>(y) * full.width + x) * 4 + 3] = 0;
    return full;
  }
  if (look.slot == kBody) {
    platform::RgbaImage body = RenderItemLayer(look, 0);
    for (int y = 620; y < body.height; ++y)
      std::fill(body.pixels.begin() + static_cast<std::ptrdiff_t>(y) * body.width * 4,
                body.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * body.width * 4, 0);
    return body;
  }
  // Anything else is its own layer, untinted; a held bag without the hand that holds it (on its
  // own the hand floats over the handle).
  return RenderItemLayer(look, 0);
}

}  // namespace

std::vector<int> BaseOutfit() {
  return {4011, 4045, 4052, 4061};
}

std::vector<int> SuitItems(const ArtContext& ctx, int book_id) {
  std::vector<int> ids;
  for (const auto& row : ctx.book)
    if (row.value("ID", 0) == book_id && row.contains("group") && row["group"].contains("suitId"))
      for (const auto& v : row["group"]["suitId"]) ids.push_back(v.get<int>());
  return ids;
}

int MakeItemLayers(const ArtContext& ctx, const std::string& data_dir, int part, int parts) {
  int failures = 0;
  for (std::size_t i = 0; i < ctx.dress.size(); ++i) {
    if (parts > 1 && static_cast<int>(i % parts) != part) continue;
    const auto& row = ctx.dress[i];
    int id = row.value("ID", 0);
    ItemLook look = ctx.Look(id);
    if (look.shape == "delete") continue;  // a delete cell is never worn
    std::string name = std::to_string(id);
    int frames = row.value("num_frames", 0), kind = row.value("aminType", 0);
    failures += !Write(data_dir, name, RenderItemLayer(look, 0));
    if (kind != 0 && frames > 1) {
      for (int f = 1; f < frames; ++f) {
        // Restarting loops wrap around, so their last frame must not repeat the first.
        double phase = kind == 1 ? double(f) / frames : double(f) / (frames - 1);
        failures += !Write(data_dir, name + "_" + std::to_string(f), RenderItemLayer(look, phase));
      }
    }
    if (look.slot == kFrontHair || look.slot == kBackHair)
      failures += !Write(data_dir, name + "light", RenderHairLight(look));
    if (row.value("SmallEquipType", 0) == ctx.HandSmall())
      failures += !Write(data_dir, name + "line", RenderHandLine(look));
  }
  return failures ? 1 : 0;
}

namespace {
constexpr int kThumbSize = 160;
}  // namespace

bool WriteAtlas(const std::string& data_dir, const std::string& atlas,
                const std::vector<pack::NamedImage>& sprites) {
  std::string error;
  if (pack::WriteAtlasBundle(data_dir, atlas, sprites, &error)) return true;
  std::fprintf(stderr, "artgen: %s\n", error.c_str());
  return false;
}

std::vector<pack::NamedImage> SlotThumbnails(const ArtContext& ctx, int slot) {
  std::vector<pack::NamedImage> out;
  for (const auto& row : ctx.dress) {
    if (row.value("BigEquipTypeID", 0) != slot) continue;
    int id = row.value("ID", 0);
    ItemLook look = ctx.Look(id);
    platform::RgbaImage thumb = look.shape == "delete"
                                    ? DeleteThumb(kThumbSize)
                                    : FitInto(ItemPreview(ctx, id), kThumbSize, kThumbSize);
    out.push_back({std::to_string(id), std::move(thumb)});
  }
  return out;
}

int MakeThumbnails(const ArtContext& ctx, const std::string& data_dir, int part, int parts) {
  // Jobs: one per slot atlas, then the suit book, then the room atlases.
  int failures = 0, job = 0;
  auto mine = [&] { return parts <= 1 || job++ % parts == part; };
  for (const auto& menu : ctx.filepath) {
    std::string atlas = menu.value("picName", "");
    if (atlas.empty() || !mine()) continue;
    failures += !WriteAtlas(data_dir, atlas, SlotThumbnails(ctx, menu.value("ID", 0)));
  }
  if (mine()) {
    // Suit book pictures: the doll in each suit on a card.
    std::vector<pack::NamedImage> book;
    for (const auto& row : ctx.book) {
      if (row.value("isSuit", -1) != 0) continue;
      std::vector<int> ids = BaseOutfit();
      for (int id : SuitItems(ctx, row.value("ID", 0))) ids.push_back(id);
      Canvas card(300, 420);
      RoundedRect(card.cr(), 6, 6, 288, 408, 30);
      FillOutlined(card.cr(), Hex("FFF4F8"), Hex("F2A7C3"), 6);
      Paint(card.cr(), FitInto(RenderDressed(ctx, ids, ctx.PreviewHair()), 280, 400, 0.03), 10, 10);
      book.push_back({std::to_string(row.value("ID", 0)), card.ToRgba()});
    }
    failures += !WriteAtlas(data_dir, "book", book);
  }
  if (mine()) failures += MakeRoomThumbnails(ctx, data_dir);
  return failures ? 1 : 0;
}

}  // namespace artgen
