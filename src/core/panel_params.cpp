/*
 * Words the log line for a parameter that could not be read, giving its position, the wanted type
 * and what was found.
 */
#include "core/panel_params.h"

#include "core/type_name.h"
#include "platform/log.h"

namespace atelier {

namespace {

// Goes by the first letter alone: "int" gives "an int", "float" gives "a float".
std::string WithArticle(const std::string& name) {
  const bool vowel =
      !name.empty() && std::string_view("aeiouAEIOU").find(name.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

// These three types read alike in the log, although std::any tells them apart.
std::string ParamTypeName(const std::type_info& type) {
  if (type == typeid(std::string) || type == typeid(const char*) || type == typeid(std::string_view)) {
    return "a string";
  }
  return WithArticle(ShortTypeName(type));
}

void PanelParamReader::LogMismatch(std::size_t index, const std::type_info& wanted,
                                   const std::type_info* got) const {
  const std::string found = got == nullptr ? "nothing" : ParamTypeName(*got);
  platform::Log("panel " + panel_ + ": parameter " + std::to_string(index) + " should be " +
                ParamTypeName(wanted) + ", got " + found);
}

}  // namespace atelier
