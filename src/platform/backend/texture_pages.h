// Small textures drawn from a few shared GPU pages instead of a GPU texture each. Sprites are
// decoded one by one and glyphs sit on atlas pages of their own, so a frame names dozens of
// textures; on pages, the sprites, the glyph pages and the plain colour fills (drawn from a white
// block every page keeps) of a frame are a few draw targets, and its batches join into a few
// geometry calls (draw_calls.h).
//
// A texture goes on a page the first time it is drawn, with a one-pixel rim copied from its edge
// so that filtering at its border reads its own pixels, as it would on a texture of its own; its
// texture coordinates are moved onto the page when the frame is planned. Changed pixels are
// uploaded again in place (only the changed rectangles, for an atlas page that gained glyphs).
// A texture released frees its place for nothing until its page holds no live texture, when the
// page goes. The pages are built anew at the start of a frame (every texture placed again as it is
// next drawn, from the pixels it keeps) when they hold more dead room than live, or when the
// frame before drew from several pages what one could hold (textures of a screen opened after
// another's filled the first page): then a screen's textures come together on one page again.
// Textures larger than kMaxSide, or met when every page is full, get a texture of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/atlas_packer.h"
#include "platform/render/draw_calls.h"
#include "platform/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class TexturePages {
 public:
  // Smaller where the GPU's largest texture is smaller.
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxSide = 1024;
  static constexpr std::size_t kMaxPages = 6;
  // Frames between two rebuilds for a frame that drew from several pages, so that a screen
  // whose textures need more than one page does not rebuild every frame.
  static constexpr std::uint64_t kFramesBetweenRebuilds = 30;

  // `uploadedBytes` counts every byte handed to the GPU.
  TexturePages(SDL_Renderer* renderer, std::uint64_t& uploadedBytes);
  ~TexturePages();
  TexturePages(const TexturePages&) = delete;
  TexturePages& operator=(const TexturePages&) = delete;

  // Before a frame is planned: builds the pages anew when most of their room is dead.
  void BeginFrame();
  // Where `texture` is drawn from on a page, placing or uploading it as needed; nothing when it
  // does not go on a page (too large, or no room), or cannot be uploaded.
  std::optional<DrawSource> Find(Texture& texture);
  // The white block of a page, for untextured geometry; nothing before any page exists.
  std::optional<DrawSource> White();
  // Frees the texture's place; false if it had none.
  bool Release(Texture& texture);

  std::size_t pageCount() const { return pages_.size(); }
  std::size_t placedCount() const { return placed_.size(); }
  int pageSize() const { return pageSize_; }
  std::uint64_t rebuilds() const { return rebuilds_; }

 private:
  struct Page {
    SDL_Texture* handle = nullptr;
    AtlasPacker packer;
    std::uint64_t lastFrame = 0;  // The frame that last drew from it.
    std::size_t live = 0;
    long long liveArea = 0;
    long long deadArea = 0;
  };
  struct Placement {
    Page* page = nullptr;
    PixelRect cell;  // Rim included.
    int width = 0;   // The texture's size when placed.
    int height = 0;
    std::uint64_t lastFrame = 0;
  };
  Page* NewPage();
  std::optional<Placement> Place(int width, int height);
  // Uploads `region` (in the texture's pixels) of `texture` to its place, with the rim where the
  // region reaches the texture's edge.
  void Upload(const Texture& texture, const Placement& placement, const PixelRect& region);
  // The placement's source, counting it towards the frame's use of its page.
  DrawSource Use(Placement& placement);
  void Forget(Texture& texture, Placement& placement);
  void DropAll();

  SDL_Renderer* renderer_;
  std::uint64_t& uploadedBytes_;
  int pageSize_ = kPageSize;
  std::uint64_t frame_ = 1;
  std::uint64_t lastRebuild_ = 0;
  std::uint64_t rebuilds_ = 0;
  bool cannotMakePages_ = false;
  std::size_t pagesUsed_ = 0;  // By the frame being planned.
  long long areaDrawn_ = 0;    // Cells of the textures it drew.
  std::vector<std::unique_ptr<Page>> pages_;
  std::unordered_map<Texture*, Placement> placed_;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace platform
