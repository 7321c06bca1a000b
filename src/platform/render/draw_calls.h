// A frame's draw list turned into as few geometry calls as draw the same picture. The list
// alternates textures nearly quad by quad (a button's frame, its icon, its caption, then the next
// button's frame...), and every batch costs the driver a call and a texture switch. A batch may
// therefore move back to join an earlier one drawn from the same target and clip, but only past
// batches whose pixels it does not touch: where quads overlap, their order is the picture, and it
// never changes. The device may say where each texture is drawn from (a shared page holding
// many of them, `ResolveTexture`); batches of different textures on one page then join, their
// texture coordinates moved onto the page.
//
//   DrawCalls calls;
//   calls.Plan(list, resolve);
//   for (const DrawCall& call : calls.calls()) draw call.indexCount indices of calls.indices()
//       from call.firstIndex over calls.vertices() from call.firstVertex
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

// Where a texture's pixels are drawn from: a target the device draws with (its own handle for a
// texture of its own or for a shared page; null for plain colour) and the part of it that the
// texture's coordinates 0..1 map onto.
struct DrawSource {
  const void* target = nullptr;
  float u0 = 0, v0 = 0, uScale = 1, vScale = 1;
};
// The source of a batch's texture (null for untextured batches); nothing when the texture
// cannot be drawn, and its batches are left out.
using ResolveTexture = std::function<std::optional<DrawSource>(Texture*)>;

// One geometry call: its vertices are contiguous, and its indices count from its first vertex.
struct DrawCall {
  Texture* texture = nullptr;  // The first batch's texture.
  const void* target = nullptr;
  std::optional<ClipRect> clip;
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawCalls {
 public:
  // How many of the calls planned so far a batch looks back over for a partner; bounds the
  // planning cost on long lists.
  static constexpr std::size_t kLookBack = 64;

  // Replaces the plan with one for `list`. Batches that draw nothing (no indices, clipped away
  // entirely) and malformed ones (indices outside the list's vertices) are left out. Without
  // `resolve` every texture is its own target, untouched.
  void Plan(const DrawList& list, const ResolveTexture& resolve = {});

  const std::vector<DrawCall>& calls() const { return calls_; }
  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  // Pixels a batch can touch, half-open, in device pixels.
  struct PixelBounds {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Overlaps(const PixelBounds& other) const;
    void Add(const PixelBounds& other);
  };
  struct Planned {
    Texture* texture;
    const void* target;
    std::optional<ClipRect> clip;
    PixelBounds bounds;
    std::size_t firstMember;  // Into members_, chained through Member::next.
    std::size_t lastMember;
  };
  struct Member {
    std::uint32_t batch;
    DrawSource source;
    int lowestVertex;
    int highestVertex;
    std::size_t next;  // kNone at the end of a call's chain.
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::vector<Planned> planned_;
  std::vector<Member> members_;
  std::vector<DrawCall> calls_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
