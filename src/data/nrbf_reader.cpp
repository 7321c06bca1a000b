// Reads a save file in two steps: first every record into a flat, bounded graph of nodes keyed by
// object id (nothing but strings, primitive values, primitive arrays, object arrays and member
// lists), then the expected record shape out of that graph. Every count is checked against the
// bytes left before anything is allocated.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <set>
#include <unordered_map>

#include "data/nrbf_codec.h"
#include "data/nrbf_format.h"

namespace atelier::nrbf {

namespace {

constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxArraySlots = 1 << 20;  // null runs cost one byte for many slots

// One member value or array slot; kept small, as a page holds thousands.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference, NullRun } kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Null;
  std::int32_t id = 0;       // Reference
  std::int64_t integer = 0;  // integral primitives; the null count of a NullRun; a Single's bits
  double real = 0;           // Single and Double
  float Single() const { return std::bit_cast<float>(static_cast<std::uint32_t>(integer)); }
};

struct ClassMeta {
  std::string name;
  std::vector<std::string> memberNames;
  bool hasTypes = false;
  std::vector<BinaryType> types;
  std::vector<PrimitiveType> primitives;
};

struct Node {
  enum class Kind { Class, String, PrimitiveArray, ObjectArray } kind = Kind::Class;
  const ClassMeta* meta = nullptr;  // Class
  std::span<const Value> values;    // Class members, ObjectArray elements (set by Seal)
  std::string_view text;            // String (a view into the stream's bytes)
  PrimitiveType primitive = PrimitiveType::Null;
  std::span<const std::int64_t> integers;  // PrimitiveArray of an integer type (set by Seal)
  std::size_t valuesAt = 0, valuesCount = 0, integersAt = 0, integersCount = 0;
};

class Failure {};

class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes), scratch_(kMaxDepth + 2) {
    // About one object per 40 bytes in a page file; a guess, not a limit.
    index_.reserve(bytes.size() / 40 + 8);
    nodes_.reserve(bytes.size() / 40 + 8);
    arena_.reserve(bytes.size() / 6 + 8);
  }

  // Parses the whole stream; false with error_ set when it is not a well-formed stream.
  bool Parse() {
    try {
      if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) Fail("no stream header");
      rootId_ = Int();
      Int();  // header id
      if (Int() != 1 || Int() != 0) Fail("unsupported format version");
      while (true) {
        const auto type = static_cast<RecordType>(Byte());
        if (type == RecordType::MessageEnd) break;
        Value value = ReadRecord(type, 0);
        if (value.kind == Value::Kind::NullRun) Fail("null run outside an array");
      }
      if (pos_ != bytes_.size()) Fail("data after the end record");
      Seal();
      return true;
    } catch (const Failure&) {
      return false;
    }
  }

  std::int32_t RootId() const { return rootId_; }
  const Node* Find(std::int32_t id) const {
    auto found = index_.find(id);
    return found == index_.end() ? nullptr : &nodes_[found->second];
  }
  const std::string& Error() const { return error_; }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at byte " + std::to_string(pos_);
    throw Failure();
  }

  std::size_t Left() const { return bytes_.size() - pos_; }
  void Need(std::size_t count) {
    if (count > Left()) Fail("truncated data");
  }
  std::uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }
  std::uint64_t Raw(int size) {
    Need(static_cast<std::size_t>(size));
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(size);
    return value;
  }
  std::int32_t Int() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }
  std::int32_t Count() {
    const std::int32_t count = Int();
    if (count < 0) Fail("negative count");
    return count;
  }
  std::string_view Text() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("bad string length");
      const std::uint8_t part = Byte();
      length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
      if ((part & 0x80) == 0) break;
    }
    Need(length);
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
  }

  Value Primitive(PrimitiveType type) {
    Value value;
    value.kind = Value::Kind::Primitive;
    value.primitive = type;
    switch (type) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
        value.integer = static_cast<std::int64_t>(Raw(1));
        break;
      case PrimitiveType::SByte:
        value.integer = static_cast<std::int8_t>(Raw(1));
        break;
      case PrimitiveType::Int16:
        value.integer = static_cast<std::int16_t>(Raw(2));
        break;
      case PrimitiveType::UInt16:
        value.integer = static_cast<std::int64_t>(Raw(2));
        break;
      case PrimitiveType::Int32:
        value.integer = static_cast<std::int32_t>(Raw(4));
        break;
      case PrimitiveType::UInt32:
        value.integer = static_cast<std::int64_t>(Raw(4));
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        value.integer = static_cast<std::int64_t>(Raw(8));
        break;
      case PrimitiveType::UInt64: {
        const std::uint64_t raw = Raw(8);
        value.integer = static_cast<std::int64_t>(raw);
        if (raw > static_cast<std::uint64_t>(INT64_MAX))
          value.primitive = PrimitiveType::Null;  // never a fit
        break;
      }
      case PrimitiveType::Single:
        value.real = std::bit_cast<float>(static_cast<std::uint32_t>(Raw(4)));
        break;
      case PrimitiveType::Double:
        value.real = std::bit_cast<double>(Raw(8));
        break;
      case PrimitiveType::Char: {
        const std::uint8_t lead = Byte();
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        Need(static_cast<std::size_t>(extra));
        pos_ += static_cast<std::size_t>(extra);
        break;
      }
      case PrimitiveType::Decimal:
      case PrimitiveType::String:
        Text();
        break;
      default:
        Fail("unknown primitive type");
    }
    return value;
  }

  static int PrimitiveSize(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        return 1;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        return 2;
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        return 4;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        return 8;
      default:
        return 0;  // variable size
    }
  }

  // Nodes live in one vector and their values in two arenas; the spans are set once all is read.
  std::size_t NewNode(std::int32_t id, Node::Kind kind) {
    if (id == 0) Fail("object id 0");
    auto [it, fresh] = index_.try_emplace(id, nodes_.size());
    if (!fresh) Fail("duplicate object id " + std::to_string(id));
    nodes_.emplace_back().kind = kind;
    return it->second;
  }

  void StoreValues(std::size_t node, const std::vector<Value>& values) {
    nodes_[node].valuesAt = arena_.size();
    nodes_[node].valuesCount = values.size();
    arena_.insert(arena_.end(), values.begin(), values.end());
  }

  void Seal() {
    for (Node& node : nodes_) {
      node.values = std::span<const Value>(arena_.data() + node.valuesAt, node.valuesCount);
      node.integers =
          std::span<const std::int64_t>(integerArena_.data() + node.integersAt, node.integersCount);
    }
  }

  Value Reference(std::int32_t id) {
    Value value;
    value.kind = Value::Kind::Reference;
    value.id = id;
    return value;
  }

  void ReadClassInfo(ClassMeta& meta, std::int32_t& id) {
    id = Int();
    meta.name = std::string(Text());
    const std::int32_t count = Count();
    Need(static_cast<std::size_t>(count));  // each name takes at least one byte
    meta.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) meta.memberNames.emplace_back(Text());
  }

  // BinaryType and its extra information; returns the primitive type for Primitive members.
  PrimitiveType ReadTypeExtra(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        const auto primitive = static_cast<PrimitiveType>(Byte());
        if (type == BinaryType::Primitive &&
            (primitive == PrimitiveType::Null || primitive == PrimitiveType::String ||
             static_cast<int>(primitive) == 4 || static_cast<int>(primitive) > 18 ||
             static_cast<int>(primitive) == 0)) {
          Fail("bad primitive member type");
        }
        return primitive;
      }
      case BinaryType::SystemClass:
        Text();
        break;
      case BinaryType::Class:
        Text();
        Int();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail("unknown member type");
    }
    return PrimitiveType::Null;
  }

  void ReadMemberTypes(ClassMeta& meta) {
    meta.hasTypes = true;
    const std::size_t count = meta.memberNames.size();
    Need(count);
    for (std::size_t i = 0; i < count; ++i) meta.types.push_back(static_cast<BinaryType>(Byte()));
    for (std::size_t i = 0; i < count; ++i) meta.primitives.push_back(ReadTypeExtra(meta.types[i]));
  }

  const ClassMeta& StoreMeta(std::int32_t id, ClassMeta meta) {
    auto [it, fresh] = metas_.try_emplace(id, std::move(meta));
    if (!fresh) Fail("duplicate metadata id " + std::to_string(id));
    return it->second;
  }

  Value ReadClassValues(std::int32_t id, const ClassMeta& meta, int depth) {
    const std::size_t node = NewNode(id, Node::Kind::Class);
    nodes_[node].meta = &meta;
    std::vector<Value>& values = scratch_[static_cast<std::size_t>(depth)];
    values.clear();
    for (std::size_t i = 0; i < meta.memberNames.size(); ++i) {
      if (meta.hasTypes && meta.types[i] == BinaryType::Primitive) {
        values.push_back(Primitive(meta.primitives[i]));
      } else {
        values.push_back(ReadValue(depth + 1));
        if (values.back().kind == Value::Kind::NullRun) Fail("null run as a member value");
      }
    }
    StoreValues(node, values);
    return Reference(id);
  }

  Value ReadValue(int depth) {
    while (true) {
      const auto type = static_cast<RecordType>(Byte());
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      return ReadRecord(type, depth);
    }
  }

  void ReadLibrary() {
    const std::int32_t id = Int();
    Text();
    if (!libraries_.insert(id).second) Fail("duplicate library id");
  }

  Value ReadRecord(RecordType type, int depth) {
    if (depth > kMaxDepth) Fail("nesting too deep");
    switch (type) {
      case RecordType::BinaryLibrary:
        ReadLibrary();
        return {};
      case RecordType::ClassWithId: {
        const std::int32_t id = Int();
        const std::int32_t metaId = Int();
        auto found = metas_.find(metaId);
        if (found == metas_.end()) Fail("unknown metadata id " + std::to_string(metaId));
        return ReadClassValues(id, found->second, depth);
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        ClassMeta meta;
        std::int32_t id = 0;
        ReadClassInfo(meta, id);
        if (type == RecordType::SystemClassWithMembersAndTypes ||
            type == RecordType::ClassWithMembersAndTypes) {
          ReadMemberTypes(meta);
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
          Int();  // library
        const ClassMeta& stored = StoreMeta(id, std::move(meta));
        return ReadClassValues(id, stored, depth);
      }
      case RecordType::BinaryObjectString: {
        const std::int32_t id = Int();
        const std::string_view text = Text();
        nodes_[NewNode(id, Node::Kind::String)].text = text;
        return Reference(id);
      }
      case RecordType::MemberPrimitiveTyped:
        return Primitive(static_cast<PrimitiveType>(Byte()));
      case RecordType::MemberReference: {
        const std::int32_t id = Int();
        references_.push_back(id);
        return Reference(id);
      }
      case RecordType::ObjectNull:
        return {};
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        Value run;
        run.kind = Value::Kind::NullRun;
        run.integer = type == RecordType::ObjectNullMultiple256 ? Byte() : Count();
        return run;
      }
      case RecordType::ArraySinglePrimitive: {
        const std::int32_t id = Int();
        const std::int32_t length = Count();
        const auto primitive = static_cast<PrimitiveType>(Byte());
        return PrimitiveArray(id, length, primitive);
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::int32_t id = Int();
        return ObjectArray(id, Count(), depth);
      }
      case RecordType::BinaryArray: {
        const std::int32_t id = Int();
        const std::uint8_t shape = Byte();
        const std::int32_t rank = Int();
        if (shape != 0 || rank != 1) Fail("only single-dimensional arrays are supported");
        const std::int32_t length = Count();
        const auto elementType = static_cast<BinaryType>(Byte());
        const PrimitiveType primitive = ReadTypeExtra(elementType);
        if (elementType == BinaryType::Primitive) return PrimitiveArray(id, length, primitive);
        return ObjectArray(id, length, depth);
      }
      default:
        Fail("unsupported record type " + std::to_string(static_cast<int>(type)));
    }
  }

  Value PrimitiveArray(std::int32_t id, std::int32_t length, PrimitiveType primitive) {
    const int size = PrimitiveSize(primitive);
    const std::size_t node = NewNode(id, Node::Kind::PrimitiveArray);
    nodes_[node].primitive = primitive;
    if (size == 0) {
      // Variable-size elements (char, decimal, string): walk them, keep nothing.
      Need(static_cast<std::size_t>(length));
      for (std::int32_t i = 0; i < length; ++i) Primitive(primitive);
      return Reference(id);
    }
    Need(static_cast<std::size_t>(length) * static_cast<std::size_t>(size));
    const bool integral = primitive != PrimitiveType::Single && primitive != PrimitiveType::Double;
    nodes_[node].integersAt = integerArena_.size();
    for (std::int32_t i = 0; i < length; ++i) {
      Value value = Primitive(primitive);
      if (integral) integerArena_.push_back(value.integer);
    }
    nodes_[node].integersCount = integerArena_.size() - nodes_[node].integersAt;
    return Reference(id);
  }

  Value ObjectArray(std::int32_t id, std::int32_t length, int depth) {
    slots_ += static_cast<std::size_t>(length);
    if (slots_ > kMaxArraySlots) Fail("arrays too large");
    const std::size_t node = NewNode(id, Node::Kind::ObjectArray);
    std::vector<Value>& elements = scratch_[static_cast<std::size_t>(depth)];
    elements.clear();
    while (elements.size() < static_cast<std::size_t>(length)) {
      Value value = ReadValue(depth + 1);
      if (value.kind == Value::Kind::NullRun) {
        if (value.integer > static_cast<std::int64_t>(length) - static_cast<std::int64_t>(elements.size())) {
          Fail("null run beyond the array");
        }
        elements.resize(elements.size() + static_cast<std::size_t>(value.integer));
      } else {
        elements.push_back(value);
      }
    }
    StoreValues(node, elements);
    return Reference(id);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::int32_t rootId_ = 0;
  std::size_t slots_ = 0;
  std::vector<Node> nodes_;
  std::unordered_map<std::int32_t, std::size_t> index_;
  std::vector<Value> arena_;
  std::vector<std::int64_t> integerArena_;
  std::vector<std::vector<Value>> scratch_;  // one value buffer per nesting depth
  std::unordered_map<std::int32_t, ClassMeta> metas_;
  std::set<std::int32_t> libraries_;
  std::vector<std::int32_t> references_;
  std::string error_;

 public:
  // Every reference must name an object of the stream.
  bool ReferencesResolve() {
    for (std::int32_t id : references_) {
      if (index_.count(id) == 0) {
        error_ = "unresolved reference " + std::to_string(id);
        return false;
      }
    }
    return true;
  }
};

// ---- Building the records out of the graph ----------------------------------------------------

class Builder {
 public:
  explicit Builder(const Parser& parser) : parser_(parser) {}

  const std::string& Error() const { return error_; }

  template <typename Record>
  bool BuildRoot(Record& record) {
    try {
      const Node* root = parser_.Find(parser_.RootId());
      if (root == nullptr) Fail("no root object");
      Enter(parser_.RootId());
      ReadRecord(*ClassNode(root, Record::kClassName), record);
      return true;
    } catch (const Failure&) {
      return false;
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    if (error_.empty()) error_ = what;
    throw Failure();
  }

  // Guards against reference cycles: an object may not contain itself.
  void Enter(std::int32_t id) {
    if (std::find(open_.begin(), open_.end(), id) != open_.end()) {
      Fail("reference cycle at object " + std::to_string(id));
    }
    open_.push_back(id);
  }
  void Leave(std::int32_t id) { open_.erase(std::find(open_.begin(), open_.end(), id)); }

  const Node* ClassNode(const Node* node, std::string_view name) {
    if (node == nullptr || node->kind != Node::Kind::Class)
      Fail("expected an object of class " + std::string(name));
    if (node->meta->name != name)
      Fail("object of class " + node->meta->name + " where " + std::string(name) + " belongs");
    return node;
  }

  static std::string_view FieldName(std::string_view member) {
    if (member.starts_with("LocalData+")) member.remove_prefix(std::string_view("LocalData+").size());
    return member;
  }

  // Members are usually asked for in stream order, so the one after the last match is tried first.
  const Value* Member(const Node& node, std::string_view field) {
    const auto& names = node.meta->memberNames;
    const std::size_t next = node.meta == lastMeta_ ? lastIndex_ + 1 : 0;
    if (next < names.size() && FieldName(names[next]) == field) {
      lastMeta_ = node.meta;
      lastIndex_ = next;
      return &node.values[next];
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (FieldName(names[i]) == field) {
        lastMeta_ = node.meta;
        lastIndex_ = i;
        return &node.values[i];
      }
    }
    return nullptr;
  }

  const Node* Target(const Value& value) {
    if (value.kind != Value::Kind::Reference) return nullptr;
    return parser_.Find(value.id);
  }

  void ReadInt(const Node& node, std::string_view field, int& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind != Value::Kind::Primitive || value->primitive == PrimitiveType::Single ||
        value->primitive == PrimitiveType::Double || value->primitive == PrimitiveType::Null ||
        value->integer < INT32_MIN || value->integer > INT32_MAX) {
      Fail("member " + std::string(field) + " is not an integer");
    }
    out = static_cast<int>(value->integer);
  }

  void ReadFloat(const Node& node, std::string_view field, float& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind != Value::Kind::Primitive ||
        (value->primitive != PrimitiveType::Single && value->primitive != PrimitiveType::Double)) {
      Fail("member " + std::string(field) + " is not a number");
    }
    // A double beyond the float range cannot be converted (and is no value of ours).
    if (std::fabs(value->real) > 3.4028235677973366e38)
      Fail("member " + std::string(field) + " out of range");
    out = static_cast<float>(value->real);
  }

  void ReadBool(const Node& node, std::string_view field, bool& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind != Value::Kind::Primitive || value->primitive != PrimitiveType::Boolean) {
      Fail("member " + std::string(field) + " is not a boolean");
    }
    out = value->integer != 0;
  }

  void ReadString(const Node& node, std::string_view field, std::optional<std::string>& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind == Value::Kind::Null) {
      out.reset();
      return;
    }
    const Node* target = Target(*value);
    if (target == nullptr || target->kind != Node::Kind::String)
      Fail("member " + std::string(field) + " is not a string");
    out = std::string(target->text);
  }

  void ReadEnum(const Node& node, std::string_view field, RoomMoveType& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind == Value::Kind::Primitive) {
      int number = 0;
      ReadInt(node, field, number);
      out = static_cast<RoomMoveType>(number);
      return;
    }
    const Node* target = Target(*value);
    if (target == nullptr || target->kind != Node::Kind::Class || Member(*target, "value__") == nullptr) {
      Fail("member " + std::string(field) + " is not an enumeration value");
    }
    int number = 0;
    ReadInt(*target, "value__", number);
    out = static_cast<RoomMoveType>(number);
  }

  // A generic list: its array node and the number of elements in use.
  std::pair<const Node*, std::size_t> ReadList(const Node& list, Node::Kind arrayKind) {
    if (!list.meta->name.starts_with(kListClassPrefix)) Fail("expected a list, found " + list.meta->name);
    int size = 0;
    ReadInt(list, "_size", size);
    const Value* items = Member(list, "_items");
    if (items == nullptr) Fail("list without _items");
    if (items->kind == Value::Kind::Null) {
      if (size != 0) Fail("list without items claims a size");
      return {nullptr, 0};
    }
    const Node* array = Target(*items);
    if (array == nullptr || array->kind != arrayKind) Fail("list _items of the wrong kind");
    const std::size_t length =
        arrayKind == Node::Kind::PrimitiveArray ? array->integers.size() : array->values.size();
    if (arrayKind == Node::Kind::PrimitiveArray && array->primitive != PrimitiveType::Int32) {
      Fail("list of int holds another element type");
    }
    if (size < 0 || static_cast<std::size_t>(size) > length) Fail("list _size beyond its array");
    return {array, static_cast<std::size_t>(size)};
  }

  void ReadIntList(const Node& node, std::string_view field, std::optional<std::vector<int>>& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind == Value::Kind::Null) {
      out.reset();
      return;
    }
    const Node* list = Target(*value);
    if (list == nullptr || list->kind != Node::Kind::Class)
      Fail("member " + std::string(field) + " is not a list");
    Enter(value->id);
    auto [array, size] = ReadList(*list, Node::Kind::PrimitiveArray);
    std::vector<int> values;
    values.reserve(size);
    for (std::size_t i = 0; i < size; ++i) values.push_back(static_cast<int>(array->integers[i]));
    out = std::move(values);
    Leave(value->id);
  }

  void ReadItemList(const Node& node, std::string_view field,
                    std::optional<std::vector<LocalRoomDataItem>>& out) {
    const Value* value = Member(node, field);
    if (value == nullptr) return;
    if (value->kind == Value::Kind::Null) {
      out.reset();
      return;
    }
    const Node* list = Target(*value);
    if (list == nullptr || list->kind != Node::Kind::Class)
      Fail("member " + std::string(field) + " is not a list");
    Enter(value->id);
    auto [array, size] = ReadList(*list, Node::Kind::ObjectArray);
    std::vector<LocalRoomDataItem> items;
    items.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
      const Value& element = array->values[i];
      if (element.kind == Value::Kind::Null) continue;  // a null slot holds no element
      const Node* itemNode = ClassNode(Target(element), LocalRoomDataItem::kClassName);
      Enter(element.id);
      LocalRoomDataItem item;
      ReadRecord(*itemNode, item);
      items.push_back(std::move(item));
      Leave(element.id);
    }
    out = std::move(items);
    Leave(value->id);
  }

  // Fields in the order the formatter writes them.
  void ReadRecord(const Node& node, LocalRoleData& record) {
    ReadInt(node, "BodyColor", record.BodyColor);
    ReadString(node, "HairColor", record.HairColor);
    ReadString(node, "NickName", record.NickName);
    ReadIntList(node, "roleData", record.roleData);
    ReadInt(node, "SaveNameID", record.SaveNameID);
  }

  void ReadRecord(const Node& node, LocalRoomData& record) {
    ReadInt(node, "BGID", record.BGID);
    ReadItemList(node, "localRoomDataItems", record.localRoomDataItems);
    ReadInt(node, "SaveNameID", record.SaveNameID);
  }

  void ReadRecord(const Node& node, LocalRoomDataItem& item) {
    ReadFloat(node, "posX", item.posX);
    ReadFloat(node, "posY", item.posY);
    ReadEnum(node, "type", item.type);
    ReadInt(node, "ID", item.ID);
    ReadString(node, "Text", item.Text);
    ReadFloat(node, "scale", item.scale);
    ReadBool(node, "isTurn", item.isTurn);
    ReadFloat(node, "rotateZ", item.rotateZ);
    ReadString(node, "htmlColorValue", item.htmlColorValue);
    ReadInt(node, "SaveNameID", item.SaveNameID);
  }

  const Parser& parser_;
  std::vector<std::int32_t> open_;  // objects being built, outermost first
  const ClassMeta* lastMeta_ = nullptr;
  std::size_t lastIndex_ = 0;
  std::string error_;
};

template <typename Record>
std::optional<Record> ReadRoot(std::span<const std::uint8_t> bytes, std::string* error) {
  Parser parser(bytes);
  if (!parser.Parse() || !parser.ReferencesResolve()) {
    if (error) *error = parser.Error();
    return std::nullopt;
  }
  Builder builder(parser);
  Record record;
  if (!builder.BuildRoot(record)) {
    if (error) *error = builder.Error();
    return std::nullopt;
  }
  return record;
}

}  // namespace

std::optional<LocalRoleData> ReadLocalRoleData(std::span<const std::uint8_t> bytes, std::string* error) {
  return ReadRoot<LocalRoleData>(bytes, error);
}

std::optional<LocalRoomData> ReadLocalRoomData(std::span<const std::uint8_t> bytes, std::string* error) {
  return ReadRoot<LocalRoomData>(bytes, error);
}

}  // namespace atelier::nrbf
