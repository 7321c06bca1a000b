#include "data/date_time_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "data/malformed_corpus.h"

namespace atelier {
namespace {

// Sets TZ for one test and puts the previous zone back afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

struct PackedCase {
  const char* zone;  // POSIX TZ: the sign is the opposite of the UTC offset
  int year, month, day, hour;
};

TEST(DateTimeCodecTest, PacksLocalTimesExactlyAsTheDotNetConversion) {
  const PackedCase cases[] = {
      {"CST-8", 2026, 12, 30, 12},
      {"UTC0", 2026, 12, 30, 12},
      {"EST5", 2026, 12, 30, 12},
      {"CET-1", 2025, 3, 1, 0},
  };
  // The worked values, as decimal text in the store.
  const char* expected[] = {"-8584030036854775808", "-8584029748854775808", "-8584029568854775808",
                            "-8584608232854775808"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ScopedTimeZone zone(cases[i].zone);
    const SystemTime local = LocalTime(cases[i].year, cases[i].month, cases[i].day, cases[i].hour, 0, 0);
    const std::int64_t packed = PackLocalDateTime(local);
    EXPECT_EQ(std::to_string(packed), expected[i]) << cases[i].zone;
    EXPECT_EQ(UnpackDateTime(packed), local) << cases[i].zone;
  }
}

TEST(DateTimeCodecTest, UnpacksUtcAndUnspecifiedKindsAndRefusesValuesOffTheCalendar) {
  ScopedTimeZone zone("EST5");
  const SystemTime noonUtc = SystemTime(std::chrono::seconds(1798632000));  // 2026-12-30 12:00 UTC
  const std::int64_t utcTicks = 639342288000000000;
  EXPECT_EQ(UnpackDateTime(utcTicks | 0x4000000000000000LL), noonUtc);
  // Unspecified: wall-clock 12:00, read as local (EST) = 17:00 UTC.
  EXPECT_EQ(UnpackDateTime(utcTicks), noonUtc + std::chrono::hours(5));
  EXPECT_FALSE(UnpackDateTime(0x3FFFFFFFFFFFFFFFLL));
  EXPECT_FALSE(UnpackDateTime(1));  // year 1: beyond the clock's range, refused without overflow
}

TEST(DateTimeCodecTest, TextFormIsFixedAndReadsBackUnderAnyZone) {
  SystemTime written;
  std::string text;
  {
    ScopedTimeZone zone("CST-8");
    written = LocalTime(2026, 12, 30, 12, 0, 0) + std::chrono::microseconds(1234567);
    text = FormatDateTimeText(written);
    EXPECT_EQ(text, "2026-12-30T12:00:01.2345670+08:00");
  }
  ScopedTimeZone other("EST5");
  EXPECT_EQ(ParseDateTimeText(text), written);
  EXPECT_EQ(ParseDateTimeText("2026-12-30T04:00:01.234567Z"), written);
  EXPECT_EQ(FormatDateTimeText(written), "2026-12-29T23:00:01.2345670-05:00");
}

// Moments before 1970 with a fraction of a second (a device clock set far back) read back to
// themselves, however often they are written again; the corpus keeps the text fuzzing found.
TEST(DateTimeCodecTest, TextBefore1970ReadsBackToTheSameMoment) {
  ScopedTimeZone zone("UTC0");
  const std::vector<testsupport::CorpusFile> corpus = testsupport::MalformedCorpus(".datetime");
  ASSERT_FALSE(corpus.empty());
  std::vector<std::string> texts = {"1969-12-31T23:59:59.5000000+00:00", "1960-06-15T12:30:00.0000001Z"};
  for (const testsupport::CorpusFile& file : corpus) texts.push_back(file.bytes);
  for (const std::string& text : texts) {
    const std::optional<SystemTime> read = ParseDateTimeText(text);
    ASSERT_TRUE(read) << text;
    std::optional<SystemTime> again = read;
    for (int round = 0; round < 3; ++round) again = ParseDateTimeText(FormatDateTimeText(*again));
    EXPECT_EQ(again, read) << text;
  }
  EXPECT_EQ(FormatDateTimeText(*ParseDateTimeText("1969-12-31T23:59:59.5Z")),
            "1969-12-31T23:59:59.5000000+00:00");
}

TEST(DateTimeCodecTest, CultureTextOfAnOlderBuildStillReadsAndGarbageDoesNot) {
  ScopedTimeZone zone("UTC0");
  const SystemTime expected = LocalTime(2026, 12, 30, 12, 0, 0);
  EXPECT_EQ(ParseDateTimeText("Wed Dec 30 12:00:00 2026"), expected);  // the C locale's form
  for (const char* bad : {"", "tomorrow", "2026-13-01T00:00:00", "2026-12-30T12:00:00+25:00",
                          "2026-12-30 12:00", "2026-12-30T12:00:00.", "99999-01-01T00:00:00"}) {
    EXPECT_FALSE(ParseDateTimeText(bad)) << bad;
  }
}

}  // namespace
}  // namespace atelier
