/*
 * Each function maps one JSON row to its struct through chained RecordReader calls. An absent
 * member keeps the struct's default, while one of the wrong type makes ParseLineTable log and drop
 * the whole row.
 */
#include "promo/records.h"

namespace matrix {

void ReadItemData(RecordReader& reader, ItemData& row) {
  reader.String("main_Game", row.main_Game)
      .String("rotate_Game", row.rotate_Game)
      .Bool("app_Google", row.app_Google)
      .Int("id_Google", row.id_Google)
      .Bool("app_Ios", row.app_Ios)
      .Int("id_Appid", row.id_Appid)
      .Int("rotate_language", row.rotate_language);
}

void ReadLinkID(RecordReader& reader, LinkID& row) {
  reader.Int("linkId", row.linkId).String("rotate_Link", row.rotate_Link);
}

void ReadMutiLanguage(RecordReader& reader, MutiLanguage& row) {
  reader.Int("ID", row.ID).String("text", row.text);
}

}  // namespace matrix
