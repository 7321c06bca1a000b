// Milestones for the attribution service: days played in the first week, minutes played, and
// rewarded videos watched. Each milestone is recorded once per installation: a marker key in the
// player state store says it has been, and only a newly marked milestone is handed to the
// attribution service.
//
// Store keys: "firstLogin", "lastLogin" (date-time text), "totalMins", "rewardAdsCount" (int),
// and kMarkerPrefix + milestone name (int 1).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "data/date_time_codec.h"
#include "platform/time/routine.h"

namespace atelier {

class AttributionTracker : public SingleTon<AttributionTracker> {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kMarkerPrefix = "Attribution_";
  static constexpr const char* kServiceName = "attribution";
  static constexpr const char* kLevelAchievedEvent = "level_achieved";
  static constexpr const char* kLevelParameter = "level";
  static constexpr float kMinuteSeconds = 60.0f;

  // Minutes played, cached from "totalMins"; 0 until the first counted minute.
  int totalMins = 0;
  // The clock (tests set their own).
  std::function<SystemTime()> now = [] { return std::chrono::system_clock::now(); };

  // Counts today's start towards the first-week day milestones and starts the minute routine
  // on the launch object. Called again (a conversion report), it counts the day again but keeps
  // the one minute routine.
  void Init();
  // A rewarded video paid out.
  void WatchRewardAdsFinish();

  // Records the milestone once; true when it was recorded now.
  bool Report(const std::string& name, const Values& values, bool repeatable = false);

  // One counted minute (the minute routine runs this every 60 s of game time).
  void CountMinute();
  bool isMinuteRoutineRunning() const { return minuteRoutine_.isRunning(); }

  // The level reached at exactly `minutes` played, or 0.
  static int MinuteLevel(int minutes);

 private:
  void CountLoginDay();
  void NewPlayerAdsCheck(int rewardedVideos);
  platform::Routine MinuteRoutine();

  platform::RoutineHandle minuteRoutine_;
};

}  // namespace atelier
