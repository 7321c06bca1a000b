/*
 * Keeps the current screen's track playing, sends out the short effects and draws a burst at each
 * press. Awake publishes the object through `_instance`, subscribes to the Music event and applies
 * the stored switch; Forget undoes this on the way out. Every sound request checks or follows
 * musicOn_, which SetBGSwitch alone changes. InsClickPtc has to build the effect before a burst
 * can show: Update hands a press to PlayClickAt, which runs ClickEffect as a routine on the
 * scheduler.
 */
#include "core/common_object.h"

#include <cmath>
#include <numbers>

#include "core/loader_manager.h"
#include "platform/audio/audio.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/time/random.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/widget_tweens.h"

namespace atelier {

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1};

// Rotates by the usual sine and cosine formula, keeping the length: {0, 1} turned by 90 degrees
// gives about {-1, 0}.
platform::Vec2 Rotated(platform::Vec2 v, float degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Puts the node's tweens back where they started and lets them go, so a new burst starts clean.
void RewindAndKill(const platform::Node* node) {
  // The rewind has to come first, because a killed tween can no longer put the node back.
  platform::Tweens::Rewind(node->id());
  platform::Tweens::Kill(node->id());
}

}  // namespace

std::string MusicTrackFile(MusicTrack track) {
  switch (track) {
    case MusicTrack::Home:
      return "bgm_home.ogg";
    case MusicTrack::Story:
      return "bgm_story.ogg";
    case MusicTrack::Judging:
      return "bgm_judging.ogg";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "bgm_home.ogg";
}

std::string SoundEffectFile(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::Tap:
      return "sfx_tap.ogg";
    case SoundEffect::PutOn:
      return "sfx_puton.ogg";
    case SoundEffect::Star:
      return "sfx_star.ogg";
    case SoundEffect::Reward:
      return "sfx_reward.ogg";
  }
  return "sfx_tap.ogg";
}

std::string AudioFolder() {
  return platform::Paths::ContentDir() + "/audio";
}

AudioMusicOutput::AudioMusicOutput(std::string audioFolder) : folder_(std::move(audioFolder)) {}

void AudioMusicOutput::Play(MusicTrack track) {
  // The default folder is looked up on each call instead of being stored at construction, so
  // folder_ stays empty when none was given.
  const std::string path = (folder_.empty() ? AudioFolder() : folder_) + "/" + MusicTrackFile(track);
  if (!platform::FileExists(path)) {
    if (reportedMissing_.insert(track).second)
      platform::Log("CommonObject: no background music at " + path + ", running silent");
    // Without this stop, the previous screen's track would carry on under a screen whose own track
    // is absent.
    platform::Audio::StopMusic();
    return;
  }
  platform::Audio::PlayMusic(path, true);
}

void AudioMusicOutput::Stop() {
  platform::Audio::StopMusic();
}

void AudioMusicOutput::PlayEffect(SoundEffect effect) {
  platform::Audio::PlayEffect((folder_.empty() ? AudioFolder() : folder_) + "/" + SoundEffectFile(effect));
}

CommonObject::CommonObject(std::function<bool()> musicSwitch, std::unique_ptr<MusicOutput> music)
    : musicSwitch_(std::move(musicSwitch)), music_(std::move(music)) {
  // From here on music_ is never null, which is why the other methods use it without a check.
  if (!music_) music_ = std::make_unique<AudioMusicOutput>();
}

CommonObject::~CommonObject() {
  Forget();
}

void CommonObject::Awake() {
  _instance = this;
  musicListener_ = EventCenter::AddListener<bool>(
      EventType::Music, [this](bool on) { SetBGSwitch(on); }, this);
  listening_ = true;
  // Without a switch function the music counts as on. This call also starts the first track:
  // musicOn_ begins false, and SetTrack alone would only remember a track.
  SetBGSwitch(musicSwitch_ ? musicSwitch_() : true);
}

void CommonObject::OnDestroy() {
  Forget();
}

// Called from both OnDestroy and the destructor, so it has to bear running twice: listening_ makes
// sure the listener is removed once. The removal must happen before the object is gone, because
// the listener captured `this`.
void CommonObject::Forget() {
  if (listening_) {
    EventCenter::RemoveListener(EventType::Music, musicListener_);
    listening_ = false;
  }
  clickRoutine_.Stop();
  // A reloaded scene's new object may already have taken the place.
  if (_instance == this) _instance = nullptr;
}

void CommonObject::SetBGSwitch(bool on) {
  musicOn_ = on;
  if (on) {
    music_->Play(track_);
  } else {
    music_->Stop();
  }
}

// With the music off only track_ changes. If Home is stopped by the switch and Judging is set
// meanwhile, SetBGSwitch(true) later plays Judging. Asking for the same track again does nothing,
// so screens that share one don't restart it.
void CommonObject::SetTrack(MusicTrack track) {
  if (track == track_) return;
  track_ = track;
  if (musicOn_) music_->Play(track_);
}

// A tap is only noted in tapWaiting_ and left for Update to play. Tap followed by PutOn in one
// frame gives PutOn alone, since the second call clears the flag before Update sees it. This
// relies on the tap being asked for first; a tap after the effect sets the flag again.
void CommonObject::PlaySound(SoundEffect effect) {
  if (!musicOn_) return;
  if (effect == SoundEffect::Tap) {
    tapWaiting_ = true;
    return;
  }
  tapWaiting_ = false;
  music_->PlayEffect(effect);
}

void CommonObject::ShowTrack(MusicTrack track) {
  if (_instance != nullptr) _instance->SetTrack(track);
}

void CommonObject::Sound(SoundEffect effect) {
  if (_instance != nullptr) _instance->PlaySound(effect);
}

// The layout's child order is a contract: the first two children are the rings, and later children
// count as particles if they carry an image. With five image children, that makes two rings and
// three particles.
void CommonObject::InsClickPtc(platform::Node* parent) {
  if (parent == nullptr) {
    platform::Log("CommonObject.InsClickPtc: no parent node, no click effect");
    return;
  }
  platform::NodePtr root = LoaderManager::Instance().Instantiate("Effect/clickPtc");
  if (!root) {
    platform::Log("CommonObject.InsClickPtc: layout \"Effect/clickPtc\" unusable, no click effect");
    return;
  }
  ring1_ = nullptr;
  ring2_ = nullptr;
  particles_.clear();
  for (std::size_t i = 0; i < root->childCount(); ++i) {
    platform::Image* image = root->child(i)->GetComponent<platform::Image>();
    if (i == 0) {
      ring1_ = image;
    } else if (i == 1) {
      ring2_ = image;
    } else if (image != nullptr) {
      particles_.push_back(image);
    }
  }
  // The effect is still placed in this case, but EffectAlive stays false, so ClickEffect ends
  // before touching anything.
  if (ring1_ == nullptr || ring2_ == nullptr) {
    platform::Log("CommonObject.InsClickPtc: \"Effect/clickPtc\" lacks its two ring images");
  }
  clickRoot_ = root;
  // Taken before the move below empties `root`. The parent then keeps the node alive, while this
  // object holds only the weak clickRoot_ and plain pointers to the images.
  platform::Node* placed = root.get();
  parent->AddChild(std::move(root));
  // Parked a screen height beyond the bottom-left corner until the first touch. (Our world is
  // screen pixels, so the usual "screen height, screen height" spot would sit on the top edge.)
  const float offScreen = static_cast<float>(platform::Scene::Get().screenHeight());
  placed->SetWorldPosition({-offScreen, -offScreen});
}

void CommonObject::SetActive(bool on) {
  // Does nothing when the effect was never built or its node is already gone.
  if (platform::NodePtr root = clickRoot_.lock()) root->SetActive(on);
}

bool CommonObject::isClickEffectRunning() const {
  return clickRoutine_.isRunning();
}

void CommonObject::Update(float /*deltaTime*/) {
  // Presses are handled before the frame's updates, so their own sounds have had their turn. A
  // press that switched the music off is silent.
  if (tapWaiting_ && musicOn_) music_->PlayEffect(SoundEffect::Tap);
  // Cleared even when nothing was played, so a tap silenced by the switch isn't heard later when
  // music comes back.
  tapWaiting_ = false;
  if (platform::Input::GetMouseButtonDown(0)) PlayClickAt(platform::Input::mousePosition());
}

void CommonObject::PlayClickAt(platform::Vec2 worldPoint) {
  // The old routine must stop before a new one starts, or its pending fades would hit the images
  // of the new burst. Tweens it already started are dealt with at the top of ClickEffect.
  clickRoutine_.Stop();
  clickRoutine_ =
      platform::Scheduler::Get().Start(ClickEffect(worldPoint), node()->id(), "CommonObject.ClickEffect");
}

// The ring pointers don't tell when their images are gone, so the root's state stands for the
// whole effect. ClickEffect asks again after each wait, because the scene may have changed
// meanwhile.
bool CommonObject::EffectAlive() const {
  platform::NodePtr root = clickRoot_.lock();
  return root && !root->isDestroyed() && !root->isDestroyPending() && ring1_ != nullptr && ring2_ != nullptr;
}

// Counted from the press, the rings grow until about 1.0 s and fade from 0.7 to 1.0 s; the
// particles fade from 0.85 (0.7 + 0.15) to 1.0 s. Their move lasts 1.2 s, so its tail is
// invisible. The routine itself ends once the last fades are started, so isClickEffectRunning
// turns false before the picture is gone.
platform::Routine CommonObject::ClickEffect(platform::Vec2 worldPoint) {
  if (!EffectAlive()) co_return;
  platform::Node* root = clickRoot_.lock().get();
  // All rewinding comes before any start value is set below; done later, it would overwrite those
  // values with the ones of the previous burst.
  RewindAndKill(root);
  RewindAndKill(ring1_->node());
  RewindAndKill(ring2_->node());
  for (platform::Image* particle : particles_) RewindAndKill(particle->node());
  // The world is in screen pixels, so the pointer's screen point is its world point.
  root->SetWorldPosition(worldPoint);

  for (platform::Image* particle : particles_) {
    platform::Node* node = particle->node();
    node->SetLocalPosition({0, 0});
    particle->SetColor(kWhite);
    node->SetLocalScale(platform::Random::Range(0.6f, 1.1f));
    const platform::Vec2 up = Rotated({0, 1}, node->localRotation());
    // The direction has length 1, so `distance` is the whole travel. The particle starts at {0,
    // 0}, which makes the offset also the target: an upward direction turned by 90 degrees with
    // distance 200 ends at about {-200, 0}.
    const platform::Vec2 direction = Rotated(up, static_cast<float>(platform::Random::Range(0, 360)));
    const float distance = static_cast<float>(platform::Random::Range(150, 250));
    platform::DOLocalMove(node, direction * distance, kParticleMoveSeconds);
    platform::DORotate(node, static_cast<float>(platform::Random::Range(180, 360)), kParticleTurnSeconds);
  }

  ring1_->node()->SetLocalPosition({0, 0});
  ring1_->node()->SetLocalScale(0.5f);
  ring1_->SetColor({1, 1, 1, 0.5f});
  platform::DOScale(ring1_->node(), 1.0f, kRingSeconds);
  // This ring grows from nothing while the first grows from half size, both over kRingSeconds:
  // when the first is at 0.75, this one is at 0.5.
  ring2_->node()->SetLocalScale(0.0f);
  ring2_->SetColor(kWhite);
  platform::DOScale(ring2_->node(), 1.0f, kRingSeconds);

  co_await platform::WaitSeconds{kRingFadeDelay};
  if (!EffectAlive()) co_return;
  platform::DOFade(ring1_, 0, kRingFadeSeconds);
  platform::DOFade(ring2_, 0, kRingFadeSeconds);
  co_await platform::WaitSeconds{kParticleFadeDelay};
  if (!EffectAlive()) co_return;
  for (platform::Image* particle : particles_) platform::DOFade(particle, 0, kParticleFadeSeconds);
}

CommonObject* WireCommonObject(platform::Node* sceneRoot, LaunchSteps& steps,
                               std::function<bool()> musicSwitch, std::unique_ptr<MusicOutput> music) {
  platform::NodePtr holder = platform::Node::Create("CommonObject");
  CommonObject* common = holder->AddComponent<CommonObject>(std::move(musicSwitch), std::move(music));
  sceneRoot->AddChild(std::move(holder));
  // Every button press is heard as a tap (while music is on).
  platform::Button::SetClickFeedback([] { CommonObject::Sound(SoundEffect::Tap); });
  // Looks up `_instance` when the launch runs the step instead of capturing `common`, so the step
  // does nothing if the object is gone by then.
  steps.InsClickPtc = [](platform::Node* canvasTips) {
    if (CommonObject::_instance != nullptr) CommonObject::_instance->InsClickPtc(canvasTips);
  };
  return common;
}

}  // namespace atelier
