// The module's table records, with their member names as the table files spell them.
#pragma once

#include <string>

#include "promo/line_table.h"

namespace matrix {

// A row of the promotion table "Matrix/Tables/Config/ad": the game main_Game shows rotate_Game.
struct ItemData {
  std::string main_Game;
  std::string rotate_Game;  // icon sprite and detail layout name
  bool app_Google = false;  // shown and linked on the desktop build as on the Android store
  int id_Google = 0;        // link table ID
  bool app_Ios = false;
  int id_Appid = 0;
  int rotate_language = 0;  // module text ID of the description
};

// A row of the link table "Matrix/Tables/Config/link".
struct LinkID {
  int linkId = 0;
  std::string rotate_Link;  // the address
};

// A row of a module language table.
struct MutiLanguage {
  int ID = 0;
  std::string text;
};

void ReadItemData(RecordReader& reader, ItemData& row);
void ReadLinkID(RecordReader& reader, LinkID& row);
void ReadMutiLanguage(RecordReader& reader, MutiLanguage& row);

}  // namespace matrix
