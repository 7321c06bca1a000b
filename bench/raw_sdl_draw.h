// The yardstick for the engine's drawn frames: the quads of a finished draw list handed straight
// to SDL as plain vertex arrays, from the textures the device keeps them on (its shared pages for
// small ones, so the yardstick draws from as few textures as the engine). Two ways of grouping them:
//  - RawOrder::AnyOrder: one array per texture and clip rect, so a frame costs as few geometry calls
//    as SDL can take. Regrouping ignores draw order, so the picture may differ where quads of
//    different textures overlap; it is the floor of the cost, not a correct drawing.
//  - RawOrder::DrawOrder: one array per run of consecutive quads of one texture and clip rect, which
//    is what a hand-written SDL program must do to show the same picture when many overlapping
//    quads each have a texture of their own (a diary page's stickers).
// Frames end with a one-pixel read-back so that the GPU, or llvmpipe, has finished them inside the
// timed region.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/backend/sdl_render_device.h"
#include "platform/render/draw_list.h"

enum class RawOrder { AnyOrder, DrawOrder };

class RawSdlDraw {
 public:
  RawSdlDraw(const platform::DrawList& list, platform::SdlRenderDevice& device,
             RawOrder order = RawOrder::AnyOrder)
      : device_(device) {
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.vertices().data());
    std::map<std::tuple<SDL_Texture*, bool, int, int, int, int>, std::size_t> slot;
    for (const platform::DrawBatch& batch : list.batches()) {
      // The same textures the device draws from: its shared pages where it keeps them there.
      const std::optional<platform::DrawSource> source = device.Resolve(batch.texture);
      if (!source) continue;
      auto* texture = static_cast<SDL_Texture*>(const_cast<void*>(source->target));
      const platform::ClipRect clip = batch.clip.value_or(platform::ClipRect{});
      const auto key =
          std::make_tuple(texture, batch.clip.has_value(), clip.x, clip.y, clip.width, clip.height);
      std::size_t group = groups_.size();
      if (order == RawOrder::AnyOrder) {
        group = slot.try_emplace(key, groups_.size()).first->second;
      } else if (!groups_.empty() && lastKey_ == key) {
        group = groups_.size() - 1;
      }
      lastKey_ = key;
      if (group == groups_.size()) groups_.push_back({texture, batch.clip, {}});
      auto& out = groups_[group].vertices;
      for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
        SDL_Vertex vertex = vertices[list.indices()[batch.firstIndex + i]];
        vertex.tex_coord.x = source->u0 + vertex.tex_coord.x * source->uScale;
        vertex.tex_coord.y = source->v0 + vertex.tex_coord.y * source->vScale;
        out.push_back(vertex);
      }
    }
  }

  void DrawFrame() {
    SDL_Renderer* renderer = device_.renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Group& group : groups_) {
      if (group.clip) {
        const SDL_Rect rect{group.clip->x, group.clip->y, group.clip->width, group.clip->height};
        if (rect.w <= 0 || rect.h <= 0) continue;
        SDL_RenderSetClipRect(renderer, &rect);
      } else {
        SDL_RenderSetClipRect(renderer, nullptr);
      }
      SDL_RenderGeometry(renderer, group.texture, group.vertices.data(),
                         static_cast<int>(group.vertices.size()), nullptr, 0);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
    Finish(device_);
  }

  std::size_t calls() const { return groups_.size(); }

  // Waits until everything submitted so far is drawn.
  static void Finish(platform::SdlRenderDevice& device) {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(device.renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }

 private:
  struct Group {
    SDL_Texture* texture;
    std::optional<platform::ClipRect> clip;
    std::vector<SDL_Vertex> vertices;
  };
  platform::SdlRenderDevice& device_;
  std::vector<Group> groups_;
  std::optional<std::tuple<SDL_Texture*, bool, int, int, int, int>> lastKey_;
};
