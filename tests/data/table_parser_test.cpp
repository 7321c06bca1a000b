/*
 * Checks the line-based table format and the tables that CommonData loads from it. The first and
 * last lines hold the brackets and each line between them is one record, so an error can name its
 * line and cost only that record. The parser tests pass text in directly and collect messages
 * through a callback; the CommonData tests write table files to a temporary content directory, run
 * Init and look at the lookups and the log.
 */
#include "data/table_parser.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/common_data.h"
#include "data/malformed_corpus.h"
#include "data/table_manager.h"
#include "data/table_records.h"
#include "data/temp_content_dir.h"
#include "platform/fs/paths.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

// Returns only the messages, in the order they were reported, for tests that do not care about the
// rows.
std::vector<std::string> Errors(const std::string& text) {
  std::vector<std::string> errors;
  ParseTableText<DressJsonObject>(text, "Table/deploy_dressup",
                                  [&](const std::string& e) { errors.push_back(e); });
  return errors;
}

TEST(TableParserTest, ReadsEveryFieldKindAndKeepsDefaultsOfMissingMembers) {
  const std::string text =
      "[\n"
      "{\"ID\":2001,\"BigEquipTypeID\":2,\"SmallEquipType\":3,\"isNew\":true,\"aminType\":2,\"labelNumber\":["
      "5,-6],"
      "\"Label\":{\"typeId\":[1,4]},\"colorId\":-2},\n"
      "{\"ID\":2002}\n"
      "]";
  std::vector<std::string> errors;
  auto rows = ParseTableText<DressJsonObject>(text, "Table/deploy_dressup",
                                              [&](const std::string& e) { errors.push_back(e); });
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(rows.size(), 2u);
  const DressJsonObject& item = rows[0].record;
  EXPECT_EQ(rows[0].line, 2);
  EXPECT_EQ(item.ID, 2001);
  // Enum members are given as numbers in the table: 2 becomes FrontHair here, and 2 in aminType
  // becomes Yoyo.
  EXPECT_EQ(item.BigEquipTypeID, BigEquipType::FrontHair);
  EXPECT_EQ(item.SmallEquipType, 3);
  EXPECT_TRUE(item.isNew);
  EXPECT_EQ(item.aminType, AnimType::Yoyo);
  EXPECT_EQ(item.labelNumber, (std::vector<int>{5, -6}));
  EXPECT_EQ(item.Label.typeId, (std::vector<int>{1, 4}));
  EXPECT_EQ(item.colorId, -2);
  const DressJsonObject& bare = rows[1].record;
  EXPECT_EQ(bare.BigEquipTypeID, BigEquipType::None);
  EXPECT_FALSE(bare.isUnlock);
  EXPECT_TRUE(bare.labelNumber.empty());
  EXPECT_TRUE(bare.Label.typeId.empty());
}

TEST(TableParserTest, FloatsStringsAndNullsAcrossRecordKinds) {
  // The empty callback discards messages, so the row count has to show that nothing was refused. A
  // whole number such as 2 is accepted for a float member, while the reverse, 1.5 for an integer,
  // is an error.
  auto chats = ParseTableText<ChatPos>("[\n{\"ID\":1,\"left\":1.5,\"right\":2,\"top\":-0.25}\n]",
                                       "Table/deploy_chat", {});
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_FLOAT_EQ(chats[0].record.left, 1.5f);
  EXPECT_FLOAT_EQ(chats[0].record.right, 2.f);
  EXPECT_FLOAT_EQ(chats[0].record.top, -0.25f);
  auto texts = ParseTableText<LanguageJsonObject>(
      "[\n{\"ID\":10001,\"text\":\"开始 {0}\"},\n{\"ID\":2,\"text\":null}\n]", "Table/language_zh_cn", {});
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].record.text, "开始 {0}");
  // A null text is not an error; it reads as an empty string.
  EXPECT_EQ(texts[1].record.text, "");
}

TEST(TableParserTest, OnlyBracketLinesGiveAnEmptyTableAndOneLineIsBothEnds) {
  EXPECT_TRUE(ParseTableText<DressJsonObject>("[\n]", "T", {}).empty());
  EXPECT_TRUE(Errors("[\n]").empty());
  // With a single line, the first and the last line are the same one, and no record line is left
  // between them.
  EXPECT_TRUE(ParseTableText<DressJsonObject>("[]", "T", {}).empty());
}

// One broken table and the message it must give. The name also becomes part of the test's name.
struct BadLineCase {
  const char* name;
  std::string text;
  std::string expected;  // fragment of the one error line
};

class TableParserBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(TableParserBadLineTest, ReportsTheLineAndSkipsOnlyThatRecord) {
  const BadLineCase& c = GetParam();
  std::vector<std::string> errors;
  auto rows = ParseTableText<DressJsonObject>(c.text, "Table/deploy_dressup",
                                              [&](const std::string& e) { errors.push_back(e); });
  ASSERT_EQ(errors.size(), 1u) << c.name;
  EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
  for (const auto& row : rows) EXPECT_EQ(row.record.ID, 1) << "only the good line survives";
}

// The range cases sit above the limits of their types: 40000 exceeds 32767 for a 16-bit member,
// and 9999999999 exceeds 2147483647 for a 32-bit one. The member is really spelled aminType, so
// animType counts as unknown; both the record and the tables depend on that spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableParserBadLineTest,
    ::testing::Values(
        BadLineCase{"broken json", "[\n{\"ID\":1},\n{\"ID\":2,\n]", "Table/deploy_dressup:3: not valid JSON"},
        BadLineCase{"not an object", "[\n{\"ID\":1},\n[1,2]\n]", "Table/deploy_dressup:3: not a JSON object"},
        BadLineCase{"int as string", "[\n{\"ID\":1},\n{\"ID\":\"2\"}\n]",
                    ":3: member \"ID\": expected an integer"},
        BadLineCase{"float for int", "[\n{\"ID\":1},\n{\"ID\":2,\"num_frames\":1.5}\n]",
                    "\"num_frames\": expected an integer"},
        BadLineCase{"short overflow", "[\n{\"ID\":1},\n{\"ID\":2,\"colorId\":40000}\n]",
                    "\"colorId\": integer out of range"},
        BadLineCase{"int overflow", "[\n{\"ID\":1},\n{\"ID\":9999999999}\n]", "\"ID\": integer out of range"},
        BadLineCase{"bool as int", "[\n{\"ID\":1},\n{\"ID\":2,\"isNew\":1}\n]",
                    "\"isNew\": expected true or false"},
        BadLineCase{"list of strings", "[\n{\"ID\":1},\n{\"ID\":2,\"labelNumber\":[\"a\"]}\n]",
                    "array of integers"},
        BadLineCase{"nested wrong type", "[\n{\"ID\":1},\n{\"ID\":2,\"Label\":{\"typeId\":3}}\n]",
                    "\"typeId\": expected an array"},
        BadLineCase{"unknown member", "[\n{\"ID\":1},\n{\"ID\":2,\"animType\":1}\n]",
                    "unknown member \"animType\""},
        BadLineCase{"member twice", "[\n{\"ID\":1},\n{\"ID\":2,\"ID\":3}\n]", "member \"ID\" given twice"},
        BadLineCase{"blank line", "[\n{\"ID\":1},\n\n]", ":3: blank line is not a record"},
        BadLineCase{"two objects on a line", "[\n{\"ID\":1},\n{\"ID\":2},{\"ID\":3}\n]",
                    ":3: not valid JSON"}),
    [](const auto& info) {
      // Test names cannot contain spaces, so "list of strings" becomes list_of_strings. Two case
      // names must not become equal this way.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(TableParserTest, LineFeedAfterTheClosingBracketMakesTheBracketARecordLine) {
  auto errors = Errors("[\n{\"ID\":1}\n]\n");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find(":4: last line"), std::string::npos);
  EXPECT_NE(errors[1].find(":3: not valid JSON"), std::string::npos);
}

TEST(TableParserTest, RecordsSpreadOverLinesOrSharingALineAreRefused) {
  for (const std::string& text : {std::string("[\n{\"ID\":1},\n{\"ID\":2,\n\"isNew\":true}\n]"),
                                  std::string("[\n{\"ID\":1},{\"ID\":2},\n{\"ID\":3,\n\"Label\":{}}\n]")}) {
    std::vector<std::string> errors;
    auto rows =
        ParseTableText<DressJsonObject>(text, "T", [&](const std::string& e) { errors.push_back(e); });
    EXPECT_GE(errors.size(), 2u) << text;
    EXPECT_LE(rows.size(), 1u) << text;
  }
}

TEST(TableParserTest, SingleLineEntryPointAcceptsTrailingCommaAndCarriageReturn) {
  PlotJsonItem item;
  std::string error;
  // Only a comma after the closing brace is dropped, together with the carriage return. A comma
  // inside the object, as in the refused line below, stays an error.
  EXPECT_TRUE(ParseTableLine("{\"ID\":7,\"emojiPhoto\":\"smile\"},\r", item, error)) << error;
  EXPECT_EQ(item.ID, 7);
  EXPECT_EQ(item.emojiPhoto, "smile");
  EXPECT_FALSE(ParseTableLine("{\"ID\":7,}", item, error));
  EXPECT_FALSE(ParseTableLine("", item, error));
}

TEST(TableParserTest, MalformedCorpusNeverCrashesAndAlwaysReports) {
  const std::vector<testsupport::CorpusFile> tables = testsupport::MalformedCorpus(".json");
  for (const testsupport::CorpusFile& table : tables) {
    int errors = 0;
    ParseTableText<DressJsonObject>(table.bytes, table.path.filename().string(),
                                    [&](const std::string&) { ++errors; });
    // The second record type, with its messages discarded, is only there to show that the parser
    // survives the bytes.
    ParseTableText<PlotLevelData>(table.bytes, table.path.filename().string(), {});
    EXPECT_GT(errors, 0) << table.path;
  }
  // Without this check, an empty corpus would skip the loop and the test would pass without
  // testing anything.
  EXPECT_FALSE(tables.empty());
}

// Gives each test a content directory of its own, holding just the tables that the test writes.
class CommonDataTest : public ::testing::Test {
 protected:
  void WriteTable(const std::string& name, const std::string& text) { content_.WriteTable(name, text); }
  testsupport::TempContentDir content_;
};

TEST_F(CommonDataTest, DialogueLinesKeepFileOrderAndDuplicateKeysAreReported) {
  WriteTable("content",
             "[\n{\"ID\":1,\"passId\":1,\"contentIndex\":3},\n{\"ID\":2,\"passId\":2},\n"
             "{\"ID\":3,\"passId\":1,\"contentIndex\":1},\n{\"ID\":3,\"passId\":1}\n]");
  WriteTable("global",
             "[\n{\"stringID\":\"defaultcoin\",\"param1\":\"150\"},\n{\"stringID\":\"RatingStars\","
             "\"param1\":\"10#20#30\"},\n"
             "{\"stringID\":\"bad\",\"param1\":\"1#x\"}\n]");
  testsupport::LogCapture log;
  CommonData& data = CommonData::Instance();
  EXPECT_FALSE(data.Init());  // most tables are missing here
  EXPECT_TRUE(log.Contains("Table/deploy_dressup: missing table file"));
  EXPECT_TRUE(log.Contains("Table/content:5: duplicate ID 3"));
  const auto* level1 = data.Dic_PlotlevelItem.Find(1);
  ASSERT_NE(level1, nullptr);
  ASSERT_EQ(level1->size(), 2u);
  // Lines are grouped by passId and stay in file order: contentIndex 3 comes before 1 here, so the
  // index does not sort them.
  EXPECT_EQ((*level1)[0].ID, 1);
  EXPECT_EQ((*level1)[1].ID, 3);
  EXPECT_EQ(data.GlobalInt("defaultcoin"), 150);
  EXPECT_EQ(data.GlobalIntList("RatingStars"), (std::vector<int>{10, 20, 30}));
  // One bad piece empties the whole list, so the leading 1 is lost as well. PrefsStore::GetIntList
  // differs, as it keeps the good numbers.
  EXPECT_TRUE(data.GlobalIntList("bad").empty());
  EXPECT_TRUE(log.Contains("Table/global: tuning value \"bad\""));
  // A missing key gives the caller's default and still leaves a log line, so the fallback does not
  // go unnoticed.
  EXPECT_EQ(data.GlobalInt("adsCoins", -1), -1);
  EXPECT_TRUE(log.Contains("Table/global: no record with key \"adsCoins\""));
  EXPECT_EQ(data.DressTableData.Find(99), nullptr);
  EXPECT_TRUE(log.Contains("Table/deploy_dressup: no record with key 99"));
}

TEST_F(CommonDataTest, ResetGivesAFreshInstanceWithEmptyTables) {
  WriteTable("condition", "[\n{\"ID\":1,\"passLabel\":[1,2],\"percentPasslabel\":[60,40]}\n]");
  testsupport::LogCapture log;
  CommonData::Instance().Init();
  // 4 differs from the initial value 1, so a state that outlived the reset would be seen.
  CommonData::Instance().currentSaveID = 4;
  ASSERT_EQ(CommonData::Instance().Dic_condition.size(), 1u);
  CommonData::SetInstance(nullptr);
  EXPECT_TRUE(CommonData::Instance().Dic_condition.empty());
  EXPECT_EQ(CommonData::Instance().currentSaveID, 1);
  EXPECT_EQ(CommonData::Instance().CurrentDiaryBodySaveID, 20005);
}

TEST_F(CommonDataTest, ShippedContentTablesLoadWithoutErrors) {
  // Points away from the fixture's temporary directory to the real content, and must come before
  // Init reads the tables.
  platform::Paths::SetContentDir(ATELIER_DATA_DIR);
  // One table stands for the whole pack: if global.json is absent, the test is skipped and not
  // failed.
  if (!std::filesystem::exists(std::filesystem::path(ATELIER_DATA_DIR) / "Table/global.json")) {
    GTEST_SKIP() << "the content pack has not been built";
  }
  testsupport::LogCapture log;
  EXPECT_TRUE(CommonData::Instance().Init());
  // Every logged line counts as a failure of its own, so a complaint is caught even when Init
  // returns true, and one run lists them all.
  for (const auto& line : log.lines()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace atelier
