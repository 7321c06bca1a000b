/*
 * Loads the tables and art descriptions once into an ArtContext, then turns item ids into
 * pictures. Look merges an item's table row with its art description, the Render functions each
 * draw one result on a fresh body-sized canvas, and RenderDressed stacks those layers into a whole
 * doll. The context is only read after construction, so the drawing functions can run in any
 * order.
 */
#include "art_context.h"

#include <algorithm>

#include "canvas.h"
#include "tables.h"

namespace artgen {

ArtContext::ArtContext(const std::string& dir, const std::string& icons_json)
    : content_dir(dir), icons(icons_json) {
  std::string t = dir + "/Table/";
  art = ReadJson(dir + "/art/wardrobe_art.json");
  cast = ReadJson(dir + "/art/cast_art.json");
  dress = ReadTable(t + "deploy_dressup.json");
  filepath = ReadTable(t + "filepath.json");
  vertical = ReadTable(t + "verticalfilepath.json");
  colours = ReadTable(t + "total_color.json");
  room = ReadTable(t + "deploy_room.json");
  room_menu = ReadTable(t + "roomfilepath.json");
  book = ReadTable(t + "deploy_book.json");
  suits = ReadTable(t + "deploy_shopsuit.json");
  levels = ReadTable(t + "passcontent.json");
  characters = ReadTable(t + "character.json");
  plot = ReadTable(t + "content.json");
  global = ReadTable(t + "global.json");
  // Rows are copied here, so later changes to dress would not show up in lookups by id. A repeated
  // ID keeps its last row, and rows without one share key 0.
  for (const auto& row : dress) dress_by_id[row.value("ID", 0)] = row;
}

// The table's slot wins; the art description supplies one only while the slot is still 0. An id
// found in neither still gives a drawable look with slot 0.
ItemLook ArtContext::Look(int id) const {
  ItemLook look;
  look.id = id;
  auto it = dress_by_id.find(id);
  if (it != dress_by_id.end()) look.slot = it->second.value("BigEquipTypeID", 0);
  const auto& items = art.contains("items") ? art["items"] : nlohmann::json::object();
  std::string key = std::to_string(id);
  if (items.contains(key)) {
    const auto& a = items[key];
    look.shape = a.value("shape", "");
    look.main = a.value("main", "");
    look.accent = a.value("accent", "");
    if (look.slot == 0) look.slot = a.value("slot", 0);
  }
  if (look.main.empty()) look.main = "F2A7C3";  // an item without a description still gets drawn
  return look;
}

// The first row with a matching ID wins; a missing row and a missing label both give the same
// default.
std::string ArtContext::BodyColour(int row) const {
  for (const auto& c : colours)
    if (c.value("ID", 0) == row) return c.value("colorLabel", "FFE3D3");
  return "FFE3D3";
}

platform::RgbaImage RenderItemLayer(const ItemLook& look, double phase) {
  Canvas canvas(kBodyCanvasWidth, kBodyCanvasHeight);
  DrawItemLayer(canvas.cr(), look, phase);
  return canvas.ToRgba();
}

platform::RgbaImage RenderHairLight(const ItemLook& look) {
  Canvas canvas(kBodyCanvasWidth, kBodyCanvasHeight);
  DrawHairLight(canvas.cr(), look);
  return canvas.ToRgba();
}

platform::RgbaImage RenderHandLine(const ItemLook& look) {
  Canvas canvas(kBodyCanvasWidth, kBodyCanvasHeight);
  DrawHandLine(canvas.cr(), look);
  return canvas.ToRgba();
}

platform::RgbaImage RenderDressed(const ArtContext& ctx, const std::vector<int>& ids,
                                  const std::string& hair) {
  struct Layer {
    int layer, order, id;
  };
  std::vector<Layer> layers;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    auto it = ctx.dress_by_id.find(ids[i]);
    int layer = it == ctx.dress_by_id.end() ? 0 : it->second.value("layerIndex01", 0);
    layers.push_back({layer, static_cast<int>(i), ids[i]});
  }
  // Low layers are painted first. Stability matters: with layers 5, 2, 5 the order becomes 2, 5,
  // 5, and the later id still covers the earlier one.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Layer& a, const Layer& b) { return a.layer < b.layer; });
  // Settled before any painting, because a hand line needs the skin wherever the body stands in
  // ids. If several bodies are worn, the last one decides.
  std::string skin = ctx.BodyColour(1);
  for (int id : ids) {
    auto it = ctx.dress_by_id.find(id);
    if (it != ctx.dress_by_id.end() && it->second.value("BigEquipTypeID", 0) == kBody)
      skin = ctx.BodyColour(it->second.value("colorId", 1));
  }
  Canvas canvas(kBodyCanvasWidth, kBodyCanvasHeight);
  for (const Layer& l : layers) {
    ItemLook look = ctx.Look(l.id);
    platform::RgbaImage image = RenderItemLayer(look, 0);
    bool is_hair = look.slot == kFrontHair || look.slot == kBackHair;
    if (is_hair) TintImage(image, Hex(hair));
    Paint(canvas.cr(), image, 0, 0);
    auto row = ctx.dress_by_id.find(l.id);
    if (row != ctx.dress_by_id.end() && row->second.value("SmallEquipType", 0) == ctx.HandSmall()) {
      platform::RgbaImage line = RenderHandLine(look);
      TintImage(line, Hex(skin));
      Paint(canvas.cr(), line, 0, 0);
    } else if (is_hair) {
      // Painted after the tint, so the light keeps its own colours.
      Paint(canvas.cr(), RenderHairLight(look), 0, 0);
    }
  }
  return canvas.ToRgba();
}

// The margin is a share taken from each side. A visible part of 44x22 in a 100x100 picture with
// margin 0.06 has 88 available, scales by 2 and lands at 6, 28.
platform::RgbaImage FitInto(const platform::RgbaImage& image, int w, int h, double margin) {
  pack::Trimmed t = pack::TrimToVisible(image);
  Canvas canvas(w, h);
  double avail_w = w * (1 - 2 * margin), avail_h = h * (1 - 2 * margin);
  double scale = std::min(avail_w / t.pixels.width, avail_h / t.pixels.height);
  double x = (w - t.pixels.width * scale) / 2, y = (h - t.pixels.height * scale) / 2;
  Paint(canvas.cr(), t.pixels, x, y, scale);
  return canvas.ToRgba();
}

}  // namespace artgen
