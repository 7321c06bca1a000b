/*
 * Connects the hub's widgets to stored data, events and other screens. Inited looks up the nodes,
 * binds the buttons, prepares the two animations, places the character and subscribes to events;
 * OnShow then starts the music, draws the main character and fills the counters. Later changes to
 * coins, gift and music arrive through the listeners, which the destructor removes. Widgets the
 * layout lacks are left null and skipped.
 */
#include "story/home_panel.h"
#include "core/common_object.h"

#include <utility>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "core/widen_background.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/game_enums.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics_controller.h"
#include "story/home_role.h"
#include "story/level_select_panel.h"
#include "story/quit_panel.h"

namespace atelier {

HomePanel::HomePanel() = default;

HomePanel::~HomePanel() {
  // The flag is set at the end of Inited, so a panel destroyed before that has no handles to
  // remove.
  if (listening_) {
    EventCenter::RemoveListener(EventType::Coin, coinListener_);
    EventCenter::RemoveListener(EventType::NextLogin, nextLoginListener_);
    EventCenter::RemoveListener(EventType::Music, musicListener_);
  }
  // The flight does not kill itself when it completes, and its steps hold a raw pointer to the
  // butterfly node, so it is ended together with the panel.
  if (butterfly_) butterfly_->Kill();
  if (Instance == this) Instance = nullptr;
  // HasInstance is asked first, so tearing down the panel does not reach for a loader manager that
  // does not exist.
  if (LoaderManager::HasInstance() && LoaderManager::Instance().loader) {
    LoaderManager::Instance().loader->UnloadUnUsedAtlas(false);
  }
}

void HomePanel::OnInit() {
  Instance = this;
  cacheType = CacheType::RealTime;
  panelOrder = PanelOrder::Canvas;
  panelPath = AssetsPath::Panel_HomePanell;
}

void HomePanel::Inited() {
  RoleTransform = FindNode("RoleTransform");
  TheNextLogin = FindNode("Menu/TheNextLogin");
  musicButton_ = FindWidget<platform::Image>("Top/MusicBtn");
  musicClosed_ = FindWidget<platform::Image>("Top/MusicBtn/MusicCloseBtn");
  ring_ = FindNode("Menu/FreedomBtn/circle");
  huDie_ = FindNode("Menu/TheNextLogin/HuDie");
  coinText_ = FindWidget<platform::Text>("Top/Coin/Text");
  powerText_ = FindWidget<platform::Text>("Top/Power/Text");

  StretchBackground();
  BindMenu();
  // Needs huDie_ and TheNextLogin from the lookups above; without either, no flight is built and
  // butterfly_ stays null.
  BuildButterflyFlight();
  StartRingTurn();
  if (RoleTransform != nullptr) {
    // Only places the character's node. OnShow finds it again by the name HomeRole and starts the
    // drawing.
    if (platform::NodePtr role = LoaderManager::Instance().Instantiate(AssetsPath::Item_HomeRole)) {
      RoleTransform->AddChild(std::move(role));
    }
  }
  // Passing false sets the closed icon alone and leaves the button image with the color from its
  // layout.
  ShowMusicState(CommonData::Instance().GameData().MusicSwitch(), false);
  for (const char* path : {"Menu/DiaryButton", "Menu/openContactBtn", "Menu/Matrix"}) {
    if (platform::Node* shown = FindNode(path)) shown->SetActive(true);
  }
  SetUpNextLogin();

  coinListener_ = EventCenter::AddListener<int>(
      EventType::Coin, [this](int coins) { SetCoinText(coins); }, this);
  nextLoginListener_ = EventCenter::AddListener<bool>(
      EventType::NextLogin,
      [this](bool claimed) {
        // The event carries whether the gift was claimed, so true hides the button.
        if (TheNextLogin != nullptr) TheNextLogin->SetActive(!claimed);
      },
      this);
  // The settings window switches the music too; the button shows what is stored.
  musicListener_ = EventCenter::AddListener<bool>(
      EventType::Music, [this](bool on) { ShowMusicState(on, true); }, this);
  listening_ = true;
}

void HomePanel::OnShow(const PanelParams&) {
  CommonObject::ShowTrack(MusicTrack::Home);
  CommonData& common = CommonData::Instance();
  // OnFreedom passes this ID to the dress screen, so it is set back to the main character whenever
  // the hub is shown.
  common.currentSaveID = kMainRoleSaveID;
  platform::Node* roleNode = RoleTransform ? RoleTransform->Find("HomeRole") : nullptr;
  HomeRole* role = roleNode ? roleNode->GetComponent<HomeRole>() : nullptr;
  if (role != nullptr) {
    StartCoroutine(role->CreateRole(kMainRoleSaveID), "HomeRole::CreateRole");
  } else {
    platform::Log("HomePanel: no HomeRole under RoleTransform; the character is not drawn");
  }
  if (powerText_ != nullptr) powerText_->SetText(std::to_string(common.GameData().PowerCount()));
  // Read directly from the store, since the listener only reports changes made after it was added.
  SetCoinText(common.GameData().CoinCount());
}

void HomePanel::StretchBackground() {
  platform::Node* background = FindNode("BG");
  if (background == nullptr) return;
  WidenBackground(*background, kBackgroundWiden, panelTransform->rect().height);
}

void HomePanel::BindMenu() {
  // Escape on the hub has no screen to go back to: it asks whether to quit.
  SetBackAction([] {
    PanelController::Instance().Open<QuitPanel>();
    return platform::KeyUse::Used;
  });
  Bind("Menu/PlotBtn", [this] { OnPlot(); });
  Bind("Menu/FreedomBtn", [this] { OnFreedom(); });
  Bind("Menu/DiaryButton", [this] { OnDiary(); });
  Bind("Top/MusicBtn", [this] { OnMusic(); });
  Bind("Top/SettingsBtn", [] { PanelController::Instance().Open(PanelId::SettingsPanel); });
  SetLabel("Top/SettingsBtn/Text", 10530);
  Bind("Top/Coin/Addbtn", [this] { OnAddCoin(); });
  Bind("Menu/ActivityButton", [this] { OnActivity(); });
  SetLabel("Menu/PlotBtn/Text", 10162);
  SetLabel("Menu/FreedomBtn/Text", 10158);
  SetLabel("Menu/DiaryButton/Text", 10160);
  SetLabel("Menu/TheNextLogin/Text", 10331);
  SetLabel("Menu/openContactBtn/Text", 10163);
  SetLabel("Menu/Matrix/Text", 10161);
  SetLabel("Menu/ActivityButton/Text", 10159);
}

void HomePanel::BuildButterflyFlight() {
  if (huDie_ == nullptr || TheNextLogin == nullptr) return;
  platform::Node* butterfly = huDie_;
  auto flight = platform::Tweens::NewSequence(panelTransform->id());
  // The target is the gift button's position at this moment; moving the button later does not
  // change the flight.
  flight->Append(platform::DOMove(butterfly, TheNextLogin->worldPosition(), kButterflySeconds));
  flight->AppendCallback([butterfly] { butterfly->SetActive(false); });
  // Without this the finished sequence would be discarded and ReStartHuDie could not play it
  // again. The pause below keeps it from starting on its own.
  flight->SetAutoKill(false);
  flight->Pause();
  butterfly_ = flight;
}

void HomePanel::StartRingTurn() {
  if (ring_ == nullptr) return;
  platform::Node* ring = ring_;
  // The getter and setter work on the raw node pointer, and the node's ID is attached to the
  // tween.
  ringTurn_ = platform::Tweens::To([ring] { return ring->localRotation(); },
                                   [ring](float degrees) { ring->SetLocalRotation(degrees); },
                                   ring->localRotation() + 360.0f, kRingTurnSeconds, ring->id());
  // Incremental loops continue from the last end value: 0 to 360, then 360 to 720. With linear
  // easing the ring turns at a steady 120 degrees a second, with no jump between rounds.
  ringTurn_->SetEase(platform::Ease::Linear)->SetLoops(-1, platform::LoopType::Incremental);
}

void HomePanel::SetUpNextLogin() {
  if (TheNextLogin == nullptr) return;
  CommonData& common = CommonData::Instance();
  // A gift already taken hides the button and leaves it unbound, and the gift window does not open
  // by itself.
  if (common.GameData().TheNextLogin()) {
    TheNextLogin->SetActive(false);
    return;
  }
  if (common.CurrentDayTheNextLogin) {
    // Opens the gift window by itself once; the flag is cleared right after, so building the hub
    // again does not repeat it while the flag stays false.
    OpenStoryScreen(PanelId::NextLoginPanel);
    common.CurrentDayTheNextLogin = false;
  }
  TheNextLogin->SetActive(true);
  Bind("Menu/TheNextLogin", [this] { OnNextLogin(); });
}

void HomePanel::ReStartHuDie() {
  // The flight ends by hiding the butterfly, so it has to be switched on again before the replay.
  if (huDie_ != nullptr) huDie_->SetActive(true);
  if (butterfly_) butterfly_->Restart();
}

void HomePanel::OnPlot() {
  // The hub closes only if the level map opened; otherwise the player would be left without a
  // screen.
  if (OpenStoryScreen(PanelId::LevelSelectPanel)) Close();
  SendButtonClick("PlotButton");
}

void HomePanel::OnFreedom() {
  CommonData& common = CommonData::Instance();
  // Set before the dress screen opens, so the mode is already in place when that screen starts.
  common.dressType = DressType::FreeDom;
  if (OpenStoryScreen(PanelId::DressPanel, {DressOpenType::Edit, common.currentSaveID})) Close();
  SendButtonClick("FreedomButton");
}

void HomePanel::OnDiary() {
  // Until the second level's first success is recorded, a tap shows only the locked message and
  // sends no click event.
  if (!EventTempData::Instance().IsFirstSuccessLevel2()) {
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kDiaryLockedTextId});
    return;
  }
  CommonData::Instance().dressType = DressType::Diary;
  // The home screen stays when the diary is not part of the build.
  if (PanelController::IsRegistered(PanelId::DiaryPanel)) Close();
  OpenStoryScreen(PanelId::DiaryPanel);
  SendButtonClick("DiaryButton");
}

void HomePanel::OnNextLogin() {
  OpenStoryScreen(PanelId::NextLoginPanel);
  // Puts the butterfly back at its starting point and hides it until ReStartHuDie shows it again.
  if (butterfly_) butterfly_->Rewind();
  if (huDie_ != nullptr) huDie_->SetActive(false);
  SendButtonClick("LimitBonusButton");
}

void HomePanel::OnMusic() {
  GameData& data = CommonData::Instance().GameData();
  const bool on = !data.MusicSwitch();
  data.SetMusicSwitch(on);
  // Both images are updated here, unlike at setup, so the button and its closed icon swap
  // visibility.
  ShowMusicState(on, true);
  SendButtonClick("MusicButton");
}

void HomePanel::OnActivity() {
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, kNoEventTextId});
}

void HomePanel::OnAddCoin() {
  OpenStoryScreen(PanelId::GetCoinPanel);
}

void HomePanel::ShowMusicState(bool on, bool includeButton) {
  // Fades by alpha because the closed icon is a child of the button: deactivating the button would
  // hide the icon too. With music on, the icon gets 0 and the button 1; with music off, the
  // reverse.
  if (musicClosed_ != nullptr) musicClosed_->SetColor(platform::Color::White().WithAlpha(on ? 0.0f : 1.0f));
  if (includeButton && musicButton_ != nullptr)
    musicButton_->SetColor(platform::Color::White().WithAlpha(on ? 1.0f : 0.0f));
}

void HomePanel::SetCoinText(int coins) {
  if (coinText_ != nullptr) coinText_->SetText(std::to_string(coins));
}

void HomePanel::SendButtonClick(const std::string& click) {
  // Without an analytics service the click is simply not reported, and the button's action is
  // unaffected.
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("ButtonClick", {{"Click", click}});
  }
}

void WireHome() {
  RegisterHomeRoleComponent();
}

}  // namespace atelier
