/*
 * Converts save records between three forms: save-file bytes, the SaveRecord variant and JSON
 * text. Going out, the variant picks an overload that builds an ordered JSON object, which is then
 * printed. Coming in, the "class" member picks the record type, and an ObjectReader first rejects
 * unknown members and then fills the fields one by one. Reading helpers report trouble by throwing
 * JsonError, which FromJson turns into an error string, so that exception stays inside this code.
 * The byte form is left to the nrbf codec.
 */
#include "save_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "data/nrbf_codec.h"

namespace atelier::savejson {

namespace {

// Doubles below this round to a finite float (FLT_MAX plus half of its last step); larger ones
// do not fit, and converting them would be undefined.
constexpr double kFloatLimit = 3.4028235677973366e38;

using Json = nlohmann::ordered_json;

// Thrown from any depth of the reading helpers with the full message. It has no base class, so
// only a handler naming JsonError catches it.
struct JsonError {
  std::string what;
};

// The double whose shortest text is the float's shortest text, so the dump reads "0.1", not
// "0.10000000149011612", and still reads back to the same float.
double FloatForJson(float value) {
  // to_chars writes no terminator, but strtod needs one. The shortest text of a float is well
  // under 32 characters, so there is room for both.
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  *result.ptr = '\0';
  return std::strtod(text, nullptr);
}

// Keeps an absent string apart from an empty one: null for the first, "" for the second.
// ObjectReader::String reads them back the same way.
Json OptionalString(const std::optional<std::string>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json ItemJson(const LocalRoomDataItem& item) {
  Json json;
  json["class"] = LocalRoomDataItem::kClassName;
  json["posX"] = FloatForJson(item.posX);
  json["posY"] = FloatForJson(item.posY);
  json["type"] = static_cast<int>(item.type);
  json["ID"] = item.ID;
  json["Text"] = OptionalString(item.Text);
  json["scale"] = FloatForJson(item.scale);
  json["isTurn"] = item.isTurn;
  json["rotateZ"] = FloatForJson(item.rotateZ);
  json["htmlColorValue"] = OptionalString(item.htmlColorValue);
  json["SaveNameID"] = item.SaveNameID;
  return json;
}

Json RecordJson(const LocalRoleData& role) {
  Json json;
  json["class"] = LocalRoleData::kClassName;
  json["BodyColor"] = role.BodyColor;
  json["HairColor"] = OptionalString(role.HairColor);
  json["NickName"] = OptionalString(role.NickName);
  json["roleData"] = role.roleData ? Json(*role.roleData) : Json(nullptr);
  json["SaveNameID"] = role.SaveNameID;
  return json;
}

Json RecordJson(const LocalRoomData& room) {
  Json json;
  json["class"] = LocalRoomData::kClassName;
  json["BGID"] = room.BGID;
  // An absent list is written as null and a present but empty one as [], so the two stay distinct
  // after a round trip.
  if (room.localRoomDataItems) {
    json["localRoomDataItems"] = Json::array();
    for (const auto& item : *room.localRoomDataItems) json["localRoomDataItems"].push_back(ItemJson(item));
  } else {
    json["localRoomDataItems"] = nullptr;
  }
  json["SaveNameID"] = room.SaveNameID;
  return json;
}

// ---- reading ----

class ObjectReader {
 public:
  // Checks all keys up front, so a misspelled member such as "posx" is an error instead of a
  // silently kept default. The list given must therefore name each member that is read later. The
  // reader keeps a reference to `json`, which has to outlive it.
  ObjectReader(const Json& json, std::string where, std::set<std::string> members)
      : json_(json), where_(std::move(where)) {
    if (!json.is_object()) throw JsonError{where_ + ": expected an object"};
    members.insert("class");
    for (const auto& [key, value] : json.items()) {
      if (members.count(key) == 0) throw JsonError{where_ + ": unknown member \"" + key + "\""};
    }
  }

  // A missing member leaves `out` untouched, so the record's own default stands; the other typed
  // getters do the same. A number written as 1.0 is not an integer here and is refused.
  void Int(const char* name, int& out) const {
    const Json* value = Get(name);
    if (value == nullptr) return;
    if (!value->is_number_integer()) throw JsonError{Where(name) + ": expected an integer"};
    // Fetched as 64 bits so that a value such as 2147483648 is seen to be too large instead of
    // being cut down to an int.
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      throw JsonError{Where(name) + ": integer out of range"};
    }
    out = static_cast<int>(number);
  }
  void Float(const char* name, float& out) const {
    const Json* value = Get(name);
    if (value == nullptr) return;
    if (!value->is_number()) throw JsonError{Where(name) + ": expected a number"};
    const double number = value->get<double>();
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too.
    // 1e39 is refused, while 0.1 passes and becomes the nearest float.
    if (!(std::fabs(number) < kFloatLimit)) {
      throw JsonError{Where(name) + ": number out of range"};
    }
    out = static_cast<float>(number);
  }
  void Bool(const char* name, bool& out) const {
    const Json* value = Get(name);
    if (value == nullptr) return;
    if (!value->is_boolean()) throw JsonError{Where(name) + ": expected true or false"};
    out = value->get<bool>();
  }
  // Three outcomes: a missing member keeps the current value, null clears it, and a string
  // replaces it.
  void String(const char* name, std::optional<std::string>& out) const {
    const Json* value = Get(name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out.reset();
      return;
    }
    if (!value->is_string()) throw JsonError{Where(name) + ": expected a string or null"};
    out = value->get<std::string>();
  }
  void IntList(const char* name, std::optional<std::vector<int>>& out) const {
    const Json* value = Get(name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out.reset();
      return;
    }
    if (!value->is_array()) throw JsonError{Where(name) + ": expected an array of integers or null"};
    // Collected in a local list first, so `out` changes only after each element has passed its
    // check.
    std::vector<int> values;
    for (const Json& element : *value) {
      if (!element.is_number_integer() || element.get<std::int64_t>() < std::numeric_limits<int>::min() ||
          element.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw JsonError{Where(name) + ": expected an array of integers"};
      }
      values.push_back(element.get<int>());
    }
    out = std::move(values);
  }
  // A null pointer means the member is missing; a member written as null gives a valid pointer to
  // a JSON null. Callers rely on that difference.
  const Json* Get(const char* name) const {
    auto found = json_.find(name);
    return found == json_.end() ? nullptr : &*found;
  }
  std::string Where(const char* name) const { return where_ + "." + name; }

 private:
  const Json& json_;
  std::string where_;
};

// Runs before an ObjectReader exists, because the class decides which members are allowed. That is
// why it makes its own object check.
std::string ClassOf(const Json& json, const std::string& where) {
  if (!json.is_object()) throw JsonError{where + ": expected an object"};
  auto found = json.find("class");
  if (found == json.end() || !found->is_string()) throw JsonError{where + ": missing \"class\""};
  return found->get<std::string>();
}

LocalRoomDataItem ItemFromJson(const Json& json, const std::string& where) {
  if (ClassOf(json, where) != LocalRoomDataItem::kClassName) {
    throw JsonError{where + ": expected class \"LocalRoomDataItem\""};
  }
  ObjectReader reader(
      json, where,
      {"SaveNameID", "posX", "posY", "type", "ID", "Text", "scale", "isTurn", "rotateZ", "htmlColorValue"});
  LocalRoomDataItem item;
  reader.Int("SaveNameID", item.SaveNameID);
  reader.Float("posX", item.posX);
  reader.Float("posY", item.posY);
  // Int() needs an int to write to, so the enum goes through a local. As that local starts at 0, a
  // missing "type" gives 0, whatever the item's own default is.
  int type = 0;
  reader.Int("type", type);
  item.type = static_cast<RoomMoveType>(type);
  reader.Int("ID", item.ID);
  reader.String("Text", item.Text);
  reader.Float("scale", item.scale);
  reader.Bool("isTurn", item.isTurn);
  reader.Float("rotateZ", item.rotateZ);
  reader.String("htmlColorValue", item.htmlColorValue);
  return item;
}

SaveRecord RecordFromJson(const Json& json) {
  const std::string className = ClassOf(json, "record");
  if (className == LocalRoleData::kClassName) {
    ObjectReader reader(json, className, {"SaveNameID", "BodyColor", "HairColor", "NickName", "roleData"});
    LocalRoleData role;
    reader.Int("SaveNameID", role.SaveNameID);
    reader.Int("BodyColor", role.BodyColor);
    reader.String("HairColor", role.HairColor);
    reader.String("NickName", role.NickName);
    reader.IntList("roleData", role.roleData);
    return role;
  }
  if (className == LocalRoomData::kClassName) {
    ObjectReader reader(json, className, {"SaveNameID", "BGID", "localRoomDataItems"});
    LocalRoomData room;
    reader.Int("SaveNameID", room.SaveNameID);
    reader.Int("BGID", room.BGID);
    if (const Json* items = reader.Get("localRoomDataItems")) {
      if (items->is_null()) {
        room.localRoomDataItems.reset();
      } else if (!items->is_array()) {
        throw JsonError{"LocalRoomData.localRoomDataItems: expected an array or null"};
      } else {
        // Creates the list before the loop, so [] yields a present, empty list and not an absent
        // one.
        room.localRoomDataItems.emplace();
        for (std::size_t i = 0; i < items->size(); ++i) {
          // The index goes into the path, so a fault in the third item reads
          // "LocalRoomData.localRoomDataItems[2].posX: expected a number".
          room.localRoomDataItems->push_back(
              ItemFromJson((*items)[i], "LocalRoomData.localRoomDataItems[" + std::to_string(i) + "]"));
        }
      }
    }
    return room;
  }
  throw JsonError{"record: unknown class \"" + className + "\" (expected LocalRoleData or LocalRoomData)"};
}

}  // namespace

// The generic lambda resolves to the RecordJson overload of the held type, so a type added to
// SaveRecord needs its own overload to compile.
std::string ToJson(const SaveRecord& record) {
  Json json = std::visit([](const auto& r) { return RecordJson(r); }, record);
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<SaveRecord> FromJson(const std::string& text, std::string& error) {
  // Exceptions are switched off for parsing, so a syntax error comes back as a discarded value.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  try {
    return RecordFromJson(json);
  } catch (const JsonError& failure) {
    error = failure.what;
    return std::nullopt;
  }
}

std::optional<SaveRecord> ReadSaveBytes(const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::string roleError;
  // The class is not known beforehand, so each decoder is tried in turn, and a failed role read
  // just leads on to the room read.
  if (auto role = nrbf::ReadLocalRoleData(bytes, &roleError)) return SaveRecord(std::move(*role));
  std::string roomError;
  if (auto room = nrbf::ReadLocalRoomData(bytes, &roomError)) return SaveRecord(std::move(*room));
  error = roleError == roomError ? roleError : roomError;
  return std::nullopt;
}

std::vector<std::uint8_t> WriteSaveBytes(const SaveRecord& record) {
  return std::visit([](const auto& r) { return nrbf::Write(r); }, record);
}

}  // namespace atelier::savejson
