// The diary's pages on disk: the files of "DiaryDir" ("DiarySave_" N ".data") in the order of N.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

// The number of a page file's name: the text between the first "_" and the "." after it, read
// as a whole decimal integer; empty when there is none.
std::optional<int> DiaryPageNumber(std::string_view fileName);

// `names` in ascending order of their number. A name without one logs "fileInfo error" and
// stays where it stood; the others are sorted around it.
std::vector<std::string> OrderDiaryPageFiles(std::vector<std::string> names);

// The files of P + "/DiaryDir" (created when missing), ordered as above.
std::vector<std::string> ListDiaryPageFiles();

}  // namespace atelier
