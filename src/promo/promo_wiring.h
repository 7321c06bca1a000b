// Makes the cross-promotion button and the contact window's components known to layouts.
#pragma once

namespace atelier {

void WirePromo();

}  // namespace atelier
