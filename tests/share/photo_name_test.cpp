/*
 * Checks that a capture time turns into a fixed-width file name on the 24-hour clock, and that a
 * name already taken in a folder comes back with a numbered suffix.
 */
#include "share/photo_name.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace atelier {
namespace {

std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 30 December 2026 is held as tm_year 126
  // and tm_mon 11.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(PhotoNameTest, UsesTheTwentyFourHourClockSoMorningAndEveningDiffer) {
  struct Case {
    std::tm time;
    const char* name;
  } cases[] = {
      {At(2026, 12, 30, 17, 5, 12), "20261230170512.png"}, {At(2026, 12, 30, 5, 5, 12), "20261230050512.png"},
      {At(2026, 1, 2, 0, 0, 0), "20260102000000.png"},     {At(2026, 1, 2, 12, 0, 0), "20260102120000.png"},
      {At(2026, 1, 2, 23, 59, 59), "20260102235959.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(PhotoFileName(c.time), c.name);
  // On a twelve-hour clock both times would read 12:30 and the two photos would share a name.
  EXPECT_NE(PhotoFileName(At(2026, 6, 1, 0, 30, 0)), PhotoFileName(At(2026, 6, 1, 12, 30, 0)));
}

TEST(PhotoNameTest, AddsASuffixInsteadOfReplacingAnEarlierPhoto) {
  testsupport::TempDir dir;
  const std::string folder = dir.str();
  EXPECT_EQ(UniquePhotoPath(folder, "20260102120000.png"), folder + "/20260102120000.png");
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next lookup. Numbering goes on from _2, the plain name being the first.
  std::ofstream(folder + "/20260102120000.png") << "first";
  EXPECT_EQ(UniquePhotoPath(folder, "20260102120000.png"), folder + "/20260102120000_2.png");
  std::ofstream(folder + "/20260102120000_2.png") << "second";
  EXPECT_EQ(UniquePhotoPath(folder, "20260102120000.png"), folder + "/20260102120000_3.png");
  // Other photos of the folder do not matter.
  EXPECT_EQ(UniquePhotoPath(folder, "20260102120001.png"), folder + "/20260102120001.png");
}

}  // namespace
}  // namespace atelier
