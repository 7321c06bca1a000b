// Holds the analytics implementation in use; null until start-up installs one.
#pragma once

#include <memory>

#include "base/singleton.h"
#include "services/i_analytics.h"

namespace atelier {

class AnalyticsController : public SingleTon<AnalyticsController> {
 public:
  std::unique_ptr<IAnalytics> analyticsInstance;

  // Keeps the first implementation: stores it and runs its InitAnalytics.
  void Init(std::unique_ptr<IAnalytics> analytics);
};

}  // namespace atelier
