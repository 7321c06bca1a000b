// The optional error out-parameter of the file and image functions: callers that don't care pass
// nullptr, so every failure path writes through this one check.
#pragma once

#include <string>
#include <utility>

namespace platform {

inline void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace platform
