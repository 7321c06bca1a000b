// Our MS-NRBF codec for the save records: the binary object-graph format of the .NET formatter,
// laid out the way that formatter lays out these classes, so that its files and ours read alike.
//
// The reader builds nothing but these records, their two list shapes and primitive arrays. It
// matches members by name (plain or "LocalData+" qualified), skips members it does not know,
// resolves references after reading, and refuses anything malformed or hostile (lengths beyond
// the data, duplicate ids, unresolved references, cycles, deep nesting, arrays longer than
// kMaxArrayLength, lists of more than kMaxRecordItems) by returning empty, with an error that
// names the byte where reading stopped (or where the refused list is).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/save_records.h"

namespace atelier::nrbf {

// The most elements an array of a save file may hold, and so the most items of one record (an
// outfit's item IDs, a page's elements): far above any real one (an outfit has a few dozen
// items, a page at most 100 elements), low enough that a damaged or hostile file cannot make a
// load take long.
inline constexpr std::int32_t kMaxRecordItems = 10'000;
// A list keeps its items in an array of its capacity (doubling from 4), so the longest array a
// list of kMaxRecordItems needs.
inline constexpr std::int32_t kMaxArrayLength = 16'384;

// The game-code library named in the class records of the save files.
inline constexpr const char* kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> Write(const LocalRoleData& record);
std::vector<std::uint8_t> Write(const LocalRoomData& record);

// Empty for anything that is not a well-formed file of that class; `error` says why.
std::optional<LocalRoleData> ReadLocalRoleData(std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr);
std::optional<LocalRoomData> ReadLocalRoomData(std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr);

template <typename Record>
std::optional<Record> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
  if constexpr (std::is_same_v<Record, LocalRoleData>) {
    return ReadLocalRoleData(bytes, error);
  } else {
    static_assert(std::is_same_v<Record, LocalRoomData>, "save files hold LocalRoleData or LocalRoomData");
    return ReadLocalRoomData(bytes, error);
  }
}

}  // namespace atelier::nrbf
