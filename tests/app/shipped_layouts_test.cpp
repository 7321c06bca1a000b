// Every shipped layout instantiated from its prepared form gives the same nodes and components as
// reading each component's members from the JSON as it is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "dress/character_components.h"
#include "effects/effect_components.h"
#include "frontend/opening_animator.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/scene/scene.h"
#include "promo/contact_panel.h"
#include "promo/matrix_manager.h"
#include "scene/room_components.h"
#include "story/evaluate_role.h"
#include "story/evaluate_star_reveal.h"
#include "story/home_role.h"
#include "story/reward_role.h"
#include "support/game_setup.h"
#include "support/log_capture.h"
#include "support/node_dump.h"
#include "support/temp_dir.h"
#include "tutorial/guide.h"

namespace atelier {
namespace {

void RegisterEveryGameComponent() {
  RegisterEffectComponents();
  RegisterRoomComponents();
  RegisterOpeningAnimatorComponent();
  RegisterEvaluateRoleComponent();
  RegisterRewardRoleComponent();
  RegisterStarRevealComponent();
  RegisterHomeRoleComponent();
  RegisterCharacterComponents();
  RegisterGuideComponents();
  RegisterContactComponents();
  matrix::RegisterMatrixComponents();
}

TEST(ShippedLayoutsTest, PreparedInstancesEqualInstancesReadFromJson) {
  testsupport::TempDir data;
  testsupport::GameSetup game;
  ASSERT_TRUE(game.Start(data.path()));
  RegisterEveryGameComponent();
  const std::filesystem::path layouts = std::filesystem::path(platform::Paths::ContentDir()) / "layouts";
  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(layouts)) {
    if (entry.path().extension() != ".json") continue;
    std::string resource =
        std::filesystem::relative(entry.path(), layouts).replace_extension().generic_string();
    SCOPED_TRACE(resource);
    auto layout = platform::LoadLayout(resource);
    ASSERT_NE(layout, nullptr);
    std::vector<std::string> jsonLines, preparedLines;
    platform::NodePtr fromJson, prepared;
    {
      testsupport::LogCapture log;
      fromJson = platform::Instantiate(*layout, platform::LayoutReading::FromJson);
      jsonLines = log.lines();
    }
    {
      testsupport::LogCapture log;
      prepared = platform::Instantiate(*layout);
      preparedLines = log.lines();
    }
    // A second instance from the same prepared form: nothing of the first leaks into it.
    platform::NodePtr again = platform::Instantiate(*layout);
    ASSERT_NE(fromJson, nullptr);
    ASSERT_NE(prepared, nullptr);
    const std::string expected = testsupport::DumpNodeTree(*fromJson);
    EXPECT_EQ(testsupport::DumpNodeTree(*prepared), expected);
    EXPECT_EQ(testsupport::DumpNodeTree(*again), expected);
    // The same complaints (reading them comes before building, so they may come in another order).
    std::sort(jsonLines.begin(), jsonLines.end());
    std::sort(preparedLines.begin(), preparedLines.end());
    EXPECT_EQ(preparedLines, jsonLines);
    for (platform::NodePtr* tree : {&fromJson, &prepared, &again}) (*tree)->DestroyImmediate();
    ++compared;
  }
  EXPECT_GE(compared, 50);
}

}  // namespace
}  // namespace atelier
