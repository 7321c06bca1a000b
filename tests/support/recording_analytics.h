// An analytics service that keeps every event as "Name key=value ...", in the order sent.
#pragma once

#include <string>
#include <vector>

#include "services/analytics_controller.h"

namespace testsupport {

class RecordingAnalytics : public atelier::IAnalytics {
 public:
  explicit RecordingAnalytics(std::vector<std::string>& events) : events_(events) {}
  void InitAnalytics() override {}
  void SetProperty(const std::string&, const atelier::AnalyticsValue&, atelier::PropertyType) override {}
  void EventTrack(const std::string& name) override { events_.push_back(name); }
  void EventTrack(const std::string& name, const atelier::AnalyticsParams& parameters) override {
    std::string line = name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value.Text();
    events_.push_back(line);
  }

 private:
  std::vector<std::string>& events_;
};

}  // namespace testsupport
