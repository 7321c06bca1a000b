/*
 * Runs small scripts against a real engine and a fixed screen, then checks what reached the nodes,
 * the log and the disk. Run drives a ScriptRunner as the program would: load, commands meant for
 * before the start, then a tick and a frame in turn until the script ends. It hands back the
 * failure text, so an empty string means success and a failing script can be compared by message.
 * Script y counts down from the top while world y counts up, so on this 240-pixel-high screen
 * expected world values are 240 minus the script's.
 */
#include "platform/script/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/app/engine_fixture.h"
#include "platform/bundle/png_codec.h"
#include "platform/fs/file_io.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

class ClickCounter : public Component, public IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Keeps counts and two positions so a test can check a whole drag afterwards. The end event
// overwrites the last move, so last is where the pointer was released.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  int begins = 0, drags = 0, ends = 0;
  Vec2 start, last;
  void OnBeginDrag(PointerEventData& e) override {
    ++begins;
    // The press position is taken and not the current one, because the pointer may have moved
    // before the drag is recognised.
    start = e.pressPosition;
  }
  void OnDrag(PointerEventData& e) override {
    ++drags;
    last = e.position;
  }
  void OnEndDrag(PointerEventData& e) override {
    ++ends;
    last = e.position;
  }
};

// Reports each key as used and joins all text input into one string, so a test need not know how
// many events the text arrived in.
class KeyRecorder : public Component, public IKeyboardHandler, public ISelectHandler {
 public:
  std::vector<KeyDown> keys;
  std::string typed;
  KeyUse OnKeyDown(const KeyDown& e) override {
    keys.push_back(e);
    return KeyUse::Used;
  }
  void OnTextInput(const TextInput& e) override { typed += e.utf8; }
};

// Screen layout (320x240, script coordinates from the top-left):
//   Button  100x50 at the centre (160, 120), clickable
//   Label   with the text "Hello"
//   Hidden  inactive
//   Locked  clickable but in a canvas group that does not allow interaction
//   Covered with Cover drawn over it
//   Decor   catches no pointer rays
//   Pad     takes drags, 100x100 around (60, 120)
class ScriptRunnerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Fills the screen but catches no rays, so a tap beside the other nodes hits nothing.
    AddBox("Backdrop", {160, 120}, {320, 240}, {0, 0, 1, 1})->GetComponent<Image>()->SetRaycastTarget(false);
    button_ = AddBox("Button", {160, 120}, {100, 50}, {1, 0, 0, 1})->AddComponent<ClickCounter>();
    auto label = Node::Create("Label");
    label->SetAnchors({0, 1}, {0, 1});  // Top-left corner, clear of the others.
    label->SetAnchoredPosition({40, -20});
    label->SetSizeDelta({60, 30});
    auto* text = label->AddComponent<Text>();
    text->SetText("Hello");
    text->SetRaycastTarget(false);
    canvas_->AddChild(label);
    AddBox("Hidden", {20, 20}, {10, 10}, Color::White())->SetActive(false);
    Node* locked = AddBox("Locked", {300, 220}, {20, 20}, Color::White());
    locked->AddComponent<ClickCounter>();
    // The group sits on the node itself, and the click handler is still there; only interaction is
    // switched off.
    locked->AddComponent<CanvasGroup>()->SetInteractable(false);
    AddBox("Covered", {300, 20}, {20, 20}, Color::White())->AddComponent<ClickCounter>();
    // Added after Covered, so it is drawn above it and, being larger around the same centre, takes
    // the ray there.
    AddBox("Cover", {300, 20}, {30, 30}, Color::Black());
    AddBox("Decor", {250, 200}, {20, 20}, Color::White())->GetComponent<Image>()->SetRaycastTarget(false);
    pad_ = AddBox("Pad", {60, 120}, {100, 100}, {0, 1, 0, 1})->AddComponent<DragRecorder>();
  }
  void TearDown() override {
    // The panel query and the registered commands belong to the ScriptRunner class, not to one
    // runner, so they would leak into the next test. The query and the "seed" handler may also
    // capture a test's locals.
    ScriptRunner::SetPanelQuery(nullptr);
    ScriptRunner::UnregisterCommand("seed");
    EngineFixture::TearDown();
  }

  // Runs the script to its end the way main() does; returns the failure ("" on success).
  std::string Run(std::string_view script, int maxFrames = 2000) {
    ScriptRunner runner(engine_);
    // A script that fails to load or fails in its before-start commands returns here without
    // running a frame.
    if (!runner.LoadText(script) || !runner.RunBeforeStart()) return runner.failure();
    for (int frame = 0; frame < maxFrames; ++frame) {
      runner.Tick();
      // Checked between the tick and the frame, so a script that has ended doesn't cost one more
      // frame. The frame counts in the tests rely on this.
      if (runner.finished()) break;
      engine_.RunFrame();
    }
    // Reaching maxFrames is reported as a test failure, so a command that never finishes can't
    // hang the suite.
    EXPECT_TRUE(runner.finished()) << "script did not end";
    EXPECT_EQ(runner.exitCode(), runner.failed() ? 1 : 0);
    return runner.failure();
  }

  // Both point at components owned by nodes under the canvas, and are set anew by each SetUp.
  ClickCounter* button_ = nullptr;
  DragRecorder* pad_ = nullptr;
};

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailingLineWithItsReason) {
  struct Case {
    std::string script;
    std::string failure;
  };
  testsupport::TempDir dir;
  // This folder is never created, which makes every screenshot into it fail to write.
  const std::string missingFolder = dir.str() + "/none";
  const Case cases[] = {
      {"wait 1\nfrobnicate 3\n", "script:2: unknown command \"frobnicate\""},
      {"wait 1\n\n# comment\nclick Canvas/Missing\n", "script:4: no node at \"Canvas/Missing\""},
      {"wait abc", "script:1: bad frame count \"abc\""},
      {"wait -1", "script:1: bad frame count \"-1\""},
      {"wait", "script:1: wait expects a number of frames"},
      {"wait-seconds soon", "script:1: bad seconds \"soon\""},
      {"tap 10", "script:1: tap expects X Y"},
      {"tap ten 10", "script:1: bad coordinate \"ten\""},
      {"drag 0 0 10 10 0", "script:1: bad frame count \"0\""},
      {"pinch 10 10 -2 5", "script:1: bad factor \"-2\""},
      {"key ctrl+Hyper", "script:1: unknown key \"Hyper\""},
      {"expect-text Canvas/Label Goodbye",
       "script:1: node \"Canvas/Label\" shows \"Hello\", expected \"Goodbye\""},
      {"expect-text Canvas/Button Hello", "script:1: node \"Canvas/Button\" has no Text"},
      {"expect-active Canvas/Hidden", "script:1: node \"Canvas/Hidden\" is not active"},
      {"click Canvas/Hidden", "script:1: node \"Canvas/Hidden\" is inactive"},
      {"click Canvas/Locked", "script:1: node \"Canvas/Locked\" is not interactable"},
      {"click Canvas/Covered", "script:1: node \"Canvas/Covered\" is covered by \"Canvas/Cover\""},
      {"click Canvas/Decor", "script:1: nothing under node \"Canvas/Decor\""},
      {"expect-panel StartPanel", "script:1: the game installed no panel query"},
      {"type \"open", "script:1: unterminated quote"},
      {"screenshot " + missingFolder + "/x.png",
       "script:1: screenshot: cannot write " + missingFolder + "/x.png"},
      // The file is written while the script goes on; its failure still names its own line,
      // ahead of any later one.
      {"wait 1\nscreenshot " + missingFolder + "/x.png\nwait 30\n",
       "script:2: screenshot: cannot write " + missingFolder + "/x.png"},
      {"screenshot " + missingFolder + "/x.png\nclick Canvas/Missing\n",
       "script:1: screenshot: cannot write " + missingFolder + "/x.png"},
      {"quit now", "script:1: quit takes no arguments"},
      {"dump-tree Canvas/Missing", "script:1: no node at \"Canvas/Missing\""},
      {"dump-tree Canvas Button", "script:1: dump-tree takes at most a node path"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps a message logged by an earlier script from satisfying
    // this one.
    testsupport::LogCapture log;
    const std::string failure = Run(c.script);
    // Only the start has to match, so a message may go on with further detail after the expected
    // text. The log check below uses the full message.
    EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << "script: " << c.script << "\ngot: " << failure;
    EXPECT_TRUE(log.Contains(failure));
  }
  // All cases share one engine and screen; none of them may have clicked the button on the way.
  EXPECT_EQ(button_->clicks, 0);
}

TEST_F(ScriptRunnerTest, UnknownCommandsAreFoundBeforeAnythingRuns) {
  EXPECT_EQ(Run("click Canvas/Button\nwait 1\nbogus\n"), "script:3: unknown command \"bogus\"");
  EXPECT_EQ(button_->clicks, 0);
}

TEST_F(ScriptRunnerTest, ClickPressesAndReleasesAtTheNodeCentre) {
  // Two clicks on the same spot must count as two, so the first has to be released before the
  // second presses.
  EXPECT_EQ(Run("click Canvas/Button\nclick Canvas/Button\n"), "");
  EXPECT_EQ(button_->clicks, 2);
}

TEST_F(ScriptRunnerTest, TapUsesScreenCoordinatesFromTheTopLeft) {
  // The button covers x 110 to 210 and y 95 to 145, so the first tap hits it and the second, at y
  // 10, misses.
  EXPECT_EQ(Run("tap 160 120\ntap 160 10\n"), "");
  EXPECT_EQ(button_->clicks, 1);
}

TEST_F(ScriptRunnerTest, DragMovesOverTheGivenFramesWithYDown) {
  // Screen (60, 120) up by 40 pixels: world y grows.
  EXPECT_EQ(Run("drag 60 120 60 80 8\n"), "");
  EXPECT_EQ(pad_->begins, 1);
  EXPECT_EQ(pad_->ends, 1);
  // A lower bound, as some of the 8 frames may pass before the movement counts as a drag.
  EXPECT_GE(pad_->drags, 4);
  EXPECT_EQ(pad_->start, (Vec2{60, 120}));
  // Script y 80 is world y 240 - 80 = 160, above the start at 120.
  EXPECT_EQ(pad_->last, (Vec2{60, 160}));
}

TEST_F(ScriptRunnerTest, PinchSpreadsByTheWholeFactorAboutTheCentre) {
  float product = 1;
  Vec2 centre;
  int pinches = 0;
  EventSystem::Get().AddPinchListener([&](const Pinch& p) {
    // Each event carries the change since the one before, so the total spread is the product of
    // the factors and not their sum.
    product *= p.factor;
    centre = p.center;
    ++pinches;
  });
  EXPECT_EQ(Run("pinch 100 40 2 10\n"), "");
  EXPECT_EQ(pinches, 10);
  EXPECT_NEAR(product, 2.0f, 1e-4);
  // Script y 40 becomes world y 240 - 40 = 200.
  EXPECT_EQ(centre, (Vec2{100, 200}));
}

TEST_F(ScriptRunnerTest, KeysAndTextReachTheSelectedNode) {
  auto* keys = canvas_->Find("Label")->AddComponent<KeyRecorder>();
  // Keys and text go to the selected node, so the selection has to be made before the script runs.
  EventSystem::Get().SetSelected(canvas_->Find("Label"));
  EXPECT_EQ(Run("key Return\nkey ctrl+V\ntype 你好 world\n"), "");
  // Typing text adds no key presses; only the two key commands are recorded.
  ASSERT_EQ(keys->keys.size(), 2u);
  EXPECT_EQ(keys->keys[0].key, Key::Return);
  EXPECT_FALSE(keys->keys[0].ctrl);
  EXPECT_EQ(keys->keys[1].key, Key::V);
  EXPECT_TRUE(keys->keys[1].ctrl);
  // The text was not quoted, so it was split at the space and the command has to join the words
  // again.
  EXPECT_EQ(keys->typed, "你好 world");
}

TEST_F(ScriptRunnerTest, WaitsCountFramesAndVirtualSeconds) {
  const auto before = engine_.framesRun();
  EXPECT_EQ(Run("wait 7\nwait-seconds 0.5\nwait 0\n"), "");
  // 7 frames, then half a virtual second at 60 frames per second, which is 30, then none for "wait
  // 0": 37 in all. Moving from one line to the next adds no frame.
  EXPECT_EQ(engine_.framesRun() - before, 37u);
}

TEST_F(ScriptRunnerTest, ScreenshotSavesTheNextFrame) {
  testsupport::TempDir dir;
  const std::string path = dir.str() + "/shot.png";
  EXPECT_EQ(Run("screenshot \"" + path + "\"\n"), "");
  auto image = ReadPngFile(path);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, kWidth);
  ASSERT_EQ(image->height, kHeight);
  auto pixel = [&](int x, int y) {
    // Rows run from the top with four bytes per pixel. For (60, 80) at width 320 that is (80 * 320
    // + 60) * 4 = 102640.
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4;
    return std::vector<int>{image->pixels[i], image->pixels[i + 1], image->pixels[i + 2]};
  };
  EXPECT_EQ(pixel(160, 120), (std::vector<int>{255, 0, 0}));  // Button.
  EXPECT_EQ(pixel(60, 80), (std::vector<int>{0, 255, 0}));    // Pad.
  EXPECT_EQ(pixel(250, 120), (std::vector<int>{0, 0, 255}));  // Backdrop.
}

// Screenshots are written on a worker: the end of the script, or the runner going away
// mid-script (a run out of frames), still leaves every one of them whole on disk.
TEST_F(ScriptRunnerTest, ScreenshotsAreOnDiskWhenTheScriptEndsOrTheRunnerGoes) {
  testsupport::TempDir dir;
  std::string script;
  // Six requests with no wait between them, so several writes can be outstanding when the script
  // reaches its end.
  for (int i = 0; i < 6; ++i)
    script += "screenshot \"" + dir.str() + "/shot" + std::to_string(i) + ".png\"\n";
  testsupport::LogCapture log;
  ASSERT_EQ(Run(script), "");
  for (int i = 0; i < 6; ++i) {
    const std::string path = dir.str() + "/shot" + std::to_string(i) + ".png";
    EXPECT_TRUE(log.Contains("script: saved " + path)) << path;
    auto image = ReadPngFile(path);
    ASSERT_TRUE(image) << path;
    EXPECT_EQ(image->width, kWidth);
  }

  const std::string cut = dir.str() + "/cut.png";
  {
    ScriptRunner runner(engine_);
    ASSERT_TRUE(runner.LoadText("screenshot \"" + cut + "\"\nwait 1000\n"));
    // Three frames are enough to take the picture but nowhere near the 1000 the script waits for.
    // The runner is then destroyed at the end of this block, which must finish the write.
    for (int frame = 0; frame < 3; ++frame) {
      runner.Tick();
      engine_.RunFrame();
    }
    EXPECT_FALSE(runner.finished());
  }
  // Reading it back needs a complete PNG, so a half-written file would fail here.
  EXPECT_TRUE(ReadPngFile(cut));
  // Nothing but the screenshots themselves: no temporary file is left beside them.
  EXPECT_EQ(ListFiles(dir.str()).size(), 7u);
}

TEST_F(ScriptRunnerTest, ExpectationsThatHoldLetTheScriptEnd) {
  // Stands in for the game: StartPanel is open and every other panel is closed.
  ScriptRunner::SetPanelQuery([](std::string_view name) { return name == "StartPanel"; });
  EXPECT_EQ(Run("expect-panel StartPanel\nexpect-no-panel DressPanel\nexpect-text Canvas/Label Hello\n"
                "expect-active Canvas/Button\n"),
            "");
  // The same two commands with the names swapped must fail, so the success above can't come from a
  // check that accepts everything.
  EXPECT_EQ(Run("expect-panel DressPanel"), "script:1: panel DressPanel is not open");
  EXPECT_EQ(Run("expect-no-panel StartPanel"), "script:1: panel StartPanel is open");
}

// dump-tree lists the paths a script can use, active nodes only, each exactly as `click` takes it.
TEST_F(ScriptRunnerTest, DumpTreeListsTheActiveNodePathsClickTakes) {
  Node* nested = AddBox("Nested", {20, 200}, {10, 10}, Color::White());
  auto inner = Node::Create("Inner");
  nested->AddChild(inner);
  // This child is active itself; it must be left out because its parent is not.
  canvas_->Find("Hidden")->AddChild(Node::Create("UnderHidden"));
  testsupport::LogCapture log;
  ASSERT_EQ(Run("dump-tree\n"), "");
  std::vector<std::string> listed;
  for (const std::string& line : log.lines()) {
    // Keeps only the dump's own lines and drops the six characters of "tree: " to get the bare
    // path.
    if (line.rfind("tree: ", 0) == 0) listed.push_back(line.substr(6));
  }
  EXPECT_EQ(listed.front(), "Canvas");
  for (const char* path : {"Canvas/Button", "Canvas/Label", "Canvas/Nested/Inner", "Canvas/Pad"}) {
    EXPECT_NE(std::find(listed.begin(), listed.end(), path), listed.end()) << path;
  }
  for (const char* path : {"Canvas/Hidden", "Canvas/Hidden/UnderHidden"}) {
    EXPECT_EQ(std::find(listed.begin(), listed.end(), path), listed.end()) << path;
  }
  // Every listed path must lead back to a node, or a script author couldn't paste it into another
  // command.
  for (const std::string& path : listed) EXPECT_NE(Scene::Get().Find(path), nullptr) << path;

  // The full dump above also listed Canvas/Nested and Canvas/Button, so its lines would spoil the
  // checks on the partial dump.
  log.Clear();
  ASSERT_EQ(Run("dump-tree Canvas/Nested\n"), "");
  EXPECT_TRUE(log.Contains("tree: Canvas/Nested"));
  EXPECT_TRUE(log.Contains("tree: Canvas/Nested/Inner"));
  EXPECT_FALSE(log.Contains("tree: Canvas/Button"));
}

TEST_F(ScriptRunnerTest, QuitEndsTheScriptSuccessfully) {
  // The second line would fail, as Hidden is inactive. An empty result shows that nothing after
  // quit is run.
  EXPECT_EQ(Run("quit\nexpect-active Canvas/Hidden\n"), "");
  EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(ScriptRunnerTest, BeforeStartCommandsRunFirstAndOnlyAtTheTop) {
  std::vector<std::string> seeded;
  // The final argument marks the command as one that runs before the start. The handler captures
  // seeded by reference, and TearDown unregisters it.
  ScriptRunner::RegisterCommand(
      "seed",
      [&](const ScriptArgs& args) {
        // The words don't include the command's own name, so "seed a 1" gives two.
        if (args.words.size() != 2) return ScriptStep::Fail("seed expects KEY VALUE");
        seeded.push_back(args.words[0] + "=" + args.words[1]);
        return ScriptStep::Done();
      },
      true);
  {
    ScriptRunner runner(engine_);
    ASSERT_TRUE(runner.LoadText("# set up\nseed a 1\nseed b 2\nwait 1\n"));
    ASSERT_TRUE(runner.RunBeforeStart());
    EXPECT_EQ(seeded, (std::vector<std::string>{"a=1", "b=2"}));
    // Both seeds have run although no frame has; "wait 1" is left for the ticks.
    EXPECT_EQ(engine_.framesRun(), 0u);
  }
  // One word instead of two makes the handler fail, and the runner puts the script line in front
  // of its message.
  EXPECT_EQ(Run("seed c\n"), "script:1: seed expects KEY VALUE");
  EXPECT_EQ(Run("wait 1\nseed c 3\n"),
            "script:2: seed must come before every other command, at the top of the script");
}

TEST_F(ScriptRunnerTest, ACommandAddedByTheGameCanWaitForFrames) {
  // Registered without the before-start mark, so here it may follow a wait.
  ScriptRunner::RegisterCommand("seed", [&](const ScriptArgs&) {
    // The count must outlive this handler, which returns at once, and stay shared if the callback
    // is copied. A shared pointer does both.
    auto left = std::make_shared<int>(3);
    return ScriptStep::Continue([left](std::string& error) {
      // Returning false means not done yet. The first poll brings 3 down to 2 and waits; the
      // second reaches 1 and sets the error, which ends the script even though the callback still
      // returns false.
      if (--*left == 1) error = "gave up";
      return false;
    });
  });
  EXPECT_EQ(Run("wait 1\nseed\n"), "script:2: gave up");
}

TEST_F(ScriptRunnerTest, AMissingScriptFileIsReported) {
  testsupport::TempDir dir;
  ScriptRunner runner(engine_);
  EXPECT_FALSE(runner.Load(dir.str() + "/none/script.txt"));
  EXPECT_EQ(runner.failure().rfind("script:0: cannot read the script", 0), 0u) << runner.failure();
  EXPECT_EQ(runner.exitCode(), 1);
}

}  // namespace
}  // namespace platform
