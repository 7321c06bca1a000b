// A folder the code under test cannot write, also when the tests run as root (who ignores the
// permission bits): the body runs in a child process that sees the folder through a read-only
// bind mount in a mount namespace of its own, or, for other users, with the folder's write bits
// removed. Nothing outside the child sees a change.
#pragma once

#include <filesystem>
#include <functional>

namespace testsupport {

// The exit code of `body` run in the child, or kCannotMakeReadOnly when the folder cannot be
// made read-only on this machine (the caller skips).
constexpr int kCannotMakeReadOnly = 77;
int RunWithReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& body);

}  // namespace testsupport
