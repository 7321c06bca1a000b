/*
 * Checks the geometry an Image puts into a draw list: position, texture coordinates, colour and
 * covered area for each way of drawing. Add places an image under the scene root, its setters
 * change it, and Draw builds the list from the scene. Cover and Bounds turn the vertices back to
 * y-up world space, so they compare directly with the rects given to Add. Cover sums triangles,
 * which lets the fill tests check a shape without fixing how it is cut up.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

constexpr float kEps = 1e-3f;
// Sets the scene's screen height and also turns y over in the helpers; the two have to agree.
constexpr int kScreenH = 720;

// Area and centroid of what a draw list covers, in world space (y up).
struct Coverage {
  float area = 0;
  Vec2 centroid;
};

// Weights each triangle's centre by its area. The absolute value makes winding irrelevant, and
// overlapping triangles count twice, so a patch drawn twice shows as too much area. Corners (0,
// 0), (100, 0), (0, 100) give 100 * 100 / 2 = 5000.
Coverage Cover(const DrawList& list) {
  Coverage c;
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  float cx = 0, cy = 0;
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vec2 a{v[idx[i]].x, kScreenH - v[idx[i]].y};
    const Vec2 b{v[idx[i + 1]].x, kScreenH - v[idx[i + 1]].y};
    const Vec2 d{v[idx[i + 2]].x, kScreenH - v[idx[i + 2]].y};
    const float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    c.area += area;
    cx += area * (a.x + b.x + d.x) / 3;
    cy += area * (a.y + b.y + d.y) / 3;
  }
  if (c.area > 0) c.centroid = {cx / c.area, cy / c.area};
  return c;
}

// Bounds of all vertices in world space.
Rect Bounds(const DrawList& list) {
  const auto& v = list.vertices();
  if (v.empty()) return {};
  float x0 = v[0].x, x1 = v[0].x, y0 = kScreenH - v[0].y, y1 = y0;
  for (const auto& p : v) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, kScreenH - p.y);
    y1 = std::max(y1, kScreenH - p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void ExpectRectNear(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, kEps);
  EXPECT_NEAR(a.y, b.y, kEps);
  EXPECT_NEAR(a.width, b.width, kEps);
  EXPECT_NEAR(a.height, b.height, kEps);
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene::Get().Reset();
    Scene::Get().SetScreen(1280, kScreenH, 96);
    // At 256 by 128, one pixel is 1/256 in u and 1/128 in v; the expected texture coordinates are
    // worked out from that.
    texture_ = Texture::FromRgba(256, 128, std::vector<std::uint8_t>(256 * 128 * 4, 255), "atlas");
  }
  void TearDown() override { Scene::Get().Reset(); }

  // An image node whose rect is the world rect `r` (pivot bottom-left).
  Image* Add(Rect r) {
    NodePtr n = Node::Create("Image");
    Scene::Get().root()->AddChild(n);
    // With the anchors together and the pivot at zero, the anchored position is the rect's corner
    // and the size delta its size. The root holds the node, so the returned raw pointer lasts
    // while the node stays there.
    n->SetAnchors({0, 0}, {0, 0});
    n->SetPivot({0, 0});
    n->SetAnchoredPosition({r.x, r.y});
    n->SetSizeDelta({r.width, r.height});
    return n->AddComponent<Image>();
  }
  SpritePtr Region(Rect textureRect) {
    auto s = MakeSprite(texture_, "region");
    s->textureRect = textureRect;
    s->fullSize = textureRect.size();
    return s;
  }
  // Replaces the content of the one list, so a reference from an earlier call shows the new
  // content too. Vertex pointers taken before a call must not be used after it.
  const DrawList& Draw() {
    Scene::Get().BuildDrawList(list_);
    return list_;
  }

  TexturePtr texture_;
  DrawList list_;
};

TEST_F(ImageTest, SimpleQuadMapsTheSpriteRegionToTheRect) {
  Image* image = Add({100, 200, 50, 40});
  // Pixels 64 to 192 of 256 across and 32 to 96 of 128 down both come to 0.25 to 0.75.
  image->SetSprite(Region({64, 32, 128, 64}));
  image->SetColor({1, 0.5f, 0, 0.5f});
  const DrawList& list = Draw();
  ASSERT_EQ(list.vertices().size(), 4u);
  const auto& v = list.vertices();
  // Top-left first, in device pixels (y down).
  EXPECT_NEAR(v[0].x, 100, kEps);
  EXPECT_NEAR(v[0].y, kScreenH - 240, kEps);
  EXPECT_NEAR(v[2].x, 150, kEps);
  EXPECT_NEAR(v[2].y, kScreenH - 200, kEps);
  EXPECT_NEAR(v[0].u, 0.25f, 1e-6f);
  EXPECT_NEAR(v[0].v, 0.25f, 1e-6f);
  EXPECT_NEAR(v[2].u, 0.75f, 1e-6f);
  EXPECT_NEAR(v[2].v, 0.75f, 1e-6f);
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[0].g, 128);
  EXPECT_EQ(v[0].b, 0);
  EXPECT_EQ(v[0].a, 128);
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].texture, texture_.get());
}

TEST_F(ImageTest, TrimmedSpriteDrawsAtItsPlaceInTheFullCanvas) {
  // A 30x40 layer cut out of a 100x200 canvas, its top-left 10 px in and 20 px down.
  auto sprite = Region({0, 0, 30, 40});
  sprite->fullSize = {100, 200};
  sprite->trimOffset = {10, 20};
  Image* image = Add({0, 0, 200, 400});  // Twice the full canvas.
  // The canvas doubles, so the offsets become 20 and 40 and the layer 60 by 80. The vertical
  // offset runs down from the top, which puts the lower edge at 400 - 40 - 80 = 280.
  image->SetSprite(sprite);
  ExpectRectNear(Bounds(Draw()), {20, 400 - 40 - 80, 60, 80});

  // Native size is the full canvas, so a layer lines up with the body at 1:1.
  image->SetNativeSize();
  EXPECT_EQ(image->node()->sizeDelta(), (Vec2{100, 200}));
  ExpectRectNear(Bounds(Draw()), {10, 200 - 20 - 40, 30, 40});
}

TEST_F(ImageTest, PreserveAspectFitsAndCentres) {
  Image* image = Add({0, 0, 200, 100});
  image->SetSprite(Region({0, 0, 50, 50}));
  image->SetPreserveAspect(true);
  // The square takes the shorter side, 100, and the spare 100 of width leaves 50 on each side. In
  // the 100 by 300 rect below, the spare 200 of height leaves 100 above and below.
  ExpectRectNear(Bounds(Draw()), {50, 0, 100, 100});
  image->node()->SetSizeDelta({100, 300});
  ExpectRectNear(Bounds(Draw()), {0, 100, 100, 100});
}

TEST_F(ImageTest, SlicedKeepsCornersAndStretchesTheMiddle) {
  Image* image = Add({0, 0, 300, 100});
  image->SetSprite(Region({0, 0, 64, 64}));
  image->SetType(Image::Type::Sliced);
  image->SetSliceBorder(16, 8, 16, 8);
  const DrawList& list = Draw();
  ASSERT_EQ(list.vertices().size(), 36u);  // Nine quads.
  // Bottom-left corner quad (row 2, col 0) is 16 x 8 units and uses 16 x 8 sprite pixels.
  const auto& v = list.vertices();
  // Rows run from the top with three quads each, so this is quad 6, at four vertices per quad.
  // Vertex 0 is a quad's top-left and vertex 2 its bottom-right.
  const DrawVertex* corner = &v[6 * 4];
  EXPECT_NEAR(corner[2].x - corner[0].x, 16, kEps);
  EXPECT_NEAR(corner[2].y - corner[0].y, 8, kEps);
  EXPECT_NEAR(corner[2].u - corner[0].u, 16.0f / 256, 1e-6f);
  EXPECT_NEAR(Cover(list).area, 300 * 100, 0.5f);

  // Smaller than the borders: they shrink in proportion instead of overlapping.
  image->node()->SetSizeDelta({16, 100});
  const DrawList& small = Draw();
  // The side borders ask for 16 + 16 = 32 in a width of 16, so each is halved to 8. The second
  // quad starts where the left border ends.
  EXPECT_NEAR(small.vertices()[4].x - small.vertices()[0].x, 8, kEps);
  EXPECT_NEAR(Cover(small).area, 16 * 100, 0.5f);
}

TEST_F(ImageTest, TiledRepeatsAtNativeSizeAndCutsTheLastTiles) {
  Image* image = Add({0, 0, 100, 50});
  image->SetSprite(Region({0, 0, 40, 32}));
  image->SetType(Image::Type::Tiled);
  const DrawList& list = Draw();
  ASSERT_EQ(list.vertices().size(), 3u * 2u * 4u);  // 3 columns (40, 40, 20) by 2 rows (32, 18).
  EXPECT_NEAR(Cover(list).area, 100 * 50, 0.5f);
  // The cut tile in the top-right corner shows the sprite's bottom-left part only.
  const DrawVertex* last = &list.vertices()[5 * 4];
  EXPECT_NEAR(last[2].x - last[0].x, 20, kEps);
  EXPECT_NEAR(last[2].y - last[0].y, 18, kEps);
  EXPECT_NEAR(last[2].u - last[0].u, 20.0f / 256, 1e-6f);
  EXPECT_NEAR(last[2].v, 32.0f / 128, 1e-6f);  // Bottom of the region.
  EXPECT_NEAR(last[0].v, (32.0f - 18) / 128, 1e-6f);
}

struct FillCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only characters
  // GoogleTest allows there.
  const char* name;
  Image::FillMethod method;
  // Read according to the method: 0 and 1 are left and right for Horizontal, bottom and top for
  // Vertical. For Radial360, 0 to 3 are bottom, right, top and left; for Radial90, 0 is the
  // bottom-left corner and 2 the top-right.
  int origin;
  bool clockwise;
  // Share of the method's full sweep: 0.125 of Radial360, 0.25 of Radial180 and 0.5 of Radial90
  // all come to 45 degrees.
  float amount;
  Rect rect;
  float expectedArea;
  // Compared only when the expected area is above zero, so the empty case leaves it out. For a
  // triangle it is the mean of the corners, as in the eighth turn: (83.3, 66.7).
  Vec2 expectedCentroid;
};

class ImageFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, CoversTheExpectedPart) {
  const FillCase& c = GetParam();
  Image* image = Add(c.rect);
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(c.method);
  image->SetFillOrigin(c.origin);
  image->SetFillClockwise(c.clockwise);
  image->SetFillAmount(c.amount);
  const Coverage cover = Cover(Draw());
  EXPECT_NEAR(cover.area, c.expectedArea, 0.05f);
  if (c.expectedArea > 0) {
    EXPECT_NEAR(cover.centroid.x, c.expectedCentroid.x, 0.05f);
    EXPECT_NEAR(cover.centroid.y, c.expectedCentroid.y, 0.05f);
  }
}

using M = Image::FillMethod;
// Squares of 100 at the origin unless noted; centroids of the covered part.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalLeft", M::Horizontal, 0, true, 0.25f, {0, 0, 100, 100}, 2500, {12.5f, 50}},
        FillCase{"HorizontalRight", M::Horizontal, 1, true, 0.25f, {0, 0, 100, 100}, 2500, {87.5f, 50}},
        FillCase{"VerticalBottom", M::Vertical, 0, true, 0.4f, {0, 0, 100, 100}, 4000, {50, 20}},
        FillCase{"VerticalTop", M::Vertical, 1, true, 0.4f, {0, 0, 100, 100}, 4000, {50, 80}},
        FillCase{"Empty", M::Radial360, 0, true, 0, {0, 0, 100, 100}, 0, {}},
        FillCase{"Full", M::Radial360, 0, true, 1, {0, 0, 100, 100}, 10000, {50, 50}},
        // From the bottom, clockwise: down, then left: the bottom-left quarter.
        FillCase{"Radial360BottomCw", M::Radial360, 0, true, 0.25f, {0, 0, 100, 100}, 2500, {25, 25}},
        FillCase{"Radial360BottomCcw", M::Radial360, 0, false, 0.25f, {0, 0, 100, 100}, 2500, {75, 25}},
        FillCase{"Radial360TopHalf", M::Radial360, 2, true, 0.5f, {0, 0, 100, 100}, 5000, {75, 50}},
        FillCase{"Radial360Eighth",
                 M::Radial360,
                 1,
                 false,
                 0.125f,
                 {0, 0, 100, 100},
                 1250,
                 {(50 + 100 + 100) / 3.0f, (50 + 50 + 100) / 3.0f}},
        FillCase{"Radial360ThreeQuarters",
                 M::Radial360,
                 3,
                 true,
                 0.75f,
                 {0, 0, 100, 100},
                 7500,
                 {(25 + 75 + 75) / 3.0f, (75 + 75 + 25) / 3.0f}},
        // Hinged at the bottom-left corner, clockwise from straight up: half is the upper-left triangle.
        FillCase{"Radial90BottomLeftHalf",
                 M::Radial90,
                 0,
                 true,
                 0.5f,
                 {0, 0, 100, 100},
                 5000,
                 {100 / 3.0f, 200 / 3.0f}},
        // Hinged at the top-right corner, anticlockwise from the left along the top edge.
        FillCase{"Radial90TopRightCcw",
                 M::Radial90,
                 2,
                 false,
                 0.5f,
                 {0, 0, 100, 100},
                 5000,
                 {100 / 3.0f, 200 / 3.0f}},
        // Hinged at the middle of the bottom edge of a 200x100 rect, clockwise from the left.
        FillCase{"Radial180BottomQuarter",
                 M::Radial180,
                 0,
                 true,
                 0.25f,
                 {0, 0, 200, 100},
                 5000,
                 {(0 + 100 + 0) / 3.0f, (0 + 0 + 100) / 3.0f}},
        FillCase{"Radial180BottomHalf", M::Radial180, 0, true, 0.5f, {0, 0, 200, 100}, 10000, {50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageTest, RotationAndScaleApplyToTheQuad) {
  Image* image = Add({200, 200, 100, 50});
  // The far corner (100, 50) doubles to (200, 100), turns to (-100, 200) and lands at (100, 400),
  // so the result spans x 100 to 200 and y 200 to 400.
  image->node()->SetLocalRotation(90);
  image->node()->SetLocalScale(2);
  // Pivot at the bottom-left: the rect turns a quarter anticlockwise about (200, 200), doubled.
  ExpectRectNear(Bounds(Draw()), {100, 200, 100, 200});
}

TEST_F(ImageTest, PlainColourWithoutSpriteAndNothingWhenTransparent) {
  Image* image = Add({0, 0, 10, 10});
  const DrawList& list = Draw();
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].texture, nullptr);
  image->SetAlpha(0);
  EXPECT_TRUE(Draw().vertices().empty());
  // Opaque again, so that only the zero width can be the reason nothing is drawn next.
  image->SetAlpha(1);
  image->node()->SetSizeDelta({0, 10});
  EXPECT_TRUE(Draw().vertices().empty());
}

// A setting has to be both set on the original and compared on the copy; one missing from either
// half could be lost by Clone unnoticed.
TEST_F(ImageTest, CloneCopiesEverySetting) {
  Image* image = Add({0, 0, 10, 10});
  image->SetSprite(Region({0, 0, 8, 8}));
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial180);
  image->SetFillOrigin(3);
  image->SetFillAmount(0.4f);
  image->SetFillClockwise(false);
  image->SetPreserveAspect(true);
  image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
  image->SetRaycastTarget(false);
  NodePtr copy = image->node()->Clone();
  auto* c = copy->GetComponent<Image>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->sprite(), image->sprite());
  EXPECT_EQ(c->type(), Image::Type::Filled);
  EXPECT_EQ(c->fillMethod(), Image::FillMethod::Radial180);
  EXPECT_EQ(c->fillOrigin(), 3);
  EXPECT_FLOAT_EQ(c->fillAmount(), 0.4f);
  EXPECT_FALSE(c->fillClockwise());
  EXPECT_TRUE(c->preserveAspect());
  EXPECT_EQ(c->color(), image->color());
  EXPECT_FALSE(c->raycastTarget());
}

}  // namespace
}  // namespace platform
