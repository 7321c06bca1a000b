// Every font in the built data folder ships with its full licence beside it, and the credits name
// both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedFonts, EachFontHasItsFullLicenceBesideItAndInTheCredits) {
  const fs::path fonts = fs::path(ATELIER_DATA_DIR) / "fonts";
  if (!fs::is_directory(fonts)) GTEST_SKIP() << "no built data folder at " << ATELIER_DATA_DIR;
  const std::string credits = ReadAll(fs::path(ATELIER_DATA_DIR) / "credits.txt");
  int count = 0;
  for (const auto& entry : fs::directory_iterator(fonts)) {
    const fs::path font = entry.path();
    if (font.extension() != ".ttf" && font.extension() != ".ttc") continue;
    ++count;
    SCOPED_TRACE(font.string());
    const std::string licenceName = font.stem().string() + ".LICENSE.txt";
    const std::string licence = ReadAll(fonts / licenceName);
    // The package's copyright notice, then the licence's full terms, not only a link to them.
    EXPECT_NE(licence.find("Copyright"), std::string::npos);
    EXPECT_NE(licence.find("TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION"),
              std::string::npos);
    EXPECT_NE(licence.find("END OF TERMS AND CONDITIONS"), std::string::npos);
    EXPECT_NE(credits.find("fonts/" + licenceName), std::string::npos);
    EXPECT_NE(credits.find("fonts/" + font.filename().string()), std::string::npos);
  }
  EXPECT_EQ(count, 2) << "the Latin and the CJK face";
}

// Traditional Chinese addresses the player and every character alike.
TEST(ShippedTexts, TraditionalChineseUsesOneFormOfYou) {
  for (const auto& entry : fs::recursive_directory_iterator(ATELIER_CONTENT_SOURCE_DIR)) {
    if (entry.path().extension() != ".json") continue;
    EXPECT_EQ(ReadAll(entry.path()).find("妳"), std::string::npos)
        << entry.path() << " uses 妳, the texts use 你";
  }
}

}  // namespace
