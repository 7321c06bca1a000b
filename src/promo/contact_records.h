// The contact window's files: the rows "Data/commune" and the texts "Data/language_*", in the
// tables' line format.
#pragma once

#include <string>

#include "promo/line_table.h"

namespace atelier {

// One way to reach the studio.
struct ContactData {
  int locaGame = 0;        // the game the row is for; 0 = every game
  std::string icon;        // the network's icon ("contact" bundle)
  std::string socialname;  // the network's name
  std::string linkName;    // the address as shown, and as copied
  bool formLink = false;   // true: a tap opens arriveLink; false: it copies linkName
  std::string arriveLink;  // the address to open
  int country = 0;         // 1 Chinese (simplified or unspecified), 2 other languages, 3 Traditional
};

struct ContactLanData {
  int ID = 0;
  std::string text;
};

void ReadContactData(matrix::RecordReader& reader, ContactData& row);
void ReadContactLanData(matrix::RecordReader& reader, ContactLanData& row);

}  // namespace atelier
