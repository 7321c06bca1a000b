#include "core/common_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/event_center.h"
#include "core/asset_bundle_loader.h"
#include "core/loader_manager.h"
#include "platform/audio/audio.h"
#include "platform/fs/paths.h"
#include "platform/input/input.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/time/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using testsupport::RunFrame;
using testsupport::RunSeconds;

// What the music output was told, shared with the test after the object owns the recorder.
struct MusicLog {
  std::vector<std::string> calls;
  bool playing = false;
};

class RecordingMusic : public MusicOutput {
 public:
  explicit RecordingMusic(MusicLog* log) : log_(log) {}
  void Play(MusicTrack track) override {
    log_->calls.push_back("play " + MusicTrackFile(track));
    log_->playing = true;
  }
  void Stop() override {
    log_->calls.push_back("stop");
    log_->playing = false;
  }
  void PlayEffect(SoundEffect effect) override { log_->calls.push_back("effect " + SoundEffectFile(effect)); }

 private:
  MusicLog* log_;
};

// A press and release of the primary pointer at a world point, one frame each.
void Tap(platform::Vec2 point) {
  platform::Input::BeginFrame();
  platform::Input::Feed(platform::PointerDown{0, point});
  RunFrame();
  platform::Input::BeginFrame();
  platform::Input::Feed(platform::PointerUp{0, point});
  RunFrame();
  platform::Input::BeginFrame();
}

class CommonObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetEngine();
    platform::Input::Reset();
    EventCenter::Clear();
    platform::Random::Seed(11);
    previousContent_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(ATELIER_CONTENT_SOURCE_DIR);
    platform::RegisterBuiltinComponents();
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    platform::Scene::Get().SetScreen(1280, 720, 96);
    tips_ = platform::Node::Create("CanvasTips");
    tips_->SetAnchors({0, 0}, {1, 1});
    tips_->SetSizeDelta({0, 0});
    platform::Scene::Get().root()->AddChild(tips_);
  }
  void TearDown() override {
    LoaderManager::Instance().loader.reset();
    testsupport::ResetEngine();
    EventCenter::Clear();
    platform::Input::Reset();
    platform::Paths::SetContentDir(previousContent_);
  }

  CommonObject* Create(bool musicOn) {
    return WireCommonObject(
        platform::Scene::Get().root(), steps_, [musicOn] { return musicOn; },
        std::make_unique<RecordingMusic>(&music_));
  }
  // The launch's click-effect step, as the launch runs it.
  CommonObject* CreateWithEffect() {
    CommonObject* common = Create(true);
    steps_.InsClickPtc(tips_.get());
    return common;
  }

  static float Distance(platform::Vec2 a, platform::Vec2 b) { return (a - b).Length(); }

  MusicLog music_;
  LaunchSteps steps_;
  platform::NodePtr tips_;
  std::string previousContent_;
};

TEST_F(CommonObjectTest, MusicFollowsTheStoredFlagAndTheMusicEvent) {
  for (bool stored : {true, false}) {
    SCOPED_TRACE(stored);
    music_ = {};
    CommonObject* common = Create(stored);
    EXPECT_EQ(CommonObject::_instance, common);
    EXPECT_EQ(music_.playing, stored);
    EventCenter::Broadcast<bool>(EventType::Music, !stored);
    EXPECT_EQ(music_.playing, !stored);
    EventCenter::Broadcast<bool>(EventType::Music, stored);
    EXPECT_EQ(music_.playing, stored);
    EXPECT_EQ(music_.calls.size(), 3u);

    // Gone with its node: the listener goes too, so later switches reach nothing.
    common->node()->Destroy();
    RunFrame();
    EXPECT_EQ(CommonObject::_instance, nullptr);
    EXPECT_EQ(EventCenter::ListenerCount(EventType::Music), 0u);
    EventCenter::Broadcast<bool>(EventType::Music, true);
    EXPECT_EQ(music_.calls.size(), 3u);
  }
}

TEST_F(CommonObjectTest, AReloadedSceneKeepsTheNewObjectAsInstance) {
  CommonObject* first = Create(true);
  first->node()->Destroy();
  CommonObject* second = Create(true);  // Built in the same frame, before the first is gone.
  RunFrame();
  EXPECT_EQ(CommonObject::_instance, second);
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Music), 1u);
}

TEST_F(CommonObjectTest, AMissingTrackIsReportedOnceAndStaysSilent) {
  testsupport::TempDir dir;
  AudioMusicOutput output((dir.path() / "audio").string());
  testsupport::LogCapture log;
  output.Play(MusicTrack::Home);
  output.Play(MusicTrack::Judging);
  output.Play(MusicTrack::Home);
  output.Play(MusicTrack::Judging);
  output.PlayEffect(SoundEffect::Tap);
  output.Stop();
  // Each missing file named once, so a second one is not hidden behind the first.
  EXPECT_EQ(log.Count("CommonObject: no background music at"), 2);
  EXPECT_EQ(log.Count("bgm_judging.ogg"), 1);
  EXPECT_FALSE(platform::Audio::IsPlaying());
  EXPECT_EQ(AudioFolder(), platform::Paths::ContentDir() + "/audio");
}

// The screen's track plays while music is on and waits while it is off; the effects sound only
// while music is on, so the one stored switch silences the game.
TEST_F(CommonObjectTest, TracksAndEffectsFollowTheScreenAndTheMusicSwitch) {
  Create(true);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"play bgm_home.ogg"}));
  CommonObject::ShowTrack(MusicTrack::Story);
  CommonObject::ShowTrack(MusicTrack::Story);  // the same screen again: no restart
  CommonObject::Sound(SoundEffect::PutOn);
  CommonObject::ShowTrack(MusicTrack::Judging);
  CommonObject::Sound(SoundEffect::Star);
  CommonObject::Sound(SoundEffect::Reward);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"play bgm_home.ogg", "play bgm_story.ogg",
                                                    "effect sfx_puton.ogg", "play bgm_judging.ogg",
                                                    "effect sfx_star.ogg", "effect sfx_reward.ogg"}));
  music_.calls.clear();
  EventCenter::Broadcast<bool>(EventType::Music, false);
  CommonObject::ShowTrack(MusicTrack::Story);
  CommonObject::Sound(SoundEffect::Tap);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"stop"}));
  EventCenter::Broadcast<bool>(EventType::Music, true);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"stop", "play bgm_story.ogg"})) << "the screen's track";

  // Every button press is a tap.
  music_.calls.clear();
  platform::NodePtr node = platform::Node::Create("Button");
  auto* button = node->AddComponent<platform::Button>();
  platform::Scene::Get().root()->AddChild(node);
  ASSERT_TRUE(button->Click());
  RunFrame();
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"effect sfx_tap.ogg"}));

  // A press with a sound of its own is heard as that sound alone; a press that switches the music
  // off is silent.
  music_.calls.clear();
  auto putOn = button->onClick.AddListener([] { CommonObject::Sound(SoundEffect::PutOn); });
  ASSERT_TRUE(button->Click());
  RunFrame();
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"effect sfx_puton.ogg"}));
  button->onClick.RemoveListener(putOn);
  music_.calls.clear();
  button->onClick.AddListener([] { EventCenter::Broadcast<bool>(EventType::Music, false); });
  ASSERT_TRUE(button->Click());
  RunFrame();
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"stop"}));
  platform::Button::SetClickFeedback(nullptr);
}

// Started off, nothing is heard until the switch goes on, and then the track of the screen now.
TEST_F(CommonObjectTest, StartedSilentTheSwitchBringsTheCurrentScreensTrack) {
  Create(false);
  CommonObject::ShowTrack(MusicTrack::Judging);
  CommonObject::Sound(SoundEffect::Star);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"stop"}));
  EventCenter::Broadcast<bool>(EventType::Music, true);
  EXPECT_EQ(music_.calls, (std::vector<std::string>{"stop", "play bgm_judging.ogg"}));
}

TEST_F(CommonObjectTest, ClickEffectIsBuiltUnderTheTipsLayerOffScreen) {
  CommonObject* common = CreateWithEffect();
  platform::Node* root = common->clickPtc();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->parent(), tips_.get());
  ASSERT_NE(common->ring1(), nullptr);
  ASSERT_NE(common->ring2(), nullptr);
  EXPECT_EQ(common->ring1()->node()->name(), "img_1");
  EXPECT_EQ(common->ring2()->node()->name(), "img_2");
  EXPECT_EQ(common->particles().size(), root->childCount() - 2);
  EXPECT_FALSE(common->particles().empty());
  EXPECT_EQ(root->worldPosition(), (platform::Vec2{-720, -720}));

  common->SetActive(false);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(common->ring1()->node()->activeInHierarchy());
  common->SetActive(true);
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(CommonObjectTest, BurstRunsItsRingsAndParticlesAtThePointer) {
  CommonObject* common = CreateWithEffect();
  const platform::Vec2 point{400, 300};
  Tap(point);  // Two frames: press and release.
  platform::Node* root = common->clickPtc();
  EXPECT_EQ(root->worldPosition(), point);
  ASSERT_TRUE(common->isClickEffectRunning());

  platform::Node* ring1 = common->ring1()->node();
  platform::Node* ring2 = common->ring2()->node();
  EXPECT_GT(ring1->localScale().x, 0.5f);
  EXPECT_LT(ring1->localScale().x, 0.6f);
  EXPECT_FLOAT_EQ(common->ring1()->color().a, 0.5f);
  EXPECT_LT(ring2->localScale().x, 0.1f);
  for (platform::Image* particle : common->particles()) {
    EXPECT_GE(particle->node()->localScale().x, 0.6f);
    EXPECT_LE(particle->node()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(particle->color().a, 1.0f);
  }

  // The press frame and the release frame have passed.
  RunSeconds(0.6);  // Rings grown most of the way, nothing faded yet.
  EXPECT_GT(ring2->localScale().x, 0.85f);
  EXPECT_FLOAT_EQ(common->ring2()->color().a, 1.0f);
  RunSeconds(0.15);  // 0.78 s: rings fading, particles not yet.
  EXPECT_LT(common->ring2()->color().a, 1.0f);
  EXPECT_GT(common->ring2()->color().a, 0.0f);
  EXPECT_FLOAT_EQ(common->particles()[0]->color().a, 1.0f);

  RunSeconds(0.5);  // 1.35 s: everything over.
  EXPECT_FALSE(common->isClickEffectRunning());
  EXPECT_FLOAT_EQ(ring1->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(common->ring1()->color().a, 0.0f);
  EXPECT_FLOAT_EQ(common->ring2()->color().a, 0.0f);
  for (platform::Image* particle : common->particles()) {
    const float travelled = particle->node()->localPosition().Length();
    EXPECT_GE(travelled, 150 - 0.01f);
    EXPECT_LT(travelled, 250);
    EXPECT_FLOAT_EQ(particle->color().a, 0.0f);
  }
}

TEST_F(CommonObjectTest, ASecondTapRestartsTheBurstAtTheNewPoint) {
  CommonObject* common = CreateWithEffect();
  Tap({200, 200});
  RunSeconds(0.2 - 2 * testsupport::kFrame);
  const platform::Vec2 second{900, 500};
  Tap(second);
  platform::Node* root = common->clickPtc();
  EXPECT_EQ(root->worldPosition(), second);
  // Restarted: the rings start small again and particles start from the centre.
  EXPECT_LT(common->ring1()->node()->localScale().x, 0.6f);
  for (platform::Image* particle : common->particles()) {
    EXPECT_LT(particle->node()->localPosition().Length(), 40.0f);
    EXPECT_LE(platform::Tweens::CountActive(particle->node()->id()), 2)
        << "the cut-off burst's tweens still run";
  }
  // The first burst would fade its rings 0.7 s after the first tap, 0.5 s after this one.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(common->ring2()->color().a, 1.0f);
  EXPECT_TRUE(common->isClickEffectRunning());
  RunSeconds(0.8);
  EXPECT_FALSE(common->isClickEffectRunning());
  EXPECT_FLOAT_EQ(common->ring2()->color().a, 0.0f);
}

TEST_F(CommonObjectTest, AnEffectWithoutRingsDoesNothingOnTaps) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "layouts/Effect");
  std::ofstream(dir.path() / "layouts/Effect/clickPtc.json") << R"({"name": "clickPtc"})";
  platform::Paths::SetContentDir(dir.str());
  testsupport::LogCapture log;
  CommonObject* common = CreateWithEffect();
  EXPECT_TRUE(log.Contains("lacks its two ring images"));
  ASSERT_NE(common->clickPtc(), nullptr);
  Tap({300, 300});
  RunSeconds(1.5);
  EXPECT_FALSE(common->isClickEffectRunning());
  EXPECT_EQ(common->clickPtc()->worldPosition(), (platform::Vec2{-720, -720}));
}

TEST_F(CommonObjectTest, AMissingEffectLayoutLeavesTheGameWithoutBursts) {
  testsupport::TempDir dir;
  platform::Paths::SetContentDir(dir.str());
  testsupport::LogCapture log;
  CommonObject* common = CreateWithEffect();
  EXPECT_TRUE(log.Contains("\"Effect/clickPtc\" unusable"));
  EXPECT_EQ(common->clickPtc(), nullptr);
  Tap({300, 300});
  common->SetActive(false);
  RunFrame();
  EXPECT_FALSE(common->isClickEffectRunning());
}

}  // namespace
}  // namespace atelier
