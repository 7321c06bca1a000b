// Sections: helpers; tuning values; wardrobe and menus; room; suits and book; labels; story (and
// the items of each level); texts (and the three languages against each other); default saves and screen art;
// the entry point.
#include "content_checker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "content_pack.h"
#include "data/nrbf_codec.h"
#include "platform/fs/file_io.h"
#include "sprite_index.h"

namespace atelier {
namespace {

// ---- helpers ----

struct Checker {
  // The references point at objects owned by CheckContentPack, so a Checker must not outlive that
  // call. It is built with a braced list in member order (pack, sprites, problems, missingTexts),
  // so moving a member means changing that list too.
  const ContentPack& pack;
  SpriteIndex& sprites;
  ProblemList& problems;

  // (text table file, text ID) pairs already reported as missing where a table or the code uses
  // them, so that the check of the languages against each other does not report them twice.
  std::set<std::pair<std::string, int>> missingTexts;

  void Problem(const std::string& file, int line, const std::string& what) { problems.Add(file, line, what); }

  // `id` is a text ID that must exist in every text table.
  void RequireText(const std::string& file, int line, int id, const std::string& what) {
    // Each table that lacks the text gets its own problem, so one ID can yield several. A table
    // that was not loaded is skipped; otherwise a single absent file would produce a problem for
    // every text ID in use.
    for (const auto& table : pack.textTables) {
      if (!table.present) continue;
      if (table.texts.count(id) == 0) {
        Problem(file, line, what + " text " + std::to_string(id) + " is missing from " + table.file);
        // Two rows that use the same missing text are both reported, each at its own line, while
        // the set keeps one entry. CheckLanguagesAgree reads the set later, so this has to be
        // filled before it runs.
        missingTexts.emplace(table.file, id);
      }
    }
  }

  void RequireItem(const std::string& file, int line, int id, const std::string& what) {
    if (!pack.dressup.Has(id))
      Problem(file, line, what + " " + std::to_string(id) + " is not a clothing item");
  }

  // An item the player is given or wears: it must exist and must not be a slot's delete cell.
  void RequireWearable(const std::string& file, int line, int id, const std::string& what) {
    // The two tests are independent: an ID that a menu row names as DeleteID but that has no
    // catalogue row gives two problems.
    RequireItem(file, line, id, what);
    if (IsDeleteCell(id)) Problem(file, line, what + " " + std::to_string(id) + " is a slot's delete cell");
  }

  // A slot's delete cell is a catalogue entry that empties the slot (its menu row's DeleteID).
  bool IsDeleteCell(int id) const {
    // A DeleteID of 0 means that the slot has no delete cell, so an ID of 0 must not match such a
    // row. The scan covers every menu row, whatever slot the item itself claims.
    for (const auto& row : pack.filepath.rows) {
      if (row.record.DeleteID == id && id != 0) return true;
    }
    return false;
  }

  void RequireThumb(const std::string& file, int line, const std::string& atlas, const std::string& name,
                    const std::string& what) {
    // An empty name gets its own message and skips the sprite lookup. Callers for which a name is
    // optional must therefore test for empty before they call.
    if (name.empty()) {
      Problem(file, line, what + " has no sprite name");
    } else if (!sprites.HasThumbSprite(atlas, name)) {
      Problem(file, line,
              what + " sprite \"" + name + "\" is missing from " + SpriteIndex::BundleFile("thumb/" + atlas));
    }
  }

  // The name is the ID as text, or ID_frame for animation frames, and each name has a bundle of
  // its own. Clothing, room elements and loading backgrounds share this set of names.
  void RequireItemSprite(const std::string& file, int line, const std::string& name,
                         const std::string& what) {
    if (!sprites.HasItemSprite(name)) {
      Problem(file, line, what + " sprite bundle " + SpriteIndex::BundleFile("item/" + name) + " is missing");
    }
  }
};

// The whole text must be one decimal int. "12" and "-5" pass; "12a" fails because parsing stops
// before the end, and " 12" and "+12" fail because from_chars skips neither spaces nor a plus
// sign. A number too large for int also gives nullopt instead of a clipped value.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// "a#b#c" -> integers; empty when any part is not a decimal integer.
std::optional<std::vector<int>> ParseIntList(const std::string& text) {
  // For "3#5" the first "#" is at 1, so part "3" is read and start becomes 2; no further "#" is
  // found, so "5" runs to the end and {3, 5} is returned. An empty text, "3#" and "3##5" all
  // contain an empty part, which ParseInt refuses, so the whole list is refused.
  std::vector<int> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('#', start);
    const auto value =
        ParseInt(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (end == std::string::npos) return values;
    start = end + 1;
  }
}

// The text holds digits alone, in either case, with no leading "#". The cast to unsigned char is
// needed because isxdigit is undefined for negative char values, which bytes above 127 can be.
bool IsHexColour(const std::string& text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// ---- tuning values ----

void CheckGlobal(Checker& c) {
  const auto& table = c.pack.global;
  if (!table.present) return;
  // Finds the row of a key, or reports the key as missing and returns null. Each call for a
  // missing key reports again, so the checks below call it a second time only after integer() has
  // succeeded, when the result is known to be non-null.
  auto row = [&](const std::string& key) -> const CheckedTable<GlobalJsonObject>::Row* {
    const auto found = c.pack.globalByKey.find(key);
    if (found == c.pack.globalByKey.end()) {
      c.Problem(table.file, 1, "tuning key \"" + key + "\" is missing");
      return nullptr;
    }
    return &table.rows[found->second];
  };
  // Nullopt means that the problem is already recorded, whether the key is missing or its value
  // does not parse. Callers just skip their range checks and must not report the key again.
  auto integer = [&](const std::string& key) -> std::optional<int> {
    const auto* r = row(key);
    if (r == nullptr) return std::nullopt;
    const auto value = ParseInt(r->record.param1);
    if (!value)
      c.Problem(table.file, r->line, "\"" + key + "\" = \"" + r->record.param1 + "\" is not an integer");
    return value;
  };
  auto itemList = [&](const std::string& key) {
    const auto* r = row(key);
    if (r == nullptr) return;
    const auto ids = ParseIntList(r->record.param1);
    // A list that does not parse is reported once as a whole, and none of its IDs is checked,
    // since ParseIntList gives no partial result.
    if (!ids) {
      c.Problem(table.file, r->line,
                "\"" + key + "\" = \"" + r->record.param1 + "\" is not item IDs joined by \"#\"");
      return;
    }
    for (int id : *ids) c.RequireWearable(table.file, r->line, id, "\"" + key + "\" item");
  };

  for (const char* key :
       {"defaultcoin", "handSmall", "frontHairSmall", "backHairSmall", "OtherLabelMultiples",
        "ShowScorMultiples", "rewardPass", "adsCoins", "adsCountdown"}) {
    if (const auto value = integer(key); value && *value < 0) {
      c.Problem(table.file, row(key)->line, std::string("\"") + key + "\" must not be negative");
    }
  }
  for (const char* key : {"LoginReward", "guideGift1", "guideGift2"}) itemList(key);

  const auto small = integer("BGsmallID");
  const auto big = integer("BGbigId");
  // The range is checked when both ends parsed; integer() has already reported an end that did
  // not. The difference limit of 100 allows 101 sprites, as in 5 to 105, and keeps a mistyped end
  // from starting a huge run of lookups and messages.
  if (small && big) {
    if (*small > *big) {
      c.Problem(table.file, row("BGbigId")->line, "\"BGbigId\" is below \"BGsmallID\"");
    } else if (*big - *small <= 100) {
      // The loading screen shows the sprite named by a number in the range, found like every
      // sprite named by an ID: in the bundle of that name.
      for (int id = *small; id <= *big; ++id) {
        c.RequireItemSprite(table.file, row("BGsmallID")->line, std::to_string(id), "loading background");
      }
    } else {
      c.Problem(table.file, row("BGbigId")->line, "loading backgrounds span more than 101 sprite numbers");
    }
  }

  if (const auto bg = integer("DefaultBGID")) {
    // Being in the room table is not enough: the same table holds the other element kinds, so the
    // category is tested as well.
    const auto* element = c.pack.room.Find(*bg);
    if (element == nullptr || element->record.categoryId != RoomMoveType::Bg) {
      c.Problem(table.file, row("DefaultBGID")->line,
                "\"DefaultBGID\" " + std::to_string(*bg) + " is not a room background");
    }
  }

  if (const auto* r = row("RatingStars")) {
    // Equal neighbours are allowed: "10#20#20" passes and "10#30#20" does not. CheckStarsReachable
    // takes the third number as the score needed for three stars.
    const auto stars = ParseIntList(r->record.param1);
    if (!stars || stars->size() != 3) {
      c.Problem(table.file, r->line, "\"RatingStars\" must be three integers joined by \"#\"");
    } else if ((*stars)[0] > (*stars)[1] || (*stars)[1] > (*stars)[2]) {
      c.Problem(table.file, r->line, "\"RatingStars\" thresholds must not decrease");
    }
  }
}

// ---- wardrobe and menus ----

void CheckWardrobe(Checker& c) {
  // An item's ID doubles as its sprite name. The slot's menu row gives the atlas of the thumbnail
  // through picName, and the worn layer is the item bundle named by the ID.
  const auto& items = c.pack.dressup;
  for (const auto& [line, item] : items.rows) {
    const std::string name = std::to_string(item.ID);
    const int slot = static_cast<int>(item.BigEquipTypeID);
    // The slot number is the key into the menu table and the enum value that the scoring switches
    // on. With a bad slot the remaining checks of the item are skipped, so its labels and frames
    // are looked at once the slot is right. The same 1 to 18 range is applied to the menu rows
    // below.
    if (slot < 1 || slot > 18) {
      c.Problem(items.file, line,
                "item " + name + " has no valid slot (BigEquipTypeID " + std::to_string(slot) + ")");
      continue;
    }
    const auto* menu = c.pack.filepath.Find(slot);
    if (menu == nullptr) {
      c.Problem(items.file, line,
                "item " + name + ": slot " + std::to_string(slot) + " has no row in " + c.pack.filepath.file);
    } else {
      c.RequireThumb(items.file, line, menu->record.picName, name, "item " + name + " thumbnail");
    }
    // A delete cell is never worn: it has a thumbnail but no layer.
    if (!c.IsDeleteCell(item.ID)) c.RequireItemSprite(items.file, line, name, "item " + name);

    const auto& labelIds = item.Label.typeId;
    // A list holding the single value 0 counts as having no label, like an empty list. A 0 beside
    // other labels is not exempt and is looked up like the rest.
    const bool noLabel = labelIds.empty() || (labelIds.size() == 1 && labelIds[0] == 0);
    if (!noLabel) {
      for (int label : labelIds) {
        if (!c.pack.labels.Has(label)) {
          c.Problem(items.file, line,
                    "item " + name + ": label " + std::to_string(label) + " is not in " + c.pack.labels.file);
        }
      }
      // Scores and labels are paired by position. ItemScore takes a missing score as 0 and does
      // not read surplus ones, so a length mismatch would change results without any error there.
      if (item.labelNumber.size() != labelIds.size()) {
        c.Problem(items.file, line,
                  "item " + name + ": labelNumber has " + std::to_string(item.labelNumber.size()) +
                      " scores for " + std::to_string(labelIds.size()) + " labels");
      }
    }
    // The colour is looked up for body items alone; colorId in other slots is not checked.
    // CheckOutfit looks up the body colour of the saves in the same colour table.
    if (item.BigEquipTypeID == BigEquipType::Body && !c.pack.colors.Has(item.colorId)) {
      c.Problem(items.file, line,
                "body item " + name + ": colour " + std::to_string(item.colorId) + " is not in " +
                    c.pack.colors.file);
    }
    const int anim = static_cast<int>(item.aminType);
    if (anim < 0 || anim > 2) {
      c.Problem(items.file, line,
                "item " + name + ": aminType " + std::to_string(anim) + " is not 0, 1 or 2");
    } else if (anim != 0) {
      if (item.num_frames < 2) {
        c.Problem(items.file, line, "animated item " + name + " needs num_frames of at least 2");
      }
      // Frame 0 has no suffix: it is the plain sprite already required above. With ID 500 and
      // num_frames 4 the loop asks for 500_1, 500_2 and 500_3. The limit of 64 bounds the lookups
      // when num_frames is absurdly large.
      for (int frame = 1; frame < item.num_frames && frame < 64; ++frame) {
        c.RequireItemSprite(items.file, line, name + "_" + std::to_string(frame),
                            "animation frame of item " + name);
      }
    }
    // 0 means that the item is tied to no level. The label check and the star check treat 0 the
    // same way.
    if (item.appearPlot != 0 && !c.pack.levels.Has(item.appearPlot)) {
      c.Problem(items.file, line,
                "item " + name + ": appearPlot " + std::to_string(item.appearPlot) + " is not a level");
    }
  }

  for (const auto& [line, menu] : c.pack.filepath.rows) {
    const std::string what = "dress menu entry " + std::to_string(menu.ID);
    if (menu.ID < 1 || menu.ID > 18) c.Problem(c.pack.filepath.file, line, what + " is not a slot number");
    c.RequireThumb(c.pack.filepath.file, line, "dresscommon", menu.picName, what + " icon");
    // picName serves two purposes: the menu icon, a sprite in "dresscommon", and the name of the
    // thumbnail bundle for the slot's items. Both are required, so an empty picName gives two
    // problems.
    if (menu.picName.empty() || !c.sprites.HasThumbBundle(menu.picName)) {
      c.Problem(
          c.pack.filepath.file, line,
          what + ": thumbnail bundle " + SpriteIndex::BundleFile("thumb/" + menu.picName) + " is missing");
    }
    c.RequireText(c.pack.filepath.file, line, menu.languageId, what + " caption");
    // 0 stands for no delete cell. Any other value must be a catalogue row, and that row is then
    // exempt from the layer sprite check above.
    if (menu.DeleteID != 0) c.RequireItem(c.pack.filepath.file, line, menu.DeleteID, what + " DeleteID");
  }
  for (const auto& [line, menu] : c.pack.verticalFilepath.rows) {
    const std::string what = "dress menu group " + std::to_string(menu.ID);
    // A group opens slots by number, and each number must be the ID of a slot menu row.
    if (menu.group.typeId.empty()) c.Problem(c.pack.verticalFilepath.file, line, what + " opens no slot");
    for (int slot : menu.group.typeId) {
      if (!c.pack.filepath.Has(slot)) {
        c.Problem(c.pack.verticalFilepath.file, line,
                  what + ": slot " + std::to_string(slot) + " is not in " + c.pack.filepath.file);
      }
    }
    c.RequireThumb(c.pack.verticalFilepath.file, line, "dresscommon", menu.picName, what + " icon");
    c.RequireText(c.pack.verticalFilepath.file, line, menu.languageId, what + " caption");
  }
  for (const auto& [line, colour] : c.pack.colors.rows) {
    if (!IsHexColour(colour.colorLabel, 6)) {
      c.Problem(c.pack.colors.file, line,
                "colour " + std::to_string(colour.ID) + " \"" + colour.colorLabel +
                    "\" is not six hexadecimal digits");
    }
  }
}

// ---- room ----

void CheckRoom(Checker& c) {
  const auto& room = c.pack.room;
  for (const auto& [line, element] : room.rows) {
    const std::string name = std::to_string(element.ID);
    const int category = static_cast<int>(element.categoryId);
    // The lookup comes first but its result is used only after the range test, so a category
    // outside 2 to 6 gives one problem and not a second one about a missing menu row.
    const auto* menu = c.pack.roomFilepath.Find(category);
    if (category < 2 || category > 6) {
      c.Problem(
          room.file, line,
          "room element " + name + ": categoryId " + std::to_string(category) + " is not an element kind");
    } else if (menu == nullptr) {
      c.Problem(room.file, line,
                "room element " + name + ": category " + std::to_string(category) + " has no row in " +
                    c.pack.roomFilepath.file);
    } else {
      c.RequireThumb(room.file, line, menu->record.picName, name, "room element " + name + " thumbnail");
    }
    // The sprite is required even when the category is wrong, because its name depends on the ID
    // alone. It comes from the same set of bundles as clothing, so a room element and a clothing
    // item with the same ID would share one sprite.
    c.RequireItemSprite(room.file, line, name, "room element " + name);
    // Speech bubbles and margin rows are joined by ID in both directions: here each bubble must
    // have margins, and the loop at the end of this function requires each margins row to have a
    // bubble.
    if (element.categoryId == RoomMoveType::Chat && !c.pack.chat.Has(element.ID)) {
      c.Problem(room.file, line, "speech bubble " + name + " has no text margins in " + c.pack.chat.file);
    }
  }
  for (const auto& [line, menu] : c.pack.roomFilepath.rows) {
    const std::string what = "room menu entry " + std::to_string(menu.ID);
    c.RequireThumb(c.pack.roomFilepath.file, line, "roomcommon", menu.picName, what + " icon");
    c.RequireText(c.pack.roomFilepath.file, line, menu.languageId, what + " caption");
  }
  for (const auto& [line, margins] : c.pack.chat.rows) {
    const auto* element = room.Find(margins.ID);
    if (element == nullptr || element->record.categoryId != RoomMoveType::Chat) {
      c.Problem(c.pack.chat.file, line,
                "text margins " + std::to_string(margins.ID) + " belong to no speech bubble");
    }
  }
}

// ---- suits and book ----

void CheckSuits(Checker& c) {
  for (const auto& [line, suit] : c.pack.suits.rows) {
    c.RequireText(c.pack.suits.file, line, suit.namelang, "suit " + std::to_string(suit.ID) + " name");
    // The book and the room catalogue find a suit through the book row of the same ID.
    if (!c.pack.book.Has(suit.ID))
      c.Problem(c.pack.suits.file, line, "suit " + std::to_string(suit.ID) + " names no book row");
    // Although the field is called suitId, the numbers listed in a suit row are book entry IDs.
    // The links run from suit to book entry to items.
    for (int entry : suit.group.suitId) {
      if (!c.pack.book.Has(entry)) {
        c.Problem(c.pack.suits.file, line,
                  "suit " + std::to_string(suit.ID) + ": book entry " + std::to_string(entry) +
                      " is not in " + c.pack.book.file);
      }
    }
  }
  for (const auto& [line, entry] : c.pack.book.rows) {
    const std::string what = "book entry " + std::to_string(entry.ID);
    const int kind = static_cast<int>(entry.isSuit);
    if (kind < 0 || kind > 2)
      c.Problem(c.pack.book.file, line, what + ": isSuit " + std::to_string(kind) + " is not 0, 1 or 2");
    if (entry.AdvUnlockNum < 0) c.Problem(c.pack.book.file, line, what + ": AdvUnlockNum is negative");
    if (entry.group.suitId.empty()) c.Problem(c.pack.book.file, line, what + " covers nothing");
    // What the IDs refer to depends on isSuit: room elements for Room, clothing for Suit, and book
    // entries or clothing for anything else. An isSuit value already reported as out of range
    // falls into the last branch, so its list is still checked.
    for (int id : entry.group.suitId) {
      if (entry.isSuit == SuitType::Room) {
        if (!c.pack.room.Has(id))
          c.Problem(c.pack.book.file, line,
                    what + ": room element " + std::to_string(id) + " is not in " + c.pack.room.file);
      } else if (entry.isSuit == SuitType::Suit) {
        c.RequireWearable(c.pack.book.file, line, id, what + ": item");
      } else if (!c.pack.book.Has(id) && !c.pack.dressup.Has(id)) {
        // A dress-suit row is only a marker that a suit row names; it may list book entries or items.
        c.Problem(c.pack.book.file, line,
                  what + ": " + std::to_string(id) + " is neither a book entry nor a clothing item");
      }
    }
    // The picture is named by the entry's own ID, not by the items it lists. Entries of the other
    // kinds need no picture here.
    if (entry.isSuit == SuitType::Suit)
      c.RequireThumb(c.pack.book.file, line, "book", std::to_string(entry.ID), what + " picture");
  }
}

// ---- labels ----

void CheckLabels(Checker& c) {
  for (const auto& [line, label] : c.pack.labels.rows) {
    const std::string what = "label " + std::to_string(label.ID);
    c.RequireText(c.pack.labels.file, line, label.langTag, what + " name");
    c.RequireThumb(c.pack.labels.file, line, "common", label.picTag, what + " icon");
    if (!IsHexColour(label.colorStroke, 6)) {
      c.Problem(c.pack.labels.file, line,
                what + ": colorStroke \"" + label.colorStroke + "\" is not six hexadecimal digits");
    }
  }
}

// ---- story ----

// The story's ending: the dialogue script named by the optional tuning value "endingPlot" and
// its background "endingScene". A named script must have lines and must not be a level's own.
std::optional<int> CheckEnding(Checker& c, const std::map<int, int>& linesPerScript) {
  const auto& table = c.pack.global;
  const auto plot = c.pack.globalByKey.find("endingPlot");
  const auto scene = c.pack.globalByKey.find("endingScene");
  // The background is checked before the early return below, so a wrong sprite name is found even
  // when no ending script is set.
  if (scene != c.pack.globalByKey.end()) {
    const auto& row = table.rows[scene->second];
    c.RequireThumb(table.file, row.line, "choosescene", row.record.param1, "\"endingScene\" background");
  }
  // The ending is optional, so a missing key is no problem. The lookup goes straight to
  // globalByKey because the row helper in CheckGlobal would report it.
  if (plot == c.pack.globalByKey.end()) return std::nullopt;
  const auto& row = table.rows[plot->second];
  const auto script = ParseInt(row.record.param1);
  if (!script) {
    c.Problem(table.file, row.line, "\"endingPlot\" = \"" + row.record.param1 + "\" is not an integer");
    return std::nullopt;
  }
  // Levels and the ending share the passId numbering of the dialogue table. An ending that reused
  // a level's ID would play that level's lines, so the two must be distinct.
  if (c.pack.levels.Has(*script)) {
    c.Problem(table.file, row.line,
              "\"endingPlot\" " + std::to_string(*script) + " is a level, not a script of its own");
  } else if (linesPerScript.count(*script) == 0) {
    c.Problem(table.file, row.line,
              "\"endingPlot\" " + std::to_string(*script) + " has no lines in " + c.pack.plot.file);
  }
  // The number is returned even when a problem was recorded for it. CheckStory then accepts lines
  // under that number and does not add a message per line for the same mistake.
  return script;
}

void CheckStory(Checker& c) {
  const auto& levels = c.pack.levels;
  // Counts lines by passId before any of them is validated, so numbers that match no level are
  // present too. CheckEnding needs them to tell whether its script has lines, and it must run
  // before the loop below, which uses its result.
  std::map<int, int> linesPerLevel;
  for (const auto& row : c.pack.plot.rows) ++linesPerLevel[row.record.passId];
  const std::optional<int> ending = CheckEnding(c, linesPerLevel);
  for (const auto& [line, plot] : c.pack.plot.rows) {
    const std::string what = "dialogue line " + std::to_string(plot.ID);
    // An int compared with an empty optional is unequal. Without an ending, every line whose
    // passId is no level is therefore reported.
    if (!levels.Has(plot.passId) && plot.passId != ending)
      c.Problem(c.pack.plot.file, line, what + ": level " + std::to_string(plot.passId) + " does not exist");
    // For a speaker of characterType 0 the face is mandatory, so an empty name is a problem. For
    // any other speaker, or an unknown one, the second test checks a face only when one is named.
    // The two conditions exclude each other, so a face is looked up at most once per line.
    const auto* speaker = c.pack.characters.Find(plot.characterAppearID1);
    if (speaker == nullptr) {
      c.Problem(c.pack.plot.file, line,
                what + ": speaker " + std::to_string(plot.characterAppearID1) + " is not in " +
                    c.pack.characters.file);
    } else if (speaker->record.characterType == 0) {
      // The player's box shows a face for every line.
      c.RequireThumb(c.pack.plot.file, line, "common", plot.emojiPhoto, what + " face");
    }
    if (!plot.emojiPhoto.empty() && (speaker == nullptr || speaker->record.characterType != 0)) {
      c.RequireThumb(c.pack.plot.file, line, "common", plot.emojiPhoto, what + " face");
    }
    // The second character is required only when the line shows the large picture; otherwise its
    // ID may be anything.
    if (plot.bigpicIsShow && !c.pack.characters.Has(plot.characterAppearID2)) {
      c.Problem(c.pack.plot.file, line,
                what + ": pictured character " + std::to_string(plot.characterAppearID2) + " is not in " +
                    c.pack.characters.file);
    }
    c.RequireText(c.pack.plot.file, line, plot.contentId, what);
  }
  for (const auto& [line, character] : c.pack.characters.rows) {
    const std::string what = "dialogue character " + std::to_string(character.ID);
    c.RequireText(c.pack.characters.file, line, character.langName, what + " name");
    // The portrait is named by characterId, which is a separate field from the row ID that
    // dialogue lines refer to. Several characters can share a portrait this way.
    c.RequireThumb(c.pack.characters.file, line, "common", std::to_string(character.characterId),
                   what + " portrait");
  }
  for (const auto& [line, level] : levels.rows) {
    const std::string what = "level " + std::to_string(level.ID);
    if (level.passID != level.ID)
      c.Problem(levels.file, line,
                what + ": passID " + std::to_string(level.passID) + " differs from its ID");
    c.RequireText(levels.file, line, level.passName, what + " name");
    // Both reward lists must be filled, while an empty tip list is accepted. The loops below add a
    // problem for each bad ID and do nothing for an empty list.
    if (level.pass.RewardId.empty()) c.Problem(levels.file, line, what + " has no pass reward");
    if (level.special.RewardId.empty()) c.Problem(levels.file, line, what + " has no special reward");
    for (int id : level.pass.RewardId) c.RequireWearable(levels.file, line, id, what + " pass reward");
    for (int id : level.special.RewardId) c.RequireWearable(levels.file, line, id, what + " special reward");
    for (int id : level.tipId) c.RequireWearable(levels.file, line, id, what + " tip");
    if (level.coinReward < 0) c.Problem(levels.file, line, what + ": coinReward is negative");
    if (!c.pack.conditions.Has(level.ID))
      c.Problem(levels.file, line, what + " has no scoring condition in " + c.pack.conditions.file);
    // The subscript inserts a 0 for a level without lines. That does no harm here, as CheckEnding
    // has already used the counts, but the map cannot be made const.
    if (linesPerLevel[level.ID] == 0)
      c.Problem(levels.file, line, what + " has no dialogue in " + c.pack.plot.file);
    c.RequireThumb(levels.file, line, "choosescene", level.dialogSene, what + " dialogue background");
    c.RequireThumb(levels.file, line, "choosescene", level.dressSene, what + " dressing scene");
    c.RequireThumb(levels.file, line, "choosescene", level.evaluateSene, what + " judging scene");
    c.RequireThumb(levels.file, line, "choosescene", level.coverSene, what + " cover");
    // The map colour art comes from the "colorscene" atlas, unlike the four backgrounds above,
    // which share "choosescene".
    c.RequireThumb(levels.file, line, "colorscene", level.colorSene, what + " map colour art");
  }
  if (levels.present && levels.rows.empty()) c.Problem(levels.file, 1, "there are no levels");
  for (const auto& [line, condition] : c.pack.conditions.rows) {
    const std::string what = "condition " + std::to_string(condition.ID);
    if (!levels.Has(condition.ID)) c.Problem(c.pack.conditions.file, line, what + " belongs to no level");
    // Labels and weights are paired by position. ItemScore gives no points for a label that has no
    // weight, so a short weight list would lower every score that depends on it.
    if (condition.passLabel.size() != condition.percentPasslabel.size()) {
      c.Problem(c.pack.conditions.file, line,
                what + ": " + std::to_string(condition.passLabel.size()) + " labels but " +
                    std::to_string(condition.percentPasslabel.size()) + " weights");
    }
    for (int label : condition.passLabel) {
      if (!c.pack.labels.Has(label)) {
        c.Problem(c.pack.conditions.file, line,
                  what + ": label " + std::to_string(label) + " is not in " + c.pack.labels.file);
      }
    }
  }
}

// A level's pass and special rewards, its tips and the items tied to it must each carry one of the
// labels the level asks for: a reward or a suggestion that scores only as "other" points the
// player away from the level's theme.
void CheckLevelItemsFitLabels(Checker& c) {
  const auto& levels = c.pack.levels;
  auto labelList = [](const std::vector<int>& labels) {
    std::string text;
    for (int label : labels) text += (text.empty() ? "" : ", ") + std::to_string(label);
    return text;
  };
  auto fits = [](const DressJsonObject& item, const std::vector<int>& wanted) {
    const auto& labels = item.Label.typeId;
    // One shared label is enough: an item with labels 3 and 7 fits a level that wants 7 and 9. An
    // item without labels fits no level, and a level without labels is fitted by no item.
    return std::any_of(labels.begin(), labels.end(), [&](int label) {
      return std::find(wanted.begin(), wanted.end(), label) != wanted.end();
    });
  };
  for (const auto& row : levels.rows) {
    const PlotLevelData& level = row.record;
    const int line = row.line;
    const auto* condition = c.pack.conditions.Find(level.ID);
    if (condition == nullptr) continue;  // reported with the level
    const auto& wanted = condition->record.passLabel;
    const std::string what = "level " + std::to_string(level.ID);
    auto require = [&](int id, const std::string& kind) {
      const auto* item = c.pack.dressup.Find(id);
      // An unknown item or a delete cell was already reported by RequireWearable in CheckStory, so
      // a second message about its labels would only hide the real cause.
      if (item == nullptr || c.IsDeleteCell(id)) return;  // reported with the level
      if (!fits(item->record, wanted)) {
        c.Problem(levels.file, line,
                  what + " " + kind + " " + std::to_string(id) + " carries none of the level's labels (" +
                      labelList(wanted) + ")");
      }
    };
    for (int id : level.pass.RewardId) require(id, "pass reward");
    for (int id : level.special.RewardId) require(id, "special reward");
    for (int id : level.tipId) require(id, "tip");
  }
  for (const auto& [line, item] : c.pack.dressup.rows) {
    if (item.appearPlot == 0) continue;
    const auto* condition = c.pack.conditions.Find(item.appearPlot);
    // A missing condition is skipped because it is reported elsewhere: as an unknown level in
    // CheckWardrobe, or as a level without a condition in CheckStory.
    if (condition == nullptr || fits(item, condition->record.passLabel)) continue;
    c.Problem(c.pack.dressup.file, line,
              "item " + std::to_string(item.ID) + ", tied to level " + std::to_string(item.appearPlot) +
                  ", carries none of the level's labels (" + labelList(condition->record.passLabel) + ")");
  }
}

// ---- texts ----

// The placeholders a text fills with values ({0}, {1:D2}, ...), as "{0}{1}" in ascending order.
// Texts are filled with composite formatting, so a translation must take the same values.
std::string Placeholders(const std::string& text) {
  // The set sorts the numbers and drops repeats, so "{1} of {0}, {1:D2}" becomes "{0}{1}". A
  // translation may therefore reorder or repeat values and still match, but it may not leave one
  // out or add one.
  std::set<int> numbers;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {  // "{{" is a literal brace
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Digits must follow the brace and be closed by "}", or by ":" or "," when a format or width
    // comes next. "{name}", "{}" and an unclosed "{12" are thus treated as plain text. A number
    // too large for int is dropped by ParseInt.
    if (end > i + 1 && end < text.size() && (text[end] == '}' || text[end] == ':' || text[end] == ',')) {
      if (const auto n = ParseInt(std::string_view(text).substr(i + 1, end - i - 1))) numbers.insert(*n);
    }
  }
  std::string list;
  for (int n : numbers) list += "{" + std::to_string(n) + "}";
  return list;
}

void CheckPlaceholders(Checker& c) {
  // The first required table serves as the reference for all the others, so its place in
  // RequiredTextTables matters: the messages below call it the English text. If it is not loaded,
  // nothing is compared.
  const TextTable* reference = nullptr;
  for (const auto& table : c.pack.textTables) {
    if (table.file == "Table/" + RequiredTextTables().front() + ".json" && table.present) reference = &table;
  }
  if (reference == nullptr) return;
  for (const auto& table : c.pack.textTables) {
    if (&table == reference) continue;
    for (const auto& [id, text] : table.texts) {
      const auto english = reference->texts.find(id);
      // A text that the reference lacks has nothing to be compared with. Its absence is a matter
      // for CheckLanguagesAgree, which handles the required tables.
      if (english == reference->texts.end()) continue;
      const std::string mine = Placeholders(text);
      const std::string theirs = Placeholders(english->second);
      if (mine != theirs) {
        // at() throws when the ID is unknown, so the loader must enter a line number for each text
        // it stores.
        c.Problem(table.file, table.lines.at(id),
                  "text " + std::to_string(id) + " takes " + (mine.empty() ? "no values" : mine) +
                      ", the English text " + (theirs.empty() ? "no values" : theirs));
      }
    }
  }
}

// The score an item adds to a level's total: the evaluation's rules for wanted labels W with
// weights P and the "other" score, summed over all entries.
double ItemScore(const DressJsonObject& item, const std::vector<int>& W, const std::vector<int>& P,
                 int otherMultiple) {
  // T and S are the item's labels and their scores, paired by position; O is its "other" score and
  // G a factor in thousandths. O and G are copied into doubles so that the divisions by 1000 below
  // keep their fractions.
  const auto& T = item.Label.typeId;
  const auto& S = item.labelNumber;
  const double O = item.labelNumber3;
  const double G = item.typePercentage;
  auto wanted = [&](int label) { return std::find(W.begin(), W.end(), label) != W.end(); };
  const bool anyWanted = std::any_of(T.begin(), T.end(), wanted);
  const bool allWanted = std::all_of(T.begin(), T.end(), wanted);
  double total = 0;
  // An item with no wanted label earns only its "other" score, and this is the one case that
  // applies the multiplier: O = 200, G = 1000 and a multiplier of 3 give 600. Items without labels
  // end here too, because any_of is false for an empty list.
  if (!anyWanted) return (O * G) / 1000 * otherMultiple;
  for (std::size_t i = 0; i < T.size(); ++i) {
    const double strength = i < S.size() ? S[i] : 0;
    // With every label wanted, each one earns score times weight: score 500, weight 600 and G =
    // 1000 give 500 * 600 / 1000 * 1 = 300. The loop adds every matching entry of W, so a label
    // listed twice there counts twice, whereas the mixed case below uses the first entry.
    if (allWanted) {
      for (std::size_t j = 0; j < W.size() && j < P.size(); ++j) {
        if (W[j] == T[i]) total += (strength * P[j]) / 1000 * (G / 1000);
      }
    } else if (wanted(T[i])) {
      // This is the mixed case. With T = {1, 9}, S = {400, 100}, W = {1}, P = {500}, O = 50 and G
      // = 1000, label 1 adds 200 and label 9 adds 50, so the total is 250. The unwanted label's
      // own score of 100 is not used. The search cannot fail here, but the weight list may be
      // shorter than W.
      const auto j = static_cast<std::size_t>(std::find(W.begin(), W.end(), T[i]) - W.begin());
      if (j < P.size()) total += (strength * P[j]) / 1000 * (G / 1000);
    } else {
      total += (O * G) / 1000;
    }
  }
  return total;
}

// Three stars must be within reach: with one item per sub-slot (items of a sub-slot replace each
// other), the best items of a level together must reach the top "RatingStars" threshold.
void CheckStarsReachable(Checker& c) {
  const auto stars = c.pack.globalByKey.find("RatingStars");
  const auto other = c.pack.globalByKey.find("OtherLabelMultiples");
  // Missing or malformed tuning values end the check quietly, here and below, because CheckGlobal
  // already reports them.
  if (stars == c.pack.globalByKey.end() || other == c.pack.globalByKey.end()) return;
  const auto thresholds = ParseIntList(c.pack.global.rows[stars->second].record.param1);
  const auto otherMultiple = ParseInt(c.pack.global.rows[other->second].record.param1);
  if (!thresholds || thresholds->size() != 3 || !otherMultiple) return;
  for (const auto& [line, level] : c.pack.levels.rows) {
    const auto* condition = c.pack.conditions.Find(level.ID);
    if (condition == nullptr) continue;
    // The key is the sub-slot, not the slot, so one slot can contribute several items to the best
    // outfit. The map is rebuilt for each level since the wanted labels change every score.
    std::map<int, double> bestPerSubSlot;
    for (const auto& row : c.pack.dressup.rows) {
      const auto& item = row.record;
      const auto slot = item.BigEquipTypeID;
      // Body and face parts do not score; items tied to another level are hidden in this one.
      if (slot == BigEquipType::Body || slot == BigEquipType::Eye || slot == BigEquipType::Brow ||
          slot == BigEquipType::Mouth || (item.appearPlot != 0 && item.appearPlot != level.ID)) {
        continue;
      }
      // A new sub-slot starts at 0, so an item with a negative score counts like leaving the
      // sub-slot empty.
      auto& best = bestPerSubSlot[item.SmallEquipType];
      best = std::max(best, ItemScore(item, condition->record.passLabel, condition->record.percentPasslabel,
                                      *otherMultiple));
    }
    double reach = 0;
    for (const auto& [subSlot, score] : bestPerSubSlot) reach += score;
    // Best scores of 300 and 250 in two sub-slots reach 550, which fails a top threshold of 600.
    // The comparison uses the exact sum, while the message cuts off the fraction, so 599.7 is
    // shown as 599.
    if (reach < (*thresholds)[2]) {
      c.Problem(c.pack.levels.file, line,
                "level " + std::to_string(level.ID) + ": the best outfit scores " +
                    std::to_string(static_cast<int>(reach)) + ", below three stars (" +
                    std::to_string((*thresholds)[2]) + ")");
    }
  }
}

// Every text of one of the languages every pack carries exists in the other two as well: a text
// that only some players can read is a translation left out, whoever shows it.
void CheckLanguagesAgree(Checker& c) {
  // The order follows RequiredTextTables, which decides the file a problem is attached to: the
  // first table that has the text. Tables that were not loaded are left out, or each of their
  // texts would be reported.
  std::vector<const TextTable*> required;
  for (const auto& name : RequiredTextTables()) {
    for (const auto& table : c.pack.textTables) {
      if (table.present && table.file == "Table/" + name + ".json") required.push_back(&table);
    }
  }
  for (const TextTable* holder : required) {
    for (const auto& [id, text] : holder->texts) {
      for (const TextTable* other : required) {
        // A table compared with itself always has the text and is passed over. Pairs that
        // RequireText recorded are skipped, and so are those found by an earlier holder: a text in
        // the first two tables but not in the third is reported once, at the first.
        if (other->texts.count(id) != 0 || c.missingTexts.count({other->file, id}) != 0) continue;
        c.Problem(holder->file, holder->lines.at(id),
                  "text " + std::to_string(id) + " is missing from " + other->file);
        c.missingTexts.emplace(other->file, id);
      }
    }
  }
}

void CheckTexts(Checker& c) {
  const auto& languages = c.pack.languages;
  if (languages.present) {
    // Rows are the device language number plus one: 1 (Afrikaans) to 43 (not identified).
    for (int number = 1; number <= 43; ++number) {
      if (!languages.Has(number))
        c.Problem(languages.file, 1, "no row for language number " + std::to_string(number));
    }
    for (const auto& [line, row] : languages.rows) {
      // A table name is a bare file stem, as in "Table/name.json", so it may contain neither a
      // folder separator nor "..".
      if (row.jsonName.empty()) {
        c.Problem(languages.file, line, "language " + std::to_string(row.ID) + " names no text table");
      } else if (row.jsonName.find('/') != std::string::npos ||
                 row.jsonName.find("..") != std::string::npos) {
        c.Problem(languages.file, line,
                  "language " + std::to_string(row.ID) + ": \"" + row.jsonName + "\" is not a table name");
      }
    }
  }
  // This call also records missing texts, so it has to come before CheckLanguagesAgree. Otherwise
  // a text used by the interface could be reported twice.
  for (const auto& [id, line] : c.pack.usedTextIds) c.RequireText("text_ids_used.txt", line, id, "interface");
  CheckLanguagesAgree(c);
}

// ---- default saves and screen art ----

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  // A failed read is passed on as nullopt, which CheckDefaultSaves reports as a missing save. The
  // copy is needed because the save decoders are given bytes, not a string.
  const auto text = platform::ReadFileText(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

void CheckOutfit(Checker& c, const std::string& file, const LocalRoleData& role) {
  if (!c.pack.colors.Has(role.BodyColor)) {
    c.Problem(file, 1, "body colour " + std::to_string(role.BodyColor) + " is not in " + c.pack.colors.file);
  }
  // The saved colour and the list of worn items are optional in the save, and a missing value
  // counts as wrong here. A missing colour appears in the message as an empty pair of quotes.
  if (!role.HairColor || !IsHexColour(*role.HairColor, 6)) {
    c.Problem(file, 1, "hair colour \"" + role.HairColor.value_or("") + "\" is not six hexadecimal digits");
  }
  if (!role.roleData || role.roleData->empty()) c.Problem(file, 1, "the character wears nothing");
  int lastLayer = -1;
  bool ordered = true;
  // value_or returns a copy that lives as long as the loop, and an absent list becomes an empty
  // one, so nothing here dereferences a missing value.
  for (int id : role.roleData.value_or(std::vector<int>{})) {
    const auto* item = c.pack.dressup.Find(id);
    if (item == nullptr) {
      c.Problem(file, 1, "worn item " + std::to_string(id) + " is not a clothing item");
      continue;
    }
    if (c.IsDeleteCell(id))
      c.Problem(file, 1, "worn item " + std::to_string(id) + " is a slot's delete cell");
    // Equal layers are in order, so layers 2, 5, 5 pass and 2, 5, 3 do not. Once false, the flag
    // stays false and gives one message per outfit. An unknown item is skipped above without
    // changing lastLayer, so its neighbours are compared with each other.
    ordered = ordered && item->record.layerIndex01 >= lastLayer;
    lastLayer = item->record.layerIndex01;
  }
  // Renderers stack the list as it is, so it must already be back to front.
  if (!ordered) c.Problem(file, 1, "worn items are not in drawing order (ascending layerIndex01)");
}

void CheckPage(Checker& c, const std::string& file, const LocalRoomData& page) {
  const auto* bg = c.pack.room.Find(page.BGID);
  if (bg == nullptr || bg->record.categoryId != RoomMoveType::Bg) {
    c.Problem(file, 1, "page background " + std::to_string(page.BGID) + " is not a room background");
  }
  int index = 0;
  for (const auto& element : page.localRoomDataItems.value_or(std::vector<LocalRoomDataItem>{})) {
    // The position counts from 0 and is advanced here, before any continue, so the number in a
    // message matches the element's place in the saved list.
    const std::string what = "element " + std::to_string(index++);
    // A Body element refers to a saved character through SaveNameID and not to a room row through
    // ID, so the table checks below do not apply to it.
    if (element.type == RoomMoveType::Body) {
      // Pages show diary characters from the player's folder, where the first run copies these.
      const std::string character =
          "DiaryBodyDir/DiaryBodySave_" + std::to_string(element.SaveNameID) + ".data";
      if (!platform::FileExists(c.pack.dir + "/" + character)) {
        c.Problem(file, 1,
                  what + " shows diary character " + std::to_string(element.SaveNameID) + ", but " +
                      character + " is not shipped");
      }
      continue;
    }
    const auto* record = c.pack.room.Find(element.ID);
    // This range test relies on the enum order: the kinds allowed on a page must lie from Decorate
    // to Note without a gap. A new kind placed between them would be accepted here without further
    // change.
    if (element.type < RoomMoveType::Decorate || element.type > RoomMoveType::Note) {
      c.Problem(
          file, 1,
          what + " has kind " + std::to_string(static_cast<int>(element.type)) + ", not a page element");
    } else if (record == nullptr || record->record.categoryId != element.type) {
      c.Problem(file, 1,
                what + ": " + std::to_string(element.ID) + " is not a room element of kind " +
                    std::to_string(static_cast<int>(element.type)));
    }
    // The text colour may be absent, but when present it needs eight digits, unlike the six-digit
    // colours of hair, bodies and labels.
    if (element.type == RoomMoveType::Chat && element.htmlColorValue &&
        !IsHexColour(*element.htmlColorValue, 8)) {
      c.Problem(file, 1,
                what + ": text colour \"" + *element.htmlColorValue + "\" is not eight hexadecimal digits");
    }
  }
}

void CheckDefaultSaves(Checker& c) {
  struct Save {
    const char* folder;
    const char* stem;
    int id;
  };
  // The list is fixed, so a further default save is checked only after a row is added here. A row
  // yields its path directly: "DiaryDir", "DiarySave_" and 300002 give
  // DiaryDir/DiarySave_300002.data.
  static const Save kSaves[] = {{"BodyDir", "BodySave_", 0},
                                {"BodyDir", "BodySave_", 10000},
                                {"DiaryBodyDir", "DiaryBodySave_", 20000},
                                {"DiaryBodyDir", "DiaryBodySave_", 200001},
                                {"DiaryDir", "DiarySave_", 300002},
                                {"DiaryDir", "DiarySave_", 300003}};
  for (const auto& save : kSaves) {
    const std::string file = std::string(save.folder) + "/" + save.stem + std::to_string(save.id) + ".data";
    const auto bytes = ReadBytes(c.pack.dir + "/" + file);
    if (!bytes) {
      c.Problem(file, 1, "shipped default save is missing");
      continue;
    }
    std::string error;
    int savedId = 0;
    // The folder decides which decoder reads the file: DiaryDir holds pages, the other two hold
    // characters. The conversion to std::string makes this compare the text; two char pointers
    // would be compared by address.
    if (std::string(save.folder) == "DiaryDir") {
      const auto page = nrbf::ReadLocalRoomData(*bytes, &error);
      if (!page) {
        c.Problem(file, 1, "not a readable diary page (" + error + ")");
        continue;
      }
      savedId = page->SaveNameID;
      CheckPage(c, file, *page);
    } else {
      const auto role = nrbf::ReadLocalRoleData(*bytes, &error);
      if (!role) {
        c.Problem(file, 1, "not a readable character (" + error + ")");
        continue;
      }
      savedId = role->SaveNameID;
      CheckOutfit(c, file, *role);
    }
    // The ID inside the save must agree with the one in its file name. This runs after the content
    // checks, so a mismatch is reported in addition to what they found; a file that could not be
    // decoded does not get this far.
    if (savedId != save.id)
      c.Problem(file, 1,
                "holds save ID " + std::to_string(savedId) + ", not its file's " + std::to_string(save.id));
  }
}

// Sprites the story screens load by fixed names from the shared "common" atlas.
void CheckScreenArt(Checker& c) {
  std::vector<std::string> names = {"starLevel", "jushang",  "Yihuo",       "Star",
                                    "Kaixin",    "gongxizw", "gongxifanti", "gongxiyw"};
  // Each grade letter needs two sprites, such as "s" and "s_0".
  for (const char* grade : {"f", "b", "a", "s"}) {
    names.push_back(grade);
    names.push_back(std::string(grade) + "_0");
  }
  // One label line per wanted label plus the "other" line.
  std::size_t mostLabels = 0;
  for (const auto& row : c.pack.conditions.rows)
    mostLabels = std::max(mostLabels, row.record.passLabel.size());
  // The bound is inclusive to make room for the "other" line: if the longest condition has 3
  // labels, LabelAni0 to LabelAni3 are required. Without any condition, LabelAni0 is still
  // required.
  for (std::size_t j = 0; j <= mostLabels; ++j) names.push_back("LabelAni" + std::to_string(j));
  // No table row names these sprites, so problems are attached to the atlas bundle itself.
  for (const auto& name : names) c.RequireThumb("thumb/common.bytes", 1, "common", name, "story screen");
}

}  // namespace

std::vector<std::string> CheckContentPack(const std::string& dir) {
  // The loader and the checks write to the same list, so reading errors and content errors come
  // back together. The checks run even after loading problems, which is why they test for tables
  // and rows that may be absent.
  ProblemList problems;
  const ContentPack pack = LoadContentPack(dir, problems);
  SpriteIndex sprites(dir);
  Checker checker{pack, sprites, problems, {}};
  CheckGlobal(checker);
  CheckWardrobe(checker);
  CheckRoom(checker);
  CheckSuits(checker);
  CheckLabels(checker);
  CheckStory(checker);
  CheckLevelItemsFitLabels(checker);
  CheckStarsReachable(checker);
  // This must stay after the checks that call RequireText (wardrobe, room, suits, labels and
  // story), because it relies on the missing texts they recorded to avoid reporting them again.
  CheckTexts(checker);
  CheckPlaceholders(checker);
  CheckDefaultSaves(checker);
  CheckScreenArt(checker);
  return problems.lines();
}

}  // namespace atelier
