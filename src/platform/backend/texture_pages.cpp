/*
 * Packs small textures into shared SDL textures and answers where on a page each one is drawn
 * from. BeginFrame has to run before a frame's lookups: it judges the previous frame by its
 * counters, may drop the pages, then starts the counters again. Find reuses, refreshes or places a
 * texture, and White gives a point for plain fills; both mark the page they use, which feeds the
 * next BeginFrame. The map is keyed by the texture's address and is written through later, so a
 * texture has to be released before it is destroyed.
 */
#include "platform/backend/texture_pages.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log.h"

namespace platform {
namespace {

// A block of opaque white at each page's top-left: colour fills sample its middle.
constexpr int kWhiteSide = 4;
constexpr int kRim = 1;

}  // namespace

TexturePages::TexturePages(SDL_Renderer* renderer, std::uint64_t& uploadedBytes)
    : renderer_(renderer), uploadedBytes_(uploadedBytes) {
  // If the renderer does not report its limits, the default side stays. Otherwise the smallest of
  // the three wins: limits of 1024 by 4096 give a square page of 1024.
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      info.max_texture_height > 0)
    pageSize_ = std::min({kPageSize, info.max_texture_width, info.max_texture_height});
}

TexturePages::~TexturePages() {
  DropAll();
}

void TexturePages::DropAll() {
  // Handles are cleared before their pages are destroyed, so no texture is left naming a freed
  // one. With the map emptied too, the next Find places the texture again and uploads it whole.
  for (auto& [texture, placement] : placed_) {
    texture->deviceHandle = nullptr;
    texture->MarkForFullUpload();
  }
  placed_.clear();
  for (auto& page : pages_) SDL_DestroyTexture(page->handle);
  pages_.clear();
}

void TexturePages::BeginFrame() {
  long long live = 0, dead = 0;
  for (const auto& page : pages_) {
    live += page->liveArea;
    dead += page->deadArea;
  }
  const long long pageArea = static_cast<long long>(pageSize_) * pageSize_;
  // A single page is never dropped for its dead room alone. Once it has no room for a newcomer a
  // second page is made, and then this test can succeed.
  const bool mostlyDead = pages_.size() > 1 && dead > live;
  // The counters still describe the previous frame here, so they must be read before the reset
  // below. For a page of side 2048 the area limit is four fifths of 4194304: 3355443 drawn still
  // counts as fitting one page.
  const bool scattered =
      pagesUsed_ > 1 && areaDrawn_ * 5 <= pageArea * 4 && frame_ - lastRebuild_ >= kFramesBetweenRebuilds;
  if (mostlyDead || scattered) {
    DropAll();
    lastRebuild_ = frame_;
    ++rebuilds_;
  }
  ++frame_;
  pagesUsed_ = 0;
  areaDrawn_ = 0;
}

DrawSource TexturePages::Use(Placement& placement) {
  // The frame stamps make a texture or page drawn many times in one frame count once.
  if (placement.lastFrame != frame_) {
    placement.lastFrame = frame_;
    areaDrawn_ += static_cast<long long>(placement.cell.width) * placement.cell.height;
  }
  if (placement.page->lastFrame != frame_) {
    placement.page->lastFrame = frame_;
    ++pagesUsed_;
  }
  const float size = static_cast<float>(pageSize_);
  // The source skips the rim: a cell at x 100 on a page of 2048 starts at 101/2048, and its extent
  // is the texture's size, not the cell's.
  return {placement.page->handle, static_cast<float>(placement.cell.x + kRim) / size,
          static_cast<float>(placement.cell.y + kRim) / size, static_cast<float>(placement.width) / size,
          static_cast<float>(placement.height) / size};
}

TexturePages::Page* TexturePages::NewPage() {
  if (pages_.size() >= kMaxPages || cannotMakePages_) return nullptr;
  SDL_Texture* handle =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
  if (!handle) {
    // Logged once: from now on every texture draws from its own, as without pages.
    Log(std::string("render: cannot make a texture page: ") + SDL_GetError());
    cannotMakePages_ = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  auto page = std::make_unique<Page>(Page{handle, AtlasPacker(pageSize_, pageSize_)});
  // White samples a fixed point near the page's corner, so this must be the first block placed in
  // the empty packer.
  const std::optional<PixelRect> white = page->packer.Place(kWhiteSide, kWhiteSide);
  const std::vector<std::uint8_t> pixels(kWhiteSide * kWhiteSide * 4, 255);
  const SDL_Rect rect{white->x, white->y, white->width, white->height};
  SDL_UpdateTexture(handle, &rect, pixels.data(), kWhiteSide * 4);
  uploadedBytes_ += pixels.size();
  pages_.push_back(std::move(page));
  return pages_.back().get();
}

std::optional<TexturePages::Placement> TexturePages::Place(int width, int height) {
  const int cellWidth = width + 2 * kRim, cellHeight = height + 2 * kRim;
  for (auto& page : pages_) {
    if (std::optional<PixelRect> cell = page->packer.Place(cellWidth, cellHeight))
      return Placement{page.get(), *cell, width, height};
  }
  Page* page = NewPage();
  if (!page) return std::nullopt;
  std::optional<PixelRect> cell = page->packer.Place(cellWidth, cellHeight);
  // Even a fresh page can refuse, because the white block already takes some of it.
  if (!cell) return std::nullopt;
  return Placement{page, *cell, width, height};
}

void TexturePages::Upload(const Texture& texture, const Placement& placement, const PixelRect& region) {
  const int w = placement.width, h = placement.height;
  // The region in cell coordinates, widened over the rim where it reaches an edge.
  const int x0 = region.x + kRim - (region.x == 0 ? kRim : 0);
  const int y0 = region.y + kRim - (region.y == 0 ? kRim : 0);
  const int x1 = region.x + region.width + kRim + (region.x + region.width >= w ? kRim : 0);
  const int y1 = region.y + region.height + kRim + (region.y + region.height >= h ? kRim : 0);
  const int outWidth = x1 - x0, outHeight = y1 - y0;
  if (outWidth <= 0 || outHeight <= 0) return;
  scratch_.resize(static_cast<std::size_t>(outWidth) * outHeight * 4);
  const std::uint8_t* pixels = texture.pixels().data();
  // Columns of the cell map onto the texture's columns one to one, except the rim, which
  // repeats the edge column next to it.
  const int innerBegin = std::max(x0, kRim), innerEnd = std::min(x1, w + kRim);
  for (int y = y0; y < y1; ++y) {
    // Clamping makes the top and bottom rim rows repeat the first and last texture rows; the
    // corners follow from the column copies below.
    const int sourceRow = std::clamp(y - kRim, 0, h - 1);
    std::uint8_t* out = scratch_.data() + static_cast<std::size_t>(y - y0) * outWidth * 4;
    const std::uint8_t* row = pixels + static_cast<std::size_t>(sourceRow) * w * 4;
    if (x0 < kRim) std::copy(row, row + 4, out);
    std::copy(row + (innerBegin - kRim) * 4, row + (innerEnd - kRim) * 4, out + (innerBegin - x0) * 4);
    if (x1 > w + kRim) std::copy(row + (w - 1) * 4, row + w * 4, out + (x1 - 1 - x0) * 4);
  }
  const SDL_Rect rect{placement.cell.x + x0, placement.cell.y + y0, outWidth, outHeight};
  SDL_UpdateTexture(placement.page->handle, &rect, scratch_.data(), outWidth * 4);
  uploadedBytes_ += scratch_.size();
}

// Makes the first page itself if there is none, so it gives nothing only when that fails.
std::optional<DrawSource> TexturePages::White() {
  if (pages_.empty() && !NewPage()) return std::nullopt;
  // The page the frame already draws from, if any, so that fills join its calls.
  Page* page = pages_.front().get();
  for (const auto& candidate : pages_) {
    if (candidate->lastFrame == frame_) {
      page = candidate.get();
      break;
    }
  }
  if (page->lastFrame != frame_) {
    page->lastFrame = frame_;
    ++pagesUsed_;
  }
  // On a page of 2048 this is 2/2048, the centre of the white block. The zero extent sends every
  // vertex to that one point, where linear filtering meets only white texels.
  const float middle = static_cast<float>(kWhiteSide) / 2 / static_cast<float>(pageSize_);
  return DrawSource{page->handle, middle, middle, 0, 0};
}

// The caller must erase the map entry straight afterwards, without following its page pointer,
// since the page may be gone. The last remaining page is kept even when empty, which saves making
// it again.
void TexturePages::Forget(Texture& texture, Placement& placement) {
  Page* page = placement.page;
  const long long area = static_cast<long long>(placement.cell.width) * placement.cell.height;
  page->live -= 1;
  page->liveArea -= area;
  page->deadArea += area;
  texture.deviceHandle = nullptr;
  if (page->live == 0 && pages_.size() > 1) {
    SDL_DestroyTexture(page->handle);
    pages_.erase(std::find_if(pages_.begin(), pages_.end(), [&](const auto& p) { return p.get() == page; }));
  }
}

bool TexturePages::Release(Texture& texture) {
  auto found = placed_.find(&texture);
  if (found == placed_.end()) return false;
  Forget(texture, found->second);
  placed_.erase(found);
  return true;
}

std::optional<DrawSource> TexturePages::Find(Texture& texture) {
  const int w = texture.width(), h = texture.height();
  auto found = placed_.find(&texture);
  if (found != placed_.end()) {
    Placement& placement = found->second;
    if (!texture.needsUpload) return Use(placement);
    if (placement.width == w && placement.height == h) {
      // An upload asked for without listed rectangles means the whole texture.
      if (texture.dirtyRegions.empty()) {
        Upload(texture, placement, {0, 0, w, h});
      } else {
        for (const PixelRect& region : texture.dirtyRegions) Upload(texture, placement, region);
      }
      texture.needsUpload = false;
      texture.dirtyRegions.clear();
      return Use(placement);
    }
    // A new size needs a new place.
    Forget(texture, placement);
    placed_.erase(found);
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w + 2 * kRim > pageSize_ ||
      h + 2 * kRim > pageSize_)
    return std::nullopt;
  // Upload reads width times height pixels of 4 bytes, so a shorter buffer is turned away before
  // it takes a place.
  if (texture.pixels().size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
    return std::nullopt;
  std::optional<Placement> placement = Place(w, h);
  if (!placement) return std::nullopt;
  placement->page->live += 1;
  placement->page->liveArea += static_cast<long long>(placement->cell.width) * placement->cell.height;
  Upload(texture, *placement, {0, 0, w, h});
  texture.deviceHandle = placement->page->handle;
  texture.needsUpload = false;
  texture.dirtyRegions.clear();
  // Use gets the entry stored in the map, not the local copy; otherwise the frame stamp would be
  // lost and a second draw would count the area again.
  const DrawSource source = Use(placed_.emplace(&texture, *placement).first->second);
  return source;
}

}  // namespace platform
