/*
 * Checks how a locale or command-line argument becomes a language row, how placeholders are
 * filled, and how the manager loads a text table and falls back to English. The manager tests
 * write small JSON tables to a temporary content directory and register them as rows in
 * CommonData. The override row has to be set before Init, which picks the table; lookups follow.
 */
#include "data/language_manager.h"

#include <gtest/gtest.h>

#include "data/common_data.h"
#include "data/temp_content_dir.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

TEST(LanguageRowTest, LocalesMapToTheLanguageList) {
  // A bare "zh" gives row 7 here and "C" gives 43, whereas LanguageNumberOf in the system language
  // test expects 41 and 11 for them.
  const std::pair<const char*, int> cases[] = {
      {"en_US.UTF-8", 11}, {"en", 11},    {"zh_CN.UTF-8", 41}, {"zh_SG", 41},
      {"zh_TW.Big5", 42},  {"zh_HK", 42}, {"zh_MO", 42},       {"zh", 7},
      {"de_DE@euro", 16},  {"af_ZA", 1},  {"vi_VN", 40},       {"nb_NO", 27},
      {"C", 43},           {"POSIX", 43}, {"xx_YY", 43},       {"", 43},
      {"pt-BR", 29},
  };
  for (const auto& [locale, row] : cases) EXPECT_EQ(LanguageManager::RowFromLocale(locale), row) << locale;
}

TEST(LanguageRowTest, LangArgumentTakesANumberOrALocale) {
  std::string error;
  EXPECT_EQ(LanguageManager::ParseLanguageArgument("42", error), 42);
  EXPECT_EQ(LanguageManager::ParseLanguageArgument("zh_TW", error), 42);
  EXPECT_EQ(LanguageManager::ParseLanguageArgument("en", error), 11);
  // The reason alone: the command line names the option and the value once, in front of it.
  for (const char* bad : {"44", "99999999999", "-1", "klingon", "xx", ""}) {
    // Cleared each time so that the reason from the previous bad value cannot pass for a new one.
    error.clear();
    EXPECT_FALSE(LanguageManager::ParseLanguageArgument(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(error.find("--lang"), std::string::npos) << bad;
  }
}

TEST(FormatTextTest, CompositeFormatting) {
  EXPECT_EQ(FormatText("第{0}关 {1}", {"3", "x"}), "第3关 x");
  // D2 pads to two digits even though the arguments are strings: "5" becomes "05".
  EXPECT_EQ(FormatText("{0:D2}:{1:D2}:{2:D2}", {"5", "12", "0"}), "05:12:00");
  // Doubled braces come out as literal ones, and an index with no argument, {5} here, stays as
  // written.
  EXPECT_EQ(FormatText("{{0}} {1} {5}", {"a", "b"}), "{0} b {5}");
  EXPECT_EQ(FormatText("{", {}), "{");
}

class LanguageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LanguageManager::SetInstance(nullptr);
    content_.WriteTable("language_en",
                        "[\n{\"ID\":10001,\"text\":\"Start\"},\n{\"ID\":10002,\"text\":\"Level {0}\"}\n]");
    content_.WriteTable("language_zh_tw", "[\n{\"ID\":10001,\"text\":\"開始\"}\n]");
    CommonData::Instance().LanguageTable.Add(11, Info(11, "language_en"));
    CommonData::Instance().LanguageTable.Add(42, Info(42, "language_zh_tw"));
    // This row is registered but no table is written for it, which gives the fallback test its
    // missing file.
    CommonData::Instance().LanguageTable.Add(41, Info(41, "language_missing"));
  }
  void TearDown() override { LanguageManager::SetInstance(nullptr); }
  static LanguageInfoJsonObject Info(int id, const std::string& name) {
    LanguageInfoJsonObject info;
    info.ID = id;
    info.jsonName = name;
    return info;
  }
  testsupport::TempContentDir content_;
};

TEST_F(LanguageManagerTest, TraditionalChineseLoadsRow42AndMissingTextsFallBackOnce) {
  LanguageManager& language = LanguageManager::Instance();
  language.SetOverrideRow(42);
  testsupport::LogCapture log;
  ASSERT_TRUE(language.Init());
  EXPECT_EQ(language.CurrentRow(), 42);
  EXPECT_EQ(language.Text(10001), "開始");
  EXPECT_EQ(language.Format(10002, 7), "Level 7");  // English text for an ID the table lacks
  EXPECT_EQ(language.Text(99999), "[99999]");
  EXPECT_EQ(language.Text(99999), "[99999]");
  // The text was asked for twice above, yet only the first miss is logged.
  EXPECT_EQ(log.Count("no text for ID 99999"), 1);
  EXPECT_EQ(log.Count("no text for ID 10002"), 1);
}

TEST_F(LanguageManagerTest, ALanguageWithoutRowOrTableFallsBackToEnglish) {
  for (int row : {43, 41}) {  // no row; a row whose table file is missing
    LanguageManager::SetInstance(nullptr);
    // The loaded texts sit in CommonData, outside the manager, so replacing the manager alone
    // would let the second round start with the first round's data.
    CommonData::Instance().LanguageData.clear();
    LanguageManager& language = LanguageManager::Instance();
    language.SetOverrideRow(row);
    testsupport::LogCapture log;
    ASSERT_TRUE(language.Init()) << row;
    // The current row reports the language really in use, 11, and not the one requested.
    EXPECT_EQ(language.CurrentRow(), 11);
    EXPECT_EQ(language.Text(10001), "Start");
    EXPECT_TRUE(log.Contains("using English"));
  }
}

}  // namespace
}  // namespace atelier
