#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace atelier {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Drop the namespaces of the outermost name only; template arguments keep theirs.
  const std::size_t templateStart = full.find('<');
  const std::size_t searchEnd = templateStart == std::string::npos ? full.size() : templateStart;
  const std::size_t lastScope = full.rfind("::", searchEnd);
  if (lastScope == std::string::npos) return full;
  return full.substr(lastScope + 2);
}

}  // namespace atelier
