// The thumbnail of a clothing item, the one picture every reward, suggestion and gift list shows:
// the sprite named by the item's decimal ID in the bundle of its slot's menu row.
#pragma once

#include "platform/render/texture.h"

namespace atelier {

// Null (after the table's one-line note) when the item or its slot is not in the tables, or
// when no loader is set up.
platform::SpritePtr ItemThumbnail(int itemId);

}  // namespace atelier
