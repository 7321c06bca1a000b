/*
 * Checks how hair colours are read, written and looked up. Text passes through a strict reader for
 * stored digits or a looser one for typed input, and colours are turned back into digits to close
 * the loop. The table lookup test fills CommonData by hand, and the analytics test swaps in a
 * recorder. Both work on process-wide singletons, so each resets its singleton at the start and
 * again at the end.
 */
#include "dress/hair_color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "character_fixture.h"
#include "data/common_data.h"
#include "services/analytics_controller.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

struct DigitsCase {
  const char* text;
  bool valid;
  platform::Color colour;
};

TEST(HairColour, OnlySixHexDigitsAreAColour) {
  // Digits pair up as red, green and blue, each divided by 255: "00ff80" gives 0, 1 and 0x80 =
  // 128, hence 128 / 255. Either letter case is accepted, but a leading hash is not.
  const std::vector<DigitsCase> cases = {
      {"FF0000", true, {1, 0, 0, 1}},
      {"00ff80", true, {0, 1, 128 / 255.0f, 1}},
      {"5a3A2a", true, {0x5A / 255.0f, 0x3A / 255.0f, 0x2A / 255.0f, 1}},
      {"#FF0000", false, {}},
      {"FF000080", false, {}},  // eight digits are not a hair colour
      {"FF00", false, {}},
      {"GG0000", false, {}},
      {"FF 000", false, {}},
      {"ＦＦ0000", false, {}},
  };
  for (const DigitsCase& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::LogCapture log;
    EXPECT_EQ(IsColourDigits(c.text), c.valid);
    std::optional<platform::Color> colour = ReadColourDigits(c.text, "test colour");
    ASSERT_EQ(colour.has_value(), c.valid);
    if (c.valid) {
      EXPECT_NEAR(colour->r, c.colour.r, 1e-6);
      EXPECT_NEAR(colour->g, c.colour.g, 1e-6);
      EXPECT_NEAR(colour->b, c.colour.b, 1e-6);
      EXPECT_EQ(colour->a, 1.0f);
      EXPECT_TRUE(log.lines().empty());
    } else {
      // A refusal has to log both the caller's label and the offending text, so a bad value can be
      // traced to its source.
      EXPECT_TRUE(log.Contains("test colour")) << "names where the colour came from";
      EXPECT_TRUE(log.Contains(c.text));
    }
  }
  testsupport::LogCapture log;
  EXPECT_FALSE(ReadColourDigits("", "no colour yet"));
  EXPECT_TRUE(log.lines().empty()) << "an unset colour is not an error";
}

// What the player types in the hair colour field.
TEST(HairColour, TypedColoursTakeAHashAndSpacesAndNothingElse) {
  struct TypedCase {
    const char* typed;
    std::optional<std::string> digits;
  };
  // Accepted text comes back in upper case without its hash or outer blanks, so " #1a2B3c "
  // becomes "1A2B3C". A blank between digits or a second hash still refuses the whole text.
  const TypedCase cases[] = {
      {"FF8800", "FF8800"},       {"#ff8800", "FF8800"},      {" #1a2B3c ", "1A2B3C"},
      {"\t000000", "000000"},     {"", std::nullopt},         {"#", std::nullopt},
      {"##FF8800", std::nullopt}, {"FF880", std::nullopt},    {"FF88000", std::nullopt},
      {"FF88 00", std::nullopt},  {"GG8800", std::nullopt},   {"0xFF8800", std::nullopt},
      {"FF8800#", std::nullopt},  {"ＦＦ8800", std::nullopt},
  };
  for (const TypedCase& c : cases) EXPECT_EQ(ReadTypedColour(c.typed), c.digits) << '"' << c.typed << '"';
}

TEST(HairColour, DigitsOfAColourRoundTripAndClamp) {
  for (const char* text : {"000000", "FFFFFF", "E0554E", "010203", "7F8081"}) {
    EXPECT_EQ(ColourDigits(*ReadColourDigits(text, "t")), text);
  }
  // Channels are clamped before conversion: 2.0 becomes FF and -1.0 becomes 00. 0.5 * 255 = 127.5
  // rounds up to 128, which is 80, and alpha is dropped.
  EXPECT_EQ(ColourDigits({2.0f, -1.0f, 0.5f, 0.2f}), "FF0080");
}

TEST(HairColour, ColourTableRowsAreLookedUpAndCheckedByRow) {
  CommonData::SetInstance(nullptr);
  auto& table = CommonData::Instance().BodyColor;
  for (auto [id, label] : {std::pair{3, "EDB892"}, {4, "pink"}, {5, ""}}) {
    ColoObject row;
    row.ID = id;
    row.type = 1;
    row.colorLabel = label;
    table.Add(id, row);
  }
  std::optional<platform::Color> row3 = ColourTableEntry(3);
  ASSERT_TRUE(row3);
  EXPECT_EQ(ColourDigits(*row3), "EDB892");
  // Row 4 exists but its label is not hex, while row 6 was not added at all; both must fail and
  // log their row number.
  for (int bad : {4, 5, 6}) {
    testsupport::LogCapture log;
    EXPECT_FALSE(ColourTableEntry(bad)) << bad;
    EXPECT_TRUE(log.Contains(std::to_string(bad))) << bad;
  }
  CommonData::SetInstance(nullptr);
}

TEST(HairColour, ClicksReachAnalyticsOnlyWhenItIsInstalled) {
  AnalyticsController::SetInstance(nullptr);
  HairColourAnalytics::ButtonClick("HairSelectButton");  // no service: nothing to call, no crash
  std::vector<std::string> events;
  AnalyticsController::Instance().analyticsInstance =
      std::make_unique<testsupport::RecordingAnalytics>(events);
  HairColourAnalytics::ButtonClick("HairPaletteButton");
  EXPECT_EQ(events, (std::vector<std::string>{"ButtonClick Click=HairPaletteButton"}));
  // The recorder writes into the local events vector, so the controller is dropped before that
  // vector goes out of scope.
  AnalyticsController::SetInstance(nullptr);
}

}  // namespace
}  // namespace atelier
