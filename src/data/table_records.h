// Record classes of the configuration tables: one class per kind of table row, its fields named
// exactly as the members of the table files. A member missing from a row keeps the default here.
#pragma once

#include <string>
#include <vector>

#include "data/game_enums.h"

namespace atelier {

struct JsonBase {
  int ID = 0;            // key of integer-keyed tables
  std::string stringID;  // key of string-keyed tables (the global table)
};

struct DressLabel {
  std::vector<int> typeId;
};

struct TypeGather {
  std::vector<int> typeId;
};

struct GroupItem {
  std::vector<int> suitId;
};

struct PassReward {
  std::vector<int> RewardId;
};

// A clothing item.
struct DressJsonObject : JsonBase {
  BigEquipType BigEquipTypeID = BigEquipType::None;
  int isShowStore = 0;
  short SmallEquipType = 0;
  short layerIndex01 = 0;
  bool isNew = false;
  bool isUnlock = false;
  AnimType aminType = AnimType::None;
  int num_frames = 0;
  int typePercentage = 0;
  std::vector<int> labelNumber;
  int labelNumber3 = 0;
  int productPrice = 0;
  short colorId = 0;
  DressLabel Label;
  int isRare = 0;
  int appearPlot = 0;
};

// A tuning value of the global table.
struct GlobalJsonObject : JsonBase {
  std::string param1;
};

// A menu entry of the dress or room menus.
struct PathJsonObject : JsonBase {
  std::string path;
  int DeleteID = 0;
  std::string picName;
  int languageId = 0;
};

// A vertical dress menu entry.
struct VerticleFilePath : JsonBase {
  std::string typePath;
  TypeGather group;
  std::string picName;
  int languageId = 0;
};

// A colour; colorLabel is six hexadecimal digits without "#".
struct ColoObject : JsonBase {
  int type = 0;
  std::string colorLabel;
};

// A room element.
struct RoomJsonObject : JsonBase {
  RoomMoveType categoryId = RoomMoveType::None;
  bool isShow = false;
  bool isNew = false;
  bool isUnlock = false;
  int productPrice = 0;
};

struct SuitJsonObject : JsonBase {
  int namelang = 0;
  bool isNew = false;
  GroupItem group;
};

// A suit book entry.
struct BookJsonObject : JsonBase {
  SuitType isSuit = SuitType::Suit;
  GroupItem group;
  int AdvUnlockNum = 0;
};

// A row of the language list: the name of that language's text table.
struct LanguageInfoJsonObject : JsonBase {
  std::string jsonName;
};

// One localised text.
struct LanguageJsonObject : JsonBase {
  std::string text;
};

// A scoring label.
struct Labelattributes : JsonBase {
  std::string nameTag;
  int langTag = 0;
  std::string picTag;
  std::string colorStroke;
};

// A dialogue line.
struct PlotJsonItem : JsonBase {
  int passId = 0;
  int contentIndex = 0;
  int characterAppearID1 = 0;
  int characterAppearID2 = 0;
  bool bigpicIsShow = false;
  int contentId = 0;
  std::string emojiPhoto;
};

// A dialogue character.
struct PlotCharacter : JsonBase {
  int langName = 0;
  int characterId = 0;
  int characterType = 0;
};

// A story level.
struct PlotLevelData : JsonBase {
  int passID = 0;
  int passName = 0;
  PassReward pass;
  int coinReward = 0;
  PassReward special;
  bool isNew = false;
  bool isUnlock = false;
  std::string dialogSene;
  std::string coverSene;
  std::string colorSene;
  std::vector<int> tipId;
  // Our own additions: the level's dressing and judging scenes, sprites of "choosescene".
  std::string dressSene;
  std::string evaluateSene;
};

// The scoring condition of a level.
struct Condition : JsonBase {
  std::vector<int> passLabel;
  std::vector<int> percentPasslabel;
};

// Text margins of a speech bubble.
struct ChatPos : JsonBase {
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
};

}  // namespace atelier
