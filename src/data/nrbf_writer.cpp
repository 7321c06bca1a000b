// Writes the save records the way the .NET formatter does: the root's class record after the
// game library record, strings inline at first sight, every other object as a reference whose
// record follows later in first-seen order, class metadata reused through ClassWithId, list
// arrays sized to the list's capacity with the unused tail as null runs.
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

class Writer {
 public:
  Writer() { out_.reserve(4096); }

  Bytes Finish() {
    Byte(RecordType::MessageEnd);
    return std::move(out_);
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
    ClassHeader(id, "LocalRoleData", true, [&] {
      return std::vector<Member>{{"BodyColor", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"HairColor", BinaryType::String, {}, ""},
                                 {"NickName", BinaryType::String, {}, ""},
                                 {"roleData", BinaryType::SystemClass, {}, kIntListClass},
                                 {"SaveNameID", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Int(role.BodyColor);
    String(role.HairColor);
    String(role.NickName);
    if (role.roleData) {
      Schedule(IntList{&*role.roleData});
    } else {
      Byte(RecordType::ObjectNull);
    }
    Int(role.SaveNameID);
    Drain();
  }

  void Root(const LocalRoomData& room) {
    const std::int32_t id = NextId();
    EnsureLibrary();
    ClassHeader(id, "LocalRoomData", true, [&] {
      return std::vector<Member>{{"BGID", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"localRoomDataItems", BinaryType::SystemClass, {}, ItemListClass()},
                                 {"SaveNameID", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
    Int(room.BGID);
    if (room.localRoomDataItems) {
      Schedule(ItemList{&*room.localRoomDataItems});
    } else {
      Byte(RecordType::ObjectNull);
    }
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

  void Byte(RecordType type) { out_.push_back(static_cast<std::uint8_t>(type)); }
  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Int(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
  void Float(float value) { Int(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value))); }
  void Text(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
      std::uint8_t part = length & 0x7F;
      length >>= 7;
      if (length != 0) part |= 0x80;
      out_.push_back(part);
    } while (length != 0);
    out_.insert(out_.end(), text.begin(), text.end());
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
  void ClassHeader(std::int32_t id, std::string_view name, bool gameClass, MakeMembers makeMembers) {
    for (const auto& [seenName, seenId] : metadata_) {
      if (seenName == name) {
        Byte(RecordType::ClassWithId);
        Int(id);
        Int(seenId);
        return;
      }
    }
    metadata_.emplace_back(std::string(name), id);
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

  void ListHeader(std::int32_t id, std::string_view name, Member items) {
    ClassHeader(id, name, false, [&] {
      return std::vector<Member>{items,
                                 {"_size", BinaryType::Primitive, PrimitiveType::Int32, ""},
                                 {"_version", BinaryType::Primitive, PrimitiveType::Int32, ""}};
    });
  }

  void WriteObject(std::int32_t id, const IntList& list) {
    ListHeader(id, kIntListClass, {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32, ""});
    Schedule(IntArray{list.values});
    Int(static_cast<std::int32_t>(list.values->size()));
    Int(static_cast<std::int32_t>(list.values->size()));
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
    ListHeader(id, ItemListClass(), {"_items", BinaryType::Class, {}, "LocalRoomDataItem[]"});
    Schedule(ItemArray{list.items});
    Int(static_cast<std::int32_t>(list.items->size()));
    Int(static_cast<std::int32_t>(list.items->size()));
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
    ClassHeader(id, "LocalRoomDataItem", true, [&] {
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
    ClassHeader(-NextId(), "RoomMoveType", true, [&] {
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

  Bytes out_;
  std::int32_t nextId_ = 1;
  std::int32_t libraryId_ = 0;
  std::vector<std::pair<std::string, std::int32_t>> metadata_;
  std::deque<std::pair<std::int32_t, Pending>> queue_;
};

template <typename Record>
Bytes WriteRecord(const Record& record) {
  Writer writer;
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
