// The story cast in the "common" atlas: a portrait per character of the character table and an
// emote mark per emoji value of the dialogue lines, plus the review sheet of both.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "canvas.h"
#include "emote_art.h"
#include "families.h"
#include "portrait_art.h"
#include "tables.h"

namespace artgen {
namespace {

const nlohmann::json& Member(const ArtContext& ctx, const std::string& characterId) {
  static const nlohmann::json kNone = nlohmann::json::object();
  const auto cast = ctx.cast.find("cast");
  if (cast == ctx.cast.end() || !cast->is_object() || !cast->contains(characterId)) return kNone;
  return (*cast)[characterId];
}

std::string MarkOf(const ArtContext& ctx, const std::string& emoji) {
  const auto emotes = ctx.cast.find("emotes");
  if (emotes == ctx.cast.end() || !emotes->is_object()) return "";
  const auto mark = emotes->find(emoji);
  return mark != emotes->end() && mark->is_string() ? mark->get<std::string>() : "";
}

// Every characterId of the character table, once, in table order.
std::vector<std::string> CharacterIds(const ArtContext& ctx) {
  std::vector<std::string> ids;
  std::set<std::string> seen;
  for (const auto& row : ctx.characters) {
    std::string id = std::to_string(row.value("characterId", 0));
    if (seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

// Every emoji value the description maps to a mark, and every one the dialogue lines use.
std::vector<std::string> EmojiValues(const ArtContext& ctx) {
  std::set<std::string> values;
  if (ctx.cast.contains("emotes") && ctx.cast["emotes"].is_object())
    for (const auto& [emoji, mark] : ctx.cast["emotes"].items()) values.insert(emoji);
  for (const auto& line : ctx.plot) {
    std::string emoji = line.value("emojiPhoto", "");
    if (!emoji.empty()) values.insert(emoji);
  }
  return {values.begin(), values.end()};
}

// Where the dialogue box puts the emote on the player's portrait: the centre of the layout's
// "PlayerIcon/face" node, in the portrait's pixels from its top left.
struct EmoteSpot {
  double x = 0, y = 0;
};
EmoteSpot SpotInLayout(const ArtContext& ctx, int size) {
  nlohmann::json node = ReadJson(ctx.content_dir + "/layouts/Plot/Items/DiaLogItem.json");
  for (const char* name : {"PlayerPanel", "BG", "PlayerIcon", "face"}) {
    nlohmann::json next;
    for (const auto& child : node.value("children", nlohmann::json::array()))
      if (child.value("name", "") == name) next = child;
    node = next;
  }
  try {
    const nlohmann::json rect = node.value("rect", nlohmann::json::object());
    const auto anchor = rect.value("anchorMin", std::vector<double>{0.5, 0.5});
    const auto pos = rect.value("pos", std::vector<double>{0, 0});
    if (anchor.size() == 2 && pos.size() == 2) {
      // Layout y grows upwards; picture y grows downwards.
      return {anchor[0] * size + pos[0], size - (anchor[1] * size + pos[1])};
    }
  } catch (const nlohmann::json::exception& e) {
    std::fprintf(stderr, "artgen: DiaLogItem.json: the emote's rect is unreadable (%s)\n", e.what());
  }
  return {size / 2.0, size / 2.0};
}

}  // namespace

void StoryCast(const ArtContext& ctx, std::vector<pack::NamedImage>& out) {
  std::string error;
  const std::optional<PortraitFrame> frame = ReadPortraitFrame(ctx.cast, error);
  if (!frame) std::fprintf(stderr, "artgen: %s: no portraits drawn\n", error.c_str());
  for (const std::string& id : frame ? CharacterIds(ctx) : std::vector<std::string>{}) {
    const nlohmann::json& look = Member(ctx, id);
    if (look.empty()) {
      std::fprintf(stderr, "artgen: character %s has no look in cast_art.json: no portrait drawn\n",
                   id.c_str());
      continue;
    }
    try {
      out.push_back({id, DrawPortrait(look, *frame)});
    } catch (const nlohmann::json::exception& e) {
      std::fprintf(stderr, "artgen: cast_art.json: character %s: %s: no portrait drawn\n", id.c_str(),
                   e.what());
    }
  }
  for (const std::string& emoji : EmojiValues(ctx)) {
    std::optional<platform::RgbaImage> mark = DrawEmote(MarkOf(ctx, emoji));
    if (!mark) {
      std::fprintf(stderr, "artgen: emoji \"%s\" has no emote mark in cast_art.json: not drawn\n",
                   emoji.c_str());
      continue;
    }
    out.push_back({emoji, std::move(*mark)});
  }
}

int MakeCastSheet(const ArtContext& ctx, const std::string& out) {
  std::vector<pack::NamedImage> art;
  StoryCast(ctx, art);
  std::string error;
  const std::optional<PortraitFrame> frame = ReadPortraitFrame(ctx.cast, error);
  if (!frame) return 1;
  std::map<std::string, const platform::RgbaImage*> byName;
  for (const auto& a : art) byName[a.name] = &a.image;
  const std::vector<std::string> ids = CharacterIds(ctx), emojis = EmojiValues(ctx);
  // Row one: each portrait at its full size with its face box outlined. Below: the player's
  // portrait with each emote where the dialogue shows it, labelled with the emoji value.
  constexpr int kCell = 300, kColumns = 6, kLabel = 40;
  const int big = frame->size + 20;
  const double scale = (kCell - 40.0) / frame->size;
  const int emoteRows = (static_cast<int>(emojis.size()) + kColumns - 1) / kColumns;
  const int width = std::max(kColumns * kCell, static_cast<int>(ids.size()) * big);
  Canvas sheet(width, big + kLabel + emoteRows * kCell);
  cairo_t* cr = sheet.cr();
  SetColor(cr, Hex("F4EEF2"));
  cairo_paint(cr);
  auto portraitAt = [&](const std::string& id, double x, double y, double s) {
    auto it = byName.find(id);
    if (it != byName.end()) Paint(cr, *it->second, x, y, s);
  };
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const double x = i * big + 10, y = 10;
    portraitAt(ids[i], x, y, 1.0);
    cairo_rectangle(cr, x + frame->faceX, y + frame->faceY, frame->faceWidth, frame->faceHeight);
    SetColor(cr, Hex("3A8AE0"), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Text(cr, ids[i], x + frame->size / 2.0, big + kLabel / 2.0, 22, Hex("3A2A30"));
  }
  // The emote only shows in the player's box, on the player's portrait.
  std::string player = ids.empty() ? "" : ids.front();
  for (const auto& row : ctx.characters)
    if (row.value("characterType", -1) == 0) {
      player = std::to_string(row.value("characterId", 0));
      break;
    }
  const EmoteSpot spot = SpotInLayout(ctx, frame->size);
  for (std::size_t i = 0; i < emojis.size(); ++i) {
    const double x = (i % kColumns) * kCell + 20, y = big + kLabel + (i / kColumns) * kCell + 10;
    portraitAt(player, x, y, scale);
    auto it = byName.find(emojis[i]);
    if (it != byName.end()) {
      const platform::RgbaImage& mark = *it->second;
      Paint(cr, mark, x + (spot.x - mark.width / 2.0) * scale, y + (spot.y - mark.height / 2.0) * scale,
            scale);
    }
    Text(cr, emojis[i], x + frame->size * scale / 2.0, y + kCell - 26, 18, Hex("3A2A30"));
  }
  if (cairo_surface_write_to_png(sheet.surface(), out.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace artgen
