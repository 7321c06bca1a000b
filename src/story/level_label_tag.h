// MLabelTag: one wanted-label chip (picture, name, name colour) built on a "Prefabs/Common/Label"
// instance for one index of a level's wanted labels.
#pragma once

#include "data/table_records.h"

namespace platform {
class Node;
}

namespace atelier {

class MLabelTag {
 public:
  // The layout resource each chip is an instance of.
  static constexpr const char* kTemplate = "Prefabs/Common/Label";

  MLabelTag(platform::Node* node, const Condition& condition, int index);

  int labelId() const { return labelId_; }

 private:
  int labelId_ = 0;
};

}  // namespace atelier
