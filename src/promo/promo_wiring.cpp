/*
 * Holds no state and just forwards to the two registration functions.
 */
#include "promo/promo_wiring.h"

#include "promo/contact_panel.h"
#include "promo/matrix_manager.h"

namespace atelier {

void WirePromo() {
  matrix::RegisterMatrixComponents();
  RegisterContactComponents();
}

}  // namespace atelier
