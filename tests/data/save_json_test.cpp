/*
 * Checks the conversion of save records between JSON text, the record types and the binary save
 * form. Sample files are read into a record, sent through bytes and dumped again, while malformed
 * texts must be refused with a message that says where the fault is.
 */
#include "save_json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace atelier {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives empty text,
// not an error.
std::string ReadSource(const std::string& name) {
  std::ifstream in(std::string(ATELIER_TEST_SOURCE_DIR) + "/data/saves/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SaveJsonTest, CanonicalJsonSurvivesWriteAndDumpUnchanged) {
  for (const char* name : {"page.json", "role.json"}) {
    std::string error;
    auto record = savejson::FromJson(ReadSource(name), error);
    ASSERT_TRUE(record) << name << ": " << error;
    auto back = savejson::ReadSaveBytes(savejson::WriteSaveBytes(*record), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, *record);
    // The dump is canonical: dumping what it reads gives the same text again.
    const std::string dumped = savejson::ToJson(*back);
    auto again = savejson::FromJson(dumped, error);
    ASSERT_TRUE(again);
    EXPECT_EQ(savejson::ToJson(*again), dumped);
  }
}

TEST(SaveJsonTest, FloatsDumpAsTheirShortestExactText) {
  std::string error;
  auto record = savejson::FromJson(ReadSource("page.json"), error);
  ASSERT_TRUE(record);
  const std::string dumped = savejson::ToJson(*record);
  // As a 32-bit float 0.1 is really about 0.100000001; the dump must pick the shortest text that
  // reads back to the same float.
  EXPECT_NE(dumped.find("\"posX\": 0.1,"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("\"rotateZ\": 359.9,"), std::string::npos);
  EXPECT_NE(dumped.find("\"Text\": null"), std::string::npos);
  const auto& page = std::get<LocalRoomData>(*record);
  // This literal rounds to the smallest positive float, so the check fails if tiny values are
  // flushed to zero.
  EXPECT_EQ((*page.localRoomDataItems)[1].posY, 1e-45f);
}

TEST(SaveJsonTest, WrongJsonIsRefusedWithWhere) {
  struct Case {
    std::string json;
    std::string expected;
  };
  // Each expected text is a fragment of the message. 1e300 is a valid JSON number but far above
  // the float limit of about 3.4e38.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[]", "expected an object"},
      {R"({"class":"Other"})", "unknown class \"Other\""},
      {R"({"class":"LocalRoleData","BodyColor":"2"})", "LocalRoleData.BodyColor: expected an integer"},
      {R"({"class":"LocalRoleData","roleData":[1,2.5]})",
       "LocalRoleData.roleData: expected an array of integers"},
      {R"({"class":"LocalRoleData","Hair":"x"})", "unknown member \"Hair\""},
      {R"({"class":"LocalRoomData","localRoomDataItems":[{"class":"LocalRoomDataItem","isTurn":1}]})",
       "localRoomDataItems[0].isTurn: expected true or false"},
      {R"({"class":"LocalRoomData","localRoomDataItems":[{"posX":1}]})", "missing \"class\""},
      {R"({"class":"LocalRoomData","localRoomDataItems":[{"class":"LocalRoomDataItem","posX":1e300}]})",
       "number out of range"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(savejson::FromJson(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
  }
}

}  // namespace
}  // namespace atelier
