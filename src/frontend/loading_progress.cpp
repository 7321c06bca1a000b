/*
 * Advances by counting steps, so rounding errors do not add up.
 */
#include "frontend/loading_progress.h"

namespace atelier {

float LoadingProgress::Step() {
  if (!reached()) ++steps_;
  return value();
}

}  // namespace atelier
