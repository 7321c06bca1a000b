// PlotTextItem: one dialogue line as plain text (the reminder window lists a level's lines so).
#pragma once

#include "data/table_records.h"

namespace platform {
class Node;
}

namespace atelier {

class PlotTextItem {
 public:
  // Sets the Text on `node` to the line's text; the speaker is not shown.
  PlotTextItem(platform::Node* node, const PlotJsonItem& line);
};

}  // namespace atelier
