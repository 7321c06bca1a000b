/*
 * Checks the drawing of a saved outfit under a parent node: a record's item ids become child
 * layers, with tints and overlays for hair and bags. Most tests start from one six-item record and
 * inspect the resulting children by index. They cover optional animation, ids or pictures that do
 * not exist, colours that cannot be read, and a layer template chosen by the caller. Drawn layers
 * must stay out of the dress panel's layer registry.
 */
#include "dress/saved_outfit_view.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "support/log_capture.h"

namespace atelier::testing {
namespace {

class SavedOutfitViewTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    parent_ = platform::Node::Create("HomeRole");
    // The root gets a copy of the handle, so the scene and the fixture share the node and the
    // tests can go on using parent_.
    platform::Scene::Get().root()->AddChild(parent_);
  }
  // The order of roleData matters: tests address layers by position, with hair at 0 and 5, the
  // dress at 3 and the bag at 4.
  static LocalRoleData Fixture() {
    LocalRoleData record;
    record.SaveNameID = 10000;
    record.BodyColor = 5;
    record.HairColor = "F28AA8";
    // Back hair, body, eyes, dress (animated), bag, front hair.
    record.roleData = std::vector<int>{40315, 1002, 4045, 11002, 16001, 40213};
    return record;
  }
  static platform::Image* ImageOf(platform::Node* node) { return node->GetComponent<platform::Image>(); }
  static std::string Shown(platform::Node* node) {
    std::string name = SpriteName(ImageOf(node));
    return name.substr(name.rfind(':') + 1);
  }

  platform::NodePtr parent_;
};

TEST_F(SavedOutfitViewTest, StacksLayersInListOrderWithOverlaysAndTints) {
  SavedOutfitDrawing drawing = SavedOutfitView::Draw(Fixture(), *parent_);
  ASSERT_EQ(drawing.layers.size(), 6u);
  EXPECT_TRUE(drawing.missingIds.empty());
  ASSERT_EQ(parent_->childCount(), 6u);
  const std::vector<std::string> sprites = {"40315", "1002", "4045", "11002", "16001", "40213"};
  // The record's "F28AA8" split into pairs: F2, 8A and A8, each over 255.
  const platform::Color pink{0xF2 / 255.0f, 0x8A / 255.0f, 0xA8 / 255.0f, 1};
  // Child order is list order, the first id lying at the back. The view does not sort by slot, so
  // back hair stays behind the body because the record lists it first.
  for (std::size_t i = 0; i < 6; ++i) {
    platform::Node* layer = parent_->child(i);
    EXPECT_EQ(drawing.layers[i], layer);
    EXPECT_EQ(Shown(layer), sprites[i]);
    EXPECT_EQ(layer->sizeDelta(), (platform::Vec2{600, 1000})) << "native size of the body canvas";
  }
  // Hair: tinted image, untinted highlight overlay.
  for (std::size_t i : {0u, 5u}) {
    // Only the base image takes the hair colour. The highlight is a separate child, so it keeps
    // its own colours over any tint.
    platform::Node* hair = parent_->child(i);
    ExpectColour(ImageOf(hair)->color(), pink, sprites[i]);
    ASSERT_EQ(hair->childCount(), 1u);
    EXPECT_EQ(Shown(hair->child(0)), sprites[i] + "light");
    ExpectColour(ImageOf(hair->child(0))->color(), platform::Color::White());
  }
  // Bag: untinted bag, hand line in the saved body colour.
  platform::Node* bag = parent_->child(4);
  ExpectColour(ImageOf(bag)->color(), platform::Color::White());
  ASSERT_EQ(bag->childCount(), 1u);
  EXPECT_EQ(Shown(bag->child(0)), "16001line");
  // Row 5 is the record's BodyColor, so the hand drawn over the bag matches the skin and not the
  // hair.
  ExpectColour(ImageOf(bag->child(0))->color(), Row(5));
  // Other slots get no overlay and no tint.
  for (std::size_t i : {1u, 2u, 3u}) {
    EXPECT_EQ(parent_->child(i)->childCount(), 0u) << sprites[i];
    ExpectColour(ImageOf(parent_->child(i))->color(), platform::Color::White(), sprites[i]);
  }
  // Still unless asked to animate.
  EXPECT_EQ(parent_->child(3)->GetComponent<RoleItem>(), nullptr);
}

TEST_F(SavedOutfitViewTest, AnimatedDrawingPlaysFramesOfAnimatedItemsOnly) {
  SavedOutfitOptions options;
  options.animate = true;
  SavedOutfitView::Draw(Fixture(), *parent_, options);
  auto* dress = parent_->child(3)->GetComponent<RoleItem>();
  ASSERT_NE(dress, nullptr);
  EXPECT_TRUE(dress->isAnimating());
  EXPECT_FALSE(dress->registeredInDressData);
  // The body has no frames and gets no component even with animate set, so the option applies per
  // item.
  EXPECT_EQ(parent_->child(1)->GetComponent<RoleItem>(), nullptr);
  // One and a half frame times land in the middle of the second frame, which is "11002_1".
  RunSeconds(RoleItem::kFrameSeconds * 1.5);
  EXPECT_EQ(Shown(parent_->child(3)), "11002_1");
  // The hair keeps its tint while other layers animate.
  ExpectColour(ImageOf(parent_->child(5))->color(), {0xF2 / 255.0f, 0x8A / 255.0f, 0xA8 / 255.0f, 1});
}

TEST_F(SavedOutfitViewTest, MissingItemsAndPicturesAreLeftOutAndLogged) {
  AddRecord(990060, BigEquipType::FrontHair, 2, 50);  // a record without any picture
  LocalRoleData record = Fixture();
  record.roleData = std::vector<int>{40315, 555555, 990060, 8001, 666666};
  testsupport::LogCapture log;
  SavedOutfitDrawing drawing = SavedOutfitView::Draw(record, *parent_);
  // An id with no record is reported in list order and gets no node. 990060 has a record and lacks
  // just its picture, so it is not reported as missing.
  EXPECT_EQ(drawing.missingIds, (std::vector<int>{555555, 666666}));
  // Five ids minus the two unknown ones leave three children, and the indices close up: 40315 at
  // 0, 990060 at 1, 8001 at 2.
  ASSERT_EQ(parent_->childCount(), 3u);
  EXPECT_TRUE(log.Contains("555555"));
  EXPECT_TRUE(log.Contains("666666"));
  // No picture: the image and its overlay are switched off instead of drawing a plain box.
  platform::Node* hair = parent_->child(1);
  EXPECT_FALSE(ImageOf(hair)->enabled());
  ASSERT_EQ(hair->childCount(), 1u);
  EXPECT_FALSE(ImageOf(hair->child(0))->enabled());
  EXPECT_TRUE(ImageOf(parent_->child(2))->enabled());
}

TEST_F(SavedOutfitViewTest, BadColoursInTheSaveDrawUntinted) {
  struct Case {
    const char* hair;
    int body;
  };
  for (const Case& c : {Case{"12345", 5}, Case{"zzzzzz", 77}, Case{"", 0}}) {
    SCOPED_TRACE(c.hair);
    // The old parent goes at once with its layers, so the child count below covers this round
    // alone. The new parent is not added to the scene, and drawing works without that.
    parent_->DestroyImmediate();
    parent_ = platform::Node::Create("HomeRole");
    LocalRoleData record = Fixture();
    record.HairColor = c.hair;
    record.BodyColor = c.body;
    SavedOutfitView::Draw(record, *parent_);
    ASSERT_EQ(parent_->childCount(), 6u);
    ExpectColour(ImageOf(parent_->child(5))->color(), platform::Color::White());
    const platform::Color line = ImageOf(parent_->child(4)->child(0))->color();
    // Hair and body colours fail independently: in the first case the five-digit hair colour is
    // refused, yet the bag's line still takes row 5.
    if (c.body == 5) {
      ExpectColour(line, Row(5));
    } else {
      ExpectColour(line, platform::Color::White());
    }
  }
  // A record without any list draws nothing.
  LocalRoleData empty;
  parent_->DestroyImmediate();
  parent_ = platform::Node::Create("HomeRole");
  EXPECT_TRUE(SavedOutfitView::Draw(empty, *parent_).layers.empty());
  EXPECT_EQ(parent_->childCount(), 0u);
}

TEST_F(SavedOutfitViewTest, LayersComeFromTheCallersTemplate) {
  SavedOutfitOptions options;
  options.layerTemplate = AssetsPath::RoleItem;
  SavedOutfitView::Draw(Fixture(), *parent_, options);
  ASSERT_EQ(parent_->childCount(), 6u);
  EXPECT_EQ(parent_->child(0)->name(), "RoleItem");
  // The overlay is the template's own "AddImage" child, so a template for hair or bag layers needs
  // its overlay node as first child.
  EXPECT_EQ(parent_->child(0)->child(0)->name(), "AddImage");
  // The dress panel's layer template carries the layer component; it stays out of the registry.
  EXPECT_TRUE(DressData::Instance().RoleItemDict.empty());
}

}  // namespace
}  // namespace atelier::testing
