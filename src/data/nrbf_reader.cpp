// Reads a save file in two steps: first every record into a flat, bounded graph of nodes keyed by
// object id (nothing but strings, primitive values, primitive arrays, object arrays and member
// lists), then the expected record shape out of that graph. Every count is checked against the
// bytes left before anything is allocated.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <tuple>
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
  std::int32_t id = 0;  // Reference
  // Integral primitives and the null count of a NullRun as the number; Single and Double as the
  // bits of a double.
  std::int64_t bits = 0;
  std::int64_t Integer() const { return bits; }
  double Real() const { return std::bit_cast<double>(bits); }
};

// Which of our record shapes a class's members were last resolved for (see Builder::Slots).
enum class Shape : std::uint8_t { None, Role, Room, Item, List, Enum };
constexpr std::size_t kMaxFields = 10;
constexpr std::int16_t kNoMember = -1;

struct ClassMeta {
  std::string_view name;  // views into the stream's bytes
  std::vector<std::string_view> memberNames;
  bool hasTypes = false;
  std::vector<BinaryType> types;
  std::vector<PrimitiveType> primitives;
  // Per member: its primitive type when the value is written inline, Null when a record follows.
  std::vector<PrimitiveType> inlinePrimitives;
  // Member index of each field of `shape`, worked out once for all objects of the class.
  Shape shape = Shape::None;
  std::array<std::int16_t, kMaxFields> slots{};
  const char* nameChecked = nullptr;  // the record class name `name` was last found equal to
};

struct Node {
  enum class Kind : std::uint8_t { Class, String, PrimitiveArray, ObjectArray } kind = Kind::Class;
  PrimitiveType primitive = PrimitiveType::Null;  // PrimitiveArray
  std::uint32_t offset = 0;                       // where its record is in the stream, for errors
  ClassMeta* meta = nullptr;                      // Class
  std::uint32_t at = 0;     // first value (Class, ObjectArray), first integer (PrimitiveArray),
                            // first byte of the text (String)
  std::uint32_t count = 0;  // values, integers or text bytes
};

class Failure {};

// The buffers of one read. Reads on a thread reuse them, so that a page is not read into freshly
// allocated (and freshly faulted-in) memory every time; what a large file made them grow to is
// given back afterwards.
struct Workspace {
  std::vector<Node> nodes;
  std::vector<Value> values;
  std::vector<std::int64_t> integers;
  std::vector<std::vector<Value>> scratch;  // one value buffer per nesting depth
  std::vector<std::uint32_t> positiveIds, negativeIds;
  std::vector<std::int32_t> references;
  bool busy = false;

  void Clear() {
    Trim(nodes);
    Trim(values);
    Trim(integers);
    for (auto& buffer : scratch) Trim(buffer);
    scratch.resize(kMaxDepth + 2);
    Trim(positiveIds);
    Trim(negativeIds);
    Trim(references);
  }

 private:
  static constexpr std::size_t kKeptBytes = 1 << 20;
  template <typename T>
  static void Trim(std::vector<T>& buffer) {
    if (buffer.capacity() * sizeof(T) > kKeptBytes) {
      std::vector<T>().swap(buffer);
    } else {
      buffer.clear();
    }
  }
};

// The thread's workspace, or a private one while the thread's is in use.
class WorkspaceLease {
 public:
  WorkspaceLease() {
    static thread_local Workspace shared;
    if (shared.busy) {
      own_ = std::make_unique<Workspace>();
      workspace_ = own_.get();
    } else {
      workspace_ = &shared;
    }
    workspace_->busy = true;
    workspace_->Clear();
  }
  ~WorkspaceLease() {
    workspace_->Clear();
    workspace_->busy = false;
  }
  WorkspaceLease(const WorkspaceLease&) = delete;
  WorkspaceLease& operator=(const WorkspaceLease&) = delete;
  Workspace& Get() { return *workspace_; }

 private:
  std::unique_ptr<Workspace> own_;
  Workspace* workspace_ = nullptr;
};

// Object id -> node index. Writers number objects from 1 in order of first sight (value types
// get negative numbers), so a plain vector per sign serves the ids of any ordinary file; a map
// takes the rest, so that a hostile id costs no memory.
class NodeIndex {
 public:
  NodeIndex(std::size_t streamBytes, Workspace& workspace)
      : denseLimit_(streamBytes / 4 + 64),
        positive_(workspace.positiveIds),
        negative_(workspace.negativeIds) {}

  // False when the id is taken already.
  bool Insert(std::int32_t id, std::uint32_t node) {
    if (std::uint32_t* slot = DenseSlot(id, true)) {
      if (*slot != 0) return false;
      *slot = node + 1;
      return true;
    }
    return sparse_.try_emplace(id, node).second;
  }
  const std::uint32_t* Find(std::int32_t id, std::uint32_t& node) const {
    const std::vector<std::uint32_t>& dense = id > 0 ? positive_ : negative_;
    const std::int64_t magnitude = id > 0 ? std::int64_t{id} : -std::int64_t{id};
    if (static_cast<std::uint64_t>(magnitude) < dense.size()) {
      if (dense[static_cast<std::size_t>(magnitude)] == 0) return nullptr;
      node = dense[static_cast<std::size_t>(magnitude)] - 1;
      return &node;
    }
    auto found = sparse_.find(id);
    if (found == sparse_.end()) return nullptr;
    node = found->second;
    return &node;
  }

 private:
  std::uint32_t* DenseSlot(std::int32_t id, bool grow) {
    std::vector<std::uint32_t>& dense = id > 0 ? positive_ : negative_;
    const std::int64_t magnitude = id > 0 ? std::int64_t{id} : -std::int64_t{id};
    const auto index = static_cast<std::size_t>(magnitude);
    if (index >= denseLimit_) return nullptr;
    if (index >= dense.size()) {
      if (!grow) return nullptr;
      dense.resize(std::min(denseLimit_, std::max(index + 1, dense.size() * 2 + 64)));
    }
    return &dense[index];
  }

  std::size_t denseLimit_;
  std::vector<std::uint32_t>& positive_;
  std::vector<std::uint32_t>& negative_;
  std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, Workspace& workspace)
      : bytes_(bytes),
        nodes_(workspace.nodes),
        index_(bytes.size(), workspace),
        arena_(workspace.values),
        integerArena_(workspace.integers),
        scratch_(workspace.scratch),
        references_(workspace.references) {
    // About one object per 20 bytes and one value per 5 in a page file; a guess, not a limit.
    nodes_.reserve(bytes.size() / 20 + 8);
    arena_.reserve(bytes.size() / 4 + 8);
  }

  // Parses the whole stream; false with error_ set when it is not a well-formed stream.
  bool Parse() {
    try {
      // Positions are kept in 32 bits; no save file comes near that.
      if (bytes_.size() > UINT32_MAX) Fail("file too large");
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
      return true;
    } catch (const Failure&) {
      return false;
    }
  }

  std::int32_t RootId() const { return rootId_; }
  const Node* Find(std::int32_t id) const {
    std::uint32_t node = 0;
    return index_.Find(id, node) == nullptr ? nullptr : &nodes_[node];
  }
  std::span<const Value> Values(const Node& node) const {
    return std::span<const Value>(arena_.data() + node.at, node.count);
  }
  std::span<const std::int64_t> Integers(const Node& node) const {
    return std::span<const std::int64_t>(integerArena_.data() + node.at, node.count);
  }
  std::string_view Text(const Node& node) const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + node.at, node.count);
  }
  const std::string& Error() const { return error_; }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    if (error_.empty()) error_ = what + " at byte " + std::to_string(pos_);
    throw Failure();
  }

  std::size_t Left() const { return bytes_.size() - pos_; }
  // The checks run for every value of the stream; their failure path stays out of line.
  [[gnu::cold, gnu::noinline]] void FailTruncated() { Fail("truncated data"); }
  void Need(std::size_t count) {
    if (count > Left()) [[unlikely]]
      FailTruncated();
  }
  std::uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }
  template <int Size>
  std::uint64_t Raw() {
    Need(Size);
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes_.data() + pos_, Size);
    } else {
      for (int i = 0; i < Size; ++i) value |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
    }
    pos_ += Size;
    return value;
  }
  // An integer stored in sizeof(T) bytes, widened to 64 bits as T says (signed or not).
  template <typename T>
  std::int64_t Fixed() {
    return static_cast<std::int64_t>(static_cast<T>(Raw<sizeof(T)>()));
  }
  std::int32_t Int() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw<4>())); }
  std::int32_t Count() {
    const std::int32_t count = Int();
    if (count < 0) Fail("negative count");
    return count;
  }
  std::int32_t ArrayLength() {
    const std::int32_t length = Count();
    if (length > kMaxArrayLength) {
      Fail("array of " + std::to_string(length) + " elements, longer than a save record may hold (" +
           std::to_string(kMaxArrayLength) + ")");
    }
    return length;
  }
  // The string's bytes as an offset and length into the stream.
  std::pair<std::uint32_t, std::uint32_t> TextSpan() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("bad string length");
      const std::uint8_t part = Byte();
      length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
      if ((part & 0x80) == 0) break;
    }
    Need(length);
    const auto at = static_cast<std::uint32_t>(pos_);
    pos_ += length;
    return {at, length};
  }
  std::string_view Text() {
    const auto [at, length] = TextSpan();
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + at, length);
  }

  Value Primitive(PrimitiveType type) {
    Value value;
    value.kind = Value::Kind::Primitive;
    value.primitive = type;
    switch (type) {
      case PrimitiveType::Boolean:
      case PrimitiveType::Byte:
        value.bits = Fixed<std::uint8_t>();
        break;
      case PrimitiveType::SByte:
        value.bits = Fixed<std::int8_t>();
        break;
      case PrimitiveType::Int16:
        value.bits = Fixed<std::int16_t>();
        break;
      case PrimitiveType::UInt16:
        value.bits = Fixed<std::uint16_t>();
        break;
      case PrimitiveType::Int32:
        value.bits = Fixed<std::int32_t>();
        break;
      case PrimitiveType::UInt32:
        value.bits = Fixed<std::uint32_t>();
        break;
      case PrimitiveType::Int64:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
      case PrimitiveType::Double:  // its bits are kept as they are
        value.bits = Fixed<std::int64_t>();
        break;
      case PrimitiveType::UInt64: {
        const std::uint64_t raw = Raw<8>();
        value.bits = static_cast<std::int64_t>(raw);
        if (raw > static_cast<std::uint64_t>(INT64_MAX))
          value.primitive = PrimitiveType::Null;  // never a fit
        break;
      }
      case PrimitiveType::Single:
        value.bits = std::bit_cast<std::int64_t>(
            static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(Raw<4>()))));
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
        TextSpan();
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

  // Nodes live in one vector and their values in two arenas, addressed by position.
  std::size_t NewNode(std::int32_t id, Node::Kind kind) {
    if (id == 0) Fail("object id 0");
    const auto node = static_cast<std::uint32_t>(nodes_.size());
    if (!index_.Insert(id, node)) Fail("duplicate object id " + std::to_string(id));
    Node& made = nodes_.emplace_back();
    made.kind = kind;
    made.offset = static_cast<std::uint32_t>(pos_);
    return node;
  }

  static Value Reference(std::int32_t id) {
    Value value;
    value.kind = Value::Kind::Reference;
    value.id = id;
    return value;
  }

  void ReadClassInfo(ClassMeta& meta, std::int32_t& id) {
    id = Int();
    meta.name = Text();
    const std::int32_t count = Count();
    Need(static_cast<std::size_t>(count));  // each name takes at least one byte
    meta.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) meta.memberNames.push_back(Text());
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
        TextSpan();
        break;
      case BinaryType::Class:
        TextSpan();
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
    meta.types.reserve(count);
    meta.primitives.reserve(count);
    for (std::size_t i = 0; i < count; ++i) meta.types.push_back(static_cast<BinaryType>(Byte()));
    for (std::size_t i = 0; i < count; ++i) meta.primitives.push_back(ReadTypeExtra(meta.types[i]));
  }

  ClassMeta& StoreMeta(std::int32_t id, ClassMeta meta) {
    meta.inlinePrimitives.assign(meta.memberNames.size(), PrimitiveType::Null);
    if (meta.hasTypes) {
      for (std::size_t i = 0; i < meta.types.size(); ++i) {
        if (meta.types[i] == BinaryType::Primitive) meta.inlinePrimitives[i] = meta.primitives[i];
      }
    }
    auto [it, fresh] = metaIds_.try_emplace(id, metas_.size());
    if (!fresh) Fail("duplicate metadata id " + std::to_string(id));
    metas_.push_back(std::move(meta));
    return metas_.back();
  }

  // Objects of one class usually follow each other, so the last metadata asked for comes first.
  ClassMeta& MetaById(std::int32_t metaId) {
    if (lastMeta_ != nullptr && lastMetaId_ == metaId) return *lastMeta_;
    auto found = metaIds_.find(metaId);
    if (found == metaIds_.end()) Fail("unknown metadata id " + std::to_string(metaId));
    lastMetaId_ = metaId;
    lastMeta_ = &metas_[found->second];
    return *lastMeta_;
  }

  Value ReadClassValues(std::int32_t id, ClassMeta& meta, int depth) {
    const std::size_t node = NewNode(id, Node::Kind::Class);
    const std::size_t count = meta.memberNames.size();
    const std::size_t at = arena_.size();
    nodes_[node].meta = &meta;
    nodes_[node].at = static_cast<std::uint32_t>(at);
    nodes_[node].count = static_cast<std::uint32_t>(count);
    // The member slots are taken first; inline records read in between append after them.
    arena_.resize(at + count);
    for (std::size_t i = 0; i < count; ++i) {
      const PrimitiveType primitive = meta.inlinePrimitives[i];
      if (primitive != PrimitiveType::Null) {
        arena_[at + i] = Primitive(primitive);
      } else {
        const Value value = ReadValue(depth + 1);
        if (value.kind == Value::Kind::NullRun) Fail("null run as a member value");
        arena_[at + i] = value;
      }
    }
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
    TextSpan();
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
        return ReadClassValues(id, MetaById(metaId), depth);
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
        ClassMeta& stored = StoreMeta(id, std::move(meta));
        return ReadClassValues(id, stored, depth);
      }
      case RecordType::BinaryObjectString: {
        const std::int32_t id = Int();
        const auto [at, length] = TextSpan();
        Node& node = nodes_[NewNode(id, Node::Kind::String)];
        node.at = at;
        node.count = length;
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
        run.bits = type == RecordType::ObjectNullMultiple256 ? Byte() : Count();
        return run;
      }
      case RecordType::ArraySinglePrimitive: {
        const std::int32_t id = Int();
        const std::int32_t length = ArrayLength();
        const auto primitive = static_cast<PrimitiveType>(Byte());
        return PrimitiveArray(id, length, primitive);
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const std::int32_t id = Int();
        return ObjectArray(id, ArrayLength(), depth);
      }
      case RecordType::BinaryArray: {
        const std::int32_t id = Int();
        const std::uint8_t shape = Byte();
        const std::int32_t rank = Int();
        if (shape != 0 || rank != 1) Fail("only single-dimensional arrays are supported");
        const std::int32_t length = ArrayLength();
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
    nodes_[node].at = static_cast<std::uint32_t>(integerArena_.size());
    if (integral) {
      const std::size_t at = integerArena_.size();
      integerArena_.resize(at + static_cast<std::size_t>(length));
      for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i)
        integerArena_[at + i] = Primitive(primitive).bits;
      nodes_[node].count = static_cast<std::uint32_t>(length);
    } else {
      pos_ += static_cast<std::size_t>(length) * static_cast<std::size_t>(size);
    }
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
        if (value.bits > static_cast<std::int64_t>(length) - static_cast<std::int64_t>(elements.size())) {
          Fail("null run beyond the array");
        }
        elements.resize(elements.size() + static_cast<std::size_t>(value.bits));
      } else {
        elements.push_back(value);
      }
    }
    nodes_[node].at = static_cast<std::uint32_t>(arena_.size());
    nodes_[node].count = static_cast<std::uint32_t>(elements.size());
    arena_.insert(arena_.end(), elements.begin(), elements.end());
    return Reference(id);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::int32_t rootId_ = 0;
  std::size_t slots_ = 0;
  std::vector<Node>& nodes_;
  NodeIndex index_;
  std::vector<Value>& arena_;
  std::vector<std::int64_t>& integerArena_;
  std::vector<std::vector<Value>>& scratch_;  // one value buffer per nesting depth
  std::deque<ClassMeta> metas_;               // stable addresses: nodes point at their class
  std::unordered_map<std::int32_t, std::size_t> metaIds_;
  ClassMeta* lastMeta_ = nullptr;
  std::int32_t lastMetaId_ = 0;
  std::set<std::int32_t> libraries_;
  std::vector<std::int32_t>& references_;
  std::string error_;

 public:
  // Every reference must name an object of the stream.
  bool ReferencesResolve() {
    std::uint32_t node = 0;
    for (std::int32_t id : references_) {
      if (index_.Find(id, node) == nullptr) {
        error_ = "unresolved reference " + std::to_string(id);
        return false;
      }
    }
    return true;
  }
};

// ---- Building the records out of the graph ----------------------------------------------------

// A field of a save record: its member name in the files and where our record keeps it.
template <typename Record, typename Type>
struct SaveField {
  std::string_view name;
  Type Record::*member;
};
template <typename Record, typename Type>
constexpr SaveField<Record, Type> Field(std::string_view name, Type Record::*member) {
  return {name, member};
}

// The fields each record shape reads, in the order the formatter writes them.
constexpr std::tuple kRoleFields{
    Field("BodyColor", &LocalRoleData::BodyColor), Field("HairColor", &LocalRoleData::HairColor),
    Field("NickName", &LocalRoleData::NickName), Field("roleData", &LocalRoleData::roleData),
    Field("SaveNameID", &LocalRoleData::SaveNameID)};
constexpr std::tuple kRoomFields{Field("BGID", &LocalRoomData::BGID),
                                 Field("localRoomDataItems", &LocalRoomData::localRoomDataItems),
                                 Field("SaveNameID", &LocalRoomData::SaveNameID)};
constexpr std::tuple kItemFields{Field("posX", &LocalRoomDataItem::posX),
                                 Field("posY", &LocalRoomDataItem::posY),
                                 Field("type", &LocalRoomDataItem::type),
                                 Field("ID", &LocalRoomDataItem::ID),
                                 Field("Text", &LocalRoomDataItem::Text),
                                 Field("scale", &LocalRoomDataItem::scale),
                                 Field("isTurn", &LocalRoomDataItem::isTurn),
                                 Field("rotateZ", &LocalRoomDataItem::rotateZ),
                                 Field("htmlColorValue", &LocalRoomDataItem::htmlColorValue),
                                 Field("SaveNameID", &LocalRoomDataItem::SaveNameID)};

// The member names a shape looks for in a class (see Builder::Slots).
template <typename Fields>
constexpr auto NamesOf(const Fields& fields) {
  return std::apply(
      [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; },
      fields);
}
constexpr auto kRoleNames = NamesOf(kRoleFields);
constexpr auto kRoomNames = NamesOf(kRoomFields);
constexpr auto kItemNames = NamesOf(kItemFields);
constexpr std::array<std::string_view, 2> kListNames = {"_items", "_size"};
enum ListField { kItems, kSize };
constexpr std::array<std::string_view, 1> kEnumNames = {"value__"};
enum EnumField { kValue };
static_assert(kRoleNames.size() <= kMaxFields && kRoomNames.size() <= kMaxFields &&
              kItemNames.size() <= kMaxFields);

std::span<const std::string_view> FieldsOf(Shape shape) {
  switch (shape) {
    case Shape::Role:
      return kRoleNames;
    case Shape::Room:
      return kRoomNames;
    case Shape::Item:
      return kItemNames;
    case Shape::List:
      return kListNames;
    case Shape::Enum:
      return kEnumNames;
    case Shape::None:
      break;
  }
  return {};
}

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

  // `name` is one of the records' kClassName constants, so a class found equal once is known by
  // the pointer after that.
  const Node* ClassNode(const Node* node, const char* name) {
    if (node == nullptr || node->kind != Node::Kind::Class)
      Fail("expected an object of class " + std::string(name));
    if (node->meta->nameChecked == name) return node;
    if (node->meta->name != name)
      Fail("object of class " + std::string(node->meta->name) + " where " + std::string(name) + " belongs");
    node->meta->nameChecked = name;
    return node;
  }

  static std::string_view FieldName(std::string_view member) {
    if (member.starts_with("LocalData+")) member.remove_prefix(std::string_view("LocalData+").size());
    return member;
  }

  // The member index of every field of `shape` in the node's class (the first member of that
  // name), worked out once per class rather than once per object.
  static const std::array<std::int16_t, kMaxFields>& Slots(const Node& node, Shape shape) {
    ClassMeta& meta = *node.meta;
    if (meta.shape != shape) {
      const std::span<const std::string_view> fields = FieldsOf(shape);
      meta.slots.fill(kNoMember);
      for (std::size_t i = meta.memberNames.size(); i-- > 0;) {
        const std::string_view name = FieldName(meta.memberNames[i]);
        for (std::size_t f = 0; f < fields.size(); ++f) {
          if (fields[f] == name) meta.slots[f] = static_cast<std::int16_t>(i);
        }
      }
      meta.shape = shape;
    }
    return meta.slots;
  }

  // One object's members as its shape's fields.
  struct Members {
    std::span<const Value> values;
    // A copy: another shape's lookup in the same class (a hostile file's doing) may redo the table.
    std::array<std::int16_t, kMaxFields> slots;
    std::span<const std::string_view> names;
    const Value* Get(std::size_t field) const {
      const std::int16_t slot = slots[field];
      return slot == kNoMember ? nullptr : &values[static_cast<std::size_t>(slot)];
    }
    std::string Name(std::size_t field) const { return std::string(names[field]); }
  };

  Members MembersOf(const Node& node, Shape shape) const {
    return Members{parser_.Values(node), Slots(node, shape), FieldsOf(shape)};
  }

  const Node* Target(const Value& value) const {
    if (value.kind != Value::Kind::Reference) return nullptr;
    return parser_.Find(value.id);
  }

  // One ReadMember per field type; a member the class does not have leaves the field as it is.
  void ReadMember(const Members& members, std::size_t field, int& out) {
    const Value* value = members.Get(field);
    if (value == nullptr) return;
    if (value->kind != Value::Kind::Primitive || value->primitive == PrimitiveType::Single ||
        value->primitive == PrimitiveType::Double || value->primitive == PrimitiveType::Null ||
        value->Integer() < INT32_MIN || value->Integer() > INT32_MAX) {
      Fail("member " + members.Name(field) + " is not an integer");
    }
    out = static_cast<int>(value->Integer());
  }

  void ReadMember(const Members& members, std::size_t field, float& out) {
    const Value* value = members.Get(field);
    if (value == nullptr) return;
    if (value->kind != Value::Kind::Primitive ||
        (value->primitive != PrimitiveType::Single && value->primitive != PrimitiveType::Double)) {
      Fail("member " + members.Name(field) + " is not a number");
    }
    // A double beyond the float range cannot be converted (and is no value of ours).
    if (std::fabs(value->Real()) > 3.4028235677973366e38)
      Fail("member " + members.Name(field) + " out of range");
    out = static_cast<float>(value->Real());
  }

  void ReadMember(const Members& members, std::size_t field, bool& out) {
    const Value* value = members.Get(field);
    if (value == nullptr) return;
    if (value->kind != Value::Kind::Primitive || value->primitive != PrimitiveType::Boolean) {
      Fail("member " + members.Name(field) + " is not a boolean");
    }
    out = value->Integer() != 0;
  }

  void ReadMember(const Members& members, std::size_t field, std::optional<std::string>& out) {
    const Value* value = members.Get(field);
    if (value == nullptr) return;
    if (value->kind == Value::Kind::Null) {
      out.reset();
      return;
    }
    const Node* target = Target(*value);
    if (target == nullptr || target->kind != Node::Kind::String)
      Fail("member " + members.Name(field) + " is not a string");
    out.emplace(parser_.Text(*target));
  }

  void ReadMember(const Members& members, std::size_t field, RoomMoveType& out) {
    const Value* value = members.Get(field);
    if (value == nullptr) return;
    int number = 0;
    if (value->kind == Value::Kind::Primitive) {
      ReadMember(members, field, number);
      out = static_cast<RoomMoveType>(number);
      return;
    }
    const Node* target = Target(*value);
    if (target == nullptr || target->kind != Node::Kind::Class) {
      Fail("member " + members.Name(field) + " is not an enumeration value");
    }
    const Members inner = MembersOf(*target, Shape::Enum);
    if (inner.Get(kValue) == nullptr) Fail("member " + members.Name(field) + " is not an enumeration value");
    ReadMember(inner, kValue, number);
    out = static_cast<RoomMoveType>(number);
  }

  // A generic list: its array node and the number of elements in use.
  std::pair<const Node*, std::size_t> ReadList(const Node& list, Node::Kind arrayKind) {
    if (!list.meta->name.starts_with(kListClassPrefix))
      Fail("expected a list, found " + std::string(list.meta->name));
    const Members members = MembersOf(list, Shape::List);
    int size = 0;
    ReadMember(members, kSize, size);
    const Value* items = members.Get(kItems);
    if (items == nullptr) Fail("list without _items");
    if (items->kind == Value::Kind::Null) {
      if (size != 0) Fail("list without items claims a size");
      return {nullptr, 0};
    }
    const Node* array = Target(*items);
    if (array == nullptr || array->kind != arrayKind) Fail("list _items of the wrong kind");
    if (arrayKind == Node::Kind::PrimitiveArray && array->primitive != PrimitiveType::Int32) {
      Fail("list of int holds another element type");
    }
    if (size < 0 || static_cast<std::size_t>(size) > array->count) Fail("list _size beyond its array");
    if (size > kMaxRecordItems) {
      Fail("list of " + std::to_string(size) + " items, more than the " + std::to_string(kMaxRecordItems) +
           " a save record may hold, at byte " + std::to_string(list.offset));
    }
    return {array, static_cast<std::size_t>(size)};
  }

  const Node* ListNode(const Members& members, std::size_t field, const Value& value) {
    const Node* list = Target(value);
    if (list == nullptr || list->kind != Node::Kind::Class)
      Fail("member " + members.Name(field) + " is not a list");
    return list;
  }

  // A list member: absent leaves `out` as it is, null empties it, and otherwise `elements` makes
  // the list's elements out of its array node (null when the list has none) and its size.
  template <typename Element, typename Elements>
  void ReadListMember(const Members& members, std::size_t field, Node::Kind arrayKind,
                      std::optional<std::vector<Element>>& out, Elements elements) {
    const Value* value = members.Get(field);
    if (value == nullptr) return;
    if (value->kind == Value::Kind::Null) {
      out.reset();
      return;
    }
    const Node* list = ListNode(members, field, *value);
    Enter(value->id);
    auto [array, size] = ReadList(*list, arrayKind);
    out = elements(array, size);
    Leave(value->id);
  }

  void ReadMember(const Members& members, std::size_t field, std::optional<std::vector<int>>& out) {
    ReadListMember(members, field, Node::Kind::PrimitiveArray, out, [&](const Node* array, std::size_t size) {
      std::vector<int> values(size);
      if (size != 0) {
        const std::span<const std::int64_t> integers = parser_.Integers(*array);
        for (std::size_t i = 0; i < size; ++i) values[i] = static_cast<int>(integers[i]);
      }
      return values;
    });
  }

  void ReadMember(const Members& members, std::size_t field,
                  std::optional<std::vector<LocalRoomDataItem>>& out) {
    ReadListMember(members, field, Node::Kind::ObjectArray, out, [&](const Node* array, std::size_t size) {
      std::vector<LocalRoomDataItem> items;
      items.reserve(size);
      if (size != 0) {
        const std::span<const Value> elements = parser_.Values(*array);
        for (std::size_t i = 0; i < size; ++i) {
          const Value& element = elements[i];
          if (element.kind == Value::Kind::Null) continue;  // a null slot holds no element
          // No cycle check here: an element holds nothing that could lead back to an open object,
          // and an open object (the page or the list) is never of the element's class.
          const Node* itemNode = ClassNode(Target(element), LocalRoomDataItem::kClassName);
          ReadRecord(*itemNode, items.emplace_back());
        }
      }
      return items;
    });
  }

  // Every field of the record, each read by the ReadMember of its type, in the list's order.
  template <typename Fields, typename Record>
  void ReadFields(const Node& node, Shape shape, const Fields& fields, Record& record) {
    const Members members = MembersOf(node, shape);
    std::apply(
        [&](const auto&... field) {
          std::size_t index = 0;
          (ReadMember(members, index++, record.*field.member), ...);
        },
        fields);
  }

  void ReadRecord(const Node& node, LocalRoleData& record) {
    ReadFields(node, Shape::Role, kRoleFields, record);
  }
  void ReadRecord(const Node& node, LocalRoomData& record) {
    ReadFields(node, Shape::Room, kRoomFields, record);
  }
  void ReadRecord(const Node& node, LocalRoomDataItem& item) {
    ReadFields(node, Shape::Item, kItemFields, item);
  }

  const Parser& parser_;
  std::vector<std::int32_t> open_;  // objects being built, outermost first
  std::string error_;
};

template <typename Record>
std::optional<Record> ReadRoot(std::span<const std::uint8_t> bytes, std::string* error) {
  WorkspaceLease workspace;
  Parser parser(bytes, workspace.Get());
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
