// Drops the wardrobe's own state (cells, worn items, the character and its layer sink), which
// the game set-up does not know: dress tests call it around the shared set-up.
#pragma once

#include "dress/dress_data.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_layer_sink.h"
#include "dress/dress_role.h"

namespace atelier::testing {

inline void ResetDressState() {
  DressData::SetInstance(nullptr);
  DressItemMgr::SetInstance(nullptr);
  DressLayers::sink = nullptr;
  DressRole::instance = nullptr;
}

}  // namespace atelier::testing
