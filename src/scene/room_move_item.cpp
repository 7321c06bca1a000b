/*
 * Lets an element of the page be selected, dragged, mirrored, edited and deleted. A press picks
 * the target, which may be another element than the one that got the event; drag, release and
 * click then go to that stored target. Selection is shared through RoomItemMgr and TouchRotate, so
 * showing one frame takes it off the previous element. Finished operations are reported to the
 * host, and without a host the reports are dropped.
 */
#include "scene/room_move_item.h"

#include <algorithm>

#include "data/common_data.h"
#include "data/game_data.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "scene/room_edit_host.h"
#include "scene/room_item_mgr.h"
#include "scene/room_pick.h"
#include "scene/touch_rotate.h"

namespace atelier {
namespace {

constexpr const char* kLineNames[] = {"horup", "hordown", "verleft", "verright"};
constexpr const char* kHandleNames[] = {"leftup", "rightup", "leftdown", "rightdown"};

// Null when there is no manager or no host, so callers check it.
RoomEditHost* Host() {
  return RoomItemMgr::HasInstance() ? RoomItemMgr::Instance().host : nullptr;
}

void Edited() {
  if (RoomEditHost* host = Host()) host->PageEdited();
}

}  // namespace

void KeepBubbleTextReadable(platform::Node& bubble, bool mirrored) {
  // A mirrored bubble has its x scale negated; -1 on the text cancels that, as -1 times -1 is 1.
  const platform::Vec2 scale = mirrored ? platform::Vec2{-1, 1} : platform::Vec2{1, 1};
  for (const char* path : {"InputField/Text", "InputField/Placeholder"}) {
    if (platform::Node* text = bubble.Find(path)) text->SetLocalScale(scale);
  }
}

void RoomMoveItem::Awake() {
  SetWantsUpdate(false);
}

// Shared raw pointers to this element are cleared here, whichever way it came to be destroyed.
void RoomMoveItem::OnDestroy() {
  if (RoomItemMgr::HasInstance()) RoomItemMgr::Instance().Forget(this);
  if (TouchRotate::HasInstance() && TouchRotate::Instance().target == node())
    TouchRotate::Instance().target = nullptr;
}

platform::Image* RoomMoveItem::image() const {
  return node()->GetComponent<platform::Image>();
}

platform::InputField* RoomMoveItem::Text() {
  // The flag records the search itself, so a missing field is not searched for again.
  if (!inputLooked_) {
    inputLooked_ = true;
    if (platform::Node* field = node()->Find("InputField"))
      input_ = field->GetComponent<platform::InputField>();
  }
  return input_;
}

void RoomMoveItem::SetSprite(platform::SpritePtr sprite) {
  platform::Image* root = image();
  if (root == nullptr) return;
  root->SetSprite(std::move(sprite));
  // Native size comes from the sprite, so without one the old size stays.
  if (root->sprite()) root->SetNativeSize();
}

void RoomMoveItem::SetText(const std::string& text) {
  if (platform::InputField* field = Text()) field->SetText(text);
}

std::string RoomMoveItem::BubbleText() {
  platform::InputField* field = Text();
  return field ? field->text() : std::string();
}

void RoomMoveItem::SetOffset() {
  // The position counter lives in GameData, shared by the elements: at 40 this one goes to (40,
  // 40) and the next lands kRoomPosStep further along the diagonal.
  GameData& data = CommonData::Instance().GameData();
  const int pos = data.RoomPos();
  node()->SetAnchoredPosition({float(pos), float(pos)});
  data.SetRoomPos(pos + kRoomPosStep);
}

void RoomMoveItem::ChangeSetLine() {
  ShowAssist();
  node()->SetAsLastSibling();
  // The pinch target is set last: ShowAssist may call DisAssist on the old element, which clears
  // it.
  TouchRotate::Instance().target = node();
}

bool RoomMoveItem::selected() const {
  return RoomItemMgr::HasInstance() && RoomItemMgr::Instance().CurrentMoveItem == this;
}

void RoomMoveItem::FindParts() {
  if (frameRoot_ == nullptr) frameRoot_ = node()->Find("Line");
  if (handleRoot_ == nullptr) handleRoot_ = node()->Find("Btn");
}

void RoomMoveItem::BindHandles() {
  // Handles are bound once; a second pass would add the listeners again, and two turns per tap
  // would cancel out.
  if (handlesBound_ || handleRoot_ == nullptr) return;
  handlesBound_ = true;
  if (platform::Node* del = handleRoot_->Find("leftup")) {
    if (auto* button = del->GetComponent<platform::Button>())
      button->onClick.AddListener([this] { Delete(); });
  }
  if (platform::Node* turn = handleRoot_->Find("leftdown")) {
    if (auto* button = turn->GetComponent<platform::Button>()) {
      button->onClick.AddListener([this] {
        Turn();
        Edited();
      });
    }
  }
}

// The frame is sized from the element's own rect and its direct children's, once: it is part of
// the element, so it scales and turns with it afterwards.
void RoomMoveItem::BuildFrame() {
  float w = 0, h = 0;
  for (const auto& child : node()->children()) {
    const platform::Rect r = child->rect();
    w = std::max(w, r.width);
    h = std::max(h, r.height);
  }
  const platform::Rect own = node()->rect();
  w = std::max(w, own.width);
  h = std::max(h, own.height);
  if (frameRoot_ != nullptr) {
    // Entries follow the order of kLineNames: for 200 by 100 the lines sit at y 50 and -50, then x
    // -100 and 100. The first two stretch in x, the others in y.
    const platform::Vec2 positions[] = {{0, h / 2}, {0, -h / 2}, {-w / 2, 0}, {w / 2, 0}};
    for (int i = 0; i < 4; ++i) {
      platform::Node* line = frameRoot_->Find(kLineNames[i]);
      if (line == nullptr) continue;
      line->SetLocalScale(i < 2 ? platform::Vec2{w / kLineLength, 1} : platform::Vec2{1, h / kLineLength});
      line->SetLocalPosition(positions[i]);
    }
  }
  if (handleRoot_ != nullptr) {
    const platform::Vec2 corners[] = {{-w / 2, h / 2}, {w / 2, h / 2}, {-w / 2, -h / 2}, {w / 2, -h / 2}};
    for (int i = 0; i < 4; ++i) {
      if (platform::Node* handle = handleRoot_->Find(kHandleNames[i])) handle->SetLocalPosition(corners[i]);
    }
  }
  // Last siblings draw on top, so the frame and handles cover the element's other children.
  if (frameRoot_ != nullptr) frameRoot_->SetAsLastSibling();
  if (handleRoot_ != nullptr) handleRoot_->SetAsLastSibling();
  frameBuilt = true;
}

void RoomMoveItem::ShowAssist() {
  FindParts();
  BindHandles();
  if (!frameBuilt) BuildFrame();
  if (frameRoot_ != nullptr) frameRoot_->SetActive(true);
  if (handleRoot_ != nullptr) handleRoot_->SetActive(true);
  RoomItemMgr& mgr = RoomItemMgr::Instance();
  // The old element goes first: its DisAssist may hide the text palette, which a bubble selected
  // now shows again below.
  if (mgr.CurrentMoveItem != nullptr && mgr.CurrentMoveItem != this) mgr.CurrentMoveItem->DisAssist();
  mgr.CurrentMoveItem = this;
  if (moveType == RoomMoveType::Chat) {
    mgr.text = node();
    if (RoomEditHost* host = Host()) host->ShowTextPalette(true);
  }
}

void RoomMoveItem::DisAssist() {
  FindParts();
  if (frameRoot_ != nullptr) frameRoot_->SetActive(false);
  if (handleRoot_ != nullptr) handleRoot_->SetActive(false);
  if (moveType == RoomMoveType::Chat) {
    if (RoomEditHost* host = Host()) host->ShowTextPalette(false);
  }
  if (TouchRotate::HasInstance()) TouchRotate::Instance().target = nullptr;
}

void RoomMoveItem::Turn() {
  FindParts();
  isTurn = !isTurn;
  const platform::Vec2 scale = node()->localScale();
  node()->SetLocalScale({-scale.x, scale.y});
  if (handleRoot_ != nullptr) {
    const platform::Vec2 btn = handleRoot_->localScale();
    // The handles are mirrored back: an element at x scale 2 turns to -2 and its handles from 1 to
    // -1, so their product stays 2 and each corner button keeps its side.
    handleRoot_->SetLocalScale({-btn.x, btn.y});
  }
  if (moveType == RoomMoveType::Chat) KeepBubbleTextReadable(*node(), isTurn);
}

void RoomMoveItem::Delete() {
  RoomEditHost* host = Host();
  if (host != nullptr) host->ElementRemoved(moveType);
  if (moveType == RoomMoveType::Chat && host != nullptr) host->ShowTextPalette(false);
  if (TouchRotate::HasInstance() && TouchRotate::Instance().target == node())
    TouchRotate::Instance().target = nullptr;
  // Destruction can still be pending after Destroy, so the selection lets go of the element here
  // already.
  if (RoomItemMgr::HasInstance()) {
    RoomItemMgr& mgr = RoomItemMgr::Instance();
    if (mgr.CurrentMoveItem == this) mgr.CurrentMoveItem = nullptr;
    if (mgr.text == node()) mgr.text = nullptr;
  }
  node()->Destroy();
  // Reported last, once the counters, the selection and the node have been dealt with.
  if (host != nullptr) host->PageEdited();
}

void RoomMoveItem::Top() {
  node()->SetAsLastSibling();
}

RoomMoveItem* RoomMoveItem::pressTarget() const {
  // The weak pointer covers a target that vanished between press and drag; one that is waiting for
  // destruction or disabled counts as gone too.
  platform::NodePtr target = pressTarget_.lock();
  if (!target || target->isDestroyPending()) return nullptr;
  RoomMoveItem* item = target->GetComponent<RoomMoveItem>();
  return item != nullptr && item->enabled() ? item : nullptr;
}

void RoomMoveItem::PressSelected() {
  ShowAssist();
  const int before = node()->siblingIndex();
  node()->SetAsLastSibling();
  // Coming to the front changes the page (drawing and saving order): one step of its own.
  if (node()->siblingIndex() != before) Edited();
  if (RoomEditHost* host = Host()) host->SetScrollShowOrHide(false);
  TouchRotate::Instance().target = node();
}

void RoomMoveItem::OnPointerDown(platform::PointerEventData& event) {
  FindParts();
  // A handle is this element's own, whatever lies below it.
  platform::Node* hit = platform::EventSystem::Get().Raycast(event.position);
  // Handles lie at the corners, where the picture may be transparent, so a hit on them bypasses
  // the opacity test.
  const bool onHandle = hit != nullptr && handleRoot_ != nullptr && hit->IsChildOf(handleRoot_);
  RoomMoveItem* target =
      onHandle || ElementOpaqueAt(*node(), event.position) ? this : PickElementAt(event.position);
  pressTarget_ = target ? target->node()->weak_from_this() : platform::NodeWeak{};
  if (target != nullptr) {
    target->PressSelected();
    return;
  }
  // Only empty picture under the pointer: a tap on the page itself.
  if (RoomEditHost* host = Host()) host->SetScrollShowOrHide(false);
  RoomItemMgr& mgr = RoomItemMgr::Instance();
  // DisAssist must run before ClearSelection, which drops the pointer it is called on.
  if (mgr.CurrentMoveItem != nullptr) mgr.CurrentMoveItem->DisAssist();
  mgr.ClearSelection();
  if (TouchRotate::HasInstance()) TouchRotate::Instance().target = nullptr;
}

void RoomMoveItem::BeginDragAt(platform::Vec2 point) {
  if (platform::Input::touchCount() > 1) return;
  isDragged = true;
  // With KeepOffset, a node at (100, 50) grabbed at (110, 45) stores (-10, 5); the pointer at
  // (130, 45) then puts it at (120, 50). Otherwise its origin jumps to the pointer.
  dragOffset = keepOffset == DragGrab::KeepOffset ? node()->worldPosition() - point : platform::Vec2{};
  FollowPointer(point);
}

void RoomMoveItem::FollowPointer(platform::Vec2 point) {
  // A page scaled to nothing has no plane to move in.
  const platform::Node* parent = node()->parent();
  if (parent == nullptr) return;
  const platform::Vec2 parentScale = parent->lossyScale();
  if (parentScale.x == 0 || parentScale.y == 0) return;
  node()->SetWorldPosition(point + dragOffset);
}

void RoomMoveItem::OnBeginDrag(platform::PointerEventData& event) {
  if (RoomMoveItem* target = pressTarget()) target->BeginDragAt(event.position);
}

void RoomMoveItem::OnDrag(platform::PointerEventData& event) {
  // With a second finger down the element stops following the pointer.
  if (platform::Input::touchCount() >= 2) return;
  if (RoomMoveItem* target = pressTarget()) target->FollowPointer(event.position);
}

// The engine sends no click for a press that became a drag, so the release at the end of a drag
// clears the flag here; the next tap on a bubble then edits its text at once.
void RoomMoveItem::OnEndDrag(platform::PointerEventData&) {
  RoomMoveItem* target = pressTarget();
  if (target == nullptr) return;
  target->isDragged = false;
  // One report per drag, not one per movement.
  Edited();
}

void RoomMoveItem::OnPointerClick(platform::PointerEventData&) {
  if (RoomMoveItem* target = pressTarget()) target->Tapped();
}

void RoomMoveItem::Tapped() {
  if (moveType != RoomMoveType::Chat) return;
  if (!isDragged) {
    platform::InputField* field = Text();
    if (field == nullptr) return;
    // The listener is added at the first tap only; repeated taps would otherwise make one edit
    // report several times.
    if (!endEditBound_) {
      endEditBound_ = true;
      field->onEndEdit.AddListener([](const std::string&) { Edited(); });
    }
    field->ActivateInputField();
  } else {
    // A click that still finds the drag flag set only clears it; the next tap opens the text.
    isDragged = false;
  }
}

}  // namespace atelier
