/*
 * Builds draw lists of numbered quads, has DrawCalls::Plan turn them into draw calls, and reads
 * the numbers back in drawing order. The plan may move a quad back to join an earlier call with
 * the same texture and clip, but not past a call it touches, since that would change what covers
 * what. The fixture owns the textures, so the raw pointers in lists and calls stay valid for the
 * whole test.
 */
#include "platform/render/draw_calls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace platform {
namespace {

// Each quad carries its number in its vertex colour, so the planned order can be read back.
struct TaggedRect {
  int texture;  // Index into the fixture's textures; -1 for untextured.
  float x, y, w, h;
};

class DrawCallsTest : public ::testing::Test {
 protected:
  DrawCallsTest() {
    // The textures look the same; the planner is tested on their identity as separate objects.
    for (int i = 0; i < 4; ++i) textures_.push_back(Texture::FromRgba(1, 1, {255, 255, 255, 255}));
  }

  Texture* TextureOf(int index) {
    return index < 0 ? nullptr : textures_[static_cast<std::size_t>(index)].get();
  }

  void Add(DrawList& list, const TaggedRect& rect, int tag) {
    // Corner 0 is the (x, y) corner. The last test depends on this when it compares the first
    // vertex of each quad with its rectangle.
    const Vec2 corners[4] = {{rect.x, rect.y},
                             {rect.x + rect.w, rect.y},
                             {rect.x + rect.w, rect.y + rect.h},
                             {rect.x, rect.y + rect.h}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The tag is divided by 255 so that the colour, once stored as bytes, has the tag itself in
    // red. It must therefore lie between 0 and 255.
    list.AddQuad(TextureOf(rect.texture), corners, uvs, {float(tag) / 255.0f, 0, 0, 1});
  }

  DrawList Build(const std::vector<TaggedRect>& rects) {
    DrawList list;
    for (std::size_t i = 0; i < rects.size(); ++i) Add(list, rects[i], static_cast<int>(i));
    return list;
  }

  // The tags of the quads in the order the plan draws them, one entry per triangle pair.
  static std::vector<int> DrawnOrder(const DrawCalls& calls) {
    std::vector<int> order;
    for (const DrawCall& call : calls.calls()) {
      // A quad is two triangles, six indices, so one index out of six is enough to tell which quad
      // it is.
      for (std::uint32_t i = 0; i < call.indexCount; i += 6) {
        // Indices count from the call's own first vertex, so that offset is added before looking
        // into the shared vertex array.
        const int vertex = calls.indices()[call.firstIndex + i] + static_cast<int>(call.firstVertex);
        order.push_back(calls.vertices()[static_cast<std::size_t>(vertex)].r);
      }
    }
    return order;
  }

  std::vector<TexturePtr> textures_;
};

TEST_F(DrawCallsTest, JoinsSameTextureBatchesOnlyAcrossBatchesTheyDoNotTouch) {
  struct Case {
    const char* what;
    std::vector<TaggedRect> rects;
    std::vector<int> order;
    std::size_t calls;
  };
  // In the button row, frame 2 spans x 50 to 90 and does not touch icon 1 at 10 to 30, so it joins
  // frame 0. Frame 4 passes both icons in the same way, giving 0, 2, 4, 1, 3 in three calls. In
  // the fifth case quad 3 touches quad 2, so the search ends there and never reaches quad 0, which
  // has the same texture.
  const Case cases[] = {
      {"apart: the third quad joins the first",
       {{0, 0, 0, 10, 10}, {1, 20, 0, 10, 10}, {0, 40, 0, 10, 10}},
       {0, 2, 1},
       2},
      {"the third quad covers the second: nothing moves",
       {{0, 0, 0, 10, 10}, {1, 20, 0, 10, 10}, {0, 25, 5, 10, 10}},
       {0, 1, 2},
       3},
      {"touching edges count as touching",
       {{0, 0, 0, 10, 10}, {1, 20, 0, 10, 10}, {0, 30, 0, 10, 10}},
       {0, 1, 2},
       3},
      {"a button row: frames join, icons stay above their own frame",
       {{0, 0, 0, 40, 40}, {1, 10, 10, 20, 20}, {0, 50, 0, 40, 40}, {2, 60, 10, 20, 20}, {0, 100, 0, 40, 40}},
       {0, 2, 4, 1, 3},
       3},
      {"stops at the first call in the way, even if a partner lies further back",
       {{0, 0, 0, 10, 10}, {1, 100, 100, 10, 10}, {2, 40, 0, 10, 10}, {0, 45, 5, 10, 10}},
       {0, 1, 2, 3},
       4},
      {"untextured quads join like textured ones",
       {{-1, 0, 0, 10, 10}, {1, 20, 0, 10, 10}, {-1, 40, 0, 10, 10}},
       {0, 2, 1},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawCalls calls;
    calls.Plan(Build(c.rects));
    EXPECT_EQ(DrawnOrder(calls), c.order);
    EXPECT_EQ(calls.calls().size(), c.calls);
  }
}

TEST_F(DrawCallsTest, ClipsKeepBatchesApartAndLimitWhatTheyTouch) {
  DrawList list;
  // A clipped quad whose geometry reaches far right, but whose clip keeps it to the left.
  list.PushClip({0, 0, 30, 30});
  Add(list, {1, 0, 0, 200, 10}, 0);
  list.PopClip();
  Add(list, {0, 100, 0, 10, 10}, 1);
  list.PushClip({0, 0, 30, 30});
  Add(list, {1, 0, 20, 10, 10}, 2);
  list.PopClip();
  Add(list, {1, 100, 20, 10, 10}, 3);  // Same texture as 0 and 2, but no clip.

  DrawCalls calls;
  calls.Plan(list);
  // Quad 2 shares texture and clip with quad 0 and lies clear of quad 1, so it moves forward to
  // join quad 0. Quad 3 has the same texture but no clip, and gets a call of its own.
  EXPECT_EQ(DrawnOrder(calls), (std::vector<int>{0, 2, 1, 3}));
  ASSERT_EQ(calls.calls().size(), 3u);
  EXPECT_EQ(calls.calls()[0].clip, (ClipRect{0, 0, 30, 30}));
  EXPECT_FALSE(calls.calls()[2].clip.has_value());
}

TEST_F(DrawCallsTest, LeavesOutBatchesThatDrawNothingOrAreMalformed) {
  DrawList list;
  // A clip without area lets nothing through, so the quad added under it must not reach the plan.
  list.PushClip({0, 0, 0, 0});
  Add(list, {0, 0, 0, 10, 10}, 0);
  list.PopClip();
  Add(list, {1, 0, 0, 10, 10}, 1);
  const DrawVertex stray[3] = {};
  const int outside[3] = {0, 1, 7};  // Index 7 lies beyond the three vertices given.
  list.AddTriangles(TextureOf(2), stray, 3, outside, 3);

  DrawCalls calls;
  calls.Plan(list);
  EXPECT_EQ(DrawnOrder(calls), (std::vector<int>{1}));
  ASSERT_EQ(calls.calls().size(), 1u);
  // The remaining call covers the four vertices of quad 1 and none from the batches left out.
  EXPECT_EQ(calls.calls()[0].vertexCount, 4u);
}

// Plans random crowded scenes and checks the rule itself instead of a fixed order: two quads that
// touch keep the order they were added in. It also checks that no quad is lost or altered.
TEST_F(DrawCallsTest, NeverReordersQuadsThatTouchAndKeepsEveryVertex) {
  // The fixed seed repeats the same scenes on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> texture(-1, 3), position(0, 300), size(4, 60);
  for (int scene = 0; scene < 50; ++scene) {
    std::vector<TaggedRect> rects;
    for (int i = 0; i < 120; ++i) {
      // Values inside braces are evaluated from left to right, so the random numbers go to the
      // members in a fixed order.
      rects.push_back({texture(random), float(position(random)), float(position(random)), float(size(random)),
                       float(size(random))});
    }
    // Tags go up to 255 in the red byte.
    ASSERT_LE(rects.size(), 256u);
    const DrawList list = Build(rects);
    DrawCalls calls;
    calls.Plan(list);
    const std::vector<int> order = DrawnOrder(calls);
    ASSERT_EQ(order.size(), rects.size());
    // The inverse of the order: rank[q] is the place at which quad q is drawn. With the sizes
    // equal and no rank left at -1, each quad is drawn exactly once.
    std::vector<int> rank(rects.size(), -1);
    for (std::size_t i = 0; i < order.size(); ++i)
      rank[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    for (std::size_t a = 0; a < rects.size(); ++a) {
      ASSERT_GE(rank[a], 0) << "quad " << a << " was dropped";
      for (std::size_t b = a + 1; b < rects.size(); ++b) {
        const TaggedRect& p = rects[a];
        const TaggedRect& q = rects[b];
        // Uses <= so that quads sharing just an edge count as touching, the same rule as in the
        // case table above.
        const bool touch = p.x <= q.x + q.w && q.x <= p.x + p.w && p.y <= q.y + q.h && q.y <= p.y + p.h;
        if (touch) {
          EXPECT_LT(rank[a], rank[b]) << "scene " << scene << ": quads " << a << " and " << b;
        }
      }
    }
    // The vertices arrive unchanged with their quads.
    for (const DrawCall& call : calls.calls()) {
      for (std::uint32_t i = 0; i < call.indexCount; i += 6) {
        const DrawVertex& corner =
            calls.vertices()[call.firstVertex +
                             static_cast<std::uint32_t>(calls.indices()[call.firstIndex + i])];
        // The red byte is the tag, which is the quad's index in rects.
        const TaggedRect& rect = rects[corner.r];
        EXPECT_EQ(corner.x, rect.x);
        EXPECT_EQ(corner.y, rect.y);
        EXPECT_EQ(call.texture, TextureOf(rect.texture));
      }
    }
  }
}

}  // namespace
}  // namespace platform
