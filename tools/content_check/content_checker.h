// The content check: every table parses by the game's line rules, every reference between tables
// (items, suits, book entries, rewards, tips, conditions, labels, colours, room elements, menu
// entries, dialogue lines) names a record that exists, every text ID a table or the game's code
// uses exists in every text table and every text of English, Simplified or Traditional Chinese in
// the other two, every item and element has its sprite bundles, every level has its dialogue,
// condition and art, its rewards, tips and tied items carry one of its wanted labels, and the
// shipped default saves are there.
#pragma once

#include <string>
#include <vector>

namespace atelier {

// Checks the content folder `dir`. Returns every problem as "FILE:LINE: problem", FILE relative to
// `dir`; an empty list means the pack is sound.
std::vector<std::string> CheckContentPack(const std::string& dir);

}  // namespace atelier
