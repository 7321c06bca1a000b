// The contact window: the studio's addresses for the player's region, each row opening its
// address or copying it. It lives outside the panel framework, as a plain layout
// ("Prefabs/contactPanel") under "Canvas" or inside a screen's layout, and is destroyed when closed.
// A copy with isAutoShow greets the player 3 s after its screen opens unless the player declined:
// "never" for good, "not today" for the rest of the day.
//   OpenContactBtn on a button opens one on demand.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "promo/contact_records.h"

namespace atelier {

class ContactItem;

class ContactPanel : public platform::Component {
 public:
  ContactPanel();
  ~ContactPanel() override;

  enum class GameName : int { common = 0, siblingA = 1, siblingG = 2, siblingB = 3 };

  static constexpr int kCopiedTextId = 9090;
  static constexpr int kNotTodayTextId = 9091;
  static constexpr int kNeverTextId = 9092;
  static constexpr int kTitleTextId = 9093;
  static constexpr float kAutoShowSeconds = 3;
  static constexpr const char* kRowTemplate = "Prefabs/contactItem";
  static constexpr const char* kRowParent = "bg/ScrollView/Viewport/Content";
  static constexpr const char* kContactFile = "Data/commune";

  // The last panel created (null once it is gone).
  static inline ContactPanel* ins = nullptr;
  // Today's local date as yyyymmdd; tests set their own.
  static inline std::function<int()> Today;

  GameName gameName = GameName::siblingG;
  std::map<int, ContactData> contactDic;  // by line number
  std::map<int, ContactLanData> LanguageDic;
  bool isAutoShow = false;
  // The rows listed, in order (what the player sees).
  std::vector<ContactData> rows;

  // Scales the panel to one, turns its scroll view on and brings it in front of its siblings.
  void ShowPanel();
  // Stops the greeting wait and destroys the panel.
  void Close();
  // "Not today" and "never": remembered, then the panel closes.
  void OnNotToday();
  void OnNever();
  // Whether an automatic greeting is declined today (reading the stored choices writes their
  // defaults when missing).
  static bool AutoShowDeclined();
  // Whether a row of the contact file is listed for the player's region (1 to 3) in game `game`.
  static bool IsListed(const ContactData& row, int region, GameName game);
  // A contact text; empty (logged) when the file has none.
  std::string Text(int id) const;

  // Reads the files and lists the rows; run one frame after the panel wakes, once the layout's
  // values (and an opener's choices) are set.
  void Start();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Bind(const char* path, std::function<void()> action);
  void AddRow(const ContactData& row);
  platform::Routine StartNextFrame();
  platform::Routine ShowAfterWait();

  std::vector<std::unique_ptr<ContactItem>> items_;
  platform::RoutineHandle pending_;
  bool started_ = false;
};

// Lets layouts carry the contact components: {"type": "ContactPanel", "gameName": 2,
// "isAutoShow": true}, {"type": "OpenContactBtn"}, {"type": "UnderLine", "Type": 0, ...}.
void RegisterContactComponents();

}  // namespace atelier
