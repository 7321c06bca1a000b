// Merging the text sources into the per-language tables the game loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/table_parser.h"
#include "data/table_records.h"
#include "support/temp_dir.h"
#include "text_merge.h"

namespace {

namespace fs = std::filesystem;

// Returns the path as a string because the merge takes strings and starts its problem lines with
// them. The temporary stream closes at the end of its statement, so the text is on disk before the
// path is returned. Writing to an existing name replaces its content.
std::string Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

// Binary mode keeps line ends as stored, so tables can be compared byte for byte. A file that
// can't be opened reads as an empty string and shows up as a failed comparison.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TextMerge, MergesSourcesIntoOneSortedTablePerLanguage) {
  testsupport::TempDir dir;
  // 10019 stands before 10018 so that the ascending order expected below can't come from simply
  // keeping the source order.
  const auto ui = Write(dir.path() / "ui.json", R"({
  "10019": {"en": "No", "zh_cn": "取消", "zh_tw": "取消"},
  "10018": {"en": "Yes", "zh_cn": "确定", "zh_tw": "確定"}
})");
  // In a raw string the \" and \n stay as JSON escapes in the file; only parsing turns them into a
  // quote and a line break.
  const auto story = Write(dir.path() / "story.json", R"({
  "30101": {"en": "She said \"hi\"\nand left.", "zh_cn": "她说了声“嗨”\n就走了。", "zh_tw": "她說了聲「嗨」\n就走了。"}
})");
  auto merged = atelier::MergeTextSources({ui, story});
  EXPECT_TRUE(merged.problems.empty());
  // The test never creates the Table directory, so the writer has to.
  ASSERT_TRUE(atelier::WriteTextTables(merged, (dir.path() / "Table").string(), merged.problems));

  const std::string en = Read(dir.path() / "Table" / "language_en.json");
  // Each record takes one line, with its quotes and line breaks escaped, because the table is read
  // line by line. No newline follows the closing bracket.
  EXPECT_EQ(en,
            "[\n"
            "{\"ID\":10018,\"text\":\"Yes\"},\n"
            "{\"ID\":10019,\"text\":\"No\"},\n"
            "{\"ID\":30101,\"text\":\"She said \\\"hi\\\"\\nand left.\"}\n"
            "]");

  // Every table reads back through the game's own line parser with the texts intact.
  for (const auto& [table, text] :
       std::vector<std::pair<std::string, std::string>>{{"language_en", "She said \"hi\"\nand left."},
                                                        {"language_zh_cn", "她说了声“嗨”\n就走了。"},
                                                        {"language_zh_tw", "她說了聲「嗨」\n就走了。"}}) {
    std::vector<std::string> errors;
    const auto rows = atelier::ParseTableText<atelier::LanguageJsonObject>(
        Read(dir.path() / "Table" / (table + ".json")), table,
        [&](const std::string& e) { errors.push_back(e); });
    EXPECT_TRUE(errors.empty()) << table << ": " << (errors.empty() ? "" : errors[0]);
    // Stops the test on a short table, as rows[2] below would be out of range.
    ASSERT_EQ(rows.size(), 3u) << table;
    EXPECT_EQ(rows[2].record.ID, 30101);
    EXPECT_EQ(rows[2].record.text, text) << table;
  }
}

TEST(TextMerge, EmptySourceGivesTableOfBracketsOnly) {
  testsupport::TempDir dir;
  // Indexing with "en" adds an empty table if the merge made none, so this holds either way.
  auto merged = atelier::MergeTextSources({Write(dir.path() / "none.json", "{}")});
  EXPECT_EQ(atelier::FormatTextTable(merged.texts["en"]), "[\n]");
}

TEST(TextMerge, ReportsEachFaultyEntryAtItsLineAndKeepsTheRest) {
  testsupport::TempDir dir;
  const auto first = Write(dir.path() / "a.json", R"({
  "10001": {"en": "One", "zh_cn": "一", "zh_tw": "一"},
  "x12": {"en": "Bad key", "zh_cn": "坏", "zh_tw": "壞"},
  "10002": {"en": "Two", "zh_cn": "二"},
  "10003": {"en": "", "zh_cn": "三", "zh_tw": "三"},
  "10004": "not an entry",
  "10005": {"en": 5, "zh_cn": "五", "zh_tw": "五"}
})");
  const auto second = Write(dir.path() / "b.json",
                            "{\n\n  \"10001\": {\"en\": \"Again\", \"zh_cn\": \"又\", \"zh_tw\": \"又\"}\n}");
  const auto broken = Write(dir.path() / "c.json", "{\n  \"10009\": {\"en\": \"Oops\",\n}");
  const auto missing = (dir.path() / "missing.json").string();
  const auto twice = Write(dir.path() / "d.json", R"({
  "10010": {"en": "First", "zh_cn": "一", "zh_tw": "一"},
  "10010": {"en": "Second", "zh_cn": "二", "zh_tw": "二"}
})");

  // Order matters: a.json comes before b.json, so the second 10001 is the one reported.
  const auto merged = atelier::MergeTextSources({first, second, broken, missing, twice});
  const std::vector<std::string> expected = {
      first + ":3: text ID \"x12\" is not a positive integer",
      first + ":4: text 10002 has no \"zh_tw\" text",
      first + ":5: text 10003 \"en\" is empty",
      first + ":6: text 10004 must be an object of language texts",
      first + ":7: text 10005 \"en\" is not a string",
      second + ":3: text 10001 is already defined at " + first + ":2",
      broken + ":3: not valid JSON",
      missing + ":1: cannot read the text source",
      twice + ":3: text 10010 is defined twice in this file (first on line 2)",
  };
  // Equal counts plus finding each distinct expected line rule out extra problems, while leaving
  // their order free.
  EXPECT_EQ(merged.problems.size(), expected.size());
  for (const auto& line : expected) {
    EXPECT_NE(std::find(merged.problems.begin(), merged.problems.end(), line), merged.problems.end())
        << "missing: " << line;
  }
  // The first definition wins; good languages of a partly broken entry are kept.
  EXPECT_EQ(merged.texts.at("en").at(10001), "One");
  EXPECT_EQ(merged.texts.at("en").at(10002), "Two");
  EXPECT_EQ(merged.texts.at("zh_tw").count(10002), 0u);
  EXPECT_EQ(merged.texts.at("en").at(10010), "First");
}

TEST(TextMerge, UnchangedTableIsNotRewritten) {
  testsupport::TempDir dir;
  const auto source =
      Write(dir.path() / "ui.json", R"({"10018": {"en": "Yes", "zh_cn": "确定", "zh_tw": "確定"}})");
  const fs::path table = dir.path() / "Table" / "language_en.json";
  auto merged = atelier::MergeTextSources({source});
  ASSERT_TRUE(atelier::WriteTextTables(merged, (dir.path() / "Table").string(), merged.problems));
  // An hour back is far enough that a rewrite, stamped with the current time, can't be mistaken
  // for the old stamp.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(table, old);
  ASSERT_TRUE(atelier::WriteTextTables(merged, (dir.path() / "Table").string(), merged.problems));
  EXPECT_EQ(fs::last_write_time(table), old);

  // Overwrites the same path, so the source string still points at it; only the English text
  // changes.
  Write(dir.path() / "ui.json", R"({"10018": {"en": "OK", "zh_cn": "确定", "zh_tw": "確定"}})");
  merged = atelier::MergeTextSources({source});
  ASSERT_TRUE(atelier::WriteTextTables(merged, (dir.path() / "Table").string(), merged.problems));
  // The skipped write left the old stamp in place, so a different one now proves this write
  // happened.
  EXPECT_NE(fs::last_write_time(table), old);
  EXPECT_NE(Read(table).find("\"OK\""), std::string::npos);
}

}  // namespace
