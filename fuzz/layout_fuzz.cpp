// Layout JSON of any kind: the parser refuses it with a logged line or gives a template, and
// every template instantiates to a node tree without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/layout/layout.h"
#include "platform/scene/node.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::SilenceLog();
  static const bool registered = [] {
    platform::RegisterBuiltinComponents();
    return true;
  }();
  (void)registered;
  std::string error;
  auto layout = platform::ParseLayout(fuzz::Text(data, size), "fuzz.json", &error);
  if (!layout) return 0;
  platform::NodePtr node = platform::Instantiate(*layout);
  if (node) node->Destroy();
  return 0;
}
