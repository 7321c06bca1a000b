// Writes the save records the way the .NET formatter does: the root's class record after the
// game library record, strings inline at first sight, every other object as a reference whose
// record follows later in first-seen order, class metadata reused through ClassWithId, list
// arrays sized to the list's capacity with the unused tail as null runs.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <variant>

#include "data/nrbf_codec.h"
#include "data/nrbf_format.h"

namespace atelier::nrbf {

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string& ItemListClass() {
  static const std::string name =
      std::string(kListClassPrefix) + "[[LocalRoomDataItem, " + kGameLibrary + "]]";
  return name;
}

// The capacity a list reaches when its items are added one by one.
int ListCapacity(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return static_cast<int>(capacity);
}

// The classes a save file holds; their metadata is written once and reused by id after that.
enum class ClassKey : std::uint8_t { Role, Room, IntList, ItemList, Item, MoveType, Count };

// An output buffer written through a raw cursor: a page holds thousands of small values, and
// growing a vector byte by byte costs more than everything else the writer does.
class ByteSink {
 public:
  explicit ByteSink(std::size_t expected) : bytes_(expected) {}

  void Ensure(std::size_t count) {
    if (bytes_.size() - pos_ < count) bytes_.resize(std::max(bytes_.size() * 2, pos_ + count));
  }
  void Put(std::uint8_t value) {
    Ensure(1);
    bytes_[pos_++] = value;
  }
  void Put32(std::uint32_t value) {
    Ensure(4);
    std::uint8_t* at = bytes_.data() + pos_;
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
    pos_ += 4;
  }
  void PutBytes(const void* data, std::size_t count) {
    Ensure(count);
    if (count != 0) std::memcpy(bytes_.data() + pos_, data, count);
    pos_ += count;
  }
  Bytes Take() {
    bytes_.resize(pos_);
    return std::move(bytes_);
  }

 private:
  Bytes bytes_;
  std::size_t pos_ = 0;
};

// Room for a record's bytes without growing, for the usual sizes of strings.
std::size_t ExpectedSize(const LocalRoleData& role) {
  return 1024 + (role.roleData ? role.roleData->size() * 8 : 0);
}
std::size_t ExpectedSize(const LocalRoomData& room) {
  return 1024 + (room.localRoomDataItems ? room.localRoomDataItems->size() * 96 : 0);
}

class Writer {
 public:
  explicit Writer(std::size_t expected) : out_(expected) {}

  Bytes Finish() {
    Byte(RecordType::MessageEnd);
    return out_.Take();
  }

  void Header() {
    Byte(RecordType::SerializedStreamHeader);
    Int(1);
    Int(-1);
    Int(1);
    Int(0);
  }

  void Root(const LocalRoleData& role) {
    const std::int32_t id = NextId();
    EnsureLibrary();
    ClassHeader(id, ClassKey::Role, "LocalRoleData", true, [&] {
      return std::vector<Member>{{"BodyColor", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"HairColor", BinaryType::String, {}, ""},
                                 {"NickName", BinaryType::String, {}, ""},
                                 {"roleData", BinaryType::SystemClass, {}, kIntListClass},
                                 {"SaveNameID", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Int(role.BodyColor);
    String(role.HairColor);
    String(role.NickName);
    ListMember<IntList>(role.roleData);
    Int(role.SaveNameID);
    Drain();
  }

  void Root(const LocalRoomData& room) {
    const std::int32_t id = NextId();
    EnsureLibrary();
    ClassHeader(id, ClassKey::Room, "LocalRoomData", true, [&] {
      return std::vector<Member>{{"BGID", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"localRoomDataItems", BinaryType::SystemClass, {}, ItemListClass()},
                                 {"SaveNameID", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Int(room.BGID);
    ListMember<ItemList>(room.localRoomDataItems);
    Int(room.SaveNameID);
    Drain();
  }

 private:
  struct Member {
    std::string_view name;
    BinaryType type;
    PrimitiveType primitive;
    std::string_view className;  // SystemClass / Class
  };
  struct IntList {
    const std::vector<int>* values;
  };
  struct IntArray {
    const std::vector<int>* values;
  };
  struct ItemList {
    const std::vector<LocalRoomDataItem>* items;
  };
  struct ItemArray {
    const std::vector<LocalRoomDataItem>* items;
  };
  struct Item {
    const LocalRoomDataItem* item;
  };
  using Pending = std::variant<IntList, IntArray, ItemList, ItemArray, Item>;

  std::int32_t NextId() { return nextId_++; }

  void Byte(RecordType type) { out_.Put(static_cast<std::uint8_t>(type)); }
  void Byte(std::uint8_t value) { out_.Put(value); }
  void Int(std::int32_t value) { out_.Put32(static_cast<std::uint32_t>(value)); }
  void Float(float value) { out_.Put32(std::bit_cast<std::uint32_t>(value)); }
  void Text(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      std::uint8_t part = length & 0x7F;
      length >>= 7;
      if (length != 0) part |= 0x80;
      out_.Put(part);
    } while (length != 0);
    out_.PutBytes(text.data(), text.size());
  }

  void String(const std::optional<std::string>& value) {
    if (!value) {
      Byte(RecordType::ObjectNull);
      return;
    }
    Byte(RecordType::BinaryObjectString);
    Int(NextId());
    Text(*value);
  }

  // A list member: a reference to the list, whose record follows the record's, or null.
  template <typename List, typename Elements>
  void ListMember(const std::optional<Elements>& list) {
    if (list) {
      Schedule(List{&*list});
    } else {
      Byte(RecordType::ObjectNull);
    }
  }

  void EnsureLibrary() {
    if (libraryId_ != 0) return;
    libraryId_ = NextId();
    Byte(RecordType::BinaryLibrary);
    Int(libraryId_);
    Text(kGameLibrary);
  }

  // A class record with full metadata the first time a class is written, ClassWithId after that.
  // The member list is only built the first time; later objects of the class reuse its id.
  template <typename MakeMembers>
  void ClassHeader(std::int32_t id, ClassKey key, std::string_view name, bool gameClass,
                   MakeMembers makeMembers) {
    std::int32_t& seenId = metadata_[static_cast<std::size_t>(key)];
    if (seenId != 0) {
      Byte(RecordType::ClassWithId);
      Int(id);
      Int(seenId);
      return;
    }
    seenId = id;
    const std::vector<Member> members = makeMembers();
    Byte(gameClass ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    Int(id);
    Text(name);
    Int(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members) Text(member.name);
    for (const Member& member : members) Byte(static_cast<std::uint8_t>(member.type));
    for (const Member& member : members) {
      switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          Byte(static_cast<std::uint8_t>(member.primitive));
          break;
        case BinaryType::SystemClass:
          Text(member.className);
          break;
        case BinaryType::Class:
          Text(member.className);
          Int(libraryId_);
          break;
        default:
          break;
      }
    }
    if (gameClass) Int(libraryId_);
  }

  void Schedule(Pending pending) {
    const std::int32_t id = NextId();
    Byte(RecordType::MemberReference);
    Int(id);
    queue_.emplace_back(id, pending);
  }

  void Drain() {
    while (!queue_.empty()) {
      auto [id, pending] = queue_.front();
      queue_.pop_front();
      std::visit([&, id = id](const auto& object) { WriteObject(id, object); }, pending);
    }
  }

  // A list object: its class record, a reference to its array, then _size and _version (the
  // formatter's version counts one change per element added).
  void WriteList(std::int32_t id, ClassKey key, std::string_view name, Member items, Pending array,
                 std::size_t size) {
    ClassHeader(id, key, name, false, [&] {
      return std::vector<Member>{items,
                                 {"_size", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"_version", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Schedule(array);
    Int(static_cast<std::int32_t>(size));
    Int(static_cast<std::int32_t>(size));
  }

  void WriteObject(std::int32_t id, const IntList& list) {
    WriteList(id, ClassKey::IntList, kIntListClass,
              {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32, ""}, IntArray{list.values},
              list.values->size());
  }

  void WriteObject(std::int32_t id, const IntArray& array) {
    const int capacity = ListCapacity(array.values->size());
    Byte(RecordType::ArraySinglePrimitive);
    Int(id);
    Int(capacity);
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (int value : *array.values) Int(value);
    for (int i = static_cast<int>(array.values->size()); i < capacity; ++i) Int(0);
  }

  void WriteObject(std::int32_t id, const ItemList& list) {
    WriteList(id, ClassKey::ItemList, ItemListClass(),
              {"_items", BinaryType::Class, {}, "LocalRoomDataItem[]"}, ItemArray{list.items},
              list.items->size());
  }

  void WriteObject(std::int32_t id, const ItemArray& array) {
    const int capacity = ListCapacity(array.items->size());
    Byte(RecordType::BinaryArray);
    Int(id);
    Byte(0);  // single-dimensional
    Int(1);   // rank
    Int(capacity);
    Byte(static_cast<std::uint8_t>(BinaryType::Class));
    Text("LocalRoomDataItem");
    Int(libraryId_);
    for (const LocalRoomDataItem& item : *array.items) Schedule(Item{&item});
    const int nulls = capacity - static_cast<int>(array.items->size());
    if (nulls == 1) {
      Byte(RecordType::ObjectNull);
    } else if (nulls > 1 && nulls < 256) {
      Byte(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(nulls));
    } else if (nulls >= 256) {
      Byte(RecordType::ObjectNullMultiple);
      Int(nulls);
    }
  }

  void WriteObject(std::int32_t id, const Item& pending) {
    const LocalRoomDataItem& item = *pending.item;
    ClassHeader(id, ClassKey::Item, "LocalRoomDataItem", true, [&] {
      return std::vector<Member>{{"posX", BinaryType::Primitive, PrimitiveType::Single, ""},
                                 {"posY", BinaryType::Primitive, PrimitiveType::Single, ""},
                                 {"type", BinaryType::Class, {}, "RoomMoveType"},
                                 {"ID", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"Text", BinaryType::String, {}, ""},
                                 {"scale", BinaryType::Primitive, PrimitiveType::Single, ""},
                                 {"isTurn", BinaryType::Primitive, PrimitiveType::Boolean, ""},
                                 {"rotateZ", BinaryType::Primitive, PrimitiveType::Single, ""},
                                 {"htmlColorValue", BinaryType::String, {}, ""},
                                 {"SaveNameID", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Float(item.posX);
    Float(item.posY);
    // An enum value is a value type: written inline under a negative id.
    ClassHeader(-NextId(), ClassKey::MoveType, "RoomMoveType", true, [&] {
      return std::vector<Member>{{"value__", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Int(static_cast<std::int32_t>(item.type));
    Int(item.ID);
    String(item.Text);
    Float(item.scale);
    Byte(static_cast<std::uint8_t>(item.isTurn ? 1 : 0));
    Float(item.rotateZ);
    String(item.htmlColorValue);
    Int(item.SaveNameID);
  }

  ByteSink out_;
  std::int32_t nextId_ = 1;
  std::int32_t libraryId_ = 0;
  std::array<std::int32_t, static_cast<std::size_t>(ClassKey::Count)> metadata_{};  // 0: not yet written
  std::deque<std::pair<std::int32_t, Pending>> queue_;
};

template <typename Record>
Bytes WriteRecord(const Record& record) {
  Writer writer(ExpectedSize(record));
  writer.Header();
  writer.Root(record);
  return writer.Finish();
}

}  // namespace

std::vector<std::uint8_t> Write(const LocalRoleData& record) {
  return WriteRecord(record);
}
std::vector<std::uint8_t> Write(const LocalRoomData& record) {
  return WriteRecord(record);
}

}  // namespace atelier::nrbf
