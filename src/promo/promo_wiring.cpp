#include "promo/promo_wiring.h"

#include "promo/matrix_manager.h"

namespace atelier {

void WirePromo() {
  matrix::RegisterMatrixComponents();
}

}  // namespace atelier
