/*
 * Runs the whole engine without a window, frame by frame, and checks the order of a frame's steps,
 * when it draws, how time advances and how input and window events are handled. Recorder
 * components, coroutines and callbacks append words to one shared journal, so that the order
 * across otherwise separate systems can be read from a single list. The tests add nodes under the
 * fixture's canvas, queue input or push SDL events, and then run frames, since queued input takes
 * effect only when a frame runs.
 */
#include "platform/app/engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/engine_fixture.h"
#include "platform/text/font.h"
#include "platform/time/routine.h"

namespace platform {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Besides noting its update, it can destroy another node from inside that update. The pointer is
// cleared straight after, so a later frame does not touch a node that is gone.
class UpdateRecorder : public Component {
 public:
  explicit UpdateRecorder(Journal journal) : journal_(std::move(journal)) {}
  Node* destroyNext = nullptr;

 protected:
  void Update(float) override {
    journal_->push_back("component");
    if (destroyNext) {
      destroyNext->Destroy();
      destroyNext = nullptr;
    }
  }

 private:
  Journal journal_;
};

// Notes when the node is really torn down. The order test expects that after the tweens, later
// than the Destroy call made during a component update.
class DestroyRecorder : public Component {
 public:
  explicit DestroyRecorder(Journal journal) : journal_(std::move(journal)) {}

 protected:
  void OnDestroy() override { journal_->push_back("destroyed"); }

 private:
  Journal journal_;
};

class PressRecorder : public Component, public IPointerDownHandler {
 public:
  explicit PressRecorder(Journal journal) : journal_(std::move(journal)) {}
  void OnPointerDown(PointerEventData&) override { journal_->push_back("input"); }

 private:
  Journal journal_;
};

// Draws nothing, but says when it was asked to.
class DrawRecorder : public Graphic {
 public:
  // Opting out of raycasts keeps this graphic from catching a press meant for another node.
  explicit DrawRecorder(Journal journal) : journal_(std::move(journal)) { raycastTarget_ = false; }
  void Populate(DrawContext&) override { journal_->push_back("draw"); }

 private:
  Journal journal_;
};

// The journal is passed by value so that the coroutine holds its own share of it for as long as it
// is suspended. The loop never ends by itself.
Routine EveryFrame(Journal journal) {
  for (;;) {
    co_await WaitNextFrame{};
    journal->push_back("routine");
  }
}

Routine AtEndOfFrame(Journal journal) {
  for (;;) {
    co_await WaitEndOfFrame{};
    journal->push_back("end of frame");
  }
}

class EngineTest : public testing::EngineFixture {};

TEST_F(EngineTest, OneFrameRunsEveryStepInTheAgreedOrder) {
  auto journal = std::make_shared<std::vector<std::string>>();
  Node* box = AddBox("Box", {160, 120}, {100, 100}, Color::White());
  box->AddComponent<PressRecorder>(journal);
  auto* updater = box->AddComponent<UpdateRecorder>(journal);
  auto drawn = Node::Create("Drawn");
  drawn->AddComponent<DrawRecorder>(journal);
  canvas_->AddChild(drawn);
  Node* doomed = AddBox("Doomed", {10, 10}, {4, 4}, Color::White());
  doomed->AddComponent<DestroyRecorder>(journal);

  Scheduler& scheduler = Scheduler::Get();
  scheduler.AddFixedUpdate([journal] { journal->push_back("fixed"); });
  scheduler.AddUpdate([journal](float) { journal->push_back("update"); });
  scheduler.Start(EveryFrame(journal));
  scheduler.Start(AtEndOfFrame(journal));
  // The interval is far shorter than a frame of 1/60 s, so a call is due in every frame.
  scheduler.InvokeRepeating(0, 0.001f, [journal] { journal->push_back("timed call"); });
  // The tween changes nothing; only its update callback matters here.
  Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 100.0f)->OnUpdate([journal] {
    journal->push_back("tween");
  });

  engine_.RunFrame();  // The first frame is too short for a fixed tick of 0.02 s.
  // Drops the first frame's entries. After the second frame 2/60 s, about 0.033 s, have passed,
  // which is more than the 0.02 s of a fixed tick, so this time the fixed step runs.
  journal->clear();
  updater->destroyNext = doomed;
  // Makes sure that the frame draws, since an unchanged screen would be skipped.
  Scene::Get().MarkDirty();
  engine_.QueueInput(PointerDown{0, {160, 120}});
  engine_.RunFrame();

  const std::vector<std::string> order{"input",      "fixed", "component", "update", "routine",
                                       "timed call", "tween", "destroyed", "draw",   "end of frame"};
  // Takes the first entry of each step and requires that the positions never go back. Equality has
  // to be allowed for the first step: "input" at position 0 is compared with the initial 0.
  std::size_t last = 0;
  for (const std::string& step : order) {
    auto found = std::find(journal->begin(), journal->end(), step);
    ASSERT_NE(found, journal->end()) << step << " did not run";
    const auto index = static_cast<std::size_t>(found - journal->begin());
    EXPECT_GE(index, last) << step << " ran too early";
    last = index;
  }
}

TEST_F(EngineTest, AnUnchangedScreenIsNotDrawnAgain) {
  AddBox("Box", {160, 120}, {100, 100}, {1, 0, 0, 1});
  engine_.RunFrame();
  const auto drawn = engine_.framesDrawn();
  EXPECT_GE(drawn, 1u);
  for (int i = 0; i < 5; ++i) engine_.RunFrame();
  EXPECT_EQ(engine_.framesDrawn(), drawn);
  canvas_->Find("Box")->SetAnchoredPosition({100, 100});
  engine_.RunFrame();
  EXPECT_EQ(engine_.framesDrawn(), drawn + 1);
  // One first frame, five idle ones and one after the move: all seven count as run, though the
  // idle ones drew nothing.
  EXPECT_EQ(engine_.framesRun(), 7u);
}

TEST_F(EngineTest, ACaptureDrawsAnIdleFrameAndHandsItOver) {
  AddBox("Box", {80, 60}, {20, 20}, {1, 0, 0, 1});
  engine_.RunFrame();
  // The box has been drawn by now, so the one extra draw below can come only from the capture.
  const auto drawn = engine_.framesDrawn();
  std::optional<PixelImage> captured;
  int calls = 0;
  engine_.CaptureNextFrame([&](std::optional<PixelImage> frame) {
    captured = std::move(frame);
    ++calls;
  });
  engine_.RunFrame();
  EXPECT_EQ(engine_.framesDrawn(), drawn + 1);
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(captured);
  EXPECT_EQ(captured->width, kWidth);
  EXPECT_EQ(captured->height, kHeight);
  // World (80, 60) is device (80, 240 - 60).
  const std::size_t at = (static_cast<std::size_t>(kHeight - 60) * kWidth + 80) * 4;
  // Pixels are four bytes each, red first, with rows from the top. Row 180, column 80 gives (180 *
  // 320 + 80) * 4 = 230720, the centre of the red box.
  EXPECT_EQ(captured->pixels[at], 255);
  EXPECT_EQ(captured->pixels[at + 1], 0);
  // A capture request serves one frame only, so this frame must not call back again.
  engine_.RunFrame();
  EXPECT_EQ(calls, 1);
}

class DrawOnlyCapturesTest : public EngineTest {
 protected:
  void SetUp() override {
    // Must come before the base SetUp, which copies the flag into the options the engine starts
    // with.
    drawOnlyCaptures_ = true;
    EngineTest::SetUp();
  }
};

TEST_F(DrawOnlyCapturesTest, ChangedFramesAreBuiltButOnlyCapturedOnesAreDrawn) {
  auto journal = std::make_shared<std::vector<std::string>>();
  Node* box = AddBox("Box", {80, 60}, {20, 20}, {1, 0, 0, 1});
  auto recorded = Node::Create("Recorded");
  recorded->AddComponent<DrawRecorder>(journal);
  canvas_->AddChild(recorded);
  engine_.RunFrame();
  // The move makes the second frame a changed one too, which is why the journal holds two "draw"
  // entries while no frame counts as drawn.
  box->SetAnchoredPosition({100, 100});
  engine_.RunFrame();
  EXPECT_EQ(engine_.framesDrawn(), 0u);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "draw"), 2) << "the draw list is still built";

  // The captured frame shows the screen as it is now, not as it was when last drawn.
  box->SetAnchoredPosition({80, 60});
  std::optional<PixelImage> captured;
  engine_.CaptureNextFrame([&](std::optional<PixelImage> frame) { captured = std::move(frame); });
  engine_.RunFrame();
  EXPECT_EQ(engine_.framesDrawn(), 1u);
  ASSERT_TRUE(captured);
  const std::size_t at = (static_cast<std::size_t>(kHeight - 60) * kWidth + 80) * 4;
  // At its earlier place (100, 100) the box covered x from 90 to 110, so this pixel is red only if
  // the move back is in the picture.
  EXPECT_EQ(captured->pixels[at], 255);
  EXPECT_EQ(captured->pixels[at + 1], 0);
}

// The headless clock takes a fixed step whatever the real speed: 90 frames of 1/60 s make 1.5 s,
// for the real-time clock as well.
TEST_F(EngineTest, HeadlessTimeAdvancesExactlyOneSixtiethPerFrame) {
  for (int i = 0; i < 90; ++i) engine_.RunFrame();
  EXPECT_EQ(Time::frameCount(), 90u);
  EXPECT_NEAR(Time::time(), 1.5, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.5, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
}

TEST_F(EngineTest, RunStopsAtAQuitRequestOrAfterTheFrameLimit) {
  EXPECT_EQ(engine_.Run(12), 12u);
  int frames = 0;
  // The hook runs ahead of its frame. The request made in its fourth call stops that frame from
  // running, so Run reports 3.
  engine_.SetBeforeFrame([&] {
    if (++frames == 4) engine_.RequestQuit();
  });
  EXPECT_EQ(engine_.Run(), 3u);
  EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(EngineTest, TheSceneKnowsTheScreenAndTheUiFontIsInstalled) {
  EXPECT_EQ(Scene::Get().screenWidth(), kWidth);
  EXPECT_EQ(Scene::Get().screenHeight(), kHeight);
  EXPECT_GT(Scene::Get().dpi(), 0);
  EXPECT_TRUE(engine_.isHeadless());
  EXPECT_EQ(Engine::Current(), &engine_);
  ASSERT_NE(CurrentFont(), nullptr);
  EXPECT_GT(CurrentFont()->MeasureWidth("加载中", 24), 0);
}

// SDL events pushed into the queue stand in for what a window receives.
void PushWindowEvent(Uint8 which) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = which;
  SDL_PushEvent(&event);
}

TEST_F(EngineTest, WindowEventsBecomeInputQuitAndFocusChanges) {
  std::vector<bool> focus;
  engine_.SetFocusHandler([&](bool on) { focus.push_back(on); });
  auto journal = std::make_shared<std::vector<std::string>>();
  AddBox("Box", {100, 200}, {20, 20}, Color::White())->AddComponent<PressRecorder>(journal);

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  // World y 200 becomes device y 240 - 200 = 40, which lands on the box.
  press.button.y = kHeight - 200;  // Device y runs down.
  SDL_PushEvent(&press);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  engine_.RunFrame();
  EXPECT_EQ(*journal, std::vector<std::string>{"input"});
  EXPECT_EQ(focus, std::vector<bool>{false});
  EXPECT_FALSE(engine_.hasFocus());

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);  // Repeats change nothing.
  engine_.RunFrame();
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The quit event is picked up within a frame, and that frame still counts, unlike a request made
  // before the frame.
  EXPECT_EQ(engine_.Run(), 1u);
  EXPECT_TRUE(engine_.quitRequested());

  engine_.Shutdown();  // Closing while focused reports the loss once.
  engine_.Shutdown();
  EXPECT_EQ(focus, (std::vector<bool>{false, true, false}));
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;  // Normalised to the window, y down.
  event.tfinger.y = y;
  return event;
}

// Each finger on a touch screen is a pointer of its own, the first one down pointer 0; SDL's mouse
// events made up from a finger are not a second pointer.
TEST_F(EngineTest, TouchFingersBecomePointersOfTheirOwn) {
  // SDL's finger ids can be any numbers; the engine gives out its own from 0 in the order the
  // fingers come down.
  SDL_Event first = Finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f);
  SDL_Event second = Finger(SDL_FINGERDOWN, 93, 0.75f, 0.5f);
  SDL_Event fromTouch{};
  fromTouch.type = SDL_MOUSEBUTTONDOWN;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  fromTouch.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&first);
  SDL_PushEvent(&second);
  SDL_PushEvent(&fromTouch);
  engine_.RunFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_NEAR(Input::GetTouch(0).position.x, kWidth * 0.25f, 0.5f);
  // Half the height is 120 whichever way y runs, so this line does not check the flip.
  EXPECT_NEAR(Input::GetTouch(1).position.y, kHeight * 0.5f, 0.5f);

  // The first finger lifts; a new finger takes the free pointer 0, the second keeps 1.
  SDL_Event lift = Finger(SDL_FINGERUP, 71, 0.25f, 0.5f);
  SDL_Event moved = Finger(SDL_FINGERMOTION, 93, 0.8f, 0.5f);
  SDL_Event third = Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f);
  SDL_PushEvent(&lift);
  SDL_PushEvent(&moved);
  engine_.RunFrame();
  // The new finger comes down a frame after the lift, when pointer 0 is already free.
  SDL_PushEvent(&third);
  engine_.RunFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  bool sawThird = false;
  // Touches are matched by finger id because their order in the list is not assumed. The expected
  // x values are 0.8 * 320 = 256 and 0.1 * 320 = 32.
  for (int i = 0; i < 2; ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId == 1) EXPECT_NEAR(t.position.x, kWidth * 0.8f, 0.5f);
    if (t.fingerId == 0) sawThird = std::abs(t.position.x - kWidth * 0.1f) < 0.5f;
  }
  EXPECT_TRUE(sawThird);
}

struct KeyJournal : Component, IKeyboardHandler {
  std::vector<Key> keys;
  KeyUse OnKeyDown(const KeyDown& event) override {
    keys.push_back(event.key);
    return KeyUse::Used;
  }
};

// F11 is the window's own key: it never reaches the focused widget. A headless surface has no
// window to switch, so it stays windowed and no switch is reported.
TEST_F(EngineTest, F11SwitchesTheWindowInsteadOfReachingTheFocusedWidget) {
  std::vector<bool> switches;
  engine_.SetFullScreenHandler([&](bool on) { switches.push_back(on); });
  Node* box = AddBox("Box", {50, 50}, {20, 20}, Color::White());
  auto* journal = box->AddComponent<KeyJournal>();
  // Keys go to the selected node, so without this the journal would stay empty whatever the engine
  // did with F11.
  EventSystem::Get().SetSelected(box);
  engine_.QueueInput(KeyDown{Key::F11});
  engine_.QueueInput(KeyDown{Key::F10});
  engine_.QueueInput(KeyDown{Key::F11, true});  // ctrl+F11 is the widget's.
  engine_.RunFrame();
  // Of the three keys only the plain F11 is missing; the F11 listed here is the one with ctrl.
  EXPECT_EQ(journal->keys, (std::vector<Key>{Key::F10, Key::F11}));
  EXPECT_FALSE(engine_.isFullScreen());
  EXPECT_FALSE(engine_.SetFullScreen(true));
  EXPECT_TRUE(switches.empty());
}

}  // namespace
}  // namespace platform
