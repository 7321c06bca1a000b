// Canonical JSON of the save records: an object with "class" and every member by its field name,
// lists as arrays (items as objects with "class": "LocalRoomDataItem"), the element kind as its
// integer, absent strings and lists as null, floats as the shortest number that reads back to the
// same float.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/save_records.h"

namespace atelier::savejson {

using SaveRecord = std::variant<LocalRoleData, LocalRoomData>;

std::string ToJson(const SaveRecord& record);

// The record described by `text`; empty with `error` set for anything else.
std::optional<SaveRecord> FromJson(const std::string& text, std::string& error);

// The record in save-file bytes, whichever of the two classes it holds; `error` says why not.
std::optional<SaveRecord> ReadSaveBytes(const std::vector<std::uint8_t>& bytes, std::string& error);
std::vector<std::uint8_t> WriteSaveBytes(const SaveRecord& record);

}  // namespace atelier::savejson
