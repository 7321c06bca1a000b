/*
 * Installs the first non-null analytics implementation and starts it; a null leaves the slot open.
 */
#include "services/analytics_controller.h"

#include <utility>

namespace atelier {

void AnalyticsController::Init(std::unique_ptr<IAnalytics> analytics) {
  if (analyticsInstance != nullptr || analytics == nullptr) return;
  analyticsInstance = std::move(analytics);
  analyticsInstance->InitAnalytics();
}

}  // namespace atelier
