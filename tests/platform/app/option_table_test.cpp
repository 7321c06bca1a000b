/*
 * Feeds command lines to an option table and checks the outcome, the parsed values and the error
 * text. The table's callbacks write into a Parsed record that belongs to the test. A value
 * callback returns an empty text when it accepts the value and otherwise the reason, which ends up
 * in a one-line error next to the option's name.
 */
#include "platform/app/option_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Parsed {
  bool flag = false;
  int count = 0;
  int width = 0, height = 0;
  std::string mode;
};

// The callbacks refer to the caller's record and do not copy it, so it has to outlive every Parse
// call on the returned table.
OptionTable MakeTable(Parsed& p) {
  OptionTable table;
  table.Flag("--flag", "A flag.", [&] { p.flag = true; });
  table.Value("--count", "N", "A count.",
              [&](std::string_view v) { return ParseIntOption(v, 1, 10, &p.count); });
  table.Value("--screen", "WxH", "A size.",
              [&](std::string_view v) { return ParseSizeOption(v, 64, 8192, &p.width, &p.height); });
  table.Value("--mode", "a|b", "A choice.", [&](std::string_view v) {
    return ParseChoiceOption(v, {"a", "b"}, &p.mode);
  });
  return table;
}

OptionTable::Result ParseArgs(OptionTable& table, std::vector<const char*> args) {
  // Parse expects arguments as main receives them, with the program name first. The list is taken
  // by value, so the caller's own stays as it was.
  args.insert(args.begin(), "atelier");
  return table.Parse(static_cast<int>(args.size()), args.data());
}

TEST(OptionTableTest, TakesFlagsAndValuesInBothSpellings) {
  Parsed p;
  OptionTable table = MakeTable(p);
  auto result = ParseArgs(table, {"--flag", "--count", "7", "--screen=1920x1080", "--mode", "b"});
  EXPECT_EQ(result.outcome, OptionTable::Outcome::Run) << result.error;
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, 7);
  EXPECT_EQ(p.width, 1920);
  EXPECT_EQ(p.height, 1080);
  EXPECT_EQ(p.mode, "b");
}

TEST(OptionTableTest, EveryMistakeIsOneLineNamingTheOptionAndValue) {
  struct Case {
    std::vector<const char*> args;
    const char* expected;
  };
  // Each expected text need only be part of the error, so some stop short of the reason. 11 is one
  // past the range 1 to 10, "3x" is a number with junk behind it, and 10x10 has the right form but
  // lies below the minimum of 64.
  const Case cases[] = {
      {{"--nope"}, "unknown option --nope"},
      {{"--nope=3"}, "unknown option --nope"},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--count"}, "option --count needs a value N"},
      {{"--count", "abc"}, "bad value \"abc\" for --count: expected a whole number"},
      {{"--count", "11"}, "bad value \"11\" for --count: expected a number from 1 to 10"},
      {{"--count", "3x"}, "bad value \"3x\" for --count"},
      {{"--count", ""}, "bad value \"\" for --count"},
      {{"--screen", "1280"}, "bad value \"1280\" for --screen: expected WIDTHxHEIGHT"},
      {{"--screen", "10x10"}, "bad value \"10x10\" for --screen"},
      {{"--screen", "-1280x720"}, "bad value \"-1280x720\" for --screen"},
      {{"--mode", "c"}, "bad value \"c\" for --mode: expected one of a|b"},
      {{"--flag=1"}, "option --flag takes no value"},
  };
  for (const Case& c : cases) {
    // A new record and table for each case keep one case's values out of the next.
    Parsed p;
    OptionTable table = MakeTable(p);
    auto result = ParseArgs(table, c.args);
    EXPECT_EQ(result.outcome, OptionTable::Outcome::Error) << c.expected;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << "got: " << result.error;
  }
}

TEST(OptionTableTest, HelpWinsAndListsEveryOption) {
  Parsed p;
  OptionTable table = MakeTable(p);
  EXPECT_EQ(ParseArgs(table, {"--count", "3", "--help"}).outcome, OptionTable::Outcome::ShowHelp);
  EXPECT_EQ(ParseArgs(table, {"-h"}).outcome, OptionTable::Outcome::ShowHelp);
  const std::string help = table.Help("atelier [options]");
  for (const char* expected :
       {"Usage: atelier [options]", "--flag", "--count N", "--screen WxH", "--mode a|b", "--help"}) {
    EXPECT_NE(help.find(expected), std::string::npos) << expected;
  }
}

TEST(OptionTableTest, FloatValuesRejectJunkAndNonFiniteNumbers) {
  float out = 0;
  // An empty result means success.
  EXPECT_EQ(ParseFloatOption("160", 1, 2000, &out), "");
  EXPECT_FLOAT_EQ(out, 160);
  EXPECT_EQ(ParseFloatOption("0.5", 0, 1, &out), "");
  EXPECT_FLOAT_EQ(out, 0.5f);
  // Standard float parsing accepts "nan" and "inf", so they have to be refused separately; 3000 is
  // a proper number but above the limit of 2000.
  for (const char* bad : {"", "abc", "1.5.2", "nan", "inf", "12dpi", "3000"}) {
    EXPECT_NE(ParseFloatOption(bad, 1, 2000, &out), "") << bad;
  }
}

}  // namespace
}  // namespace platform
