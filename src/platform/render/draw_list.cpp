/*
 * Collects a frame's geometry into shared vertex and index arrays, split into batches. Both Add
 * methods ask BatchFor for the open batch, append their data, then grow its index count. The clip
 * on top of the stack at that moment is stored in the batch, so clips must be pushed before the
 * geometry they cut.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::uint8_t ToByte(float channel) {
  // Clamping keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clipStack_.clear();
  textures_.clear();
}

DrawBatch& DrawList::BatchFor(Texture* texture) {
  std::optional<ClipRect> clip;
  if (!clipStack_.empty()) clip = clipStack_.back();
  // Only the last batch can grow, because a batch's indices must be contiguous. The returned
  // reference is good until the next batch is added.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
    DrawBatch batch;
    batch.texture = texture;
    batch.clip = clip;
    batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(batch);
  }
  return batches_.back();
}

void DrawList::AddQuad(Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
  DrawBatch& batch = BatchFor(texture);
  const int base = static_cast<int>(vertices_.size());
  const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  for (int i = 0; i < 4; ++i) {
    vertices_.push_back({corners[i].x, corners[i].y, r, g, b, a, uvs[i].x, uvs[i].y});
  }
  // Two triangles share the diagonal from corner 0 to corner 2: base 8 gives 8, 9, 10 and 8, 10,
  // 11.
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
  batch.indexCount += 6;
}

void DrawList::AddTriangles(Texture* texture, const DrawVertex* vertices, std::size_t vertexCount,
                            const int* indices, std::size_t indexCount) {
  DrawBatch& batch = BatchFor(texture);
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
  batch.indexCount += static_cast<std::uint32_t>(indexCount);
}

void DrawList::PushClip(ClipRect clip) {
  if (!clipStack_.empty()) {
    const ClipRect& outer = clipStack_.back();
    const int x0 = std::max(clip.x, outer.x);
    const int y0 = std::max(clip.y, outer.y);
    const int x1 = std::min(clip.x + clip.width, outer.x + outer.width);
    const int y1 = std::min(clip.y + clip.height, outer.y + outer.height);
    // Disjoint clips give size 0, not a negative one, and DrawCalls::Plan drops such batches.
    clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  clipStack_.push_back(clip);
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

// Batches hold raw pointers, so this reference keeps a texture alive until Clear.
void DrawList::KeepAlive(TexturePtr texture) {
  if (texture) textures_.push_back(std::move(texture));
}

}  // namespace platform
