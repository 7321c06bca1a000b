// Small textures share the device's pages: a frame of many of them is one call and shows what
// textures of their own would; changed pixels go up by their rectangle only; a label changed to
// glyphs the atlas knows uploads nothing; a screen scattered over pages comes back onto one.
#include "platform/backend/texture_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "headless_device_fixture.h"
#include "platform/backend/headless.h"
#include "platform/scene/scene.h"
#include "platform/text/mixed_script_font.h"
#include "platform/text/ttf_font.h"
#include "platform/ui/text.h"
#include "support/draw_quads.h"
#include "support/frames.h"
#include "support/pixels.h"

namespace platform {
namespace {

using testsupport::AddRect;
using testsupport::PixelAt;
using testsupport::Rgba;

// Makes an opaque w by h texture of one colour, four bytes a texel: 3x2 gives 24 bytes.
TexturePtr Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
  return Texture::FromRgba(w, h, std::move(pixels), "solid");
}

class TexturePagesTest : public HeadlessDeviceTest {
 protected:
  SdlRenderDevice& device() { return backend_->device(); }
  // Draws over black and returns the picture, or nothing if it can't be read. Callers that only
  // need the device's counters ignore the result.
  std::optional<PixelImage> Draw(const DrawList& list) {
    device().RequestReadBack();
    device().DrawFrame(list, {0, 0, 0, 1});
    return device().ReadLastFrame();
  }
};

TEST_F(TexturePagesTest, SpritesAndFillsOfAFrameShareOnePageAndOneCall) {
  const TexturePtr red = Solid(1, 1, 255, 0, 0), green = Solid(3, 2, 0, 255, 0),
                   blue = Solid(2, 2, 0, 0, 255);
  DrawList list;
  AddRect(list, red.get(), 0, 0, 16, 16);
  // A null texture draws a plain fill. The single call expected below includes it, so the fill
  // must not break the run of textured quads around it.
  AddRect(list, nullptr, 20, 0, 10, 10);  // Plain white.
  AddRect(list, green.get(), 32, 0, 16, 16);
  AddRect(list, blue.get(), 0, 20, 30, 20);
  auto frame = Draw(list);
  ASSERT_TRUE(frame);
  EXPECT_EQ(device().lastCallCount(), 1u);
  EXPECT_EQ(device().pageCount(), 1u);
  // Edges included: filtering reads the texture's own rim, as on a texture of its own.
  for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, Rgba>>{{0, 0, {255, 0, 0, 255}},
                                                                            {15, 15, {255, 0, 0, 255}},
                                                                            {25, 5, {255, 255, 255, 255}},
                                                                            {32, 0, {0, 255, 0, 255}},
                                                                            {47, 15, {0, 255, 0, 255}},
                                                                            {29, 39, {0, 0, 255, 255}}}) {
    // The points include first and last pixels of quads, such as (47, 15) for the one spanning 32
    // to 48 by 0 to 16. A sample reaching past a texture's edge into its page neighbour would show
    // there, so the comparison is exact.
    EXPECT_EQ(PixelAt(*frame, x, y), colour) << x << "," << y;
  }
}

TEST_F(TexturePagesTest, ATextureTooLargeForAPageDrawsFromItsOwn) {
  // One texel over the limit in width alone, with a height of 2, so a single long side is enough
  // to keep a texture off the pages. The two calls are its own texture and the page with the small
  // one.
  const TexturePtr wide = Solid(TexturePages::kMaxSide + 1, 2, 255, 255, 0);
  const TexturePtr small = Solid(1, 1, 255, 0, 0);
  DrawList list;
  AddRect(list, wide.get(), 0, 0, 32, 16);
  AddRect(list, small.get(), 40, 0, 16, 16);
  auto frame = Draw(list);
  ASSERT_TRUE(frame);
  EXPECT_EQ(device().lastCallCount(), 2u);
  EXPECT_EQ(PixelAt(*frame, 10, 10), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(PixelAt(*frame, 50, 10), (Rgba{255, 0, 0, 255}));
}

TEST_F(TexturePagesTest, ChangedPixelsGoUpByTheirRectangleOnly) {
  const TexturePtr texture = Solid(32, 32, 0, 0, 255);
  DrawList list;
  AddRect(list, texture.get(), 0, 0, 32, 32);
  Draw(list);
  // The byte counter only grows, so each check compares it with a value taken just beforehand.
  std::uint64_t before = device().uploadedBytes();
  Draw(list);
  EXPECT_EQ(device().uploadedBytes(), before) << "unchanged pixels stay on the GPU";

  const std::vector<std::uint8_t> red(4 * 4 * 4, 255);
  std::vector<std::uint8_t> patch = red;
  // Starting from all 255, this clears green and blue in each four-byte texel and leaves opaque
  // red.
  for (std::size_t i = 0; i < patch.size(); i += 4) patch[i + 1] = patch[i + 2] = 0;
  texture->UpdateRegion({8, 8, 4, 4}, patch.data());
  auto frame = Draw(list);
  ASSERT_TRUE(frame);
  // The patch lies away from the edges, so just its 4 * 4 texels go up: 64 bytes instead of 32 *
  // 32 * 4 = 4096 for the whole texture.
  EXPECT_EQ(device().uploadedBytes() - before, 4u * 4 * 4);
  EXPECT_EQ(PixelAt(*frame, 9, 9), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*frame, 20, 20), (Rgba{0, 0, 255, 255}));

  // A change at the edge takes the rim next to it along.
  before = device().uploadedBytes();
  texture->UpdateRegion({0, 0, 4, 4}, patch.data());
  frame = Draw(list);
  // The patch touches the left and top edges, which adds one column and one row of rim: 5 * 5 * 4
  // = 100 bytes.
  EXPECT_EQ(device().uploadedBytes() - before, 5u * 5 * 4);
  EXPECT_EQ(PixelAt(*frame, 0, 0), (Rgba{255, 0, 0, 255}));
}

TEST_F(TexturePagesTest, AScreenScatteredOverPagesComesBackOntoOne) {
  // Four big textures nearly fill a page; three go (a screen closed), two new ones come.
  std::vector<TexturePtr> first;
  for (int i = 0; i < 4; ++i) first.push_back(Solid(1000, 1000, 0, 0, 255));
  DrawList list;
  // The quads lie on top of one another because this picture is not checked; drawing them is what
  // places all four textures on a page.
  for (const TexturePtr& t : first) AddRect(list, t.get(), 0, 0, 8, 8);
  Draw(list);
  ASSERT_EQ(device().pageCount(), 1u);
  // The list is emptied before the textures are released, since it holds plain pointers to them.
  list.Clear();
  first.resize(1);
  const TexturePtr a = Solid(1000, 1000, 255, 0, 0), b = Solid(1000, 1000, 0, 255, 0);
  AddRect(list, first[0].get(), 0, 0, 20, 20);
  AddRect(list, a.get(), 22, 0, 20, 20);
  AddRect(list, b.get(), 44, 0, 20, 20);
  Draw(list);
  // Three such textures would fit on one page, but the space just freed is not filled again at
  // once, so a second page is opened. The survivor draws from one page and the new pair from the
  // other, hence two calls.
  EXPECT_EQ(device().pageCount(), 2u);
  EXPECT_EQ(device().lastCallCount(), 2u);
  std::optional<PixelImage> frame;
  // Runs one frame more than the interval, so a rebuild falls due within the loop. The last frame
  // is kept for checking.
  for (std::uint64_t i = 0; i <= TexturePages::kFramesBetweenRebuilds; ++i) frame = Draw(list);
  EXPECT_EQ(device().pageCount(), 1u);
  EXPECT_EQ(device().lastCallCount(), 1u);
  ASSERT_TRUE(frame);
  // Exact colours show that the textures kept their pixels when moved and that the quads now read
  // from the new places.
  EXPECT_EQ(PixelAt(*frame, 10, 10), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(PixelAt(*frame, 30, 10), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*frame, 50, 10), (Rgba{0, 255, 0, 255}));
}

TEST_F(TexturePagesTest, ALabelChangedToKnownGlyphsUploadsNothing) {
  if (!std::filesystem::exists(ATELIER_FONT_FILE)) GTEST_SKIP() << "no font at " << ATELIER_FONT_FILE;
  // The scene and the current font are global, so the test starts from a reset engine and clears
  // both again at the end.
  testsupport::ResetEngine();
  Scene::Get().SetScreen(64, 48, 96);
  SetCurrentFont(TtfFont::Open(ATELIER_FONT_FILE));
  NodePtr owner = Node::Create("Coins");
  owner->SetSizeDelta({60, 40});
  // The label is taken before the node is moved into the scene; from then on the root owns the
  // node, and this pointer is good only while the node stays there.
  auto* label = owner->AddComponent<Text>();
  label->SetFontSize(20);
  Scene::Get().root()->AddChild(std::move(owner));
  // Returns the bytes uploaded by DrawFrame alone, because the counter is read after the list has
  // been built.
  auto drawLabel = [&](const std::string& text) {
    label->SetText(text);
    DrawList list;
    Scene::Get().BuildDrawList(list);
    const std::uint64_t before = device().uploadedBytes();
    device().DrawFrame(list, {0, 0, 0, 1});
    return device().uploadedBytes() - before;
  };
  // Order matters: this text holds all ten digits, so the next two need no new glyph, whatever
  // their order, length or repeats.
  EXPECT_GT(drawLabel("0123456789"), 0u) << "the first text brings its glyphs";
  EXPECT_EQ(drawLabel("9081"), 0u);
  EXPECT_EQ(drawLabel("1337"), 0u);
  // Adds a single glyph not drawn before; the digits beside it are already on the device.
  const std::uint64_t newGlyph = drawLabel("1337金");
  EXPECT_GT(newGlyph, 0u);
  // One glyph's picture, far less than the line as a texture of its own.
  const RenderedLine whole = CurrentFont()->RenderLine("1337金", 20);
  ASSERT_TRUE(whole.texture);
  // The line as its own texture would cost width * height * 4 bytes, and the new glyph must stay
  // under half of that. The cast comes first so that the product is computed in 64 bits.
  EXPECT_LT(newGlyph, static_cast<std::uint64_t>(whole.texture->width()) * whole.texture->height() * 4 / 2);
  testsupport::ResetEngine();
  SetCurrentFont(nullptr);
}

}  // namespace
}  // namespace platform
