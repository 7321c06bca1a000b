/*
 * Turns the diary folder's listing into page order. DiaryPageNumber supplies the sort key for each
 * name, and OrderDiaryPageFiles sorts only the names that have one. ListDiaryPageFiles creates the
 * folder first, so a first visit lists an empty folder.
 */
#include "scene/diary_page_files.h"

#include <algorithm>
#include <charconv>

#include "base/const_class.h"
#include "data/local_data_manager.h"
#include "platform/fs/file_io.h"
#include "platform/log.h"

namespace atelier {

std::optional<int> DiaryPageNumber(std::string_view fileName) {
  const std::size_t underscore = fileName.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::size_t dot = fileName.find('.', underscore + 1);
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view digits = fileName.substr(underscore + 1, dot - underscore - 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars stops at the first character that is no digit without reporting an error, so the
  // end check is what rejects "12a". A number too large for int fails through `error`.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

std::vector<std::string> OrderDiaryPageFiles(std::vector<std::string> names) {
  std::vector<std::size_t> numberedSlots;
  std::vector<std::pair<int, std::string>> numbered;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (std::optional<int> number = DiaryPageNumber(names[i])) {
      numberedSlots.push_back(i);
      numbered.emplace_back(*number, names[i]);
    } else {
      platform::Log("fileInfo error");
    }
  }
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Sorted names go back into the slots that numbered names held: "a_3.data", "x", "b_1.data"
  // becomes "b_1.data", "x", "a_3.data".
  for (std::size_t k = 0; k < numberedSlots.size(); ++k)
    names[numberedSlots[k]] = std::move(numbered[k].second);
  return names;
}

std::vector<std::string> ListDiaryPageFiles() {
  const std::string folder = LocalDataManager::PersistentPath(ConstClass::DiaryDir);
  if (!platform::DirectoryExists(folder)) platform::CreateDirectories(folder);
  return OrderDiaryPageFiles(platform::ListFiles(folder));
}

}  // namespace atelier
