// Our stand-ins for the two analytics services the game reports to. Neither sends anything
// anywhere: every call becomes one line of the service event log.
//  - EventAnalyticsService ("event-analytics"): events with typed parameters, user properties
//    set once (the first value ever set is kept) or set outright.
//  - AnalyticsService ("analytics"): events with text parameters, text user properties. Like
//    the client it stands in for, a call may throw AnalyticsServiceError; callers catch it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics_value.h"

namespace atelier {

class EventAnalyticsService {
 public:
  static constexpr const char* kName = "event-analytics";
  virtual ~EventAnalyticsService() = default;

  virtual void Track(const std::string& eventName);
  virtual void Track(const std::string& eventName, const AnalyticsParams& parameters);
  virtual void SetOnce(const std::string& property, const AnalyticsValue& value);
  virtual void Set(const std::string& property, const AnalyticsValue& value);
};

class AnalyticsServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AnalyticsService {
 public:
  static constexpr const char* kName = "analytics";
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  virtual ~AnalyticsService() = default;

  virtual void LogEvent(const std::string& eventName, const Parameters& parameters = {});
  virtual void SetUserProperty(const std::string& property, const std::string& value);
};

}  // namespace atelier
