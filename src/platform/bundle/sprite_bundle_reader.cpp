/*
 * Opens a bundle in two stages that share only the SpriteBundle value. ReadSpriteBundle checks the
 * header, loads the whole table into memory and turns it into entries, refusing the bundle at the
 * first bad field. DecodeSprite later opens the file again by the stored path and loads the
 * payload of one entry, so no descriptor stays open between calls. Sizes taken from the file are
 * compared with its real length before memory is allocated for them, and every failure is logged
 * and returned as an empty optional.
 */
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "platform/bundle/bundle_format.h"
#include "platform/bundle/png_codec.h"
#include "platform/bundle/sprite_bundle.h"
#include "platform/log.h"

namespace platform {
namespace {

using bundle_format::ByteReader;

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Seeks from the start of the file on each call, so it works wherever FileSize or an earlier read
// left the position. A short read counts as failure.
bool ReadAt(std::FILE* f, std::uint64_t offset, std::size_t size, std::uint8_t* out) {
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return false;
  return std::fread(out, 1, size, f) == size;
}

std::optional<std::uint64_t> FileSize(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return std::nullopt;
  long size = std::ftell(f);
  if (size < 0) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

// Only logs; the caller still has to return nullopt itself.
void Reject(const std::string& path, const std::string& why) {
  Log("sprite bundle " + path + ": " + why);
}

// Takes the unsigned value as it stands in the file, so it must run before the cast to int:
// 0xFFFFFFFF is refused here as too large instead of turning into -1.
bool ValidSide(std::uint32_t v) {
  return v >= 1 && v <= static_cast<std::uint32_t>(kMaxSpriteSide);
}

// Checks one entry against the file: a damaged field rejects the whole bundle.
std::string EntryProblem(const SpriteEntry& e, std::uint64_t file_size) {
  // The checks run in order and the first failure gives the message. Later ones lean on earlier
  // ones: the messages quote a name known to be non-empty, and the canvas arithmetic uses sides
  // already known to be positive.
  if (e.name.empty()) return "sprite with an empty name";
  if (e.width < 1 || e.height < 1) return "sprite \"" + e.name + "\" has an impossible size";
  if (e.canvas_width < 1 || e.canvas_height < 1) return "sprite \"" + e.name + "\" has an impossible canvas";
  if (!std::isfinite(e.pivot_x) || !std::isfinite(e.pivot_y))
    return "sprite \"" + e.name + "\" has an invalid pivot";
  // Comparing with the difference also catches a sprite larger than its canvas. Width 100 on
  // canvas 200 allows offsets 0 to 100; width 300 on canvas 200 gives a limit of -100, which no
  // offset passes.
  if (e.offset_x < 0 || e.offset_y < 0 || e.offset_x > e.canvas_width - e.width ||
      e.offset_y > e.canvas_height - e.height)
    return "sprite \"" + e.name + "\" lies outside its canvas";
  if (e.encoding != SpriteEncoding::kPng && e.encoding != SpriteEncoding::kRawRgba)
    return "sprite \"" + e.name + "\" has an unknown encoding";
  // The offset is tested first so that the unsigned subtraction cannot wrap, and offset and size
  // are never added, as that sum could. In a 1000-byte file, offset 900 leaves room for 100 bytes,
  // so a size of 101 is refused.
  if (e.payload_offset > file_size || e.payload_size > file_size - e.payload_offset)
    return "sprite \"" + e.name + "\" runs past the end of the file (truncated?)";
  if (e.encoding == SpriteEncoding::kRawRgba &&
      e.payload_size != static_cast<std::uint64_t>(e.width) * e.height * 4)
    return "sprite \"" + e.name + "\" has a raw payload of the wrong size";
  // Deflate packs at most about 1032 bytes into one, so a PNG payload this small cannot hold
  // the pixels the table claims; refusing it here keeps a damaged table from causing a huge
  // allocation at decode time.
  if (e.encoding == SpriteEncoding::kPng &&
      static_cast<std::uint64_t>(e.width) * e.height * 4 > e.payload_size * 1100 + 65536)
    return "sprite \"" + e.name + "\" claims more pixels than its payload can hold";
  // An empty text means the entry passed; ReadSpriteBundle tests for exactly that.
  return {};
}

}  // namespace

// A linear search comparing names byte for byte. The pointer refers into `sprites`, so it is good
// only while the bundle lives and that vector is not changed.
const SpriteEntry* SpriteBundle::Find(std::string_view name) const {
  for (const SpriteEntry& e : sprites)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<SpriteBundle> ReadSpriteBundle(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    Reject(path, std::string("cannot open: ") + std::strerror(errno));
    return std::nullopt;
  }
  auto file_size = FileSize(file.get());
  if (!file_size) {
    Reject(path, "cannot tell its size");
    return std::nullopt;
  }
  std::uint8_t header[bundle_format::kHeaderSize];
  if (*file_size < sizeof header || !ReadAt(file.get(), 0, sizeof header, header)) {
    Reject(path, "too short for a sprite bundle");
    return std::nullopt;
  }
  if (std::memcmp(header, bundle_format::kMagic, 4) != 0) {
    Reject(path, "not a sprite bundle");
    return std::nullopt;
  }
  // Starts behind the four magic bytes compared above, leaving the three u32 fields in file order.
  ByteReader head(header + 4, sizeof header - 4);
  std::uint32_t version = head.U32();
  std::uint32_t count = head.U32();
  std::uint32_t table_size = head.U32();
  if (version != kSpriteBundleVersion) {
    Reject(path, "unsupported version " + std::to_string(version));
    return std::nullopt;
  }
  std::uint64_t room = *file_size - sizeof header;
  // Must come before the table is allocated: the field can claim up to 4 GiB, while the file may
  // hold only a few bytes.
  if (table_size > room) {
    Reject(path, "sprite table runs past the end of the file (truncated?)");
    return std::nullopt;
  }
  // Each entry needs its fixed fields and at least one name byte, 51 + 1 by the layout in the
  // header. Two sprites thus need 104 bytes, and a table of 100 is refused. This bounds `count`
  // before reserve() uses it, and the product is taken in 64 bits so it cannot wrap.
  if (static_cast<std::uint64_t>(count) * (bundle_format::kEntryFixedSize + 1) > table_size) {
    Reject(path, "sprite table too small for " + std::to_string(count) + " sprites");
    return std::nullopt;
  }
  std::vector<std::uint8_t> table(table_size);
  // A bundle without sprites has an empty table; there is nothing to read then, and data() may be
  // null.
  if (table_size > 0 && !ReadAt(file.get(), sizeof header, table_size, table.data())) {
    Reject(path, "cannot read the sprite table");
    return std::nullopt;
  }

  SpriteBundle bundle;
  bundle.path = path;
  bundle.sprites.reserve(count);
  std::unordered_set<std::string> names;
  ByteReader in(table.data(), table.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    SpriteEntry e;
    std::uint16_t name_length = in.U16();
    e.name = in.Text(name_length);
    std::uint32_t width = in.U32(), height = in.U32();
    e.pivot_x = in.F32();
    e.pivot_y = in.F32();
    e.offset_x = in.I32();
    e.offset_y = in.I32();
    std::uint32_t canvas_width = in.U32(), canvas_height = in.U32();
    // The enum has a fixed underlying type, so any byte can be held in it; EntryProblem refuses
    // the values that are not named.
    e.encoding = static_cast<SpriteEncoding>(in.U8());
    e.payload_offset = in.U64();
    e.payload_size = in.U64();
    // One test after all the fields covers every read of the entry, so nothing read above may be
    // acted on before it.
    if (in.failed()) {
      Reject(path, "sprite table ends inside entry " + std::to_string(i));
      return std::nullopt;
    }
    if (!ValidSide(width) || !ValidSide(height) || !ValidSide(canvas_width) || !ValidSide(canvas_height)) {
      Reject(path, "sprite \"" + e.name + "\" claims a size beyond " + std::to_string(kMaxSpriteSide));
      return std::nullopt;
    }
    e.width = static_cast<int>(width);
    e.height = static_cast<int>(height);
    e.canvas_width = static_cast<int>(canvas_width);
    e.canvas_height = static_cast<int>(canvas_height);
    if (std::string problem = EntryProblem(e, *file_size); !problem.empty()) {
      Reject(path, problem);
      return std::nullopt;
    }
    // The set keeps its own copy of the name, so the entry can be moved into the bundle
    // afterwards.
    if (!names.insert(e.name).second) {
      Reject(path, "sprite \"" + e.name + "\" appears twice");
      return std::nullopt;
    }
    bundle.sprites.push_back(std::move(e));
  }
  return bundle;
}

std::optional<RgbaImage> DecodeSprite(const SpriteBundle& bundle, const SpriteEntry& entry) {
  const std::string where = bundle.path + " sprite \"" + entry.name + "\"";
  File file(std::fopen(bundle.path.c_str(), "rb"));
  if (!file) {
    Log("sprite bundle " + where + ": cannot open: " + std::strerror(errno));
    return std::nullopt;
  }
  // The table was checked against the file when it was read; check again in case the file
  // changed since.
  auto file_size = FileSize(file.get());
  // Has to stand before the payload vector is allocated, since its length comes from the entry.
  if (!file_size || entry.payload_offset > *file_size ||
      entry.payload_size > *file_size - entry.payload_offset) {
    Log("sprite bundle " + where + ": payload runs past the end of the file");
    return std::nullopt;
  }
  std::vector<std::uint8_t> payload(entry.payload_size);
  if (!payload.empty() && !ReadAt(file.get(), entry.payload_offset, payload.size(), payload.data())) {
    Log("sprite bundle " + where + ": cannot read its payload");
    return std::nullopt;
  }
  if (entry.encoding == SpriteEncoding::kRawRgba) {
    // The caller may pass an entry that did not come straight from the table, and RgbaImage
    // promises width * height * 4 bytes; a 10 x 20 sprite needs exactly 800.
    if (payload.size() != static_cast<std::size_t>(entry.width) * entry.height * 4) {
      Log("sprite bundle " + where + ": raw payload of the wrong size");
      return std::nullopt;
    }
    return RgbaImage{entry.width, entry.height, std::move(payload)};
  }
  std::string error;
  // The table's width and height go along as the size the picture is expected to have.
  auto image = DecodePng(payload.data(), payload.size(), kMaxSpriteSide, &error, entry.width, entry.height);
  if (!image) Log("sprite bundle " + where + ": " + error);
  return image;
}

std::optional<RgbaImage> DecodeSprite(const SpriteBundle& bundle, std::string_view name) {
  const SpriteEntry* entry = bundle.Find(name);
  if (!entry) {
    Log("sprite bundle " + bundle.path + ": no sprite \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  return DecodeSprite(bundle, *entry);
}

}  // namespace platform
