/*
 * Builds a complete bundle in memory and then puts it in place with one rename. A first pass over
 * the sprites checks them and encodes their pixels; only then are the payload sizes known, so a
 * second pass can write the table with its offsets, followed by the payloads. The checks mirror
 * those of the reader, and a sprite that is refused ends the call before the disk is touched.
 */
#include "platform/bundle/sprite_bundle_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "platform/bundle/bundle_format.h"
#include "platform/bundle/png_codec.h"
#include "platform/fs/error_out.h"

namespace platform {
namespace {

// Written without fsync: bundles are build output that the build can always make again, and
// packing hundreds of them must stay fast. The rename still keeps a half-written file from
// ever being seen under the bundle's name.
bool WriteReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  // The temporary file sits next to the target, so the rename stays within one file system.
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      SetError(error, "cannot write " + temp);
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    SetError(error, "cannot rename " + temp + " to " + path + ": " + ec.message());
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool WriteSpriteBundle(const std::string& path, const std::vector<SpriteToWrite>& sprites,
                       std::string* error) {
  std::unordered_set<std::string> names;
  // Runs parallel to `sprites`: payloads[i] belongs to sprites[i]. Each pass of the loop must
  // therefore add exactly one payload or return.
  std::vector<std::vector<std::uint8_t>> payloads;
  payloads.reserve(sprites.size());
  for (const SpriteToWrite& s : sprites) {
    const std::string what = path + ": sprite \"" + s.name + "\"";
    // The table stores the name length as a u16, so 65535 bytes is the longest that survives the
    // cast further down.
    if (s.name.empty() || s.name.size() > 0xFFFF) {
      SetError(error, path + ": sprite name empty or too long");
      return false;
    }
    // The reader refuses a whole bundle over one repeated name, so it is caught here while
    // packing.
    if (!names.insert(s.name).second) {
      SetError(error, what + " appears twice");
      return false;
    }
    const RgbaImage& img = s.image;
    if (img.width < 1 || img.height < 1 || img.width > kMaxSpriteSide || img.height > kMaxSpriteSide ||
        img.pixels.size() != static_cast<std::size_t>(img.width) * img.height * 4) {
      SetError(error, what + " has pixels that do not match its size");
      return false;
    }
    // Zero or less means the sprite fills its canvas. The table loop below repeats this choice and
    // has to agree with it, or the values checked are not those written.
    int canvas_w = s.canvas_width > 0 ? s.canvas_width : img.width;
    int canvas_h = s.canvas_height > 0 ? s.canvas_height : img.height;
    // Offset plus size may reach the canvas edge but not pass it: 100 pixels at offset 30 need a
    // canvas of at least 130.
    if (s.offset_x < 0 || s.offset_y < 0 || s.offset_x + img.width > canvas_w ||
        s.offset_y + img.height > canvas_h || canvas_w > kMaxSpriteSide || canvas_h > kMaxSpriteSide) {
      SetError(error, what + " lies outside its canvas");
      return false;
    }
    if (s.encoding == SpriteEncoding::kPng) {
      std::string png_error;
      auto png = EncodePng(img, &png_error, s.compression);
      if (!png) {
        SetError(error, what + ": " + png_error);
        return false;
      }
      payloads.push_back(std::move(*png));
    } else {
      payloads.push_back(img.pixels);
    }
  }

  std::size_t table_size = 0;
  for (const SpriteToWrite& s : sprites) table_size += bundle_format::kEntryFixedSize + s.name.size();
  // Payloads start right after the table. With names of 4 and 6 bytes the table takes 2 * 51 + 10
  // = 112 bytes, so behind the 16-byte header the first payload lies at 128; if it is 500 bytes
  // long, the second lies at 628.
  std::uint64_t payload_offset = bundle_format::kHeaderSize + table_size;

  bundle_format::ByteWriter out;
  out.Raw(bundle_format::kMagic, 4);
  out.U32(kSpriteBundleVersion);
  out.U32(static_cast<std::uint32_t>(sprites.size()));
  out.U32(static_cast<std::uint32_t>(table_size));
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SpriteToWrite& s = sprites[i];
    // The order and width of these fields are the file format; a change here needs the same change
    // in ReadSpriteBundle and a new version number.
    out.U16(static_cast<std::uint16_t>(s.name.size()));
    out.Raw(s.name.data(), s.name.size());
    out.U32(static_cast<std::uint32_t>(s.image.width));
    out.U32(static_cast<std::uint32_t>(s.image.height));
    out.F32(s.pivot_x);
    out.F32(s.pivot_y);
    out.I32(s.offset_x);
    out.I32(s.offset_y);
    out.U32(static_cast<std::uint32_t>(s.canvas_width > 0 ? s.canvas_width : s.image.width));
    out.U32(static_cast<std::uint32_t>(s.canvas_height > 0 ? s.canvas_height : s.image.height));
    out.U8(static_cast<std::uint8_t>(s.encoding));
    out.U64(payload_offset);
    out.U64(payloads[i].size());
    payload_offset += payloads[i].size();
  }
  // Same order as the table and no padding between payloads, as the running offset assumed.
  for (const auto& p : payloads) out.Raw(p.data(), p.size());
  return WriteReplacing(path, out.bytes(), error);
}

}  // namespace platform
