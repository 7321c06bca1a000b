// Everything one run of the generator draws from: the tables of the content folder, the art
// description and the icon set, plus the renderers shared by the sprite families.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "doll_art.h"
#include "icon_set.h"
#include "pack.h"

namespace artgen {

struct ArtContext {
  ArtContext(const std::string& content_dir, const std::string& icons_json);

  std::string content_dir;
  IconSet icons;
  nlohmann::json art;   // content/art/wardrobe_art.json
  nlohmann::json cast;  // content/art/cast_art.json: the story cast's portraits and emote marks
  std::vector<nlohmann::json> dress, filepath, vertical, colours, room, room_menu, book, suits;
  std::vector<nlohmann::json> levels, characters, plot;
  std::vector<nlohmann::json> global;  // the tuning rows: which pictures the story's ending shows
  std::map<int, nlohmann::json> dress_by_id;

  ItemLook Look(int id) const;
  int HandSmall() const { return 15; }
  std::string PreviewHair() const { return "B0783F"; }
  std::string BodyColour(int row) const;  // colorLabel of a body colour row
};

platform::RgbaImage RenderItemLayer(const ItemLook& look, double phase);
platform::RgbaImage RenderHairLight(const ItemLook& look);
platform::RgbaImage RenderHandLine(const ItemLook& look);

// The doll wearing `ids`, stacked by drawing layer with the game's tints and overlays.
platform::RgbaImage RenderDressed(const ArtContext& ctx, const std::vector<int>& ids,
                                  const std::string& hair);

// Scales the visible part of `image` to fit a `size`-square (or `w`x`h`) picture, centred.
platform::RgbaImage FitInto(const platform::RgbaImage& image, int w, int h, double margin = 0.06);

}  // namespace artgen
