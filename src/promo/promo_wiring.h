// Makes the cross-promotion button and the contact window's components known to layouts.
// Safe to call more than once.
#pragma once

namespace atelier {

void WirePromo();

}  // namespace atelier
