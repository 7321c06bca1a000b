#include "dress/dress_rules.h"

#include <array>

namespace atelier {
namespace {

using B = BigEquipType;

// Base slots keep their item on a second tap; the body is never emptied by its delete cell (that
// cell would simply be worn) nor by a clear that spares the body.
// clang-format off
constexpr std::array<SlotRule, 18> kSlotRules{{
    //  slot           second tap   delete cell  ClearAll(false)
    {B::Body,          false,       false,       false},
    {B::FrontHair,     false,       true,        true},
    {B::BackHair,      false,       true,        true},
    {B::Eye,           false,       true,        true},
    {B::Brow,          false,       true,        true},
    {B::Mouth,         false,       true,        true},
    {B::Waistcoat,     true,        true,        true},
    {B::Coat,          true,        true,        true},
    {B::Trosers,       true,        true,        true},
    {B::Skirt,         true,        true,        true},
    {B::Dress,         true,        true,        true},
    {B::Sock,          true,        true,        true},
    {B::Shoes,         true,        true,        true},
    {B::FaceDress,     true,        true,        true},
    {B::HeadDress,     true,        true,        true},
    {B::Package,       true,        true,        true},
    {B::Wing,          true,        true,        true},
    {B::Neck,          true,        true,        true},
}};
// clang-format on

constexpr SlotRule kUnknownSlotRule{B::None, true, true, true};

constexpr std::array<const char*, 19> kSlotNames{"None",      "Body",    "FrontHair", "BackHair", "Eye",
                                                 "Brow",      "Mouth",   "Waistcoat", "Coat",     "Trosers",
                                                 "Skirt",     "Dress",   "Sock",      "Shoes",    "FaceDress",
                                                 "HeadDress", "Package", "Wing",      "Neck"};

}  // namespace

const SlotRule& RuleOf(BigEquipType slot) {
  const int value = static_cast<int>(slot);
  if (value < 1 || value > static_cast<int>(kSlotRules.size())) return kUnknownSlotRule;
  return kSlotRules[static_cast<std::size_t>(value - 1)];
}

bool IsBaseSlot(BigEquipType slot) {
  return !RuleOf(slot).secondTapTakesOff;
}

std::string SlotName(BigEquipType slot) {
  const int value = static_cast<int>(slot);
  if (value < 0 || value >= static_cast<int>(kSlotNames.size())) return "Unknown";
  return kSlotNames[static_cast<std::size_t>(value)];
}

}  // namespace atelier
