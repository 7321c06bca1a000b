// Class names as the game uses them for keys: the panel table, the singleton nodes. The compiler's
// type name without namespaces ("atelier::StartPanel" -> "StartPanel").
#pragma once

#include <string>
#include <typeinfo>

namespace atelier {

std::string ShortTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace atelier
