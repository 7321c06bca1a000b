// What page elements ask of the editor that hosts them: the counters of placed characters and
// other elements, the catalogue's slide, the text colour palette, and a note that an operation
// on the page is finished (the undo history records the page then). The page editor is the one
// host; on a read-only page (the diary book) no host is installed and elements take no input.
#pragma once

#include "data/game_enums.h"

namespace atelier {

class RoomEditHost {
 public:
  virtual ~RoomEditHost() = default;

  // An element of this kind was deleted from the page (the counters go down by one).
  virtual void ElementRemoved(RoomMoveType type) = 0;
  // Slides the catalogue in (true) or away (false).
  virtual void SetScrollShowOrHide(bool show) = 0;
  // Shows or hides the speech bubble text colour palette.
  virtual void ShowTextPalette(bool show) = 0;
  // One operation on the page (move, scale, rotate, mirror, delete, typed text) has ended.
  virtual void PageEdited() = 0;
};

}  // namespace atelier
