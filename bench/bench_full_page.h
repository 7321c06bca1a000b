// A diary page at the editor's limits, for the diary and page editor benchmarks: 100 elements
// (decorations, words, notes and bubbles spread over the page, some turned and mirrored) and five
// characters showing the shipped diary character 200001.
#pragma once

#include <string>

#include "data/save_records.h"

namespace benchsupport {

inline constexpr int kElementsPerPage = 100;
inline constexpr int kCharactersPerPage = 5;

// A full page: decorations, words, notes and bubbles spread over it, and five characters.
inline atelier::LocalRoomData FullPage(int id) {
  using namespace atelier;
  LocalRoomData page;
  page.SaveNameID = id;
  page.BGID = 30001 + id % 12;
  const RoomMoveType kinds[] = {RoomMoveType::Decorate, RoomMoveType::Word, RoomMoveType::Note,
                                RoomMoveType::Chat};
  const int firstIds[] = {31001, 33001, 34001, 32001};
  const int kindCounts[] = {35, 6, 5, 6};
  for (int i = 0; i < kElementsPerPage; ++i) {
    LocalRoomDataItem item;
    const int kind = i % 4;
    item.type = kinds[kind];
    item.ID = firstIds[kind] + (i / 4) % kindCounts[kind];
    item.posX = float((i * 137) % 1700 - 850);
    item.posY = float((i * 71) % 900 - 450);
    item.scale = 0.6f + float(i % 5) * 0.1f;
    item.rotateZ = float((i * 23) % 360);
    item.isTurn = i % 3 == 0;
    if (item.type == RoomMoveType::Chat) {
      item.Text = "Page " + std::to_string(id) + ", bubble " + std::to_string(i);
      item.htmlColorValue = "3A2A3EFF";
    }
    page.localRoomDataItems->push_back(item);
  }
  for (int c = 0; c < kCharactersPerPage; ++c) {
    LocalRoomDataItem role;
    role.type = RoomMoveType::Body;
    role.SaveNameID = 200001;
    role.posX = float(c * 340 - 680);
    role.posY = -60;
    role.scale = 0.7f;
    page.localRoomDataItems->push_back(role);
  }
  return page;
}

}  // namespace benchsupport
