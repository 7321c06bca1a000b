// The analytics implementation: events and once-only user properties go to the event-analytics
// service while the launch object's IsCountry flag is on, and always to the analytics service.
// An error of the analytics service is logged with the event and the game goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/analytics_service.h"
#include "services/i_analytics.h"

namespace atelier {

class AnalyticsSDKMgr : public IAnalytics {
 public:
  // The distribution channel reported as "Corissa".
  static constexpr const char* kChannel = "Google";

  // `isCountry` reads the launch flag (GameLanuch::IsCountry by default); the analytics service
  // defaults to ours.
  explicit AnalyticsSDKMgr(std::function<bool()> isCountry = {},
                           std::shared_ptr<AnalyticsService> analytics = nullptr,
                           std::function<SystemTime()> now = {});

  void InitAnalytics() override;
  void SetProperty(const std::string& name, const AnalyticsValue& value, PropertyType type) override;
  void EventTrack(const std::string& name) override;
  void EventTrack(const std::string& name, const AnalyticsParams& parameters) override;

  // The clients, for the exit user properties. The event-analytics client exists once
  // InitAnalytics ran with IsCountry on.
  EventAnalyticsService* eventAnalytics() const { return eventAnalytics_.get(); }
  AnalyticsService& analytics() const { return *analytics_; }
  bool IsCountry() const;

  // Makes the event-analytics client (tests hand in their own before InitAnalytics).
  std::function<std::unique_ptr<EventAnalyticsService>()> createEventAnalytics;

 private:
  std::function<bool()> isCountry_;
  std::shared_ptr<AnalyticsService> analytics_;
  std::function<SystemTime()> now_;
  std::unique_ptr<EventAnalyticsService> eventAnalytics_;
};

// The IsCountry flag of the launch object; on when there is none.
bool LaunchIsCountry();

}  // namespace atelier
