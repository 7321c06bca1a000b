#include "data/nrbf_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <random>

#include "data/malformed_corpus.h"

namespace atelier {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds hand-made streams the way another writer might lay them out.
struct StreamBuilder {
  Bytes bytes;
  StreamBuilder& U8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  StreamBuilder& I32(std::int32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  StreamBuilder& F32(float value) {
    return I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
  }
  StreamBuilder& Str(const std::string& text) {
    EXPECT_LT(text.size(), 128u) << "short strings only";
    U8(static_cast<std::uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  StreamBuilder& Header(std::int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  StreamBuilder& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
};

LocalRoleData SampleRole() {
  LocalRoleData role;
  role.SaveNameID = 3;
  role.BodyColor = 2;
  role.HairColor = "A0522D";
  role.NickName = "第3关的女孩";
  role.roleData = std::vector<int>{1001, 2001, 3001, 4001, 5001};
  return role;
}

LocalRoomDataItem Item(RoomMoveType type, int id, float x) {
  LocalRoomDataItem item;
  item.type = type;
  item.ID = id;
  item.posX = x;
  item.posY = -x / 3.f;
  item.scale = 0.75f;
  item.rotateZ = 359.5f;
  return item;
}

LocalRoomData SampleRoom(int items) {
  LocalRoomData room;
  room.SaveNameID = 300002;
  room.BGID = 5;
  for (int i = 0; i < items; ++i) {
    LocalRoomDataItem item =
        Item(static_cast<RoomMoveType>(1 + i % 6), 100 + i, 0.1f * static_cast<float>(i));
    if (item.type == RoomMoveType::Chat) {
      item.Text = "你好 " + std::to_string(i);
      item.htmlColorValue = "FF8800FF";
    }
    if (item.type == RoomMoveType::Body) {
      item.SaveNameID = 200001;
      item.ID = 0;
      item.isTurn = true;
    }
    room.localRoomDataItems->push_back(item);
  }
  return room;
}

TEST(NrbfCodecTest, CharacterRecordsRoundTrip) {
  std::vector<LocalRoleData> cases;
  cases.push_back(SampleRole());
  LocalRoleData empty;  // null strings, null list
  cases.push_back(empty);
  LocalRoleData emptyList;
  emptyList.roleData = std::vector<int>{};
  emptyList.HairColor = "";
  cases.push_back(emptyList);
  LocalRoleData many = SampleRole();
  many.roleData->assign(500, 7);
  many.NickName = std::string(300, 'x');  // a length prefix of two bytes
  cases.push_back(many);
  for (const LocalRoleData& role : cases) {
    std::string error;
    auto back = nrbf::ReadLocalRoleData(nrbf::Write(role), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, role);
  }
}

TEST(NrbfCodecTest, PageRecordsRoundTrip) {
  for (int items : {0, 1, 4, 5, 6, 255, 500}) {
    LocalRoomData room = SampleRoom(items);
    std::string error;
    auto back = nrbf::ReadLocalRoomData(nrbf::Write(room), &error);
    ASSERT_TRUE(back) << items << ": " << error;
    EXPECT_EQ(*back, room) << items;
  }
  LocalRoomData nullList;
  nullList.localRoomDataItems.reset();
  auto back = nrbf::ReadLocalRoomData(nrbf::Write(nullList));
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->localRoomDataItems.has_value());
}

TEST(NrbfCodecTest, WritesTheFormattersLayout) {
  LocalRoleData role;
  role.SaveNameID = 10000;
  role.roleData = std::vector<int>{1001};
  const Bytes bytes = nrbf::Write(role);
  StreamBuilder expected;
  expected.Header().Library(2, nrbf::kGameLibrary);
  expected.U8(5).I32(1).Str("LocalRoleData").I32(5);
  for (const char* name : {"BodyColor", "HairColor", "NickName", "roleData", "SaveNameID"})
    expected.Str(name);
  expected.U8(0).U8(1).U8(1).U8(3).U8(0);  // primitive, string, string, system class, primitive
  expected.U8(8);
  const std::string listClass =
      "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";
  expected.Str(listClass);
  expected.U8(8).I32(2);                                  // SaveNameID Int32, library 2
  expected.I32(0).U8(10).U8(10).U8(9).I32(3).I32(10000);  // values: 0, null, null, ref 3, 10000
  expected.U8(4).I32(3);                                  // the list
  ASSERT_GE(bytes.size(), expected.bytes.size());
  EXPECT_TRUE(std::equal(expected.bytes.begin(), expected.bytes.end(), bytes.begin()));
  // ... its array: capacity 4, one element, then the end record.
  StreamBuilder tail;
  tail.U8(15).I32(4).I32(4).U8(8).I32(1001).I32(0).I32(0).I32(0).U8(11);
  ASSERT_GE(bytes.size(), tail.bytes.size());
  EXPECT_TRUE(std::equal(tail.bytes.rbegin(), tail.bytes.rend(), bytes.rbegin()));
}

// A stream laid out differently from ours: another library name, the inherited member qualified
// and first, an unknown member, a string shared by reference, values typed record by record,
// and a list whose array is longer than its size.
TEST(NrbfCodecTest, ReadsOtherLayoutsByMemberName) {
  StreamBuilder s;
  s.Header().Library(2, "Game, Version=1.2.3.4");
  s.U8(5).I32(1).Str("LocalRoleData").I32(6);
  for (const char* name : {"LocalData+SaveNameID", "Extra", "HairColor", "NickName", "roleData", "BodyColor"})
    s.Str(name);
  s.U8(0).U8(0).U8(1).U8(1).U8(2).U8(0);
  s.U8(8).U8(9).U8(8).I32(2);
  s.I32(42).I32(77);             // SaveNameID, Extra (Int64: 8 bytes)
  s.I32(0);                      // high half of Extra
  s.U8(6).I32(3).Str("FFEEDD");  // HairColor
  s.U8(9).I32(3);                // NickName: the same string object
  s.U8(9).I32(4);                // roleData
  s.I32(6);                      // BodyColor
  s.U8(2)
      .I32(4)
      .Str("System.Collections.Generic.List`1[[System.Int32]]")
      .I32(3)
      .Str("_size")
      .Str("_items")
      .Str("_version");
  s.U8(8).U8(8).I32(2);  // _size as a typed primitive record
  s.U8(9).I32(5);
  s.U8(8).U8(8).I32(9);
  s.U8(15).I32(5).I32(3).U8(8).I32(11).I32(22).I32(33);
  s.U8(11);
  std::string error;
  auto role = nrbf::ReadLocalRoleData(s.bytes, &error);
  ASSERT_TRUE(role) << error;
  EXPECT_EQ(role->SaveNameID, 42);
  EXPECT_EQ(role->BodyColor, 6);
  EXPECT_EQ(role->HairColor, "FFEEDD");
  EXPECT_EQ(role->NickName, "FFEEDD");
  EXPECT_EQ(role->roleData, (std::vector<int>{11, 22}));
}

TEST(NrbfCodecTest, AFileOfTheOtherClassReadsAsEmpty) {
  EXPECT_FALSE(nrbf::ReadLocalRoleData(nrbf::Write(SampleRoom(3))));
  EXPECT_FALSE(nrbf::ReadLocalRoomData(nrbf::Write(SampleRole())));
}

TEST(NrbfCodecTest, EveryTruncationAndManyCorruptionsReadAsEmptyWithoutCrashing) {
  const Bytes valid = nrbf::Write(SampleRoom(7));
  for (std::size_t size = 0; size < valid.size(); ++size) {
    Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(nrbf::ReadLocalRoomData(cut)) << size;
  }
  Bytes extra = valid;
  extra.push_back(0);
  EXPECT_FALSE(nrbf::ReadLocalRoomData(extra));
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = valid;
    for (int flips = 0; flips < 3; ++flips) {
      damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    }
    (void)nrbf::ReadLocalRoomData(damaged);
    (void)nrbf::ReadLocalRoleData(damaged);
  }
}

struct HostileCase {
  const char* name;
  Bytes bytes;
};

std::vector<HostileCase> HostileCases() {
  // Most cases begin with a role record whose one member (of the given binary type) refers to
  // object `target`; listClass adds the list class record (id 3, members _items and _size) with
  // the member types of the case.
  const auto roleReferring = [](const std::string& member, std::uint8_t binaryType, std::int32_t target) {
    StreamBuilder s;
    s.Header().Library(2, "L").U8(5).I32(1).Str("LocalRoleData").I32(1).Str(member).U8(binaryType);
    s.I32(2).U8(9).I32(target);
    return s;
  };
  const auto listClass = [&](std::initializer_list<std::uint8_t> memberTypes) {
    StreamBuilder s = roleReferring("roleData", 2, 3);
    s.U8(4).I32(3).Str("System.Collections.Generic.List`1").I32(2).Str("_items").Str("_size");
    for (std::uint8_t type : memberTypes) s.U8(type);
    return s;
  };
  std::vector<HostileCase> cases;
  // An array claiming two billion ints.
  cases.push_back(
      {"huge primitive array",
       listClass({7, 0, 8, 8}).U8(9).I32(4).I32(1).U8(15).I32(4).I32(0x7FFFFFFF).U8(8).U8(11).bytes});
  // An int array one element longer than a list of the most items a record may hold needs: the
  // limit refuses it before its data is looked at.
  cases.push_back({"overlong array", listClass({7, 0, 8, 8})
                                         .U8(9)
                                         .I32(4)
                                         .I32(1)
                                         .U8(15)
                                         .I32(4)
                                         .I32(nrbf::kMaxArrayLength + 1)
                                         .U8(8)
                                         .I32(1000)
                                         .U8(11)
                                         .bytes});
  // An object array of two billion nulls in five bytes.
  cases.push_back(
      {"huge null run",
       StreamBuilder().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).U8(11).bytes});
  // A string claiming more bytes than there are.
  cases.push_back({"long string",
                   StreamBuilder().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).U8(11).bytes});
  // Two objects with one id.
  cases.push_back(
      {"duplicate id", StreamBuilder().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").U8(11).bytes});
  // A reference nobody defines.
  cases.push_back({"unresolved reference", roleReferring("HairColor", 1, 99).U8(11).bytes});
  // A list whose _items is the list itself.
  cases.push_back({"self reference", listClass({2, 0, 8}).U8(9).I32(3).I32(0).U8(11).bytes});
  // _size beyond the array.
  cases.push_back(
      {"size beyond array",
       listClass({7, 0, 8, 8}).U8(9).I32(4).I32(5).U8(15).I32(4).I32(1).U8(8).I32(1).U8(11).bytes});
  {
    StreamBuilder s;  // deeply nested inline objects
    s.Header();
    for (int i = 0; i < 40; ++i) s.U8(2).I32(i + 1).Str("X").I32(1).Str("m");
    s.U8(10).U8(11);
    cases.push_back({"deep nesting", s.bytes});
  }
  // A member count beyond the data.
  cases.push_back({"huge member count",
                   StreamBuilder().Header().U8(2).I32(1).Str("LocalRoleData").I32(0x7FFFFFFF).U8(11).bytes});
  // A method call record.
  cases.push_back({"unsupported record", StreamBuilder().Header().U8(21).I32(0).U8(11).bytes});
  return cases;
}

// A record may hold kMaxRecordItems items and no more; the refusal says where, as every error
// of the reader does, and reading stays linear in the items up to the limit (see atelier-bench).
TEST(NrbfCodecTest, RecordsHoldAtMostTheItemLimit) {
  LocalRoleData role = SampleRole();
  role.RoleDataIDList().clear();
  for (int i = 0; i < nrbf::kMaxRecordItems; ++i) role.RoleDataIDList().push_back(1000 + i);
  LocalRoomData room = SampleRoom(nrbf::kMaxRecordItems);
  std::string error;
  ASSERT_TRUE(nrbf::ReadLocalRoleData(nrbf::Write(role), &error)) << error;
  ASSERT_TRUE(nrbf::ReadLocalRoomData(nrbf::Write(room), &error)) << error;

  role.RoleDataIDList().push_back(7);
  room.localRoomDataItems->push_back(room.localRoomDataItems->back());
  const std::string refusal = "items, more than the 10000 a save record may hold, at byte ";
  EXPECT_FALSE(nrbf::ReadLocalRoleData(nrbf::Write(role), &error));
  EXPECT_NE(error.find("list of 10001 " + refusal), std::string::npos) << error;
  EXPECT_FALSE(nrbf::ReadLocalRoomData(nrbf::Write(room), &error));
  EXPECT_NE(error.find("list of 10001 " + refusal), std::string::npos) << error;

  const std::vector<HostileCase> hostile = HostileCases();
  auto overlong = std::find_if(hostile.begin(), hostile.end(),
                               [](const HostileCase& c) { return std::string(c.name) == "overlong array"; });
  ASSERT_NE(overlong, hostile.end());
  EXPECT_FALSE(nrbf::ReadLocalRoleData(overlong->bytes, &error));
  EXPECT_NE(error.find("array of 16385 elements, longer than a save record may hold (16384) at byte "),
            std::string::npos)
      << error;
}

TEST(NrbfCodecTest, HostileStreamsAreRefused) {
  for (const HostileCase& c : HostileCases()) {
    std::string error;
    EXPECT_FALSE(nrbf::ReadLocalRoleData(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_FALSE(nrbf::ReadLocalRoomData(c.bytes)) << c.name;
  }
}

TEST(NrbfCodecTest, MalformedCorpusReadsAsEmpty) {
  const std::vector<testsupport::CorpusFile> saves = testsupport::MalformedCorpus(".data");
  for (const testsupport::CorpusFile& save : saves) {
    const Bytes bytes(save.bytes.begin(), save.bytes.end());
    EXPECT_FALSE(nrbf::ReadLocalRoleData(bytes)) << save.path;
    EXPECT_FALSE(nrbf::ReadLocalRoomData(bytes)) << save.path;
  }
  EXPECT_FALSE(saves.empty());
}

// Writes the hostile streams as corpus files once (run with ATELIER_WRITE_CORPUS=1).
TEST(NrbfCodecTest, CorpusWriter) {
  if (std::getenv("ATELIER_WRITE_CORPUS") == nullptr) GTEST_SKIP();
  const std::filesystem::path dir = std::filesystem::path(ATELIER_TEST_SOURCE_DIR) / "data/malformed";
  for (const HostileCase& c : HostileCases()) {
    std::string name = c.name;
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    std::ofstream(dir / ("save_" + name + ".data"), std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
  }
  Bytes valid = nrbf::Write(SampleRoom(3));
  valid.resize(valid.size() / 2);
  std::ofstream(dir / "save_truncated_page.data", std::ios::binary)
      .write(reinterpret_cast<const char*>(valid.data()), static_cast<std::streamsize>(valid.size()));
}

}  // namespace
}  // namespace atelier
