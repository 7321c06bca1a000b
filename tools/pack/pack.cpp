/*
 * Turns full pictures into sprite bundles and changes how sprites in an existing bundle are
 * stored. Both bundle writers make the target folder, then pass each picture through ToSprite,
 * which trims it and records the canvas size, offset and pivot needed to place it again.
 * StoreSpritesRaw instead decodes a finished bundle and writes it back to the same path with its
 * geometry copied.
 */
#include "pack.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/bundle/sprite_bundle_writer.h"

namespace pack {
namespace {

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold for a non-ASCII byte,
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

platform::SpriteToWrite ToSprite(const NamedImage& named) {
  Trimmed t = TrimToVisible(named.image);
  platform::SpriteToWrite s;
  s.name = named.name;
  s.offset_x = t.offset_x;
  s.offset_y = t.offset_y;
  s.canvas_width = named.image.width;
  s.canvas_height = named.image.height;
  // The pivot is the canvas centre as a fraction of the trimmed picture, so it can fall outside 0
  // to 1. On a canvas 100 wide with columns 60 to 79 visible it is (50 - 60) / 20 = -0.5. Dividing
  // by 2.0 keeps the half pixel of odd sizes, and the trimmed size is at least 1, so the division
  // holds.
  s.pivot_x = static_cast<float>((named.image.width / 2.0 - t.offset_x) / t.pixels.width);
  s.pivot_y = static_cast<float>((named.image.height / 2.0 - t.offset_y) / t.pixels.height);
  s.image = std::move(t.pixels);
  s.compression = named.compression;
  return s;
}

bool EnsureFolder(const std::string& file, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  if (ec && error) *error = "cannot create the folder of " + file + ": " + ec.message();
  // The error code decides, not the call's result, since create_directories also returns false
  // when the folder already exists.
  return !ec;
}

}  // namespace

Trimmed TrimToVisible(const platform::RgbaImage& image) {
  // The bounds start inside out, so the first visible pixel sets all four, and max_x stays -1 only
  // if there is none.
  int min_x = image.width, min_y = image.height, max_x = -1, max_y = -1;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4;
    for (int x = 0; x < image.width; ++x) {
      // Only alpha 0 counts as invisible; a pixel of alpha 1 still widens the box.
      if (row[x * 4 + 3] == 0) continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
  }
  Trimmed out;
  if (max_x < 0) {
    out.pixels = {1, 1, std::vector<std::uint8_t>(4, 0)};
    return out;
  }
  // Both bounds are inclusive: visible columns 3 to 5 give a width of 3.
  int w = max_x - min_x + 1, h = max_y - min_y + 1;
  out.offset_x = min_x;
  out.offset_y = min_y;
  out.pixels.width = w;
  out.pixels.height = h;
  out.pixels.pixels.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Source rows are image.width pixels apart but output rows only w, so the box is copied row by
    // row.
    const std::uint8_t* src =
        image.pixels.data() + (static_cast<std::size_t>(y + min_y) * image.width + min_x) * 4;
    std::copy(src, src + static_cast<std::size_t>(w) * 4,
              out.pixels.pixels.data() + static_cast<std::size_t>(y) * w * 4);
  }
  return out;
}

// Only the file name is lower-cased; the sprite inside keeps its spelling. Whatever opens the
// bundle has to lower the name the same way.
std::string ItemBundlePath(const std::string& data_dir, const std::string& sprite_name) {
  return data_dir + "/item/" + Lower(sprite_name) + ".bytes";
}

std::string AtlasBundlePath(const std::string& data_dir, const std::string& atlas) {
  return data_dir + "/thumb/" + Lower(atlas) + ".bytes";
}

bool WriteItemBundle(const std::string& data_dir, const NamedImage& sprite, std::string* error) {
  std::string path = ItemBundlePath(data_dir, sprite.name);
  if (!EnsureFolder(path, error)) return false;
  return platform::WriteSpriteBundle(path, {ToSprite(sprite)}, error);
}

bool WriteAtlasBundle(const std::string& data_dir, const std::string& atlas,
                      const std::vector<NamedImage>& sprites, std::string* error) {
  std::string path = AtlasBundlePath(data_dir, atlas);
  if (!EnsureFolder(path, error)) return false;
  std::vector<platform::SpriteToWrite> out;
  out.reserve(sprites.size());
  for (const NamedImage& s : sprites) out.push_back(ToSprite(s));
  return platform::WriteSpriteBundle(path, out, error);
}

bool StoreSpritesRaw(const std::string& bundle_file, const std::vector<std::string>& names,
                     std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = bundle_file + ": " + why;
    return false;
  };
  // The reader logs what is wrong with a damaged file; the caller gets a line of its own.
  std::optional<platform::SpriteBundle> bundle = platform::ReadSpriteBundle(bundle_file);
  if (!bundle) return fail("not a readable sprite bundle");
  const std::set<std::string> raw(names.begin(), names.end());
  // Every wanted name is checked before any decoding, so one unknown name stops the whole call.
  for (const std::string& name : raw)
    if (!bundle->Find(name)) return fail("no sprite \"" + name + "\" to store raw");
  std::vector<platform::SpriteToWrite> out;
  out.reserve(bundle->sprites.size());
  for (const platform::SpriteEntry& e : bundle->sprites) {
    std::optional<platform::RgbaImage> pixels = platform::DecodeSprite(*bundle, e);
    if (!pixels) return fail("sprite \"" + e.name + "\" does not decode");
    platform::SpriteToWrite s;
    s.name = e.name;
    s.image = std::move(*pixels);
    // Geometry is copied, not worked out again through ToSprite: the stored pixels are already
    // trimmed, and ToSprite would take their size for the full canvas.
    s.pivot_x = e.pivot_x;
    s.pivot_y = e.pivot_y;
    s.offset_x = e.offset_x;
    s.offset_y = e.offset_y;
    s.canvas_width = e.canvas_width;
    s.canvas_height = e.canvas_height;
    // Being named only ever switches a sprite to raw; the others keep the encoding they had.
    s.encoding = raw.count(e.name) ? platform::SpriteEncoding::kRawRgba : e.encoding;
    out.push_back(std::move(s));
  }
  // Reached only once every sprite has decoded, so the earlier failures leave the old file as it
  // was.
  return platform::WriteSpriteBundle(bundle_file, out, error);
}

}  // namespace pack
