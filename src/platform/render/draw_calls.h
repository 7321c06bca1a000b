// A frame's draw list turned into as few geometry calls as draw the same picture. Each sprite and
// each line of text is a texture of its own, so the list alternates textures nearly quad by quad
// (a button's frame, its icon, its caption, then the next button's frame...), and every batch
// costs the driver a call and a texture switch. A batch may therefore move back to join an
// earlier one of the same texture and clip, but only past batches whose pixels it does not
// touch: where quads overlap, their order is the picture, and it never changes.
//
//   DrawCalls calls;
//   calls.Plan(list);
//   for (const DrawCall& call : calls.calls()) draw call.indexCount indices of calls.indices()
//       from call.firstIndex over calls.vertices() from call.firstVertex
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

// One geometry call: its vertices are contiguous, and its indices count from its first vertex.
struct DrawCall {
  Texture* texture = nullptr;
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
  // entirely) and malformed ones (indices outside the list's vertices) are left out.
  void Plan(const DrawList& list);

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
    std::optional<ClipRect> clip;
    PixelBounds bounds;
    std::size_t firstMember;  // Into members_, chained through Member::next.
    std::size_t lastMember;
  };
  struct Member {
    std::uint32_t batch;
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
