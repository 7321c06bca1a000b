#include "data/table_parser.h"

#include <simdjson.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "data/table_records.h"

namespace atelier {

namespace {

// Doubles below this round to a finite float (FLT_MAX plus half of its last step); larger ones
// do not fit, and converting them would be undefined.
constexpr double kFloatLimit = 3.4028235677973366e38;

// ---- Field lists: member name -> field, for every record and nested record -----------------

template <typename V>
void VisitFields(JsonBase& r, V& v) {
  v("ID", r.ID);
  v("stringID", r.stringID);
}

// A record derived from JsonBase visits the key fields first; a nested record has none.
template <typename Record, typename V>
void VisitBaseFields(Record& r, V& v) {
  if constexpr (std::is_base_of_v<JsonBase, Record>) VisitFields(static_cast<JsonBase&>(r), v);
}

// The member names of the table files are the field names, so a record's list names each field
// once and the macro spells out both: ATELIER_FIELDS(Record, a, b) gives a VisitFields that
// visits the key fields and then calls v("a", r.a) and v("b", r.b). The list order is the
// visiting order, the order the table files write their members in.
#define ATELIER_FIELDS(Record, ...)   \
  template <typename V>               \
  void VisitFields(Record& r, V& v) { \
    VisitBaseFields(r, v);            \
    ATELIER_EACH_FIELD(__VA_ARGS__)   \
  }
// One call of `v` per name, by the usual __VA_OPT__ recursion: every rescan that ATELIER_RESCAN
// forces expands one more step, and it forces 64 (more than any record has fields).
#define ATELIER_EACH_FIELD(...) __VA_OPT__(ATELIER_RESCAN(ATELIER_FIELD_STEP(__VA_ARGS__)))
#define ATELIER_FIELD_STEP(name, ...) \
  v(#name, r.name);                   \
  __VA_OPT__(ATELIER_FIELD_AGAIN ATELIER_PARENS(__VA_ARGS__))
#define ATELIER_FIELD_AGAIN() ATELIER_FIELD_STEP
#define ATELIER_PARENS ()
#define ATELIER_RESCAN(...) \
  ATELIER_RESCAN16(ATELIER_RESCAN16(ATELIER_RESCAN16(ATELIER_RESCAN16(__VA_ARGS__))))
#define ATELIER_RESCAN16(...) ATELIER_RESCAN4(ATELIER_RESCAN4(ATELIER_RESCAN4(ATELIER_RESCAN4(__VA_ARGS__))))
#define ATELIER_RESCAN4(...) ATELIER_RESCAN1(ATELIER_RESCAN1(ATELIER_RESCAN1(ATELIER_RESCAN1(__VA_ARGS__))))
#define ATELIER_RESCAN1(...) __VA_ARGS__

ATELIER_FIELDS(DressLabel, typeId)
ATELIER_FIELDS(TypeGather, typeId)
ATELIER_FIELDS(GroupItem, suitId)
ATELIER_FIELDS(PassReward, RewardId)
ATELIER_FIELDS(DressJsonObject, BigEquipTypeID, isShowStore, SmallEquipType, layerIndex01, isNew, isUnlock,
               aminType, num_frames, typePercentage, labelNumber, labelNumber3, productPrice, colorId, Label,
               isRare, appearPlot)
ATELIER_FIELDS(GlobalJsonObject, param1)
ATELIER_FIELDS(PathJsonObject, path, DeleteID, picName, languageId)
ATELIER_FIELDS(VerticleFilePath, typePath, group, picName, languageId)
ATELIER_FIELDS(ColoObject, type, colorLabel)
ATELIER_FIELDS(RoomJsonObject, categoryId, isShow, isNew, isUnlock, productPrice)
ATELIER_FIELDS(SuitJsonObject, namelang, isNew, group)
ATELIER_FIELDS(BookJsonObject, isSuit, group, AdvUnlockNum)
ATELIER_FIELDS(LanguageInfoJsonObject, jsonName)
ATELIER_FIELDS(LanguageJsonObject, text)
ATELIER_FIELDS(Labelattributes, nameTag, langTag, picTag, colorStroke)
ATELIER_FIELDS(PlotJsonItem, passId, contentIndex, characterAppearID1, characterAppearID2, bigpicIsShow,
               contentId, emojiPhoto)
ATELIER_FIELDS(PlotCharacter, langName, characterId, characterType)
ATELIER_FIELDS(PlotLevelData, passID, passName, pass, coinReward, special, isNew, isUnlock, dialogSene,
               coverSene, colorSene, tipId, dressSene, evaluateSene)
ATELIER_FIELDS(Condition, passLabel, percentPasslabel)
ATELIER_FIELDS(ChatPos, left, right, bottom, top)

#undef ATELIER_FIELDS
#undef ATELIER_EACH_FIELD
#undef ATELIER_FIELD_STEP
#undef ATELIER_FIELD_AGAIN
#undef ATELIER_PARENS
#undef ATELIER_RESCAN
#undef ATELIER_RESCAN16
#undef ATELIER_RESCAN4
#undef ATELIER_RESCAN1

// ---- Value conversion ----------------------------------------------------------------------

using simdjson::dom::element;
using simdjson::dom::element_type;

bool ReadInteger(element value, long long low, long long high, long long& out, std::string& error) {
  std::int64_t number = 0;
  if (value.get_int64().get(number) != simdjson::SUCCESS) {
    error = value.type() == element_type::UINT64 ? "integer out of range" : "expected an integer";
    return false;
  }
  if (number < low || number > high) {
    error = "integer out of range";
    return false;
  }
  out = number;
  return true;
}

// An integer within the range of `Range`, stored as `Target` (enumerations hold int values).
template <typename Range, typename Target>
bool AssignInteger(element value, Target& target, std::string& error) {
  long long number = 0;
  if (!ReadInteger(value, std::numeric_limits<Range>::min(), std::numeric_limits<Range>::max(), number,
                   error)) {
    return false;
  }
  target = static_cast<Target>(number);
  return true;
}

template <typename Target>
bool Assign(element value, Target& target, std::string& error);

template <typename Nested>
bool AssignObject(simdjson::dom::object object, Nested& target, std::string& error);

template <typename Target>
bool Assign(element value, Target& target, std::string& error) {
  if constexpr (std::is_same_v<Target, bool>) {
    if (value.get_bool().get(target) != simdjson::SUCCESS) {
      error = "expected true or false";
      return false;
    }
    return true;
  } else if constexpr (std::is_integral_v<Target>) {
    return AssignInteger<Target>(value, target, error);
  } else if constexpr (std::is_enum_v<Target>) {
    return AssignInteger<int>(value, target, error);
  } else if constexpr (std::is_same_v<Target, float>) {
    double number = 0;
    if (!value.is_number() || value.get_double().get(number) != simdjson::SUCCESS) {
      error = "expected a number";
      return false;
    }
    if (!(std::fabs(number) < kFloatLimit)) {
      error = "number out of range";
      return false;
    }
    target = static_cast<float>(number);
    return true;
  } else if constexpr (std::is_same_v<Target, std::string>) {
    // The usual kind is tried first; null (keep the default) only when it is not.
    std::string_view text;
    if (value.get_string().get(text) != simdjson::SUCCESS) {
      if (value.is_null()) return true;
      error = "expected a string";
      return false;
    }
    target.assign(text);
    return true;
  } else if constexpr (std::is_same_v<Target, std::vector<int>>) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
      if (value.is_null()) return true;
      error = "expected an array of integers";
      return false;
    }
    target.clear();
    target.reserve(array.size());
    for (element item : array) {
      int number = 0;
      if (!AssignInteger<int>(item, number, error)) {
        error = "expected an array of integers";
        return false;
      }
      target.push_back(number);
    }
    return true;
  } else {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
      if (value.is_null()) return true;
      error = "expected an object";
      return false;
    }
    return AssignObject(object, target, error);
  }
}

// One field of a record: its member name, where it sits in the record, how to fill it.
struct FieldSlot {
  std::string_view name;
  std::size_t offset;
  bool (*assign)(element, void*, std::string&);
};

template <typename Field>
bool AssignErased(element value, void* field, std::string& error) {
  return Assign(value, *static_cast<Field*>(field), error);
}

template <typename Nested>
struct SlotCollector {
  const Nested& sample;
  std::vector<FieldSlot> slots;
  template <typename Field>
  void operator()(std::string_view name, Field& field) {
    const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&field) -
                                                 reinterpret_cast<const char*>(&sample));
    slots.push_back({name, offset, &AssignErased<Field>});
  }
};

// The field table of a record type in visiting order, built once from its field list, so that a
// member goes straight to its field.
template <typename Nested>
const std::vector<FieldSlot>& FieldSlots() {
  static const std::vector<FieldSlot> slots = [] {
    Nested sample{};
    SlotCollector<Nested> collector{sample, {}};
    VisitFields(sample, collector);
    return collector.slots;
  }();
  return slots;
}

std::uint32_t Load4(const char* at) {
  std::uint32_t word = 0;
  std::memcpy(&word, at, 4);
  return word;
}

std::uint64_t Load8(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, 8);
  return word;
}

// Member names are short; two overlapping word compares settle most of them without a call.
[[gnu::always_inline]] inline bool SameName(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  if (size >= 8 && size <= 16) {
    return Load8(a.data()) == Load8(b.data()) && Load8(a.data() + size - 8) == Load8(b.data() + size - 8);
  }
  if (size >= 4 && size < 8) {
    return Load4(a.data()) == Load4(b.data()) && Load4(a.data() + size - 4) == Load4(b.data() + size - 4);
  }
  if (size < 4) {
    for (std::size_t i = 0; i < size; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
  return a == b;
}

template <typename Nested>
bool AssignObject(simdjson::dom::object object, Nested& target, std::string& error) {
  const std::vector<FieldSlot>& slots = FieldSlots<Nested>();
  std::uint64_t seen = 0;  // bit per field; no record has more than 64
  std::size_t expected = 0;
  for (auto member : object) {
    const std::string_view key = member.key;
    // Table files list members in field order, so the next field is the usual match.
    std::size_t index =
        expected < slots.size() && SameName(slots[expected].name, key) ? expected : slots.size();
    for (std::size_t i = 0; index == slots.size() && i < slots.size(); ++i) {
      if (SameName(slots[i].name, key)) index = i;
    }
    if (index == slots.size()) {
      error = "unknown member \"" + std::string(key) + "\"";
      return false;
    }
    if ((seen >> index) & 1u) {
      error = "member \"" + std::string(key) + "\" given twice";
      return false;
    }
    seen |= std::uint64_t{1} << index;
    expected = index + 1;
    std::string what;
    if (!slots[index].assign(member.value, reinterpret_cast<char*>(&target) + slots[index].offset, what)) {
      error = "member \"" + std::string(key) + "\": " + what;
      return false;
    }
  }
  return true;
}

// One parser per thread, kept between tables and lines, so that its buffers are not set up again
// for every parse. An error sink that itself parses a table while records are still being read
// gets a parser of its own instead.
class ParserLease {
 public:
  ParserLease() {
    static thread_local simdjson::dom::parser shared;
    static thread_local bool busy = false;
    if (busy) {
      own_ = std::make_unique<simdjson::dom::parser>();
      parser_ = own_.get();
    } else {
      busy_ = &busy;
      busy = true;
      parser_ = &shared;
    }
  }
  ~ParserLease() {
    if (busy_ != nullptr) *busy_ = false;
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;
  simdjson::dom::parser& Get() { return *parser_; }

 private:
  std::unique_ptr<simdjson::dom::parser> own_;
  simdjson::dom::parser* parser_ = nullptr;
  bool* busy_ = nullptr;
};

// `data` must have simdjson::SIMDJSON_PADDING readable bytes after `size`.
template <typename Record>
bool ParsePadded(simdjson::dom::parser& parser, const char* data, std::size_t size, Record& record,
                 std::string& error) {
  element root;
  if (auto failure = parser.parse(data, size, false).get(root); failure != simdjson::SUCCESS) {
    error = std::string("not valid JSON (") + simdjson::error_message(failure) + ")";
    return false;
  }
  simdjson::dom::object object;
  if (root.get_object().get(object) != simdjson::SUCCESS) {
    error = "not a JSON object";
    return false;
  }
  Record parsed{};
  if (!AssignObject(object, parsed, error)) return false;
  record = std::move(parsed);
  return true;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// The record part of a line: trailing blanks and one separating comma removed.
std::string_view RecordPart(std::string_view line) {
  line = TrimRight(line);
  if (!line.empty() && line.back() == ',') line = TrimRight(line.substr(0, line.size() - 1));
  return line;
}

// Cheap shape test of a record line: "{" ... "}". With the element count equal to the number of
// record lines, a record spread over lines or two objects on one line cannot pass unnoticed: a
// continuation line would have to begin with "{" after a line ending in "}", which only an array
// of objects allows, and no field holds one, so that record is reported as wrong anyway.
bool LooksLikeOneObject(std::string_view part) {
  return part.size() >= 2 && part.front() == '{' && part.back() == '}';
}

// Fills a freshly made record; on failure the record is half filled and must be dropped.
template <typename Record>
bool RecordInPlace(element value, Record& record, std::string& error) {
  simdjson::dom::object object;
  if (value.get_object().get(object) != simdjson::SUCCESS) {
    error = "not a JSON object";
    return false;
  }
  return AssignObject(object, record, error);
}

// The usual case: a well-formed file is also one JSON array whose elements are its record lines,
// one each, so the whole text is parsed at once. Returns false (and nothing) when the text does
// not have that shape; the caller then parses line by line and reports what is wrong.
template <typename Record>
bool ParseWholeArray(simdjson::dom::parser& parser, const simdjson::padded_string& padded,
                     std::size_t recordLines, std::vector<ParsedLine<Record>>& records,
                     const std::function<void(int, const std::string&)>& report) {
  element root;
  simdjson::dom::array array;
  if (parser.parse(padded.data(), padded.size(), false).get(root) != simdjson::SUCCESS ||
      root.get_array().get(array) != simdjson::SUCCESS || array.size() != recordLines) {
    return false;
  }
  int lineNumber = 2;
  std::string error;
  for (element value : array) {
    // Built in place; taken back off when the line is not a valid record.
    ParsedLine<Record>& parsed = records.emplace_back();
    parsed.line = lineNumber;
    if (!RecordInPlace(value, parsed.record, error)) {
      records.pop_back();
      report(lineNumber, error);
      error.clear();
    }
    ++lineNumber;
  }
  return true;
}

}  // namespace

template <typename Record>
bool ParseTableLine(std::string_view line, Record& record, std::string& error) {
  std::string_view part = RecordPart(line);
  if (part.empty()) {
    error = "blank line is not a record";
    return false;
  }
  simdjson::padded_string padded(part);
  ParserLease parser;
  return ParsePadded(parser.Get(), padded.data(), padded.size(), record, error);
}

template <typename Record>
std::vector<ParsedLine<Record>> ParseTableText(std::string_view text, std::string_view tableName,
                                               const TableErrorSink& onError) {
  std::vector<ParsedLine<Record>> records;
  const std::function<void(int, const std::string&)> report = [&](int line, const std::string& what) {
    if (onError) onError(std::string(tableName) + ":" + std::to_string(line) + ": " + what);
  };
  if (text.empty()) {
    report(1, "empty file");
    return records;
  }
  // One padded copy of the whole text lets every line be parsed in place.
  simdjson::padded_string padded(text);
  std::string_view all(padded.data(), padded.size());
  // One pass over the lines for their number and shape; the list of lines is only made when the
  // text has to be read line by line.
  const std::size_t firstEnd = all.find('\n');
  const bool severalLines = firstEnd != std::string_view::npos;
  std::size_t lineCount = 1;
  bool shapeFits = false;
  if (severalLines) {
    const std::size_t lastStart = all.rfind('\n') + 1;
    const std::string_view first = all.substr(0, firstEnd);
    const std::string_view last = all.substr(lastStart);
    shapeFits = true;
    for (std::size_t start = firstEnd + 1; start < lastStart; ++lineCount) {
      const std::size_t end = all.find('\n', start);
      if (shapeFits && !LooksLikeOneObject(RecordPart(all.substr(start, end - start)))) shapeFits = false;
      start = end + 1;
    }
    ++lineCount;  // the last line
    if (TrimRight(first) != "[") {
      report(1, "first line is not \"[\"");
      shapeFits = false;
    }
    if (TrimRight(last) != "]") {
      report(static_cast<int>(lineCount), "last line is not \"]\" (a line feed after the closing bracket?)");
      shapeFits = false;
    }
  }
  ParserLease lease;
  simdjson::dom::parser& parser = lease.Get();
  records.reserve(lineCount);
  if (shapeFits && ParseWholeArray(parser, padded, lineCount - 2, records, report)) return records;
  std::vector<std::string_view> lines;
  lines.reserve(lineCount);
  for (std::size_t start = 0;;) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(all.substr(start));
      break;
    }
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i + 1);
    std::string_view part = RecordPart(lines[i]);
    if (part.empty()) {
      report(lineNumber, "blank line is not a record");
      continue;
    }
    ParsedLine<Record> parsed;
    parsed.line = lineNumber;
    std::string error;
    if (ParsePadded(parser, part.data(), part.size(), parsed.record, error)) {
      records.push_back(std::move(parsed));
    } else {
      report(lineNumber, error);
    }
  }
  return records;
}

#define ATELIER_TABLE_RECORD(Record)                                                                  \
  template bool ParseTableLine<Record>(std::string_view, Record&, std::string&);                      \
  template std::vector<ParsedLine<Record>> ParseTableText<Record>(std::string_view, std::string_view, \
                                                                  const TableErrorSink&);
ATELIER_TABLE_RECORD(DressJsonObject)
ATELIER_TABLE_RECORD(GlobalJsonObject)
ATELIER_TABLE_RECORD(PathJsonObject)
ATELIER_TABLE_RECORD(VerticleFilePath)
ATELIER_TABLE_RECORD(ColoObject)
ATELIER_TABLE_RECORD(RoomJsonObject)
ATELIER_TABLE_RECORD(SuitJsonObject)
ATELIER_TABLE_RECORD(BookJsonObject)
ATELIER_TABLE_RECORD(LanguageInfoJsonObject)
ATELIER_TABLE_RECORD(LanguageJsonObject)
ATELIER_TABLE_RECORD(Labelattributes)
ATELIER_TABLE_RECORD(PlotJsonItem)
ATELIER_TABLE_RECORD(PlotCharacter)
ATELIER_TABLE_RECORD(PlotLevelData)
ATELIER_TABLE_RECORD(Condition)
ATELIER_TABLE_RECORD(ChatPos)
#undef ATELIER_TABLE_RECORD

}  // namespace atelier
