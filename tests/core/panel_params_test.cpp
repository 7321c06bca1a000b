/*
 * Checks how panel parameters are read by position and type. A good read returns the value; a
 * failed one returns nullopt and logs a line naming the panel, the position, the wanted type and
 * what was there instead. Each test captures the log, so an unexpected complaint or a silent
 * failure shows up as well as a wrong value.
 */
#include "core/panel_params.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/log_capture.h"

namespace atelier {
namespace {

enum class OpenKind { Create = 0, Edit = 1 };
// The values have a gap, so reading the number 2 as Two shows a match by value and not by place in
// the list.
enum class Kind { Zero = 0, Two = 2 };

// Each read and the one line a failed read writes (empty: none).
TEST(PanelParamReaderTest, ReadsByPositionAndNamesPanelPositionAndTypeWhenItCannot) {
  struct Case {
    const char* name;
    PanelParams para;
    std::optional<int> number;  // Get<int>(1)
    const char* line;
  };
  const std::vector<Case> cases = {
      {"present", {std::string("x"), 7}, 7, ""},
      {"missing",
       {std::string("x")},
       std::nullopt,
       "panel LevelTipPanel: parameter 1 should be an int, got nothing"},
      {"a string",
       {0, std::string("7")},
       std::nullopt,
       "panel LevelTipPanel: parameter 1 should be an int, got a string"},
      {"a float", {0, 7.0f}, std::nullopt, "panel LevelTipPanel: parameter 1 should be an int, got a float"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    EXPECT_EQ(PanelParamReader("LevelTipPanel", c.para).Get<int>(1), c.number);
    if (*c.line == '\0') {
      EXPECT_TRUE(log.lines().empty());
    } else {
      // An assertion, because lines()[0] may be read only if a line is there.
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0], c.line);
    }
  }
}

TEST(PanelParamReaderTest, EnumsMayComeAsTheirNumberAndFloatsAsDoubles) {
  testsupport::LogCapture log;
  const PanelParams para = {OpenKind::Edit, 2, 0.5, 0.25f};
  const PanelParamReader reader("DressPanel", para);
  EXPECT_EQ(reader.Get<OpenKind>(0), OpenKind::Edit);
  EXPECT_EQ(reader.Get<Kind>(1), Kind::Two);
  // 0.5 and 0.25 are exact in binary, so narrowing the double loses nothing and plain equality
  // holds.
  EXPECT_EQ(reader.Get<float>(2), 0.5f);
  EXPECT_EQ(reader.Get<float>(3), 0.25f);
  // Has to come before the refused reads below, which add their own lines to the same capture.
  EXPECT_TRUE(log.lines().empty());
  // Not the other way round: an int is no float, an enumeration no int.
  EXPECT_EQ(reader.Get<float>(1), std::nullopt);
  EXPECT_EQ(reader.Get<int>(0), std::nullopt);
  EXPECT_TRUE(log.Contains("panel DressPanel: parameter 1 should be a float, got an int"));
  EXPECT_TRUE(log.Contains("panel DressPanel: parameter 0 should be an int, got an OpenKind"));
}

TEST(PanelParamReaderTest, AnOptionalParameterMayBeLeftOutButNotMistyped) {
  testsupport::LogCapture log;
  const PanelParams para = {std::string("Edit")};
  const PanelParamReader reader("DressPanel", para);
  EXPECT_EQ(reader.GetOptional<int>(1), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
  // Present but mistyped: the result is nullopt just as for an absent parameter, and the log line
  // alone tells them apart. The text "Edit" is not matched with the enumerator of that name.
  EXPECT_EQ(reader.GetOptional<OpenKind>(0), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "panel DressPanel: parameter 0 should be an OpenKind, got a string");
}

}  // namespace
}  // namespace atelier
