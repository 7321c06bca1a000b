/*
 * Draws the room's backgrounds and stickers and packs them twice: at full size with one bundle per
 * row, and as 160 by 160 thumbnails with one atlas per menu row. Both routes go through Picture,
 * which joins a table row to its look in ctx.art by ID and chooses the drawing by categoryId. A
 * failed write is counted and the loop goes on, so the remaining pictures are still built before 1
 * is returned.
 */
#include <cstdio>

#include "canvas.h"
#include "families.h"
#include "scene_art.h"

namespace artgen {
namespace {

// These are values of categoryId in the room rows and of ID in the menu rows; MakeRoomThumbnails
// matches the two.
constexpr int kRoomBg = 2, kRoomDecorate = 3, kRoomChat = 4, kRoomWord = 5, kRoomNote = 6;

// Falls back to an empty object, not null, because value() with a default throws on anything but
// an object.
nlohmann::json ArtOf(const ArtContext& ctx, int id) {
  std::string key = std::to_string(id);
  if (ctx.art.contains("room") && ctx.art["room"].contains(key)) return ctx.art["room"][key];
  return nlohmann::json::object();
}

platform::RgbaImage Picture(const ArtContext& ctx, const nlohmann::json& row, int bg_width, int bg_height) {
  int id = row.value("ID", 0);
  nlohmann::json a = ArtOf(ctx, id);
  std::string shape = a.value("shape", "");
  Rgb main = Hex(a.value("main", "FFFFFF"));
  switch (row.value("categoryId", 0)) {
    case kRoomBg: {
      Canvas c(bg_width, bg_height);
      DrawBackground(c.cr(), ctx.icons, shape, bg_width, bg_height);
      return c.ToRgba();
    }
    case kRoomChat: {
      Canvas c(420, 300);
      DrawBubble(c.cr(), shape, main, 420, 300);
      return c.ToRgba();
    }
    case kRoomWord: {
      // The colour follows from the row's ID, so the full picture and its thumbnail agree: ID 8
      // takes index 2, 6C8EE0.
      static const char* kColors[] = {"F2627E", "F2A03A", "6C8EE0", "8A3CB0", "4E9A5B", "E0554E"};
      Canvas c(440, 160);
      DrawWordSticker(c.cr(), a.value("word", "Hi!"), Hex(kColors[id % 6]), 440, 160);
      return c.ToRgba();
    }
    case kRoomNote: {
      Canvas c(360, 360);
      DrawNote(c.cr(), shape, main, 360, 360);
      return c.ToRgba();
    }
    // An unknown category ends up here too and is drawn as an icon.
    case kRoomDecorate:
    default: {
      Canvas c(240, 240);
      ctx.icons.Draw(c.cr(), a.value("icon", "sparkles"), 8, 8, 224);
      return c.ToRgba();
    }
  }
}

}  // namespace

platform::RgbaImage RoomElementPicture(const ArtContext& ctx, const nlohmann::json& row) {
  return Picture(ctx, row, 1920, 1080);
}

int MakeRoomElements(const ArtContext& ctx, const std::string& data_dir) {
  int failures = 0;
  for (const auto& row : ctx.room) {
    std::string error;
    // A dozen screen-sized backgrounds: the fast encoding keeps the build's art step short; the
    // small stickers and bubbles keep the smaller one.
    platform::PngCompression compression = row.value("categoryId", 0) == kRoomBg
                                               ? platform::PngCompression::kFast
                                               : platform::PngCompression::kSmall;
    if (!pack::WriteItemBundle(
            data_dir, {std::to_string(row.value("ID", 0)), RoomElementPicture(ctx, row), compression},
            &error)) {
      std::fprintf(stderr, "artgen: %s\n", error.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}

int MakeRoomThumbnails(const ArtContext& ctx, const std::string& data_dir) {
  int failures = 0;
  for (const auto& menu : ctx.room_menu) {
    int category = menu.value("ID", 0);
    std::vector<pack::NamedImage> thumbs;
    for (const auto& row : ctx.room) {
      if (row.value("categoryId", 0) != category) continue;
      platform::RgbaImage thumb;
      if (category == kRoomBg) {
        // A background cell shows the middle of the picture.
        platform::RgbaImage wide = Picture(ctx, row, 284, 160);
        Canvas c(160, 160);
        RoundedRect(c.cr(), 0, 0, 160, 160, 20);
        cairo_clip(c.cr());
        // Cuts (284 - 160) / 2 = 62 columns from either side; the clip has to be set before this
        // to round the corners.
        Paint(c.cr(), wide, -62, 0);
        thumb = c.ToRgba();
      } else {
        // The width and height passed here have no effect, since Picture uses them for backgrounds
        // alone.
        thumb = FitInto(Picture(ctx, row, 284, 160), 160, 160);
      }
      thumbs.push_back({std::to_string(row.value("ID", 0)), std::move(thumb)});
    }
    // The character tab has no table cells; its bundle still exists, empty.
    failures += !WriteAtlas(data_dir, menu.value("picName", ""), thumbs);
  }
  return failures ? 1 : 0;
}

}  // namespace artgen
