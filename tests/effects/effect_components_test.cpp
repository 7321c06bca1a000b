/*
 * Feeds small JSON layouts to the layout parser and checks that the effect components come out
 * configured, wired to the nodes they name, and running. SetUp registers the built-in and effect
 * component types and installs a sprite resolver before a layout is parsed, so sprite references
 * work without asset files. Build parses a layout, instantiates it and hands the tree to the
 * scene; the tests then look up nodes and components from the root it returns. Refused members are
 * checked through the captured log, which gives the place of each in the layout.
 */
#include "effects/effect_components.h"

#include <gtest/gtest.h>

#include <string>

#include "effects/change_all_particles_to_ui_particle.h"
#include "effects/img_animation.h"
#include "effects/rotate_effect.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

using testsupport::RunSeconds;

class EffectComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    platform::RegisterBuiltinComponents();
    RegisterEffectComponents();
    // Every reference resolves to a sprite named after it, except "common/missing".
    platform::SetLayoutSpriteResolver([](std::string_view ref) -> platform::SpritePtr {
      if (ref == "common/missing") return nullptr;
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = std::string(ref);
      return sprite;
    });
  }
  void TearDown() override {
    // The resolver is set through a free function, not owned by the fixture, so it has to be taken
    // out again or later tests would still resolve sprites through it.
    platform::SetLayoutSpriteResolver(nullptr);
    testsupport::ResetEngine();
  }

  // The layout instantiated into the scene.
  platform::Node* Build(const std::string& json) {
    // The second argument names the layout in reported problems, which is why the bad-member test
    // looks for "test.json: " in the log.
    std::shared_ptr<const platform::LayoutTemplate> layout = platform::ParseLayout(json, "test.json");
    if (!layout) return nullptr;
    platform::NodePtr root = platform::Instantiate(*layout);
    // The raw pointer is taken before the move, since root is empty afterwards. The scene owns the
    // tree from then on, and the pointer holds only as long as the node stays there.
    platform::Node* raw = root.get();
    platform::Scene::Get().root()->AddChild(std::move(root));
    return raw;
  }
};

TEST_F(EffectComponentsTest, LayoutsConfigureAnImageAnimation) {
  platform::Node* root = Build(R"({"name": "Root",
      "components": [{"type": "ImgAnimation", "animImage": "Icon", "framerate": 10, "isLoop": false,
                      "ignoreTimeScale": false,
                      "frames": ["common/LabelAni0", "common/LabelAni1", "common/LabelAni2"]}],
      "children": [{"name": "Icon", "components": [{"type": "Image"}]}]})");
  ASSERT_NE(root, nullptr);
  auto* animation = root->GetComponent<ImgAnimation>();
  ASSERT_NE(animation, nullptr);
  auto* icon = root->Find("Icon")->GetComponent<platform::Image>();
  EXPECT_EQ(animation->animImage, icon);
  EXPECT_EQ(animation->framerate, 10);
  EXPECT_FALSE(animation->isLoop);
  EXPECT_FALSE(animation->ignoreTimeScale);
  ASSERT_EQ(animation->frames.size(), 3u);
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_EQ(icon->sprite()->name, "common/LabelAni0");  // Running as soon as it exists.
  // At 10 frames a second each frame lasts 0.1 s, so 0.15 s falls in the middle of the second one,
  // well away from either switch.
  RunSeconds(0.15);
  EXPECT_EQ(icon->sprite()->name, "common/LabelAni1");
  // 0.65 s in all is past the 0.3 s that three frames take. The run doesn't loop, so it rests on
  // the last frame and disables its own component.
  RunSeconds(0.5);
  EXPECT_EQ(icon->sprite()->name, "common/LabelAni2");
  EXPECT_FALSE(animation->enabled());
}

TEST_F(EffectComponentsTest, BadMembersAreReportedWithTheirPlace) {
  struct Case {
    const char* component;
    const char* reported;
  };
  const Case cases[] = {
      {R"({"type": "ImgAnimation", "frames": 3})", "components[0].frames: expected a list"},
      {R"({"type": "ImgAnimation", "frames": ["common/a", 4]})",
       "components[0].frames[1]: expected a sprite"},
      {R"({"type": "ImgAnimation", "frames": ["common/a"], "animImage": "Nope"})",
       "components[0].animImage: no node at \"Nope\""},
      {R"({"type": "ImgAnimation", "frames": ["common/a", "common/b"], "frameIndex": 7})",
       "components[0].frameIndex: outside the frame list"},
      {R"({"type": "ImgAnimation", "framerate": "fast"})", "components[0].framerate"},
      {R"({"type": "RotateEffect", "center": "../Nowhere"})", "components[0].center: no node at"},
      {R"({"type": "RotateEffect", "speed": [1]})", "components[0].speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    // A fresh capture for each case keeps a message from an earlier case from satisfying this one.
    testsupport::LogCapture log;
    platform::Node* root =
        Build(std::string(R"({"name": "Root", "components": [{"type": "Image"}, )") + c.component + "]}");
    // A bad member is logged but doesn't stop the layout from being instantiated, so a tree is
    // expected in every case.
    ASSERT_NE(root, nullptr);
    // The Image comes first, so the effect is components[1]; the reported place says so.
    std::string expected = c.reported;
    // 13 is the length of "components[0]", which every case contains, so find always succeeds.
    // Only the first match changes: "components[0].frames[1]" becomes "components[1].frames[1]".
    expected.replace(expected.find("components[0]"), 13, "components[1]");
    EXPECT_TRUE(log.Contains("test.json: " + expected)) << (log.lines().empty() ? "" : log.lines().back());
    RunSeconds(0.2);  // Whatever was accepted keeps running without harm.
  }
}

TEST_F(EffectComponentsTest, LayoutsConfigureACirclingNode) {
  platform::Node* root = Build(R"({"name": "Root", "children": [
      {"name": "Centre"},
      {"name": "Star", "rect": {"pos": [100, 0]},
       "components": [{"type": "RotateEffect", "center": "../Centre", "speed": 5}]}]})");
  ASSERT_NE(root, nullptr);
  auto* effect = root->Find("Star")->GetComponent<RotateEffect>();
  ASSERT_NE(effect, nullptr);
  // The path is followed from the node that carries the effect: ".." leads from Star to Root, then
  // down to its sibling Centre. The effect holds the node weakly, hence the lock.
  EXPECT_EQ(effect->center.lock().get(), root->Find("Centre"));
  EXPECT_FLOAT_EQ(effect->speed, 5);
}

TEST_F(EffectComponentsTest, ParticlesUnderTheSwitchNeverTakeTouches) {
  platform::Node* root = Build(R"({"name": "Burst",
      "components": [{"type": "ChangeAllParticlesToUIParticle"}],
      "children": [{"name": "p1", "components": [{"type": "Image", "raycastTarget": true}]},
                   {"name": "group", "children": [{"name": "p2", "components": [{"type": "Image"}]}]}]})");
  ASSERT_NE(root, nullptr);
  // p1 is a direct child and p2 sits one level deeper, so a count of 2 shows that the whole
  // subtree is visited.
  EXPECT_EQ(root->GetComponent<ChangeAllParticlesToUIParticle>()->changedCount(), 2);
  EXPECT_FALSE(root->Find("p1")->GetComponent<platform::Image>()->raycastTarget());
  EXPECT_FALSE(root->Find("group/p2")->GetComponent<platform::Image>()->raycastTarget());
}

}  // namespace
}  // namespace atelier
