// One movable element of a diary page (a character, decoration, speech bubble, word or note
// sticker), the component on the element's root node. It owns the element's selection frame
// ("Line" with four frame lines) and its four corner handles ("Btn": delete top left, mirror
// bottom left, rotate and scale on the right), follows the pointer while dragged keeping the
// grab offset, mirrors, deletes and places itself. Pointer input arrives from the event system.
//
// A press goes to the topmost element whose picture is opaque under the pointer (room_pick.h):
// this one, or one below it that the press and its drag are handed to.
//
// Selecting one element deselects the previous one (RoomItemMgr::CurrentMoveItem); a selected
// speech bubble also becomes the colour palette's target. The frame is laid out once, from the
// element's size at its first selection, and scales and turns with the element.
//
// On a read-only page the component is switched off and the element takes no input.
#pragma once

#include <string>

#include "data/game_enums.h"
#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class Image;
class InputField;
class Button;
}  // namespace platform

namespace atelier {

// Whether the grab point stays under the pointer while dragging (else the centre jumps to it).
enum class DragGrab { KeepOffset, Centre };

class RoomMoveItem : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler,
                     public platform::IPointerClickHandler {
 public:
  // Each new element is placed this far (x and y) from the previous one.
  static constexpr int kRoomPosStep = 5;
  // Frame lines are this long at scale 1.
  static constexpr float kLineLength = 100.0f;

  RoomMoveType moveType = RoomMoveType::None;
  DragGrab keepOffset = DragGrab::KeepOffset;
  int SaveDataID = 0;
  platform::Vec2 dragOffset;
  bool isDragged = false;
  bool isTurn = false;
  bool frameBuilt = false;

  platform::Node* m_Rect() const { return node(); }
  platform::Image* image() const;
  // The "InputField" child of a speech bubble (null for other kinds), looked up once.
  platform::InputField* Text();

  // The root image shows `sprite` at the sprite's native size.
  void SetSprite(platform::SpritePtr sprite);
  // The bubble's text (speech bubbles).
  void SetText(const std::string& text);
  // The bubble's current text; empty for other kinds.
  std::string BubbleText();
  // Anchored position (RoomPos, RoomPos) from the store; the stored value steps on by 5 and
  // wraps to 0 at 300.
  void SetOffset();
  // Selects a new element: frame shown, drawn in front, pinch target.
  void ChangeSetLine();
  void DisAssist();
  void Turn();
  void Delete();
  void Top();

  // Frame root and handle root ("Line", "Btn"), null before the layout is complete.
  platform::Node* frameRoot() const { return frameRoot_; }
  platform::Node* handleRoot() const { return handleRoot_; }
  bool selected() const;

  void OnPointerDown(platform::PointerEventData& event) override;
  void OnBeginDrag(platform::PointerEventData& event) override;
  void OnDrag(platform::PointerEventData& event) override;
  void OnEndDrag(platform::PointerEventData& event) override;
  void OnPointerClick(platform::PointerEventData& event) override;

  // The element a press on this one reached (see room_pick.h); null: the empty page.
  RoomMoveItem* pressTarget() const;

  // Sets the pointer at the drag start to the element's position minus `point` (KeepOffset) or
  // nothing (Centre), then follows it. Skipped while more than one touch is down.
  void BeginDragAt(platform::Vec2 point);
  // Moves the element so that its position is `point` + dragOffset.
  void FollowPointer(platform::Vec2 point);

 protected:
  virtual void ShowAssist();
  void Awake() override;
  void OnDestroy() override;

 private:
  void PressSelected();
  // A tap that reached this element: a speech bubble starts text editing unless it was dragged.
  void Tapped();
  void FindParts();
  void BuildFrame();
  void BindHandles();

  platform::Node* frameRoot_ = nullptr;
  platform::Node* handleRoot_ = nullptr;
  platform::InputField* input_ = nullptr;
  bool inputLooked_ = false;
  bool handlesBound_ = false;
  bool endEditBound_ = false;
  // The element the current press went to (this one, one below it, or none).
  platform::NodeWeak pressTarget_;
};

// Sets the text scale of a speech bubble ("InputField/Text" and "InputField/Placeholder") so it
// reads left to right whether the bubble is mirrored or not.
void KeepBubbleTextReadable(platform::Node& bubble, bool mirrored);

}  // namespace atelier
