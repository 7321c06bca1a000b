/*
 * Drives the contact window from wake-up to destruction. Awake hides the node by scaling it to
 * zero, wires the buttons and defers Start by one frame; Start loads the row and text tables,
 * fills the labels and adds a row for each record that passes IsListed. With isAutoShow set, Start
 * then either closes the panel, when the stored choices decline it, or schedules ShowPanel after
 * the wait. Otherwise the panel stays at scale zero until ShowPanel is called. The decline buttons
 * write the preferences that AutoShowDeclined reads at a later opening.
 */
#include "promo/contact_panel.h"

#include <ctime>
#include <memory>

#include "core/loader_manager.h"
#include "core/system_language.h"
#include "data/prefs_store.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_scope.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "promo/contact_item.h"

namespace atelier {

namespace {

// The numbers are compared with ContactData::country in IsListed, so they must stay in step with
// the file.
enum class Region : int { Chinese = 1, Other = 2, ChineseTraditional = 3 };

Region DeviceRegion() {
  const std::string language = SystemLanguageName();
  if (language == "ChineseTraditional") return Region::ChineseTraditional;
  if (language == "ChineseSimplified" || language == "Chinese") return Region::Chinese;
  return Region::Other;
}

const char* TextFileOf(Region region) {
  switch (region) {
    case Region::Chinese:
      return "Data/language_Chinese";
    case Region::ChineseTraditional:
      return "Data/language_ChineseTraditional";
    case Region::Other:
      break;
  }
  return "Data/language_English";
}

int LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 124, 2 and 5 give 2024 * 10000 + 3 * 100 + 5 =
  // 20240305.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

int TodayNumber() {
  return ContactPanel::Today ? ContactPanel::Today() : LocalToday();
}

// The stored value, written with its default when missing.
int ReadOrSeed(const char* key, int seed) {
  PrefsStore& store = PrefsStore::Instance();
  if (std::optional<int> value = store.TryGetInt(key)) return *value;
  store.SetInt(key, seed);
  return seed;
}

}  // namespace

ContactPanel::ContactPanel() = default;
ContactPanel::~ContactPanel() = default;

void ContactPanel::Awake() {
  ins = this;
  // A window of its own for the keyboard's focus ring and Escape, over whichever screen holds it.
  if (node()->GetComponent<platform::FocusScope>() == nullptr) node()->AddComponent<platform::FocusScope>();
  node()->SetActive(true);
  node()->SetLocalScale({0, 0});
  if (auto* scroll = node()->FindComponent<platform::ScrollRect>("bg/ScrollView")) scroll->SetEnabled(false);
  Bind("nextText", [this] { OnNotToday(); });
  Bind("neverText", [this] { OnNever(); });
  Bind("bg/closeBtn", [this] { Close(); });
  if (auto* logo = node()->FindComponent<platform::Image>("bg/logo")) {
    ILoader* loader = LoaderManager::Instance().loader.get();
    logo->SetSprite(loader ? loader->GetSpriteFromAB("contact", IsChineseSystemLanguage() ? "CN" : "EN")
                           : nullptr);
  }
  platform::Scheduler::Get().Start(StartNextFrame(), node()->id(), "ContactPanel start");
}

void ContactPanel::OnDestroy() {
  items_.clear();
  // A newer panel may have replaced this one in ins; its pointer must survive this panel's end.
  if (ins == this) ins = nullptr;
}

void ContactPanel::Bind(const char* path, std::function<void()> action) {
  if (auto* button = node()->FindComponent<platform::Button>(path))
    button->onClick.AddListener(std::move(action));
}

platform::Routine ContactPanel::StartNextFrame() {
  co_await platform::WaitNextFrame{};
  Start();
}

void ContactPanel::Start() {
  // Start is public, so it may run before the deferred call does; without this flag the rows would
  // be listed twice.
  if (started_) return;
  started_ = true;
  int index = 0;
  // The key counts the records returned, from 1, and is not row.line. As the map is ordered by
  // key, the loop below lists the rows in file order.
  for (auto& row : matrix::ReadLineTable<ContactData>(kContactFile, ReadContactData))
    contactDic[++index] = row.record;
  const Region region = DeviceRegion();
  for (const auto& row : matrix::ReadLineTable<ContactLanData>(TextFileOf(region), ReadContactLanData)) {
    if (!LanguageDic.emplace(row.record.ID, row.record).second)
      platform::Log(std::string(TextFileOf(region)) + ":" + std::to_string(row.line) + ": repeated ID " +
                    std::to_string(row.record.ID) + "; the first is kept");
  }
  for (const auto& [path, id] :
       {std::pair{"nextText/Text", kNotTodayTextId}, std::pair{"neverText/Text", kNeverTextId},
        std::pair{"bg/title", kTitleTextId}}) {
    if (auto* label = node()->FindComponent<platform::Text>(path)) label->SetText(Text(id));
  }
  for (const auto& [line, row] : contactDic)
    if (IsListed(row, static_cast<int>(region), gameName)) AddRow(row);
  if (!isAutoShow) return;
  if (AutoShowDeclined()) {
    Close();
    return;
  }
  pending_ = platform::Scheduler::Get().Start(ShowAfterWait(), node()->id(), "ContactPanel greeting");
}

// For region 2 and siblingG (2), a row with country 2 passes when its locaGame is 2 or 0, and
// fails when it is 3.
bool ContactPanel::IsListed(const ContactData& row, int region, GameName game) {
  if (row.country != region) return false;
  if (row.locaGame != static_cast<int>(game) && row.locaGame != 0) return false;
  // A row that would open an address it does not have is left out.
  return !row.formLink || !row.arriveLink.empty();
}

void ContactPanel::AddRow(const ContactData& row) {
  platform::Node* parent = node()->Find(kRowParent);
  ILoader* loader = LoaderManager::Instance().loader.get();
  auto layout = loader ? loader->LoadTemplate(kRowTemplate) : nullptr;
  if (parent == nullptr || !layout) {
    platform::Log("ContactPanel: no row parent or row template; the row is not listed");
    return;
  }
  platform::NodePtr created = platform::Instantiate(*layout);
  // The raw pointer is taken before the move below gives the node to its parent, since created
  // must not be used after that.
  platform::Node* raw = created.get();
  raw->SetName(row.icon);  // rows are found by their network
  parent->AddChild(std::move(created));
  items_.push_back(std::make_unique<ContactItem>(raw, row, Text(kCopiedTextId)));
  rows.push_back(row);
}

platform::Routine ContactPanel::ShowAfterWait() {
  co_await platform::WaitSeconds{kAutoShowSeconds};
  ShowPanel();
}

void ContactPanel::ShowPanel() {
  node()->SetLocalScale({1, 1});
  if (auto* scroll = node()->FindComponent<platform::ScrollRect>("bg/ScrollView")) scroll->SetEnabled(true);
  node()->SetAsLastSibling();
}

void ContactPanel::Close() {
  // Stops a greeting still waiting, so that ShowPanel does not run for a closed panel.
  if (pending_.isRunning()) platform::Scheduler::Get().Stop(pending_);
  node()->Destroy();
}

void ContactPanel::OnNotToday() {
  PrefsStore& store = PrefsStore::Instance();
  store.SetInt("welcomeTodayNotTip", 1);
  // The flag is not reset when the day changes, so the stored day is what limits the refusal to
  // today.
  store.SetInt("welcomeDay", TodayNumber());
  Close();
}

void ContactPanel::OnNever() {
  PrefsStore::Instance().SetInt("welcomeNeverTip", 1);
  Close();
}

// With welcomeTodayNotTip 1 and welcomeDay 20240305, the greeting is declined while today is
// 20240305 and allowed on 20240306. On a first run the seeds are 0, 0 and today, which gives
// false.
bool ContactPanel::AutoShowDeclined() {
  const int never = ReadOrSeed("welcomeNeverTip", 0);
  const int notToday = ReadOrSeed("welcomeTodayNotTip", 0);
  const int today = TodayNumber();
  const int day = ReadOrSeed("welcomeDay", today);
  return never == 1 || (notToday == 1 && day == today);
}

std::string ContactPanel::Text(int id) const {
  auto found = LanguageDic.find(id);
  if (found != LanguageDic.end()) return found->second.text;
  platform::Log("ContactPanel: no contact text " + std::to_string(id));
  return {};
}

}  // namespace atelier
