/*
 * Builds a photo's file name from a local time and, when that name is taken, numbers it until a
 * free one is found.
 */
#include "share/photo_name.h"

#include <cstdio>

#include "platform/fs/file_io.h"

namespace atelier {

std::string PhotoFileName(const std::tm& localTime) {
  char name[96];
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026 and 12.
  std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d.png", localTime.tm_year + 1900,
                localTime.tm_mon + 1, localTime.tm_mday, localTime.tm_hour, localTime.tm_min,
                localTime.tm_sec);
  return name;
}

std::string UniquePhotoPath(const std::string& folder, const std::string& name) {
  const std::string first = folder + "/" + name;
  if (!platform::FileExists(first)) return first;
  // The number goes before the last dot, so "a.png" becomes "a_2.png"; a name without a dot gets
  // it at the end.
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  for (int n = 2;; ++n) {
    std::string candidate = folder + "/" + stem + "_" + std::to_string(n) + extension;
    if (!platform::FileExists(candidate)) return candidate;
  }
}

}  // namespace atelier
