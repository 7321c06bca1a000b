/*
 * Loads the two layout trees of the start scene from the content source directory and checks that
 * the launch component and the panel controller find their nodes and widgets in them. Both trees
 * are attached to the scene root before the component is added and the controller initialised,
 * since these do the looking up. A log capture spans the whole sequence, so a complaint fails the
 * test even where the nodes are found.
 */
#include <gtest/gtest.h>

#include "core/game_lanuch.h"
#include "core/panel_controller.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

// The shipped start scene gives the launch object and the panel framework every node they look
// for, and loads without a single complaint.
TEST(StartSceneLayout, ShippedTreesHoldWhatTheLaunchLooksFor) {
  testsupport::ResetEngine();
  // Drops a controller left by an earlier test, so that Init() below works on a new one and not on
  // one holding layers of another scene.
  PanelController::SetInstance(nullptr);
  // As the game does at start-up.
  platform::RegisterBuiltinComponents();
  platform::RegisterWidgetComponents();
  const std::string previous = platform::Paths::ContentDir();
  platform::Paths::SetContentDir(ATELIER_CONTENT_SOURCE_DIR);
  {
    testsupport::LogCapture log;
    platform::Node* root = platform::Scene::Get().root();
    platform::NodePtr canvasRoot = platform::InstantiateLayout("Scene/CanvasRoot");
    platform::NodePtr launchTree = platform::InstantiateLayout("Scene/GameLanuch");
    ASSERT_NE(canvasRoot, nullptr);
    ASSERT_NE(launchTree, nullptr);
    platform::Node* launchNode = launchTree.get();
    root->AddChild(canvasRoot);
    root->AddChild(launchTree);
    GameLanuch* launch = launchNode->AddComponent<GameLanuch>();
    PanelController::Instance().Init();

    EXPECT_EQ(launchNode->name(), "GameLanuch");
    // Assertions here, because both pointers are dereferenced further down.
    ASSERT_NE(launch->startLoadingNode, nullptr);
    ASSERT_NE(launch->loadingSlider, nullptr);
    EXPECT_NE(launch->startLoadingNode->Find("Loading")->GetComponent<platform::Text>(), nullptr);
    EXPECT_NE(launchNode->Find("CanvasTips"), nullptr);
    EXPECT_EQ(PanelController::Instance().panelOrders.size(), 4u);
    launch->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(launch->loadingSlider->value(), 0.5f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
  platform::Paths::SetContentDir(previous);
  testsupport::ResetEngine();
  PanelController::SetInstance(nullptr);
}

}  // namespace
}  // namespace atelier
