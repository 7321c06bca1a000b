// Whether the screen is a tablet's: its pixel diagonal over three times its dpi reaches 7.
#pragma once

namespace atelier {

// A dpi of 0 or less (unknown) never selects the tablet layout.
bool IsTabletScreen(int widthPixels, int heightPixels, float dpi);

}  // namespace atelier
