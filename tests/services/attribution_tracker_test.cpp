/*
 * Day, play-time and rewarded-video milestones are checked across simulated restarts of the game.
 * StartRun discards the running tracker and reopens the store, so what one run knows of another
 * comes from the stored preferences, while the event log keeps growing over the runs. Dates come
 * from a clock the test sets, whereas played minutes come from the scheduler, so moving one does
 * not move the other. Milestones lists what has been recorded so far, which is why expectations
 * after a restart repeat the earlier entries.
 */
#include "services/attribution_tracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/prefs_store.h"
#include "platform/time/scheduler.h"
#include "services_fixture.h"

namespace atelier {
namespace {

using testsupport::RunSeconds;

class AttributionTest : public testing::ServicesTest {
 protected:
  // One run of the game: a fresh tracker over the stored state, started at `now`.
  AttributionTracker& StartRun(SystemTime now) {
    // The order matters: the old run's routines and tracker go before the store is reopened, and
    // the clock is in place before Init, which reads it for the login dates. A reference returned
    // by an earlier StartRun must not be used after this.
    platform::Scheduler::Get().Reset();
    AttributionTracker::SetInstance(nullptr);
    OpenStore();
    now_ = now;
    AttributionTracker& tracker = AttributionTracker::Instance();
    tracker.now = [this] { return now_; };
    tracker.Init();
    return tracker;
  }
  // The milestones recorded so far, in order.
  std::vector<std::string> Milestones() const {
    std::vector<std::string> names;
    for (const auto& line : Events()) {
      // The log is shared with other services, so only the attribution lines count.
      if (line["service"] == "attribution") names.push_back(line["name"].get<std::string>());
    }
    return names;
  }
  static std::string Stored(const std::string& key) { return PrefsStore::Instance().GetString(key, ""); }

  SystemTime now_{};
};

SystemTime At(int day, int hour) {
  return LocalTime(2026, 3, day, hour, 0, 0);
}

TEST_F(AttributionTest, FirstStartRecordsDayOneAndBothDates) {
  StartRun(At(1, 10));
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"day_1_start"}));
  EXPECT_EQ(Stored("firstLogin"), FormatDateTimeText(At(1, 10)));
  EXPECT_EQ(Stored("lastLogin"), FormatDateTimeText(At(1, 10)));
  // Each milestone leaves a marker under "Attribution_" and its name, and later runs look at it
  // before recording again.
  EXPECT_EQ(PrefsStore::Instance().GetInt("Attribution_day_1_start", 0), 1);
  EXPECT_EQ(Calls("attribution").front(), R"(track day_1_start {"up":"1"})");
}

// Day milestones go by whole days since firstLogin, not by calendar days. From day 1 at 23:00 to
// day 2 at 08:00 is 9 hours, so d = 0; day 3 at 23:30 is 48.5 hours, so d = 2 and day_3_start is
// due. lastLogin does go by the calendar: a second start on the same date leaves it alone.
TEST_F(AttributionTest, DayMilestonesAcrossRestarts) {
  struct Run {
    SystemTime start;
    std::vector<std::string> milestonesSoFar;
    SystemTime lastLogin;
  };
  // First start late in the evening: the next morning is less than a whole day later.
  const std::vector<Run> runs = {
      {At(1, 23), {"day_1_start"}, At(1, 23)},
      {At(1, 23) + std::chrono::minutes(30), {"day_1_start"}, At(1, 23)},  // Same day: unchanged.
      {At(2, 8), {"day_1_start"}, At(2, 8)},                               // d = 0, already marked.
      {At(3, 23) + std::chrono::minutes(30),
       {"day_1_start", "day_3_start"},
       At(3, 23) + std::chrono::minutes(30)},
      {At(3, 23) + std::chrono::minutes(45),
       {"day_1_start", "day_3_start"},
       At(3, 23) + std::chrono::minutes(30)},
      {At(7, 23), {"day_1_start", "day_3_start", "day_7_start"}, At(7, 23)},  // d = 6.
      {At(8, 23), {"day_1_start", "day_3_start", "day_7_start"}, At(8, 23)},  // d = 7: nothing.
      {At(20, 9), {"day_1_start", "day_3_start", "day_7_start"}, At(20, 9)},
  };
  // All runs share one store and one log, so each row depends on the rows before it.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    StartRun(runs[i].start);
    EXPECT_EQ(Milestones(), runs[i].milestonesSoFar);
    EXPECT_EQ(Stored("lastLogin"), FormatDateTimeText(runs[i].lastLogin));
    EXPECT_EQ(Stored("firstLogin"), FormatDateTimeText(At(1, 23)));
  }
}

TEST_F(AttributionTest, AMilestoneMarkedBeforeIsNotRecordedAgain) {
  StartRun(At(1, 10));
  // The counters cleared by hand: the first start is seen again, its marker is not.
  PrefsStore::Instance().DeleteKey("lastLogin");
  // Without lastLogin this start counts as a first one and would record day_1_start again; the
  // stored marker alone prevents it.
  StartRun(At(4, 10));
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"day_1_start"}));
}

TEST_F(AttributionTest, UnreadableStoredDatesNeverStopTheStart) {
  StartRun(At(1, 10));
  // Written by some other culture's formatter: not our fixed form.
  PrefsStore::Instance().SetString("lastLogin", "lundi 2 mars 2026 10:00");
  // An unreadable lastLogin is treated as an earlier day, so the start goes on. firstLogin is
  // still readable and two whole days back, which makes day_3_start due.
  AttributionTracker& tracker = StartRun(At(3, 10));
  EXPECT_TRUE(log_.Contains("attribution: stored lastLogin"));
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"day_1_start", "day_3_start"}));
  EXPECT_EQ(Stored("lastLogin"), FormatDateTimeText(At(3, 10))) << "rewritten in the readable form";
  EXPECT_TRUE(tracker.isMinuteRoutineRunning());

  PrefsStore::Instance().SetString("firstLogin", "???");
  StartRun(At(4, 10));
  EXPECT_TRUE(log_.Contains("attribution: stored firstLogin \"???\" is not a date-time"));
  EXPECT_EQ(Stored("lastLogin"), FormatDateTimeText(At(4, 10)));
  EXPECT_TRUE(AttributionTracker::Instance().isMinuteRoutineRunning());
  // Five videos would normally bring new_user_ads_5 as well. With firstLogin unreadable the
  // player's age is unknown, so only the milestone that does not depend on it is recorded.
  for (int i = 0; i < 5; ++i) AttributionTracker::Instance().WatchRewardAdsFinish();
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"day_1_start", "day_3_start", "rewardAdsPersonalValue"}));
}

// A level is the threshold's position counted from 1, and only the exact minute gives it: 5
// minutes is level 2, while 6 gives 0. Since 0 means no milestone, each one can fire only in the
// minute it is reached.
TEST_F(AttributionTest, MinuteThresholdsAndTheirLevels) {
  const int thresholds[] = {1,    5,    10,   15,    20,    30,    40,    60,    120,   300,
                            600,  900,  1200, 1500,  1800,  2400,  3000,  3600,  4200,  5400,
                            6600, 7800, 9000, 12000, 15000, 18000, 21000, 24000, 27000, 30000};
  int level = 0;
  for (int minutes : thresholds) {
    ++level;
    EXPECT_EQ(AttributionTracker::MinuteLevel(minutes), level) << minutes;
    EXPECT_EQ(AttributionTracker::MinuteLevel(minutes + 1), 0) << minutes + 1;
  }
  EXPECT_EQ(AttributionTracker::MinuteLevel(0), 0);
  EXPECT_EQ(AttributionTracker::MinuteLevel(30001), 0);
}

TEST_F(AttributionTest, PlayedMinutesCountOnAndRecordTheirMilestones) {
  AttributionTracker& tracker = StartRun(At(1, 10));
  RunSeconds(59);
  EXPECT_EQ(PrefsStore::Instance().GetInt("totalMins", 0), 0);
  // The extra tenth of a second carries the total safely past the 60-second mark, to 60.1.
  RunSeconds(1.1);
  EXPECT_EQ(tracker.totalMins, 1);
  EXPECT_EQ(Calls("attribution"), (std::vector<std::string>{R"(track day_1_start {"up":"1"})",
                                                            R"(track level_achieved {"level":"1"})",
                                                            R"(track time_level_1 {"up":"1"})"}));

  // The next run goes on from the stored count.
  PrefsStore::Instance().SetInt("totalMins", 3);
  AttributionTracker& next = StartRun(At(1, 11));
  // Two more minutes take the count from 3 through 4, which is no threshold, to 5, which is level
  // 2. That adds time_level_2 but no second level_achieved.
  RunSeconds(120.1);
  EXPECT_EQ(next.totalMins, 5);
  EXPECT_EQ(PrefsStore::Instance().GetInt("totalMins", 0), 5);
  EXPECT_EQ(Milestones(),
            (std::vector<std::string>{"day_1_start", "level_achieved", "time_level_1", "time_level_2"}));
}

TEST_F(AttributionTest, ASecondInitKeepsOneMinuteRoutine) {
  AttributionTracker& tracker = StartRun(At(1, 10));
  const std::size_t routines = platform::Scheduler::Get().routineCount();
  tracker.Init();
  tracker.Init();
  EXPECT_EQ(platform::Scheduler::Get().routineCount(), routines);
  // Three minutes and a second must count as 3. A routine added by each of the extra Init calls
  // would have brought the total to 9.
  RunSeconds(3 * 60 + 1);
  EXPECT_EQ(tracker.totalMins, 3);
}

// The new-player milestones still count at exactly 24 hours after the first start and no longer at
// 25.
TEST_F(AttributionTest, RewardedVideosAndTheNewPlayerMilestones) {
  struct Case {
    std::chrono::hours sinceFirstStart;
    std::vector<std::string> milestones;
  };
  const Case cases[] = {
      {std::chrono::hours(23), {"rewardAdsPersonalValue", "new_user_ads_5", "new_user_ads_10"}},
      {std::chrono::hours(24), {"rewardAdsPersonalValue", "new_user_ads_5", "new_user_ads_10"}},
      {std::chrono::hours(25), {"rewardAdsPersonalValue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sinceFirstStart.count());
    std::filesystem::remove(dir_.path() / ServiceEventLog::kFileName);
    // The store is let go before its folder is deleted, so that each case begins with no stored
    // counts or markers and StartRun opens a new one.
    PrefsStore::SetInstance(nullptr);
    std::filesystem::remove_all(dir_.path());
    std::filesystem::create_directories(dir_.path());
    AttributionTracker& tracker = StartRun(At(1, 10));
    // The clock moves only after Init, so the time since the first start changes without a new
    // start adding day milestones.
    now_ = At(1, 10) + c.sinceFirstStart;
    // Twelve videos go past both the 5 and the 10 mark, and each milestone must still appear once
    // while the stored count reaches 12.
    for (int i = 0; i < 12; ++i) tracker.WatchRewardAdsFinish();
    std::vector<std::string> expected = {"day_1_start"};
    expected.insert(expected.end(), c.milestones.begin(), c.milestones.end());
    EXPECT_EQ(Milestones(), expected);
    EXPECT_EQ(PrefsStore::Instance().GetInt("rewardAdsCount", 0), 12);
    // Index 0 is day_1_start from the start of the run, so the first video's record is at index 1.
    EXPECT_EQ(Calls("attribution")[1],
              R"(track rewardAdsPersonalValue {"imputedValue":"0.01","repeatable":true})");
  }
}

}  // namespace
}  // namespace atelier
