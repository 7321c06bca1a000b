/*
 * Events and user properties sent through the analytics interface are compared with the lines that
 * two services leave in a shared event log. Install builds a manager around callbacks for the
 * country flag and the registration date and hands it to the controller, whose Init sends the
 * start-up properties. Later calls go to "event-analytics" with typed values, only when the flag
 * is set, and to "analytics" with every value as text. Install has to come before any tracking and
 * works once per test, because the controller keeps its first instance.
 */
#include "services/analytics_sdk_mgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "services/analytics_controller.h"
#include "services_fixture.h"

namespace atelier {
namespace {

// An analytics client that fails every call, as the real one may.
class FailingAnalyticsService : public AnalyticsService {
 public:
  void LogEvent(const std::string&, const Parameters&) override {
    // The two methods throw different messages, so the log shows which kind of call failed.
    throw AnalyticsServiceError("quota exceeded");
  }
  void SetUserProperty(const std::string&, const std::string&) override {
    throw AnalyticsServiceError("not signed in");
  }
};

// The flag and the date live in the fixture because the manager reads them through callbacks that
// capture it.
class AnalyticsTest : public testing::ServicesTest {
 protected:
  // With no service passed in, the manager still records its "analytics" calls in the event log; a
  // passed one takes the place of that recorder. The returned reference is valid only while the
  // controller holds the instance.
  IAnalytics& Install(bool isCountry, std::shared_ptr<AnalyticsService> service = nullptr) {
    isCountry_ = isCountry;
    AnalyticsController::Instance().Init(std::make_unique<AnalyticsSDKMgr>(
        [this] { return isCountry_; }, std::move(service), [this] { return registered_; }));
    return *AnalyticsController::Instance().analyticsInstance;
  }

  bool isCountry_ = true;
  SystemTime registered_ = LocalTime(2026, 12, 30, 12, 0, 0);
};

// The registration date goes to event-analytics alone, so the other service gets one property
// where this one gets two.
TEST_F(AnalyticsTest, StartUpSetsTheChannelAndRegistrationDateOnce) {
  Install(true);
  EXPECT_EQ(Calls("event-analytics"),
            (std::vector<std::string>{
                R"(set_once Corissa {"value":"Google"})",
                "set_once RegistDate {\"value\":\"" + FormatDateTimeText(registered_) + "\"}"}));
  EXPECT_EQ(Calls("analytics"),
            (std::vector<std::string>{R"(set_user_property Corissa {"value":"Google"})"}));
}

// Every event the game sends, with its parameters, as both services record it.
struct EventCase {
  std::string name;
  AnalyticsParams parameters;
  std::string typed;  // The event-analytics record's parameters.
  std::string texts;  // The analytics record's parameters.
};

// The two records differ only in how values are written: the number 3 stays 3 in the typed record
// and becomes "3" in the text one, and true becomes "True". Strings and dates look the same in
// both.
TEST_F(AnalyticsTest, EveryGameEventLandsInTheEventLogWithItsParameters) {
  IAnalytics& analytics = Install(true);
  std::vector<EventCase> cases = {
      {"Corissa_FirstGame", {}, "{}", "{}"},
      {"Corissa_FirstStartBtn", {}, "{}", "{}"},
      {"OpenAni", {{"Ani", "finish"}}, R"({"Ani":"finish"})", R"({"Ani":"finish"})"},
      {"OpenAni", {{"Ani", "skip"}}, R"({"Ani":"skip"})", R"({"Ani":"skip"})"},
      {"LimitBonus", {}, "{}", "{}"},
      {"ButtonClick",
       {{"Click", "WordColorBtn"}},
       R"({"Click":"WordColorBtn"})",
       R"({"Click":"WordColorBtn"})"},
      {"Ads", {{"RoleGrid", 3}}, R"({"RoleGrid":3})", R"({"RoleGrid":"3"})"},
      {"Ads", {{"Ads_Coin", 50}}, R"({"Ads_Coin":50})", R"({"Ads_Coin":"50"})"},
      {"Guide", {{"Step", 16}}, R"({"Step":16})", R"({"Step":"16"})"},
      {"Guide",
       {{"Step", "Step11_AdsGiftSkip"}},
       R"({"Step":"Step11_AdsGiftSkip"})",
       R"({"Step":"Step11_AdsGiftSkip"})"},
      {"StartLevel", {{"StartLevel", 4}}, R"({"StartLevel":4})", R"({"StartLevel":"4"})"},
      {"LevelWon", {{"LevelWon", 12}}, R"({"LevelWon":12})", R"({"LevelWon":"12"})"},
      // Several parameters keep their order; reals, flags and dates have a text form.
      {"Mixed",
       {{"z", 0.25}, {"a", true}, {"m", registered_}},
       "{\"z\":0.25,\"a\":true,\"m\":\"" + FormatDateTimeText(registered_) + "\"}",
       "{\"z\":\"0.25\",\"a\":\"True\",\"m\":\"" + FormatDateTimeText(registered_) + "\"}"},
  };
  // These parameters are all strings, so one JSON text serves as the expectation for both
  // services.
  for (const char* button : {"HairPaletteButton", "HairSelectButton", "ViewAllBodyButton", "PhotoButton",
                             "ClearAllButton", "LastButton", "MusicButton", "LimitBonusButton", "DiaryButton",
                             "FreedomButton", "PlotButton", "Diary_ClearBtn", "CreatediaryBtn"}) {
    const std::string json = std::string(R"({"Click":")") + button + "\"}";
    cases.push_back({"ButtonClick", {{"Click", button}}, json, json});
  }
  for (const char* step : {"Step11_Gift", "Step11_AdsGift", "Step11_End"}) {
    const std::string json = std::string(R"({"Step":")") + step + "\"}";
    cases.push_back({"Guide", {{"Step", step}}, json, json});
  }
  // The expected lists begin with the start-up calls already in the log. Comparing whole lists
  // then also catches extra, missing or reordered lines.
  std::vector<std::string> expectedTyped = Calls("event-analytics");
  std::vector<std::string> expectedTexts = Calls("analytics");
  for (const EventCase& c : cases) {
    // Events without parameters use the shorter call, which has to be recorded as an empty object.
    if (c.parameters.empty()) {
      analytics.EventTrack(c.name);
    } else {
      analytics.EventTrack(c.name, c.parameters);
    }
    expectedTyped.push_back("track " + c.name + " " + c.typed);
    expectedTexts.push_back("log_event " + c.name + " " + c.texts);
  }
  EXPECT_EQ(Calls("event-analytics"), expectedTyped);
  EXPECT_EQ(Calls("analytics"), expectedTexts);

  // The ordered JSON type is needed here: the library's default one sorts its keys, and the first
  // key would say nothing about the order in the file.
  const nlohmann::ordered_json last = Events().back();
  EXPECT_EQ(last.begin().key(), "time");
  EXPECT_TRUE(ParseDateTimeText(last["time"].get<std::string>()).has_value());
}

// The one property line stands before both events, so it comes from start-up. The explicit
// SetProperty at the end repeats it and adds no line to either service.
TEST_F(AnalyticsTest, WithoutIsCountryOnlyTheAnalyticsServiceHearsAnything) {
  IAnalytics& analytics = Install(false);
  analytics.EventTrack("LimitBonus");
  analytics.EventTrack("LevelWon", {{"LevelWon", 2}});
  analytics.SetProperty("Corissa", "Google", PropertyType::Once);
  EXPECT_TRUE(Calls("event-analytics").empty());
  EXPECT_EQ(Calls("analytics"),
            (std::vector<std::string>{R"(set_user_property Corissa {"value":"Google"})",
                                      "log_event LimitBonus {}", R"(log_event LevelWon {"LevelWon":"2"})"}));
}

TEST_F(AnalyticsTest, OnlyOncePropertiesAreSet) {
  IAnalytics& analytics = Install(true);
  // Counting after Install leaves the start-up properties out. Replace and Add must then write
  // nothing to either service, while Once still gets through with its number typed.
  const std::size_t before = Events().size();
  analytics.SetProperty("Level", 3, PropertyType::Replace);
  analytics.SetProperty("Level", 4, PropertyType::Add);
  EXPECT_EQ(Events().size(), before);
  analytics.SetProperty("Level", 5, PropertyType::Once);
  EXPECT_EQ(Calls("event-analytics").back(), R"(set_once Level {"value":5})");
}

TEST_F(AnalyticsTest, AnalyticsServiceErrorsAreLoggedAndTheEventAnalyticsCallStands) {
  IAnalytics& analytics = Install(true, std::make_shared<FailingAnalyticsService>());
  analytics.EventTrack("LimitBonus");
  analytics.EventTrack("LevelWon", {{"LevelWon", 2}});
  // The first failure already happens during start-up, so an error there must not keep the manager
  // from being installed.
  EXPECT_TRUE(log_.Contains("analytics: user property Corissa failed: not signed in"));
  EXPECT_TRUE(log_.Contains("analytics: event LimitBonus failed: quota exceeded"));
  EXPECT_TRUE(log_.Contains("analytics: event LevelWon failed: quota exceeded"));
  const std::vector<std::string> tracked = Calls("event-analytics");
  // Two start-up properties and two events make four lines, which puts the events at indexes 2 and
  // 3. The thrown errors took none of them away.
  ASSERT_EQ(tracked.size(), 4u);
  EXPECT_EQ(tracked[2], "track LimitBonus {}");
  EXPECT_EQ(tracked[3], R"(track LevelWon {"LevelWon":2})");
}

TEST_F(AnalyticsTest, ASecondInitKeepsTheFirstInstanceAndDoesNotInitialiseTheSecond) {
  IAnalytics& first = Install(true);
  const std::size_t before = Events().size();
  // An unchanged event count shows that neither building this second manager nor passing it to
  // Init sends the start-up properties again.
  AnalyticsController::Instance().Init(std::make_unique<AnalyticsSDKMgr>([] { return true; }));
  EXPECT_EQ(AnalyticsController::Instance().analyticsInstance.get(), &first);
  EXPECT_EQ(Events().size(), before);
}

TEST_F(AnalyticsTest, AnUnwritableEventLogIsReportedOnceAndTheGameGoesOn) {
  // A folder where the file should be: every append fails.
  std::filesystem::create_directory(dir_.path() / ServiceEventLog::kFileName);
  // The folder has to be in place before this call, since start-up already writes to the log.
  IAnalytics& analytics = Install(true);
  analytics.EventTrack("LimitBonus");
  analytics.EventTrack("LevelWon", {{"LevelWon", 2}});
  // Start-up makes three appends and the two events make two each, so seven failed writes must end
  // in a single report.
  int reports = 0;
  for (const std::string& line : log_.lines()) {
    if (line.find("services: cannot write") != std::string::npos) ++reports;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(log_.Contains(ServiceEventLog::FilePath()));
}

}  // namespace
}  // namespace atelier
