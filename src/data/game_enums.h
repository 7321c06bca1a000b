// Enumerations shared by the tables, the save files and the screens. Tables and save files hold
// them as their integer values, so the numbers are part of the file formats.
#pragma once

namespace atelier {

// Clothing slot of a dress item.
enum class BigEquipType : int {
  None = 0,
  Body = 1,
  FrontHair = 2,
  BackHair = 3,
  Eye = 4,
  Brow = 5,
  Mouth = 6,
  Waistcoat = 7,
  Coat = 8,
  Trosers = 9,
  Skirt = 10,
  Dress = 11,
  Sock = 12,
  Shoes = 13,
  FaceDress = 14,
  HeadDress = 15,
  Package = 16,
  Wing = 17,
  Neck = 18,
};

// How an animated dress item plays its frames.
enum class AnimType : int { None = 0, Restar = 1, Yoyo = 2 };

// Kind of an element placed on a diary page.
enum class RoomMoveType : int { None = 0, Body = 1, Bg = 2, Decorate = 3, Chat = 4, Word = 5, Note = 6 };

// What a suit book entry covers.
enum class SuitType : int { Suit = 0, Dress = 1, Room = 2 };

// Why the dress panel is open.
enum class DressType : int { FreeDom = 0, Level = 1, Diary = 2 };

enum class DressOpenType : int { Create = 0, Edit = 1, Suit = 2 };

}  // namespace atelier
