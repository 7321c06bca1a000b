// How game code sends analytics events and user properties. The implementation in use is held
// by AnalyticsController; while there is none, senders send nothing:
//   if (auto& analytics = AnalyticsController::Instance().analyticsInstance)
//     analytics->EventTrack("ButtonClick", {{"Click", "MusicButton"}});
// Events are fire-and-forget: no result, no retry.
#pragma once

#include <string>

#include "services/analytics_value.h"

namespace atelier {

enum class PropertyType : int {
  Once = 0,  // Set only if it was never set before.
  Replace = 1,
  Add = 2,
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void InitAnalytics() = 0;
  virtual void SetProperty(const std::string& name, const AnalyticsValue& value, PropertyType type) = 0;
  virtual void EventTrack(const std::string& name) = 0;
  virtual void EventTrack(const std::string& name, const AnalyticsParams& parameters) = 0;
};

}  // namespace atelier
