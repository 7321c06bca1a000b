/*
 * Checks how a diary page's number is read from its file name and how a list of names is ordered
 * by it. Names without a readable number stay at their position in the list, and the others are
 * sorted into the remaining places.
 */
#include "scene/diary_page_files.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace atelier {
namespace {

TEST(DiaryPageFiles, TheNumberIsTheWholeTextBetweenTheFirstUnderscoreAndTheDotAfterIt) {
  struct Case {
    const char* name;
    std::optional<int> number;
  };
  // a_b_3.data fails because the text between the first underscore and the dot is b_3. The
  // .tmp42-0 name passes because reading stops at the first dot, and 99999999999 does not fit an
  // int.
  for (const Case& c : {Case{"DiarySave_300002.data", 300002},
                        {"DiarySave_7.data", 7},
                        {"a_b_3.data", std::nullopt},
                        {"DiarySave_.data", std::nullopt},
                        {"DiarySave_12x.data", std::nullopt},
                        {"DiarySave_301001.data.tmp42-0", 301001},
                        {"DiarySave301001.data", std::nullopt},
                        {"DiarySave_301001", std::nullopt},
                        {"DiarySave_99999999999.data", std::nullopt},
                        {"DiarySave_-5.data", -5}}) {
    EXPECT_EQ(DiaryPageNumber(c.name), c.number) << c.name;
  }
}

TEST(DiaryPageFiles, NamesAreSortedByNumberAndANameWithoutOneKeepsItsPlace) {
  testsupport::LogCapture log;
  EXPECT_EQ(OrderDiaryPageFiles({"DiarySave_301010.data", "DiarySave_300002.data", "notes.txt",
                                 "DiarySave_301002.data", "DiarySave_300003.data"}),
            (std::vector<std::string>{"DiarySave_300002.data", "DiarySave_300003.data", "notes.txt",
                                      "DiarySave_301002.data", "DiarySave_301010.data"}));
  // One message for notes.txt, the only name here without a number.
  EXPECT_EQ(log.Count("fileInfo error"), 1);
  EXPECT_EQ(OrderDiaryPageFiles({"x.data", "DiarySave_2.data", "DiarySave_1.data"}),
            (std::vector<std::string>{"x.data", "DiarySave_1.data", "DiarySave_2.data"}));
  EXPECT_TRUE(OrderDiaryPageFiles({}).empty());
}

}  // namespace
}  // namespace atelier
