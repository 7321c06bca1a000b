/*
 * Shapes text into positioned glyph indices with HarfBuzz and draws single glyphs as coverage
 * bitmaps with FreeType. Both work on one FT_Face, whose current size is shared state, so Shape
 * and Rasterise each call SetSize before they use it.
 */
#include "platform/text/glyph_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <limits>

namespace platform {

struct GlyphFace::Handles {
  std::shared_ptr<const FontFile> file;  // FreeType reads the face from these bytes.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = nullptr;
  // Goes from users to what they use: the font refers to the face, and the face belongs to the
  // library. `file` is released after this body, so the bytes outlast the face reading them.
  ~Handles() {
    if (buffer) hb_buffer_destroy(buffer);
    if (font) hb_font_destroy(font);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {
// As SDL_ttf loads glyphs for TTF_HINTING_LIGHT.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
}  // namespace

std::unique_ptr<GlyphFace> GlyphFace::Open(std::shared_ptr<const FontFile> file, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<GlyphFace> {
    if (error) *error = why;
    return nullptr;
  };
  if (!file || file->size() == 0) return fail("no font bytes");
  if (file->size() > static_cast<std::size_t>(std::numeric_limits<FT_Long>::max()))
    return fail("font too large");
  auto handles = std::make_unique<Handles>();
  handles->file = std::move(file);
  if (FT_Init_FreeType(&handles->library) != 0) return fail("cannot start FreeType");
  if (FT_New_Memory_Face(handles->library, static_cast<const FT_Byte*>(handles->file->data()),
                         static_cast<FT_Long>(handles->file->size()), 0, &handles->face) != 0) {
    handles->face = nullptr;
    return fail("FreeType cannot read the face");
  }
  if (!FT_IS_SCALABLE(handles->face)) return fail("the face is not scalable");
  std::unique_ptr<GlyphFace> face(new GlyphFace(std::move(handles)));
  // A size must be set before the HarfBuzz font is made, since that takes its scale from the face.
  if (!face->SetSize(16)) return fail("FreeType cannot size the face");
  face->handles_->font = hb_ft_font_create_referenced(face->handles_->face);
  // The same flags as in Rasterise, so that advances are measured on glyphs hinted like the ones
  // drawn.
  hb_ft_font_set_load_flags(face->handles_->font, kLoadFlags);
  face->handles_->buffer = hb_buffer_create();
  return face;
}

GlyphFace::GlyphFace(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}
GlyphFace::~GlyphFace() = default;

bool GlyphFace::SetSize(int pixelSize) {
  if (pixelSize == size_) return true;
  // Points at 72 dpi are pixels, as SDL_ttf sizes its faces.
  if (FT_Set_Char_Size(handles_->face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0) {
    // Forgets the old size, so a later request for it is applied afresh rather than taken as
    // already set.
    size_ = 0;
    return false;
  }
  size_ = pixelSize;
  // HarfBuzz keeps its own copy of the face's scale; without this call it would go on shaping at
  // the previous size. The font is still null during Open's first call.
  if (handles_->font) hb_ft_font_changed(handles_->font);
  return true;
}

std::vector<GlyphFace::Shaped> GlyphFace::Shape(std::string_view utf8, int pixelSize) {
  std::vector<Shaped> glyphs;
  if (utf8.empty() || utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      !SetSize(pixelSize))
    return glyphs;
  hb_buffer_t* buffer = handles_->buffer;
  // Reset drops the last run's text and its direction, so both are set again for each run.
  hb_buffer_reset(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  hb_shape(handles_->font, buffer, nullptr, 0);
  unsigned int count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  glyphs.reserve(count);
  int x = 0, y = 0;
  for (unsigned int i = 0; i < count; ++i) {
    // Offsets shift just this glyph, while advances move the pen for the next: after advances of
    // 640 and 512 the third glyph's pen is at 1152, 18 pixels in.
    glyphs.push_back({infos[i].codepoint, x + positions[i].x_offset, y + positions[i].y_offset});
    x += positions[i].x_advance;
    y += positions[i].y_advance;
  }
  return glyphs;
}

GlyphFace::Bitmap GlyphFace::Rasterise(std::uint32_t glyph, int pixelSize) {
  Bitmap bitmap;
  if (!SetSize(pixelSize)) return bitmap;
  FT_Face face = handles_->face;
  if (FT_Load_Glyph(face, glyph, kLoadFlags) != 0) return bitmap;
  if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    return bitmap;
  const FT_Bitmap& source = face->glyph->bitmap;
  if (source.width == 0 || source.rows == 0 || source.pixel_mode != FT_PIXEL_MODE_GRAY) return bitmap;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.left = face->glyph->bitmap_left;
  bitmap.top = face->glyph->bitmap_top;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
  // The highest grey value: with 16 grays it is 15, and a pixel of 5 becomes 5 * 255 / 15 = 85.
  const int levels = std::max<int>(source.num_grays - 1, 1);
  for (int row = 0; row < bitmap.height; ++row) {
    // Source rows lie `pitch` bytes apart, which may be more than the width, while `coverage` is
    // packed.
    const unsigned char* from = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
    std::uint8_t* to = bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width;
    for (int column = 0; column < bitmap.width; ++column)
      to[column] = levels == 255 ? from[column] : static_cast<std::uint8_t>(from[column] * 255 / levels);
  }
  return bitmap;
}

}  // namespace platform
