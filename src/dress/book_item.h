// One entry of the suit book: the suit's picture, its video counter and, once unlocked, the button
// that dresses the character in the whole suit. A plain object over an entry node of the layout
// "Prefabs/Suit/BookItem"; the book owns it while its window is open.
//
//   BookItem item(node, 4);   // the book row with ID 4
#pragma once

#include <string>

#include "data/table_records.h"

namespace platform {
class Node;
}

namespace atelier {

class BookItem {
 public:
  static constexpr int kVideosTextId = 10053;  // "{1}/{2} videos" with {0} = {2} = needed
  static constexpr int kWatchTextId = 10034;
  static constexpr int kWearTextId = 10014;

  // Fills and binds the entry of book row `id`. A row the book table does not have leaves the
  // node as the template drew it (logged).
  BookItem(platform::Node* node, int id);

  platform::Node* node = nullptr;
  BookJsonObject row;
  platform::Node* toBuy = nullptr;     // "ToBuy": the video button with its counter
  platform::Node* OneDress = nullptr;  // the wear button

  // Shows the entry as unlocked: the video button gives way to the wear button.
  void SetAlreadyBuy();
  // The video button: asks for a rewarded video; the reward is one step towards the entry.
  void ToBuy();
  // What a paid-out video grants (also reachable without the video service): one more watched
  // video, the refreshed counter and, at the count, the unlocked entry and its cells shown in an
  // open dress panel.
  void OnVideoRewarded();

  // The watched-videos counter as the entry shows it.
  static std::string VideosText(const BookJsonObject& row, int watched);

 private:
  void RefreshVideosText();
};

// What a paid-out video for book row `id` grants, whether or not the book is still open: one more
// watched video; at the count the entry of an open book shows its wear button and an open dress
// panel shows the suit's cells.
void GrantBookVideo(int id);

}  // namespace atelier
