/*
 * Writes small JSON layouts into a temporary content directory, loads them through the layout code
 * and inspects the node trees that result. A file that cannot be parsed yields null and one log
 * line, while a bad member inside a good file is logged with its path and skipped. The content
 * directory, the sprite and text resolvers and the scene are global, so the fixture sets them up
 * before each test and puts them back afterwards.
 */
#include "platform/layout/layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fs/paths.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so that TearDown can give later tests the directory that was set before.
    previousContent_ = Paths::ContentDir();
    Paths::SetContentDir(dir_.str());
    Scene::Get().Reset();
  }
  void TearDown() override {
    Paths::SetContentDir(previousContent_);
    // A resolver set by a test may capture that test's locals by reference, so it must not stay
    // installed once the test is over.
    SetLayoutSpriteResolver(nullptr);
    SetLayoutTextResolver(nullptr);
    Scene::Get().Reset();
  }
  void Write(const std::string& resource, const std::string& json) {
    const std::filesystem::path file = dir_.path() / "layouts" / (resource + ".json");
    // Resource names contain slashes, as in "Panel/Start", so the folders between have to exist
    // before the file can be opened.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary: it is closed, and the text written out, at the end of this
    // statement, before a test goes on to load the file.
    std::ofstream(file) << json;
  }
  std::string FileOf(const std::string& resource) const { return Paths::LayoutFile(resource); }

  testsupport::TempDir dir_;
  std::string previousContent_;
};

TEST_F(LayoutTest, BuildsTreeRectsComponentsAndIncludes) {
  Write("Prefabs/Cell", R"({ "name": "Cell", "rect": {"size": [80, 90], "pos": [1, 2]},
      "components": [ {"type": "Image", "color": "FF000080"} ],
      "children": [ {"name": "Icon"} ] })");
  // Covers in one file a node with its rect, components with their options, an inactive child, and
  // one template included twice, once with a name and position of its own and once with just its
  // active flag changed.
  Write("Panel/Start", R"({
    "name": "StartPanel",
    "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5], "pos": [0,0], "size": [0,0],
             "scale": 2, "rotation": 15},
    "components": [ {"type": "CanvasGroup", "alpha": 0.5, "interactable": false},
                    {"type": "Image", "color": "5A3A2E", "alpha": 0.25, "imageType": "Filled",
                     "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.3, "raycastTarget": false} ],
    "children": [
      { "name": "Hidden", "active": false, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "size": [0, 40]} },
      { "name": "First", "include": "Prefabs/Cell", "rect": {"pos": [10, 20]} },
      { "include": "Prefabs/Cell", "active": false },
      { "name": "View", "components": [ {"type": "RectMask"}, {"type": "CanvasScaler", "matchWidthOrHeight": 1} ] }
    ] })");
  testsupport::LogCapture log;
  NodePtr panel = InstantiateLayout("Panel/Start");
  ASSERT_NE(panel, nullptr);
  // The macro evaluates the streamed text only when the expectation fails, so front() is not
  // called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  EXPECT_EQ(panel->name(), "StartPanel");
  EXPECT_EQ(panel->anchorMax(), (Vec2{1, 1}));
  EXPECT_EQ(panel->localScale(), (Vec2{2, 2}));
  EXPECT_EQ(panel->localRotation(), 15);
  ASSERT_EQ(panel->childCount(), 4u);
  EXPECT_EQ(panel->child(0)->name(), "Hidden");
  EXPECT_FALSE(panel->child(0)->activeSelf());
  EXPECT_EQ(panel->child(0)->sizeDelta(), (Vec2{0, 40}));

  auto* group = panel->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_FALSE(group->interactable());
  auto* image = panel->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->color().r, 0x5A / 255.0f, 1e-6f);
  EXPECT_NEAR(image->color().b, 0x2E / 255.0f, 1e-6f);
  // The colour has six digits and so no alpha of its own; the 0.25 comes from the separate "alpha"
  // member.
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  EXPECT_EQ(image->type(), Image::Type::Filled);
  EXPECT_EQ(image->fillMethod(), Image::FillMethod::Radial360);
  EXPECT_EQ(image->fillOrigin(), 2);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  EXPECT_FALSE(image->raycastTarget());

  // The include's root takes the entry's name and the rect members given; the rest stays.
  Node* first = panel->child(1);
  EXPECT_EQ(first->name(), "First");
  EXPECT_EQ(first->anchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(first->sizeDelta(), (Vec2{80, 90}));
  ASSERT_NE(first->Find("Icon"), nullptr);
  ASSERT_NE(first->GetComponent<Image>(), nullptr);
  // The last two digits of FF000080 are the alpha: 0x80 is 128, out of 255.
  EXPECT_NEAR(first->GetComponent<Image>()->color().a, 128 / 255.0f, 1e-6f);
  Node* second = panel->child(2);
  EXPECT_EQ(second->name(), "Cell");
  EXPECT_FALSE(second->activeSelf());
  // This entry gives no rect, so the position (1, 2) written in the included file stays.
  EXPECT_EQ(second->anchoredPosition(), (Vec2{1, 2}));

  Node* view = panel->child(3);
  EXPECT_NE(view->GetComponent<RectMask>(), nullptr);
  ASSERT_NE(view->GetComponent<CanvasScaler>(), nullptr);
  EXPECT_EQ(view->GetComponent<CanvasScaler>()->matchWidthOrHeight(), 1);

  // One template, many independent copies.
  auto layout = LoadLayout("Panel/Start");
  ASSERT_NE(layout, nullptr);
  NodePtr a = Instantiate(*layout);
  NodePtr b = Instantiate(*layout);
  a->child(1)->SetName("Changed");
  EXPECT_EQ(b->child(1)->name(), "First");
}

// Loads each broken resource twice, once through LoadLayout and once through InstantiateLayout.
// Both must return null and log, so a failure is reported again on the second attempt rather than
// remembered in silence. The error string handed back carries the same fragment as the log line.
TEST_F(LayoutTest, MissingOrMalformedFilesFailWithOneLineNamingWhere) {
  struct Case {
    const char* resource;
    const char* text;  // Null: no file.
    std::string expectedFragment;
  };
  const Case cases[] = {
      {"Missing/Panel", nullptr, "Missing/Panel.json"},
      {"Bad/Comma", "{\n  \"name\": \"A\",\n  \"active\": tru\n}", "Bad/Comma.json:3:"},
      {"Bad/Truncated", "{ \"name\": \"A\", \"children\": [ {", "Bad/Truncated.json:1:"},
      {"Bad/NotObject", "[1, 2]", "a layout must be a JSON object"},
      {"Bad/Empty", "", "Bad/Empty.json:1:1"},
      {"Bad/Overflow", "{\"rect\": {\"pos\": [1e999, 0]}}",
       "Bad/Overflow.json: malformed JSON: number overflow"},
      {"../escape", nullptr, "not a layout resource path"},
  };
  for (const Case& c : cases) {
    // A null text leaves the file unwritten, which makes the missing file case; an empty string
    // does create a file, with nothing in it.
    if (c.text) Write(c.resource, c.text);
    testsupport::LogCapture log;
    std::string error;
    EXPECT_EQ(LoadLayout(c.resource, &error), nullptr) << c.resource;
    EXPECT_EQ(InstantiateLayout(c.resource), nullptr) << c.resource;
    ASSERT_EQ(log.lines().size(), 2u) << c.resource;  // One per call.
    EXPECT_NE(log.lines()[0].find(c.expectedFragment), std::string::npos) << log.lines()[0];
    EXPECT_NE(error.find(c.expectedFragment), std::string::npos) << error;
  }
}

TEST_F(LayoutTest, LineAndColumnPointAtTheError) {
  // The third line opens an array and closes it with a brace. Counting from 1, the two spaces,
  // "rect": and the opening brace take columns 1 to 11, "pos": ends at 17, the bracket is at 19,
  // the 2 at 23 and the wrong brace at 24.
  Write("Bad/Position", "{\n  \"name\": \"A\",\n  \"rect\": {\"pos\": [1, 2}\n}");
  testsupport::LogCapture log;
  std::string error;
  EXPECT_EQ(LoadLayout("Bad/Position", &error), nullptr);
  EXPECT_NE(error.find("Bad/Position.json:3:24"), std::string::npos) << error;
}

TEST_F(LayoutTest, BadMembersAreReportedWithTheirPathAndSkipped) {
  // Indices in the reported paths count the entries as written in the JSON: 42 is children[2], the
  // failed include is children[3] and D is children[4]. The built tree closes those gaps, so D
  // ends up as child 2.
  Write("Panel/Bad", R"({ "name": "Root", "active": "yes",
    "children": [
      { "name": "A", "rect": {"pos": [1], "size": [5, 6], "rotation": "left"} },
      { "name": "B", "components": [ {"type": "Image", "alpha": "half", "color": "#FFF", "imageType": "Round"},
                                     {"type": "Sparkle"},
                                     {"alpha": 1},
                                     {"type": "CanvasGroup", "alpha": 0.5} ] },
      42,
      { "name": "C", "include": "Prefabs/Nowhere" },
      { "name": "D" }
    ] })");
  testsupport::LogCapture log;
  NodePtr root = InstantiateLayout("Panel/Bad");
  ASSERT_NE(root, nullptr);
  const std::string file = FileOf("Panel/Bad");
  for (const char* path :
       {": active:", ": children[0].rect.pos:", ": children[0].rect.rotation:",
        ": children[1].components[0].alpha:", ": children[1].components[0].color:",
        ": children[1].components[0].imageType:",
        ": children[1].components[1]: unknown component type \"Sparkle\"",
        ": children[1].components[2].type:", ": children[2]: expected an object", ": children[3].include:"}) {
    EXPECT_TRUE(log.Contains(file + path)) << path;
  }
  // The string "yes" is not a boolean, so the node keeps its default of active.
  EXPECT_TRUE(root->activeSelf());
  // Everything good still loaded.
  ASSERT_EQ(root->childCount(), 3u);  // A, B, D: the bad entry and the failed include are left out.
  EXPECT_EQ(root->child(0)->sizeDelta(), (Vec2{5, 6}));
  // A position needs two numbers. The lone 1 is refused as a whole, not used for x, and the size
  // beside it is still applied.
  EXPECT_EQ(root->child(0)->anchoredPosition(), (Vec2{0, 0}));
  Node* b = root->child(1);
  ASSERT_NE(b->GetComponent<Image>(), nullptr);
  // The refused colour leaves the image at its default white, and the component itself is still
  // added.
  EXPECT_EQ(b->GetComponent<Image>()->color(), Color::White());
  ASSERT_NE(b->GetComponent<CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(b->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_EQ(root->child(2)->name(), "D");
}

TEST_F(LayoutTest, IncludeCycleIsReportedNotFollowed) {
  // A includes B and B includes A. Loading stops at the second A, so the result is A with one
  // child B, and B has no children.
  Write("Loop/A", R"({ "name": "A", "children": [ {"include": "Loop/B"} ] })");
  Write("Loop/B", R"({ "name": "B", "children": [ {"include": "Loop/A"} ] })");
  testsupport::LogCapture log;
  NodePtr a = InstantiateLayout("Loop/A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(log.Contains("includes itself"));
  ASSERT_EQ(a->childCount(), 1u);
  EXPECT_EQ(a->child(0)->name(), "B");
  EXPECT_EQ(a->child(0)->childCount(), 0u);
}

// Records what a component can see at two moments: its child's components while Awake runs, and a
// node it refers to by path, which is filled in later.
struct Target : Component {
  Node* linked = nullptr;
  // Still -1 if Awake never ran or the node had no child at that time, which keeps both apart from
  // a child with zero components.
  int awakeChildComponents = -1;
  void Awake() override {
    // Children's components exist before their parent's.
    if (node()->childCount() > 0)
      awakeChildComponents = static_cast<int>(node()->child(0)->components().size());
  }
};

TEST_F(LayoutTest, CustomFactoriesResolversAndDeferredReferences) {
  LayoutRegistry::Register("Target", [](Node& node, const nlohmann::json& desc, const LayoutContext& ctx) {
    auto* t = node.AddComponent<Target>();
    std::string path;
    ctx.ReadString(desc, "link", path);
    Node* self = &node;
    // The path is captured by value because it is a local of the factory and would be gone once
    // the factory returns. The component and node are captured as plain pointers and must outlive
    // the callback.
    ctx.AfterInstantiate([t, self, path] { t->linked = self->Find(path); });
    return true;
  });
  LayoutRegistry::Register("Thrower", [](Node&, const nlohmann::json& desc, const LayoutContext&) {
    // nlohmann's at() throws for a key that is absent. The loader has to turn that into a log line
    // and go on with the next component.
    return desc.at("missing").get<int>() > 0;  // Throws.
  });
  std::vector<std::string> spriteRefs;
  // The lambda holds spriteRefs by reference, so it may be called only while this test body runs.
  SetLayoutSpriteResolver([&](std::string_view ref) -> SpritePtr {
    spriteRefs.emplace_back(ref);
    if (ref != "common/btn") return nullptr;
    // A texture of 4 by 2 pixels at 4 bytes each needs 32 bytes.
    return MakeSprite(Texture::FromRgba(4, 2, std::vector<std::uint8_t>(32, 255)), "btn");
  });
  Write("Panel/Custom", R"({ "name": "Root",
    "components": [ {"type": "Target", "link": "Deep/Leaf"}, {"type": "Thrower"},
                    {"type": "Image", "sprite": "common/btn", "nativeSize": true, "enabled": false} ],
    "children": [ {"name": "Deep", "components": [ {"type": "Image", "sprite": "common/none"} ],
                   "children": [ {"name": "Leaf"} ]} ] })");
  testsupport::LogCapture log;
  NodePtr root = InstantiateLayout("Panel/Custom");
  ASSERT_NE(root, nullptr);
  auto* target = root->GetComponent<Target>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->linked, root->Find("Deep/Leaf"));
  // Deep has one component, its Image, and it was already there when Target woke on the parent.
  EXPECT_EQ(target->awakeChildComponents, 1);
  EXPECT_TRUE(log.Contains("components[1]: cannot build the component"));
  auto* image = root->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite(), nullptr);
  // The layout gives no size; "nativeSize" takes it from the 4 by 2 sprite.
  EXPECT_EQ(root->sizeDelta(), (Vec2{4, 2}));
  EXPECT_FALSE(image->enabled());
  EXPECT_TRUE(log.Contains("children[0].components[0].sprite: sprite \"common/none\" not found"));
  // The child's sprite is asked for before the parent's, although the parent's components are
  // written first: children are built before their parent's components.
  EXPECT_EQ(spriteRefs, (std::vector<std::string>{"common/none", "common/btn"}));
}

}  // namespace
}  // namespace platform
