/*
 * Turns a frame's batches into geometry calls in two passes. The first takes the batches in order,
 * drops those that cannot be drawn, measures the vertices and pixels each one uses, and chains it
 * to an earlier planned call or opens a new one. The second follows those chains and copies
 * vertices and indices, so that each call's data is contiguous. Every Plan refills the same
 * arrays, so references into an earlier plan do not survive it.
 */
#include "platform/render/draw_calls.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Bounds are widened by this many pixels on each side, so that quads which only share an edge
// still count as touching: filtering and a scaled renderer may blend a pixel across it.
constexpr int kTouchMargin = 1;

}  // namespace

bool DrawCalls::PixelBounds::Overlaps(const PixelBounds& other) const {
  // An empty box needs its own test: one with x0 = x1 = 5 would pass the comparisons below against
  // 0..10. Edges are half-open, so 0..10 and 10..20 do not overlap until kTouchMargin widens them
  // to -1..11 and 9..21.
  if (empty() || other.empty()) return false;
  return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
}

void DrawCalls::PixelBounds::Add(const PixelBounds& other) {
  // An empty box is skipped because its coordinates mean nothing and could stretch the union.
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  x0 = std::min(x0, other.x0);
  y0 = std::min(y0, other.y0);
  x1 = std::max(x1, other.x1);
  y1 = std::max(y1, other.y1);
}

void DrawCalls::Plan(const DrawList& list, const ResolveTexture& resolve) {
  planned_.clear();
  members_.clear();
  calls_.clear();
  vertices_.clear();
  indices_.clear();

  const std::vector<DrawVertex>& vertices = list.vertices();
  const std::vector<int>& indices = list.indices();
  const int vertexCount = static_cast<int>(vertices.size());
  const std::vector<DrawBatch>& batches = list.batches();

  for (std::uint32_t b = 0; b < batches.size(); ++b) {
    const DrawBatch& batch = batches[b];
    if (batch.indexCount == 0) continue;
    // The sum is widened first, so that with a 64-bit size_t two large 32-bit values cannot wrap
    // past the check.
    if (static_cast<std::size_t>(batch.firstIndex) + batch.indexCount > indices.size()) continue;
    if (batch.clip && (batch.clip->width <= 0 || batch.clip->height <= 0)) continue;
    DrawSource source{batch.texture};
    if (resolve) {
      std::optional<DrawSource> resolved = resolve(batch.texture);
      if (!resolved) continue;
      source = *resolved;
    }

    // The inverted start values let the first vertex set both ends. The range from lowest to
    // highest is what the second pass copies, including vertices in between that no index names.
    int lowest = std::numeric_limits<int>::max(), highest = -1;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    const int* first = indices.data() + batch.firstIndex;
    const int* last = first + batch.indexCount;
    bool malformed = false;
    for (const int* i = first; i != last; ++i) {
      if (*i < 0 || *i >= vertexCount) {
        malformed = true;
        break;
      }
      lowest = std::min(lowest, *i);
      highest = std::max(highest, *i);
      const DrawVertex& v = vertices[static_cast<std::size_t>(*i)];
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y);
      maxY = std::max(maxY, v.y);
    }
    if (malformed) continue;

    // Every pixel the triangles can reach lies inside their rounded-out box, and inside the clip.
    PixelBounds bounds;
    if (std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY)) {
      // Converting a float outside int's range is undefined, so coordinates are clamped to a value
      // that still fits with the margin added.
      constexpr float kFar = 1e8f;
      bounds = {static_cast<int>(std::floor(std::clamp(minX, -kFar, kFar))) - kTouchMargin,
                static_cast<int>(std::floor(std::clamp(minY, -kFar, kFar))) - kTouchMargin,
                static_cast<int>(std::ceil(std::clamp(maxX, -kFar, kFar))) + kTouchMargin,
                static_cast<int>(std::ceil(std::clamp(maxY, -kFar, kFar))) + kTouchMargin};
    } else {
      // Unbounded geometry may touch anything: it joins nothing and nothing passes it.
      bounds = {std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2,
                std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
    }
    // Geometry wholly outside the clip can end up with an empty box here. Such a batch is still
    // planned, but it overlaps nothing and adds nothing to a call's bounds.
    if (batch.clip) {
      const ClipRect& clip = *batch.clip;
      bounds.x0 = std::max(bounds.x0, clip.x - kTouchMargin);
      bounds.y0 = std::max(bounds.y0, clip.y - kTouchMargin);
      bounds.x1 = std::min(bounds.x1, clip.x + clip.width + kTouchMargin);
      bounds.y1 = std::min(bounds.y1, clip.y + clip.height + kTouchMargin);
    }

    const std::size_t member = members_.size();
    members_.push_back({b, source, lowest, highest, kNone});

    // Walk back over the calls planned so far: join the nearest one of the same texture and clip,
    // unless a call in between shares pixels with this batch.
    std::size_t partner = kNone;
    // With 70 calls planned, stop is 6 and the walk visits 69 down to 6.
    const std::size_t stop = planned_.size() > kLookBack ? planned_.size() - kLookBack : 0;
    for (std::size_t k = planned_.size(); k-- > stop;) {
      const Planned& candidate = planned_[k];
      if (candidate.target == source.target && candidate.clip == batch.clip) {
        partner = k;
        break;
      }
      // Joining any call before this one would draw the batch underneath pixels it has to cover,
      // so the search ends.
      if (candidate.bounds.Overlaps(bounds)) break;
    }
    if (partner == kNone) {
      planned_.push_back({batch.texture, source.target, batch.clip, bounds, member, member});
    } else {
      // Appending at the tail keeps the members in list order, which matters where they overlap
      // each other.
      Planned& call = planned_[partner];
      members_[call.lastMember].next = member;
      call.lastMember = member;
      call.bounds.Add(bounds);
    }
  }

  // Lay each call's vertices out together, in the order its batches were drawn.
  calls_.reserve(planned_.size());
  for (const Planned& planned : planned_) {
    DrawCall call;
    call.texture = planned.texture;
    call.target = planned.target;
    call.clip = planned.clip;
    call.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    call.firstIndex = static_cast<std::uint32_t>(indices_.size());
    for (std::size_t m = planned.firstMember; m != kNone; m = members_[m].next) {
      const Member& member = members_[m];
      const DrawBatch& batch = batches[member.batch];
      // Indices are rebased to the call's first vertex. If the call starts at vertex 100 and 108
      // are laid out, base is 8; a member whose lowest vertex is 56 then turns index 57 into 57 -
      // 56 + 8 = 9.
      const int base = static_cast<int>(vertices_.size()) - static_cast<int>(call.firstVertex);
      const std::size_t copied = vertices_.size();
      vertices_.insert(vertices_.end(), vertices.begin() + member.lowestVertex,
                       vertices.begin() + member.highestVertex + 1);
      const DrawSource& to = member.source;
      // Skipped when the texture fills its whole target. Otherwise u = 1 with u0 = 0.25 and uScale
      // = 0.5 becomes 0.75.
      if (to.u0 != 0 || to.v0 != 0 || to.uScale != 1 || to.vScale != 1) {
        for (std::size_t v = copied; v < vertices_.size(); ++v) {
          vertices_[v].u = to.u0 + vertices_[v].u * to.uScale;
          vertices_[v].v = to.v0 + vertices_[v].v * to.vScale;
        }
      }
      const int* first = indices.data() + batch.firstIndex;
      for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
        indices_.push_back(first[i] - member.lowestVertex + base);
      }
    }
    call.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - call.firstVertex;
    call.indexCount = static_cast<std::uint32_t>(indices_.size()) - call.firstIndex;
    calls_.push_back(call);
  }
}

}  // namespace platform
