// The content check over a small pack with known faults: it must report exactly those, each at the
// file and line that holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content_checker.h"
#include "platform/bundle/sprite_bundle_writer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The fixture folder is only read. Each test that needs it builds its pack in a temporary folder,
// so a run leaves the source tree as it was.
const fs::path kFixture = fs::path(ATELIER_TEST_SOURCE_DIR) / "tools" / "broken_pack";

// Splits at any run of white space, so double blanks make no empty words and a blank line gives an
// empty list. "thumb  common a" becomes three words: "thumb", "common" and "a".
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The smallest complete sprite: one opaque white pixel, hence 1 x 1 x 4 = 4 bytes. The expected
// reports speak of sprites and bundles that are missing, not of what a picture shows, so the name
// is the part that matters here.
platform::SpriteToWrite Pixel(const std::string& name) {
  platform::SpriteToWrite sprite;
  sprite.name = name;
  sprite.image.width = 1;
  sprite.image.height = 1;
  sprite.image.pixels = {255, 255, 255, 255};
  sprite.encoding = platform::SpriteEncoding::kRawRgba;
  return sprite;
}

// Returns void because gtest's ASSERT macros need that. A failed write is recorded and ends this
// helper, not the test that called it. Calling it again for the same folder is fine, since
// create_directories accepts one that already exists.
void WriteBundle(const fs::path& file, const std::vector<std::string>& names) {
  fs::create_directories(file.parent_path());
  std::vector<platform::SpriteToWrite> sprites;
  for (const auto& name : names) sprites.push_back(Pixel(name));
  std::string error;
  ASSERT_TRUE(platform::WriteSpriteBundle(file.string(), sprites, &error)) << error;
}

// The fixture's tables plus the sprite bundles its "bundles.txt" describes.
void BuildPack(const fs::path& into) {
  // The target may exist already, as in the first test, or not yet, as the "pack" subfolder of the
  // tool test; a recursive copy handles both. Everything in the fixture is copied, "bundles.txt"
  // included.
  fs::copy(kFixture, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ifstream list(kFixture / "bundles.txt");
  ASSERT_TRUE(list) << "fixture bundle list is missing";
  for (std::string line; std::getline(list, line);) {
    const auto words = Words(line);
    // The empty test has to come first, because words[0] does not exist for a blank line. Lines
    // whose first word starts with '#' are skipped, and a line with an unknown first word falls
    // through the branches below without effect.
    if (words.empty() || words[0][0] == '#') continue;
    // One bundle per word, holding a single sprite named like its file: "item 5 6" writes
    // item/5.bytes with sprite "5" and item/6.bytes with sprite "6".
    if (words[0] == "item") {
      for (std::size_t i = 1; i < words.size(); ++i)
        WriteBundle(into / "item" / (words[i] + ".bytes"), {words[i]});
    } else if (words[0] == "thumb") {
      // One bundle for the whole line: the second word names the file and the rest are its
      // sprites, so "thumb common a b" writes thumb/common.bytes with sprites "a" and "b". The
      // bundle name must be present, since both words[1] and begin() + 2 rely on it.
      WriteBundle(into / "thumb" / (words[1] + ".bytes"), {words.begin() + 2, words.end()});
    } else if (words[0] == "junk") {
      // Here the second word is the full path within the pack, extension included, unlike the two
      // kinds above, which add a folder and ".bytes". The file exists but holds plain text, so a
      // check for mere existence would not notice it.
      fs::create_directories((into / words[1]).parent_path());
      std::ofstream(into / words[1]) << "this is not a sprite bundle";
    }
  }
}

// One string instead of a list, so that a mismatch is shown by gtest as a line-by-line difference.
// Every line ends in a line feed, the form in which the tool's printed output is compared below.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Every fault planted in the fixture, with where it is. Order: as the check walks the pack.
const std::vector<std::string> kExpected = {
    // Loading: line rules, types and duplicate keys.
    "Table/deploy_dressup.json:7: member \"BigEquipTypeID\": expected an integer",
    "Table/deploy_dressup.json:6: duplicate ID 2001 (first on line 3)",
    "Table/language_en.json:20: text 30103 is empty",
    // A line feed after the closing bracket turns the bracket into a record line.
    "Table/language_zh_cn.json:23: last line is not \"]\" (a line feed after the closing bracket?)",
    "Table/language_zh_cn.json:22: not valid JSON (The JSON document has an improper structure: missing or "
    "superfluous commas, braces, missing keys, etc.)",
    "text_ids_used.txt:5: \"ten\" is not a text ID",
    // Tuning values.
    "Table/global.json:8: \"backHairSmall\" = \"three\" is not an integer",
    "Table/global.json:1: tuning key \"adsCountdown\" is missing",
    "Table/global.json:15: \"guideGift1\" item 9999 is not a clothing item",
    "Table/global.json:9: \"DefaultBGID\" 31001 is not a room background",
    "Table/global.json:12: \"RatingStars\" thresholds must not decrease",
    // Wardrobe and menus.
    "Table/deploy_dressup.json:3: item 2001 sprite bundle item/2001.bytes is missing",
    "Table/deploy_dressup.json:4: item 11001: label 12 is not in Table/Labelattributes.json",
    "Table/deploy_dressup.json:5: item 11002: labelNumber has 2 scores for 1 labels",
    "Table/deploy_dressup.json:5: animation frame of item 11002 sprite bundle item/11002_2.bytes is missing",
    "Table/deploy_dressup.json:8: body item 1002: colour 7 is not in Table/total_color.json",
    "Table/filepath.json:3: dress menu entry 2 DeleteID 2000 is not a clothing item",
    "Table/verticalfilepath.json:2: dress menu group 1: slot 19 is not in Table/filepath.json",
    "Table/total_color.json:3: colour 101 \"#5A3A2A\" is not six hexadecimal digits",
    // Room.
    "Table/deploy_room.json:5: speech bubble 32002 has no text margins in Table/deploy_chat.json",
    "Table/deploy_chat.json:3: text margins 31001 belong to no speech bubble",
    // Suits and book.
    "Table/deploy_shopsuit.json:2: suit 101: book entry 7 is not in Table/deploy_book.json",
    "Table/deploy_shopsuit.json:3: suit 102 names no book row",
    "Table/deploy_book.json:3: book entry 2: room element 39999 is not in Table/deploy_room.json",
    "Table/deploy_book.json:4: book entry 101: 55 is neither a book entry nor a clothing item",
    // Labels.
    "Table/Labelattributes.json:3: label 2 name text 21002 is missing from Table/language_zh_tw.json",
    // Story.
    "Table/global.json:17: \"endingPlot\" 9 has no lines in Table/content.json",
    "Table/content.json:4: dialogue line 3 face has no sprite name",
    "Table/content.json:5: dialogue line 4: speaker 7 is not in Table/character.json",
    "Table/content.json:6: dialogue line 5: level 4 does not exist",
    "Table/content.json:6: dialogue line 5: pictured character 5 is not in Table/character.json",
    "Table/content.json:7: dialogue line 6 face sprite \"face_nobody_drew\" is missing from "
    "thumb/common.bytes",
    "Table/character.json:4: dialogue character 3 portrait sprite \"903\" is missing from thumb/common.bytes",
    "Table/passcontent.json:3: level 2 has no special reward",
    "Table/passcontent.json:3: level 2 tip 8001 is not a clothing item",
    "Table/passcontent.json:3: level 2 has no scoring condition in Table/condition.json",
    "Table/passcontent.json:3: level 2 judging scene sprite \"judge_2\" is missing from thumb/choosescene.bytes",
    "Table/passcontent.json:3: level 2 cover sprite \"cover_2\" is missing from thumb/choosescene.bytes",
    "Table/passcontent.json:4: level 3 pass reward 11000 is a slot's delete cell",
    "Table/passcontent.json:4: level 3 has no dialogue in Table/content.json",
    "Table/passcontent.json:4: level 3 dressing scene has no sprite name",
    "Table/condition.json:2: condition 1: 2 labels but 1 weights",
    // The level's items against its wanted labels.
    "Table/passcontent.json:4: level 3 special reward 11001 carries none of the level's labels (2)",
    "Table/deploy_dressup.json:5: item 11002, tied to level 3, carries none of the level's labels (2)",
    "Table/passcontent.json:2: level 1: the best outfit scores 129, below three stars (400)",
    "Table/passcontent.json:4: level 3: the best outfit scores 4, below three stars (400)",
    // Texts.
    "Table/default_language.json:1: no row for language number 43",
    "text_ids_used.txt:4: interface text 10019 is missing from Table/language_en.json",
    "text_ids_used.txt:4: interface text 10019 is missing from Table/language_zh_cn.json",
    "text_ids_used.txt:4: interface text 10019 is missing from Table/language_zh_tw.json",
    "Table/language_en.json:22: text 30202 is missing from Table/language_zh_cn.json",
    "Table/language_zh_tw.json:18: text 30102 takes {1}, the English text no values",
    // Default saves.
    "BodyDir/BodySave_10000.data:1: hair colour \"12345\" is not six hexadecimal digits",
    "BodyDir/BodySave_10000.data:1: worn item 9999 is not a clothing item",
    "BodyDir/BodySave_10000.data:1: worn items are not in drawing order (ascending layerIndex01)",
    "DiaryBodyDir/DiaryBodySave_20000.data:1: not a readable character (object of class "
    "LocalRoomData where LocalRoleData belongs)",
    "DiaryBodyDir/DiaryBodySave_200001.data:1: holds save ID 5, not its file's 200001",
    "DiaryDir/DiarySave_300002.data:1: page background 31001 is not a room background",
    "DiaryDir/DiarySave_300002.data:1: element 0 shows diary character 200002, but "
    "DiaryBodyDir/DiaryBodySave_200002.data is not shipped",
    "DiaryDir/DiarySave_300002.data:1: element 1: 32001 is not a room element of kind 3",
    "DiaryDir/DiarySave_300002.data:1: element 2: text colour \"FFF\" is not eight hexadecimal digits",
    "DiaryDir/DiarySave_300003.data:1: shipped default save is missing",
};

// The whole report is compared, so an extra, a missing or a reordered line fails the test. A fault
// added to the fixture needs its line in kExpected at the point where the check reaches it, and a
// row inserted into a table moves the line numbers of the faults after it.
TEST(ContentCheck, ReportsEveryPlantedFaultAtItsFileAndLine) {
  testsupport::TempDir dir;
  BuildPack(dir.path());
  const auto problems = atelier::CheckContentPack(dir.str());
  EXPECT_EQ(Joined(problems), Joined(kExpected));
}

TEST(ContentCheck, MissingFolderContentIsReportedTableByTable) {
  testsupport::TempDir dir;
  const auto problems = atelier::CheckContentPack(dir.str());
  for (const char* table : {"deploy_dressup", "global", "passcontent", "content", "language_zh_tw"}) {
    const std::string expected = std::string("Table/") + table + ".json:1: table is missing";
    EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end()) << expected;
  }
  // The default saves must be looked for as well, even though no table could be loaded.
  EXPECT_NE(std::find(problems.begin(), problems.end(),
                      "BodyDir/BodySave_0.data:1: shipped default save is missing"),
            problems.end());
}

// The command-line tool prints the same lines and tells failure by its exit code.
TEST(ContentCheck, ToolExitsWithOneAndListsProblems) {
  // The pack goes into a subfolder so that the output file, written beside it, is not part of what
  // the tool checks.
  testsupport::TempDir dir;
  BuildPack(dir.path() / "pack");
  const fs::path output = dir.path() / "out.txt";
  // Paths are quoted for the shell in case they hold blanks. Standard output is kept for the
  // comparison, while standard error is dropped so that other messages cannot mix with the problem
  // lines.
  const std::string command = std::string("\"") + ATELIER_CONTENT_TOOL + "\" check \"" +
                              (dir.path() / "pack").string() + "\" > \"" + output.string() + "\" 2>/dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
  // WIFEXITED must hold before WEXITSTATUS means anything, so it is asserted first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(output);
  std::stringstream printed;
  printed << in.rdbuf();
  EXPECT_EQ(printed.str(), Joined(kExpected));

  // A call that is not a proper check must end with 2, which a script can tell from the 1 that
  // stands for a pack with problems.
  const std::string usage = std::string("\"") + ATELIER_CONTENT_TOOL + "\" verify 2>/dev/null";
  const int usageStatus = std::system(usage.c_str());
  ASSERT_TRUE(WIFEXITED(usageStatus));
  EXPECT_EQ(WEXITSTATUS(usageStatus), 2);
}

}  // namespace
