// Photo file names: the local date and time on the 24-hour clock, "yyyyMMddHHmmss.png", with
// "_2", "_3", ... before the extension when a file of that name is already in the folder, so a
// new photo never replaces an earlier one.
#pragma once

#include <ctime>
#include <string>

namespace atelier {

// "20261230170512.png" for 17:05:12 on 30 December 2026.
std::string PhotoFileName(const std::tm& localTime);

// folder + "/" + name, or the first "<stem>_<n><ext>" (n = 2, 3, ...) that does not exist yet.
std::string UniquePhotoPath(const std::string& folder, const std::string& name);

}  // namespace atelier
