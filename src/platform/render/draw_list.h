// What the scene hands to the renderer each frame: vertices in screen pixels (origin top-left,
// y down, as the device expects), indices, and batches that share one texture and one clip rect.
// Consecutive quads with the same texture and clip go into one batch, so the device can draw each
// batch with a single geometry call.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"

namespace platform {

// Same memory layout as SDL_Vertex (position, 8-bit colour, texture coordinate); the SDL device
// checks this with a static_assert and passes the array through unchanged.
struct DrawVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

// Clip rectangle in device pixels (origin top-left).
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

struct DrawBatch {
  Texture* texture = nullptr;  // Null: untextured (colour only).
  std::optional<ClipRect> clip;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  // Four corners in device pixels in the order top-left, top-right, bottom-right, bottom-left;
  // uv the matching texture coordinates (0..1).
  void AddQuad(Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
  // Arbitrary triangles (for fills and rounded shapes); indices are relative to `vertices`.
  void AddTriangles(Texture* texture, const DrawVertex* vertices, std::size_t vertexCount,
                    const int* indices, std::size_t indexCount);

  void PushClip(ClipRect clip);  // Intersected with the current clip.
  void PopClip();

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  // Textures referenced this frame (kept alive until the list is cleared).
  const std::vector<TexturePtr>& textures() const { return textures_; }
  void KeepAlive(TexturePtr texture);

 private:
  DrawBatch& BatchFor(Texture* texture);
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  std::vector<ClipRect> clipStack_;
  std::vector<TexturePtr> textures_;
};

}  // namespace platform
