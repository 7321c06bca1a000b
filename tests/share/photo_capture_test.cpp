/*
 * Runs the photo routines against a small headless screen and checks the written picture, the
 * toasts, the share command and the state the screen is left in. CapturePhoto hides the controls
 * and the click effect, shows the flash for one frame, renders and saves the scene, then restores
 * everything and shows a toast; SharePhoto does the same and passes the new file to a program. The
 * fixture replaces the clock, the toast, the launcher and the pictures folder, so names and calls
 * can be predicted. Those replacements are shared by the whole process, so TearDown has to undo
 * them.
 */
#include "share/photo_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/asset_bundle_loader.h"
#include "core/common_object.h"
#include "core/loader_manager.h"
#include "core/tools.h"
#include "platform/app/engine_fixture.h"
#include "platform/bundle/png_codec.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "share/photo_folder.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace atelier {
namespace {

using platform::Color;
using platform::Node;
using platform::Vec2;

// CommonObject is constructed with a music output; this one lets it exist without making a sound.
class SilentMusic : public MusicOutput {
 public:
  void Play(MusicTrack) override {}
  void Stop() override {}
  void PlayEffect(SoundEffect) override {}
};

// Records what would be started; every process ends at once with status 0.
class RecordingLauncher : public ProcessLauncher {
 public:
  long Start(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    // The returned process number is arbitrary, as ExitStatus ignores its argument.
    return 7;
  }
  std::optional<int> ExitStatus(long) override { return 0; }
  std::vector<std::vector<std::string>> started;
};

// A 320x240 headless screen: a red box in the middle (the picture), a blue box at the
// bottom-left (the photo controls), a white full-screen "flash" (hidden), the click effect, and
// the pictures folder in a temporary directory.
class PhotoCaptureTest : public platform::testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The content folder is a process-wide setting, so the old value is kept for TearDown to put
    // back.
    previousContent_ = platform::Paths::ContentDir();
    platform::Paths::SetContentDir(ATELIER_CONTENT_SOURCE_DIR);
    platform::RegisterBuiltinComponents();
    LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    folder_ = dir_.str() + "/Pictures";
    PhotoFolder::SetOverride(folder_);
    Tools::SetInstance(nullptr);
    // Shared between Tools, which starts programs through it, and the fixture, which reads what
    // was started.
    launcher_ = std::make_shared<RecordingLauncher>();
    Tools::Instance().SetLauncher(launcher_);
    PhotoServices::Reset();
    // Both lists grow together, so the place at an index belongs to the toast id at the same
    // index.
    PhotoServices::Installed().showToast = [this](int id, const std::string& place) {
      toasts_.push_back(id);
      toastPlaces_.push_back(place);
    };
    PhotoServices::Installed().localTime = [this] { return time_; };
    // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. Minutes
    // and seconds stay 0, which gives the file name 20261230170000.
    time_.tm_year = 126;
    time_.tm_mon = 11;
    time_.tm_mday = 30;
    time_.tm_hour = 17;

    AddBox("Picture", {160, 120}, {100, 100}, Color{1, 0, 0, 1});
    controls_ = AddBox("ScreenPanel", {30, 30}, {40, 40}, Color{0, 0, 1, 1});
    // The flash covers the whole screen in white, so a picture taken while it is on would show at
    // any pixel tested.
    flash_ = AddBox("flash", {160, 120}, {320, 240}, Color::White());
    flash_->SetActive(false);
    auto commonNode = Node::Create("CommonObject");
    common_ = commonNode->AddComponent<CommonObject>([] { return false; }, std::make_unique<SilentMusic>());
    platform::Scene::Get().root()->AddChild(commonNode);
    {
      testsupport::LogCapture quiet;  // No sprites without bundles; the effect works without them.
      common_->InsClickPtc(canvas_.get());
    }
    ASSERT_NE(common_->clickPtc(), nullptr);
  }
  void TearDown() override {
    PhotoFolder::SetOverride("");
    // The installed functions capture this fixture, so they have to be removed before it is
    // destroyed.
    PhotoServices::Reset();
    Tools::SetInstance(nullptr);
    LoaderManager::Instance().loader.reset();
    EngineFixture::TearDown();
    platform::Paths::SetContentDir(previousContent_);
  }

  PhotoScreen Screen() {
    // The flash is held weakly, while the last photo path is a plain pointer that the routine
    // writes through, so the fixture must outlive the routine.
    return {flash_->weak_from_this(), NodeControls(controls_), &lastPhotoPath_, std::nullopt};
  }
  platform::RoutineHandle Start(platform::Routine routine) {
    // The routine belongs to the canvas node and ends with it. Its first step runs inside Start,
    // before any frame, which the first test depends on.
    return platform::Scheduler::Get().Start(std::move(routine), canvas_->id());
  }
  void RunUntilDone(const platform::RoutineHandle& handle) {
    // The limit of 20 frames turns a routine that never finishes into a failed test instead of a
    // hang. The assertion below leaves only this helper, not the test that called it.
    for (int i = 0; i < 20 && handle.isRunning(); ++i) engine_.RunFrame();
    ASSERT_FALSE(handle.isRunning());
  }
  static Color PixelAt(const platform::RgbaImage& image, int x, int yFromTop) {
    // Four bytes per pixel, with rows stored from the top: at width 320, pixel (5, 5) starts at
    // byte (5 * 320 + 5) * 4 = 6420.
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * image.width + x) * 4;
    return {image.pixels[i] / 255.0f, image.pixels[i + 1] / 255.0f, image.pixels[i + 2] / 255.0f,
            image.pixels[i + 3] / 255.0f};
  }
  std::vector<std::string> Photos() const { return platform::ListFiles(folder_); }
  bool ClickEffectOn() const { return common_->clickPtc()->activeSelf(); }

  std::string previousContent_;
  testsupport::TempDir dir_;
  std::string folder_;
  std::shared_ptr<RecordingLauncher> launcher_;
  std::vector<int> toasts_;
  std::vector<std::string> toastPlaces_;
  std::tm time_{};
  Node* controls_ = nullptr;
  Node* flash_ = nullptr;
  CommonObject* common_ = nullptr;
  // Starts with a recognisable value so that a failed capture which overwrote it would be noticed.
  std::string lastPhotoPath_ = "earlier.png";
};

TEST_F(PhotoCaptureTest, WritesThePictureOfTheScreenWithoutControlsFlashOrClickEffect) {
  PhotoResult result;
  platform::RoutineHandle handle = Start(CapturePhoto(Screen(), &result));
  // Step one: controls and click effect off, the flash on for exactly the coming frame.
  EXPECT_FALSE(controls_->activeSelf());
  EXPECT_FALSE(ClickEffectOn());
  EXPECT_TRUE(flash_->activeSelf());
  // One frame turns the flash off again, but the toast is not due yet because the photo is still
  // to be saved.
  engine_.RunFrame();
  EXPECT_FALSE(flash_->activeSelf());
  EXPECT_TRUE(toasts_.empty());
  RunUntilDone(handle);

  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.path, folder_ + "/20261230170000.png");
  EXPECT_EQ(lastPhotoPath_, result.path);
  EXPECT_EQ(Photos(), std::vector<std::string>{"20261230170000.png"});
  std::string error;
  std::optional<platform::RgbaImage> picture = platform::ReadPngFile(result.path, &error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->width, kWidth);
  ASSERT_EQ(picture->height, kHeight);
  EXPECT_EQ(PixelAt(*picture, 160, 120), (Color{1, 0, 0, 1})) << "the scene is in the picture";
  // Boxes are placed from the bottom-left and pixels are read from the top, so the controls'
  // centre at height 30 is in row 240 - 30 = 210. Black means nothing was drawn there.
  EXPECT_EQ(PixelAt(*picture, 30, kHeight - 30), (Color{0, 0, 0, 1})) << "the controls are not";
  // Neither the red box, which starts at x = 110, nor the controls reach this corner, so only the
  // flash could colour it.
  EXPECT_EQ(PixelAt(*picture, 5, 5), (Color{0, 0, 0, 1})) << "the flash is not";

  // Step four: everything back, then the toast.
  EXPECT_TRUE(controls_->activeSelf());
  EXPECT_TRUE(ClickEffectOn());
  EXPECT_FALSE(flash_->activeSelf());
  EXPECT_EQ(toasts_, std::vector<int>{kPhotoSavedTextId});
  EXPECT_TRUE(launcher_->started.empty()) << "saving does not share";
}

// The clock stands still between captures, so the name would repeat; the second and third photo
// get the suffixes _2 and _3 instead of replacing the first.
TEST_F(PhotoCaptureTest, PhotosOfTheSameSecondAreKeptSideBySide) {
  std::vector<std::string> paths;
  std::optional<platform::Bytes> firstBytes;
  for (int i = 0; i < 3; ++i) {
    PhotoResult result;
    RunUntilDone(Start(CapturePhoto(Screen(), &result)));
    ASSERT_TRUE(result.written) << result.error;
    paths.push_back(result.path);
    // Kept for the last check, which shows that the later captures did not write into the first
    // file.
    if (i == 0) firstBytes = platform::ReadFileBytes(result.path);
  }
  EXPECT_EQ(Photos(),
            (std::vector<std::string>{"20261230170000.png", "20261230170000_2.png", "20261230170000_3.png"}));
  // Twelve hours later on the same day: a name of its own.
  time_.tm_hour = 5;
  PhotoResult morning;
  RunUntilDone(Start(CapturePhoto(Screen(), &morning)));
  EXPECT_EQ(morning.path, folder_ + "/20261230050000.png");
  EXPECT_EQ(platform::ReadFileBytes(paths[0]), firstBytes) << "the first photo is untouched";
}

TEST_F(PhotoCaptureTest, AFailedCaptureRestoresEverythingReportsAndLeavesNoFile) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  } cases[] = {
      {"folder under a file",
       [this] {
         // The temporary stream is closed at the end of this statement, so the file exists before
         // the capture starts. A folder can't be created beneath a regular file, which makes
         // saving fail.
         std::ofstream(dir_.str() + "/plainfile") << "x";
         PhotoFolder::SetOverride(dir_.str() + "/plainfile/Pictures");
       }},
      {"no picture drawn",
       [] {
         // An empty optional stands for a render that produced no picture, so this case fails
         // before anything is written.
         PhotoServices::Installed().renderScreen = [](platform::ClipRect) {
           return std::optional<platform::PixelImage>();
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    toasts_.clear();
    launcher_->started.clear();
    c.breakIt();
    testsupport::LogCapture log;
    // Both routines run under the same fault, since sharing has to stop at the failed capture.
    for (bool share : {false, true}) {
      PhotoResult result;
      PhotoScreen screen = Screen();
      RunUntilDone(Start(share ? SharePhoto(screen, &result) : CapturePhoto(screen, &result)));
      EXPECT_FALSE(result.written);
      EXPECT_FALSE(result.error.empty());
      EXPECT_TRUE(log.Contains("photo: ")) << "one line says why";
      EXPECT_TRUE(controls_->activeSelf());
      EXPECT_TRUE(ClickEffectOn());
      EXPECT_FALSE(flash_->activeSelf());
      EXPECT_EQ(lastPhotoPath_, "earlier.png") << "the earlier photo stays the screen's last one";
    }
    // One failure toast for the capture and one for the share, with no "saved" toast among them.
    EXPECT_EQ(toasts_, (std::vector<int>{kPhotoFailedTextId, kPhotoFailedTextId}));
    EXPECT_TRUE(launcher_->started.empty()) << "nothing new to share, and never the older photo";
    EXPECT_TRUE(Photos().empty());
    // Repairs whichever part the case broke, so that the next case fails for its own reason only.
    PhotoFolder::SetOverride(folder_);
    PhotoServices::Installed().renderScreen = RenderSceneOffscreen;
  }
}

TEST_F(PhotoCaptureTest, ShareCapturesFirstAndHandsOverTheNewPhoto) {
  // An older photo is already recorded as the last one, which would show up in the launcher's
  // arguments if sharing used it instead of the new capture.
  std::ofstream(dir_.str() + "/old.png") << "old";
  lastPhotoPath_ = dir_.str() + "/old.png";
  PhotoResult result;
  RunUntilDone(Start(SharePhoto(Screen(), &result)));
  ASSERT_TRUE(result.written) << result.error;
  ASSERT_EQ(launcher_->started.size(), 1u);
  EXPECT_EQ(launcher_->started[0], (std::vector<std::string>{Tools::kShareProgram, result.path}));
  EXPECT_EQ(lastPhotoPath_, result.path);
  EXPECT_EQ(toasts_, std::vector<int>{kPhotoSavedTextId});
}

// Without a pictures folder the photo lands in the data folder, and the toast must say so: the
// player would look for it among their photos otherwise. Sharing with nothing to open the
// picture names the file itself.
TEST_F(PhotoCaptureTest, TheToastNamesTheFolderWhenItIsNotThePicturesFolder) {
  const std::string dataFolder = dir_.str() + "/data";
  // The kind passed with the override, not the path, decides which toast is chosen.
  PhotoFolder::SetOverride(dataFolder, PhotoFolder::Kind::DataFolder);
  PhotoResult result;
  RunUntilDone(Start(CapturePhoto(Screen(), &result)));
  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.path, dataFolder + "/20261230170000.png");
  EXPECT_EQ(toasts_, std::vector<int>{kPhotoSavedToTextId});
  EXPECT_EQ(toastPlaces_, std::vector<std::string>{dataFolder});

  toasts_.clear();
  toastPlaces_.clear();
  // The same capture into a folder of kind Pictures uses the plain text and passes an empty place.
  PhotoFolder::SetOverride(folder_, PhotoFolder::Kind::Pictures);
  RunUntilDone(Start(CapturePhoto(Screen(), &result)));
  EXPECT_EQ(toasts_, std::vector<int>{kPhotoSavedTextId});
  EXPECT_EQ(toastPlaces_, std::vector<std::string>{""});
}

TEST_F(PhotoCaptureTest, AScreenClosedMidCaptureStillGetsTheClickEffectBack) {
  auto screenNode = Node::Create("Screen");
  Node* screen = screenNode.get();
  canvas_->AddChild(std::move(screenNode));
  // The screen node owns this routine instead of the canvas, so destroying the node stops it
  // midway. No result is passed, as that argument is optional.
  platform::RoutineHandle handle = platform::Scheduler::Get().Start(CapturePhoto(Screen()), screen->id());
  EXPECT_FALSE(ClickEffectOn());
  screen->Destroy();
  engine_.RunFrame();
  EXPECT_FALSE(handle.isRunning());
  // The routine was stopped before its own restoring step, so the effect has to come back through
  // the cleanup of the abandoned routine.
  EXPECT_TRUE(ClickEffectOn());
}

}  // namespace
}  // namespace atelier
