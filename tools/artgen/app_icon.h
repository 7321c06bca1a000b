// The desktop icon of the installed game, one PNG per hicolor size:
// OUT_DIR/<N>x<N>/apps/<kAppIconName>.png, ready for share/icons/hicolor/.
#pragma once

#include <string>

#include "icon_set.h"

namespace artgen {

inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
inline constexpr const char* kAppIconName = "com.dollatelier.game";

// 0 on success; 1 (and a line on stderr) when a file cannot be written.
int MakeAppIcons(const IconSet& icons, const std::string& out_dir);

}  // namespace artgen
