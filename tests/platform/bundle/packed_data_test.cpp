// Checks the bundles the build packed into the data folder against the tables they serve: every
// sprite name the game will ask for exists, sits on the right canvas and decodes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/bundle/sprite_bundle.h"
#include "platform/fs/file_io.h"

namespace {

const std::string kData = ATELIER_DATA_DIR;
// The trailing slash is needed because Table appends just the name and ".json".
const std::string kTables = std::string(ATELIER_CONTENT_SOURCE_DIR) + "/Table/";

// Reads a JSON array laid out with one row per line, parsing each row on its own. The first and
// last lines are taken to be the brackets and are dropped, so "[", "{...},", "{...}", "]" gives
// two rows. A file that cannot be opened gives no lines and therefore no rows.
std::vector<nlohmann::json> Table(const std::string& name) {
  std::vector<nlohmann::json> rows;
  std::ifstream in(kTables + name + ".json");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty, unsigned count.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string line = lines[i];
    // The comma between rows is not part of the object, and parse would throw on it.
    if (!line.empty() && line.back() == ',') line.pop_back();
    rows.push_back(nlohmann::json::parse(line));
  }
  return rows;
}

class PackedDataTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so a data folder without this one bundle
  // reports skipped tests instead of a failure for every sprite.
  void SetUp() override {
    if (!platform::FileExists(kData + "/thumb/common.bytes"))
      GTEST_SKIP() << "the data folder has no art yet";
  }

  // The item bundle of `name` holds exactly that sprite, on `canvas`, and it decodes.
  void ExpectItem(const std::string& name, int canvas_w, int canvas_h) {
    SCOPED_TRACE(name);
    auto bundle = platform::ReadSpriteBundle(kData + "/item/" + name + ".bytes");
    // A fatal assertion returns from this helper alone; the calling loop goes on to the next item.
    ASSERT_TRUE(bundle);
    ASSERT_EQ(bundle->sprites.size(), 1u);
    const platform::SpriteEntry& s = bundle->sprites[0];
    EXPECT_EQ(s.name, name);
    // A canvas width of 0 means the caller has no canvas to expect, as for the room items.
    if (canvas_w > 0) {
      EXPECT_EQ(s.canvas_width, canvas_w);
      EXPECT_EQ(s.canvas_height, canvas_h);
    }
    auto pixels = platform::DecodeSprite(*bundle, s);
    ASSERT_TRUE(pixels);
    bool visible = false;
    // Pixels are four bytes each with alpha last, so the scan looks at bytes 3, 7, 11 and so on,
    // and stops at the first that is not zero.
    for (std::size_t i = 3; i < pixels->pixels.size() && !visible; i += 4) visible = pixels->pixels[i] != 0;
    EXPECT_TRUE(visible) << "sprite is fully transparent";
  }

  // Fatal assertions need a void function, so an unreadable atlas is recorded as a failure and
  // gives an empty set. Lookups in that set then fail too, each with its own report.
  std::set<std::string> AtlasNames(const std::string& atlas) {
    std::set<std::string> names;
    auto bundle = platform::ReadSpriteBundle(kData + "/thumb/" + atlas + ".bytes");
    EXPECT_TRUE(bundle) << atlas;
    if (bundle)
      for (const auto& s : bundle->sprites) names.insert(s.name);
    return names;
  }
};

TEST_F(PackedDataTest, EveryWearableItemHasItsLayersOverlaysAndFrames) {
  std::map<std::string, int> global;
  for (const auto& row : Table("global"))
    global[row.value("stringID", "")] = std::atoi(row.value("param1", "0").c_str());
  // Just the keys matter below: they tell which dress-up ids are delete cells.
  std::map<int, int> delete_ids;
  for (const auto& row : Table("filepath")) delete_ids[row.value("DeleteID", 0)] = row.value("ID", 0);
  for (const auto& row : Table("deploy_dressup")) {
    int id = row.value("ID", 0), slot = row.value("BigEquipTypeID", 0);
    // In slot 1 even an id listed as a delete cell must have its sprite.
    if (delete_ids.count(id) && slot != 1) continue;  // a delete cell is never worn
    std::string name = std::to_string(id);
    ExpectItem(name, 600, 1000);
    // Slots 2 and 3 need a second sprite of the same canvas size, so id 2003 also asks for
    // "2003light".
    if (slot == 2 || slot == 3) ExpectItem(name + "light", 600, 1000);
    // The sprite checked above counts as frame 0, so num_frames of 4 asks for the suffixes _1, _2
    // and _3.
    if (row.value("aminType", 0) != 0)
      for (int f = 1; f < row.value("num_frames", 0); ++f)
        ExpectItem(name + "_" + std::to_string(f), 600, 1000);
  }
}

TEST_F(PackedDataTest, EveryMenuRowHasItsIconAndItsThumbnails) {
  std::set<std::string> dress_icons = AtlasNames("dresscommon");
  std::map<int, std::set<std::string>> thumbs_by_slot;
  for (const auto& row : Table("filepath")) {
    std::string pic = row.value("picName", "");
    EXPECT_TRUE(dress_icons.count(pic)) << pic;
    // picName serves twice: as the icon's name inside dresscommon and as the file name of the
    // atlas holding that slot's thumbnails.
    thumbs_by_slot[row.value("ID", 0)] = AtlasNames(pic);
  }
  for (const auto& row : Table("verticalfilepath")) EXPECT_TRUE(dress_icons.count(row.value("picName", "")));
  EXPECT_TRUE(dress_icons.count("dressItemSelect"));
  EXPECT_TRUE(dress_icons.count("dressItemUnSelect"));
  for (const auto& row : Table("deploy_dressup")) {
    std::string id = std::to_string(row.value("ID", 0));
    // For a slot that no filepath row named, operator[] creates an empty set, so the row fails
    // here as a missing thumbnail.
    EXPECT_TRUE(thumbs_by_slot[row.value("BigEquipTypeID", 0)].count(id)) << "thumbnail " << id;
  }
  std::set<std::string> room_icons = AtlasNames("roomcommon");
  std::map<int, std::set<std::string>> thumbs_by_category;
  for (const auto& row : Table("roomfilepath")) {
    EXPECT_TRUE(room_icons.count(row.value("picName", ""))) << row.value("picName", "");
    thumbs_by_category[row.value("ID", 0)] = AtlasNames(row.value("picName", ""));
  }
  for (const auto& row : Table("deploy_room")) {
    std::string id = std::to_string(row.value("ID", 0));
    EXPECT_TRUE(thumbs_by_category[row.value("categoryId", 0)].count(id)) << "room thumbnail " << id;
    // Passing zeros leaves the canvas unchecked; the sprite must still exist, decode and show
    // something.
    ExpectItem(id, 0, 0);
  }
}

TEST_F(PackedDataTest, StoryAndLabelSpritesExist) {
  std::set<std::string> common = AtlasNames("common");
  for (const auto& row : Table("Labelattributes")) EXPECT_TRUE(common.count(row.value("picTag", ""))) << row;
  for (const auto& row : Table("character"))
    EXPECT_TRUE(common.count(std::to_string(row.value("characterId", 0))));
  for (const auto& row : Table("content")) {
    std::string face = row.value("emojiPhoto", "");
    // An empty emojiPhoto is allowed and asks for no sprite.
    if (!face.empty()) {
      EXPECT_TRUE(common.count(face)) << face;
    }
  }
  for (const char* name : {"f", "b", "a", "s", "f_0", "s_0", "LabelAni0", "starLevel", "jushang", "Yihuo",
                           "Star", "Kaixin", "gongxizw", "gongxifanti", "gongxiyw"})
    EXPECT_TRUE(common.count(name)) << name;
  std::set<std::string> choose = AtlasNames("choosescene"), color = AtlasNames("colorscene");
  for (const auto& row : Table("passcontent")) {
    EXPECT_TRUE(choose.count(row.value("dialogSene", ""))) << row.value("dialogSene", "");
    EXPECT_TRUE(choose.count(row.value("coverSene", ""))) << row.value("coverSene", "");
    EXPECT_TRUE(color.count(row.value("colorSene", ""))) << row.value("colorSene", "");
  }
  // The ending's background is drawn for the name the tuning rows give it.
  for (const auto& row : Table("global"))
    if (row.value("stringID", "") == "endingScene") {
      EXPECT_TRUE(choose.count(row.value("param1", ""))) << row.value("param1", "");
    }
  std::set<std::string> book = AtlasNames("book");
  // The default of -1 means that a row without isSuit is passed over, just like one whose value is
  // not 0.
  for (const auto& row : Table("deploy_book"))
    if (row.value("isSuit", -1) == 0) {
      EXPECT_TRUE(book.count(std::to_string(row.value("ID", 0))));
    }
}

}  // namespace
