// Makes the character and colour components available to layout files:
//   {"type": "DressRole"}   {"type": "RoleItem"}   {"type": "ColorPanel"}   {"type": "CustomColor"}
#pragma once

namespace atelier {

// Registers the four component types with the layout loader; safe to call more than once.
void RegisterCharacterComponents();

}  // namespace atelier
