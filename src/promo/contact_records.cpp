/*
 * Maps the members of one JSON line to a contact record through chained reads; a missing or null
 * member leaves its field at the default.
 */
#include "promo/contact_records.h"

namespace atelier {

void ReadContactData(matrix::RecordReader& reader, ContactData& row) {
  reader.Int("locaGame", row.locaGame)
      .String("icon", row.icon)
      .String("socialname", row.socialname)
      .String("linkName", row.linkName)
      .Bool("formLink", row.formLink)
      .String("arriveLink", row.arriveLink)
      .Int("country", row.country);
}

void ReadContactLanData(matrix::RecordReader& reader, ContactLanData& row) {
  reader.Int("ID", row.ID).String("text", row.text);
}

}  // namespace atelier
