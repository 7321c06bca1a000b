// The slot rules of the outfit as data: for each clothing slot, whether a second tap on its worn
// item takes it off, whether its delete cell empties it and whether clearing the outfit without
// the body empties it. Also the small lookups the cells need (slot names for log lines).
#pragma once

#include <string>

#include "data/game_enums.h"

namespace atelier {

struct SlotRule {
  BigEquipType slot;
  bool secondTapTakesOff;
  bool deleteCellEmpties;
  bool clearWithoutBodyEmpties;
};

// The rule of `slot`; slots outside the table behave like garments (7-18).
const SlotRule& RuleOf(BigEquipType slot);
// Body, hair, eyes, brows and mouth: a worn item there leaves only when replaced or cleared.
bool IsBaseSlot(BigEquipType slot);
// "FrontHair" for BigEquipType::FrontHair; "Unknown" for values outside the enumeration.
std::string SlotName(BigEquipType slot);

}  // namespace atelier
