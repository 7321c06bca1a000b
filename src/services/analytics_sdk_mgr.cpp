/*
 * Sends events to up to two services: first the event-analytics client, if the country flag is on
 * and the client exists, then the analytics service, whose standard exceptions are caught and
 * logged. The client is made in InitAnalytics, so events sent before that reach the second service
 * only. The flag is read again for each event, whereas SetProperty checks just that the client
 * exists.
 */
#include "services/analytics_sdk_mgr.h"

#include <chrono>
#include <exception>
#include <utility>

#include "core/game_lanuch.h"
#include "platform/log.h"

namespace atelier {

bool LaunchIsCountry() {
  return GameLanuch::_instance == nullptr || GameLanuch::_instance->IsCountry;
}

// An empty function or null pointer selects the default for that argument, so the other methods
// use these members without checks.
AnalyticsSDKMgr::AnalyticsSDKMgr(std::function<bool()> isCountry, std::shared_ptr<AnalyticsService> analytics,
                                 std::function<SystemTime()> now)
    : isCountry_(isCountry ? std::move(isCountry) : LaunchIsCountry),
      analytics_(analytics ? std::move(analytics) : std::make_shared<AnalyticsService>()),
      now_(now ? std::move(now) : [] { return std::chrono::system_clock::now(); }) {
  createEventAnalytics = [] { return std::make_unique<EventAnalyticsService>(); };
}

bool AnalyticsSDKMgr::IsCountry() const {
  return isCountry_();
}

void AnalyticsSDKMgr::InitAnalytics() {
  if (IsCountry()) {
    // A repeated InitAnalytics keeps the existing client but hands it both properties again.
    if (!eventAnalytics_) eventAnalytics_ = createEventAnalytics();
    SetProperty("Corissa", kChannel, PropertyType::Once);
    SetProperty("RegistDate", now_(), PropertyType::Once);
  }
  try {
    analytics_->SetUserProperty("Corissa", kChannel);
  } catch (const std::exception& error) {
    platform::Log(std::string("analytics: user property Corissa failed: ") + error.what());
  }
}

void AnalyticsSDKMgr::SetProperty(const std::string& name, const AnalyticsValue& value, PropertyType type) {
  // Only once-properties are kept by the event-analytics service; the others have no use here.
  if (type != PropertyType::Once || eventAnalytics_ == nullptr) return;
  eventAnalytics_->SetOnce(name, value);
}

void AnalyticsSDKMgr::EventTrack(const std::string& name) {
  if (IsCountry() && eventAnalytics_ != nullptr) eventAnalytics_->Track(name);
  try {
    analytics_->LogEvent(name);
  } catch (const std::exception& error) {
    platform::Log("analytics: event " + name + " failed: " + error.what());
  }
}

void AnalyticsSDKMgr::EventTrack(const std::string& name, const AnalyticsParams& parameters) {
  if (IsCountry() && eventAnalytics_ != nullptr) eventAnalytics_->Track(name, parameters);
  try {
    AnalyticsService::Parameters texts;
    texts.reserve(parameters.size());
    // This service takes text only, so a flag that Track received as a JSON boolean goes out here
    // as "True" or "False".
    for (const auto& [key, value] : parameters) texts.emplace_back(key, value.Text());
    analytics_->LogEvent(name, texts);
  } catch (const std::exception& error) {
    platform::Log("analytics: event " + name + " failed: " + error.what());
  }
}

}  // namespace atelier
