/*
 * Builds the dress screen from its layout, wires its buttons and keeps its small controls up to
 * date. OnInit loads the templates, then Inited finds the nodes, builds menus, cells and
 * character, and subscribes to coin and music changes. Parts missing from the layout stay null and
 * their users skip them, so an incomplete layout gives a reduced screen. Taps on the background,
 * on the character and on Escape all step the menus back through the same manager. Closing the
 * panel also drops the dress registry, which ends item changes still waiting for a frame.
 */
#include "dress/dress_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/assets_path.h"
#include "core/launch_steps.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/widen_background.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "dress/character_components.h"
#include "dress/color_panel.h"
#include "dress/dress_data.h"
#include "dress/dress_guide_hooks.h"
#include "dress/dress_menu_widgets.h"
#include "dress/dress_role.h"
#include "dress/dress_script_command.h"
#include "dress/hair_color.h"
#include "dress/outfit_history_keys.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

// The largest share of the screen height the character takes.
constexpr float kRoleHeightShare = 0.94f;

// Texts the panel sets when it is built.
struct BuildText {
  const char* path;
  int textId;
};
// Both questions share the same texts for their answers: 10018 on Yes and 10019 on No.
constexpr BuildText kBuildTexts[] = {
    {"UI/DeleteTip/bg/Text", 10024},
    {"UI/DeleteTip/bg/No/Text", 10019},
    {"UI/RecoverTip/bg/No/Text", 10019},
    {"UI/DeleteTip/bg/Yes/Text", 10018},
    {"UI/RecoverTip/bg/Yes/Text", 10018},
    {"UI/RecoverTip/bg/Text", 10216},
    {"UI/MenuPanel/ScreenShootButton/Text", 10213},
    {"UI/Scroll/TipButton/Text", 10209},
    {"UI/Scroll/SettingsBtn/Text", 10530},
    {"ScreenPanel/Panel/Save/Text", 10211},
    {"ScreenPanel/Panel/Share/Text", 10212},
    {"UI/History/Undo/Text", 10570},
    {"UI/History/Redo/Text", 10571},
};

void PlaceX(platform::Node* node, float x) {
  if (node != nullptr) node->SetAnchoredPosition({x, node->anchoredPosition().y});
}

}  // namespace

// One set for the whole program, created on first use. It outlives each panel, so hooks installed
// before a panel opens also serve the later ones.
DressPanelServices& DressPanelServices::Installed() {
  static DressPanelServices services;
  return services;
}

DressPanel::DressPanel() = default;

DressPanel::~DressPanel() {
  // Another panel may have taken over the pointer in its own OnInit by now; clearing it
  // unconditionally would lose that one.
  if (Instance == this) Instance = nullptr;
  // Both listeners capture this panel, so they must go before it does; otherwise the next coin or
  // music event would call into a dead object.
  EventCenter::RemoveListener(EventType::Coin, coinListener_);
  EventCenter::RemoveListener(EventType::Music, musicListener_);
  // Checks that the manager exists before asking for it, since the panel can also be destroyed
  // when there is none; the atlases are then left alone.
  if (ILoader* loader = LoaderManager::HasInstance() ? LoaderManager::Instance().loader.get() : nullptr) {
    loader->UnloadUnUsedAtlas(false);
  }
}

void DressPanel::OnInit() {
  panelPath = AssetsPath::DressPanel;
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
  isLoading = true;
  Instance = this;
  if (ILoader* loader = LoaderManager::Instance().loader.get()) {
    secondColumnTemplate_ = loader->LoadTemplate(AssetsPath::DressVerticalItem);
    itemColumnTemplate_ = loader->LoadTemplate(AssetsPath::VerticalItem);
    menuButtonTemplate_ = loader->LoadTemplate(AssetsPath::DressHorizontalItem);
    cellTemplate_ = loader->LoadTemplate(AssetsPath::DressItem);
  } else {
    platform::Log("DressPanel: no asset loader, the menus stay empty");
  }
}

void DressPanel::Inited() {
  Instance = this;
  const platform::Scene& scene = platform::Scene::Get();
  screenRect =
      platform::Rect{0, 0, static_cast<float>(scene.screenWidth()), static_cast<float>(scene.screenHeight())};
  // Comes before the building steps, which work on the node and widget pointers it fills in.
  FindNodes();
  Bind("UI/Scroll/Coin/Addbtn", [] { PanelController::Instance().Open(PanelId::GetCoinPanel); });
  BindPhotoButtons();
  BuildScenePicker();

  WireMenuPanelMgr();
  StretchBackground();
  BindButtons();
  RefreshMusicIcon();

  // The order matters: the cells belong to the item columns, so the columns are built first, and
  // BindCellsInSight further down needs both.
  BuildMenus();
  BuildItemColumns();
  BuildCells();
  BuildRole();
  DressData& data = DressData::Instance();
  // Looked up with find, so that an open group without a button is skipped and no empty entry is
  // added to the map.
  if (auto found = data.DressHorizontal.find(data.currentOpenGroup); found != data.DressHorizontal.end()) {
    found->second->SetSelected(false);
  }
  data.ReleaseUnlockRegistry();
  BindCellsInSight();
  SetTexts();
  PlaceX(RoleTransform, DressPanelPlaces::kRoleOffset);
  FitRoleToHeight();
  // Runs after the menus, character and texts are in place, so the tutorial can find its targets
  // on the finished screen.
  DressGuideHooks::Installed().PanelBuilt(*this);

  // The event reports only later changes, so the present total is written once here. Its argument
  // is the new total, not the difference.
  SetCoinText(CommonData::Instance().GameData().CoinCount());
  coinListener_ = EventCenter::AddListener<int>(
      EventType::Coin, [this](int total) { SetCoinText(total); }, this);
  // The settings window switches the music too.
  musicListener_ = EventCenter::AddListener<bool>(
      EventType::Music, [this](bool) { RefreshMusicIcon(); }, this);
}

void DressPanel::FindNodes() {
  Horizontal = FindNode("UI/Scroll/Horizontal");
  RoleTransform = FindNode("Player");
  scroll_ = FindNode("UI/Scroll");
  menuPanel_ = FindNode("UI/MenuPanel");
  flex_ = FindNode("UI/Flex");
  screenPanel_ = FindNode("ScreenPanel");
  mask_ = FindNode("Mask");
  deleteTip_ = FindWidget<platform::CanvasGroup>("UI/DeleteTip");
  recoverTip_ = FindWidget<platform::CanvasGroup>("UI/RecoverTip");
  coinText_ = FindWidget<platform::Text>("UI/Scroll/Coin/Text");
  undoButton_ = FindWidget<platform::Button>("UI/History/Undo");
  redoButton_ = FindWidget<platform::Button>("UI/History/Redo");
}

void DressPanel::BindButtons() {
  Bind("UI/Scroll/TipButton", [] {
    // The save ID is read at the tap, not when the button is bound, so the tip panel gets the
    // character being edited at that moment.
    PanelController::Instance().Open(PanelId::LevelTipPanel, {CommonData::Instance().currentSaveID});
  });
  Bind("UI/MenuPanel/BackButton", [this] { OnBack(); });
  // Escape closes an open column first, as a tap beside it does; with none open it is the back
  // button's. A question or photo mode on screen answers Escape with its own close button. The
  // background picker, over either, is closed before anything else.
  SetBackAction([this] {
    if (isScenePickerOpen()) {
      CloseScenePicker();
      return platform::KeyUse::Used;
    }
    // The questions are CanvasGroups, and one counts as on screen while its group takes input.
    const bool questionShown = (deleteTip_ != nullptr && deleteTip_->interactable()) ||
                               (recoverTip_ != nullptr && recoverTip_->interactable());
    // Order one means no column is open. Ignored leaves the key to the back button or to the close
    // button of what is on screen; Used stops it here.
    if (wholeBodyView || questionShown || menuPanelMgr.menuPanelOrder == MenuPanelOrder::one)
      return platform::KeyUse::Ignored;
    menuPanelMgr.PanelOrder();
    return platform::KeyUse::Used;
  });
  Bind("UI/MenuPanel/Save", [this] { OnSave(); });
  Bind("UI/MenuPanel/Delete", [this] { ShowDeleteTip(true); });
  // The background steps the menus back at once: it is tapped to leave a column, and the press
  // effect of a full-screen button would only delay that.
  if (auto* background = FindWidget<platform::Button>("BG")) {
    background->onClick.AddListener([this] { OnBackgroundTap(); });
  }
  Bind("UI/Flex", [this] { Flex(); });
  Bind("UI/DeleteTip/bg/Yes", [this] { ClearAll(); });
  Bind("UI/DeleteTip/bg/No", [this] { ShowDeleteTip(false); });
  Bind("UI/DeleteTip/Close", [this] { ShowDeleteTip(false); });
  Bind("UI/MenuPanel/LastBtn", [this] { ShowRecoverTip(true); });
  Bind("UI/RecoverTip/bg/Yes", [this] { Recover(); });
  Bind("UI/RecoverTip/bg/No", [this] { ShowRecoverTip(false); });
  Bind("UI/MenuPanel/Music", [this] { SwitchMusic(); });
  Bind("UI/MenuPanel/ToDice", [this] { PutOnRandomOutfit(); });
  Bind("UI/History/Undo", [this] { Undo(); });
  Bind("UI/History/Redo", [this] { Redo(); });
  // Added only when the layout brings none: a second one would run WatchOutfit twice in each
  // frame.
  if (panelTransform->GetComponent<OutfitHistoryKeys>() == nullptr)
    panelTransform->AddComponent<OutfitHistoryKeys>();
  Bind("UI/Scroll/SettingsBtn", [] { PanelController::Instance().Open(PanelId::SettingsPanel); });
}

void DressPanel::StretchBackground() {
  platform::Node* background = FindNode("BG");
  if (background == nullptr) return;
  // The art is drawn a little wider than the screen so that the whole-body slide never shows an
  // edge; it is anchored at the bottom and made as tall as the screen when it would fall short.
  WidenBackground(*background, 81, panelTransform->rect().height);
}

// Needs the "Player" node; without it no character is made and role() stays null.
void DressPanel::BuildRole() {
  if (RoleTransform == nullptr) return;
  platform::NodePtr node = LoaderManager::Instance().Instantiate(AssetsPath::Role);
  if (!node) {
    // Without the character's layout the panel still dresses a plain doll of the body canvas size.
    node = platform::Node::Create("Role");
    node->SetSizeDelta({600, 1000});
    node->AddComponent<platform::Button>();
  }
  // Taken before the move below, which empties the owning pointer. The node then belongs to
  // RoleTransform and the raw pointer stays usable.
  platform::Node* raw = node.get();
  RoleTransform->AddChild(std::move(node));
  DressRole* dressRole = raw->GetComponent<DressRole>();
  // The character layout may already carry the component; a second one would leave two roles on
  // one node.
  if (dressRole == nullptr) dressRole = raw->AddComponent<DressRole>();
  dressRole->onTapped = [this] { menuPanelMgr.PanelOrder(); };
  // Held weakly because the scene owns the character; role() checks it on each call.
  role_ = raw->weak_from_this();
}

void DressPanel::FitRoleToHeight() {
  if (RoleTransform == nullptr || panelTransform == nullptr) return;
  // Wide screens leave the canvas shorter than the doll's body canvas: shrink her to fit.
  const float height = panelTransform->rect().height;
  const float roleHeight = RoleTransform->rect().height;
  // A rect without a size leaves the scale as it is, which also avoids dividing by zero.
  if (height <= 0 || roleHeight <= 0) return;
  // With a panel height of 800 and a body canvas of 1000 the scale is 800 * 0.94 / 1000 = 0.752.
  // At a height of 1200 it would be 1.128, and the cap keeps it at 1, so she is never enlarged.
  RoleTransform->SetLocalScale(std::min(1.0f, height * kRoleHeightShare / roleHeight));
}

// Null before the character is built and after its node is destroyed. Callers should ask again
// after a wait and not keep the pointer.
DressRole* DressPanel::role() const {
  platform::NodePtr node = role_.lock();
  return node && !node->isDestroyed() ? node->GetComponent<DressRole>() : nullptr;
}

void DressPanel::SetTexts() {
  for (const BuildText& entry : kBuildTexts) SetLabel(entry.path, entry.textId);
}

void DressPanel::SetShown(const char* path, bool on) {
  if (platform::Node* node = FindNode(path)) node->SetActive(on);
}

void DressPanel::SetCoinText(int total) {
  if (coinText_ != nullptr) coinText_->SetText(std::to_string(total));
}

void DressPanel::RefreshMusicIcon() {
  // The "Image" child marks the music as off, hence the negation.
  SetShown("UI/MenuPanel/Music/Image", !CommonData::Instance().GameData().MusicSwitch());
}

void DressPanel::ShowColorPanel(bool on) {
  if (ColorPanel::instance != nullptr) ColorPanel::instance->Show(on);
}

void DressPanel::SendButtonClick(const std::string& click) {
  // The hook is looked up on each click, so one installed while the panel is open takes effect
  // from the next click.
  if (auto& send = DressPanelServices::Installed().sendButtonClick) send(click);
}

void DressPanel::SlideX(platform::Node* node, float x, float seconds, platform::Ease ease) {
  if (node == nullptr) return;
  // Taps can come faster than a slide ends; without this, the old and new tweens would both write
  // the node's x.
  platform::Tweens::Kill(node->id());
  platform::DOAnchorPosX(node, x, seconds)->SetEase(ease);
}

void DressPanel::OnShowed() {
  // Done once the panel has been shown, so the start screen stays up until there is something to
  // replace it.
  PanelController::Instance().Close(PanelId::StartPanel);
}

void DressPanel::Destroy(PanelBase* panel, const std::string& typeName) {
  PanelBase::Destroy(panel, typeName);
  // Uses no member of this panel after the base teardown. A tap's ApplyRoutine still waiting for a
  // frame then finds its registry no longer current and stops before touching its cell.
  DressData::SetInstance(nullptr);
}

void DressPanel::OnBackgroundTap() {
  // The menus step back first, so the tutorial hook sees the state the tap has led to.
  menuPanelMgr.PanelOrder();
  DressGuideHooks::Installed().BackgroundTapped(*this);
}

void DressPanel::SwitchMusic() {
  GameData& game = CommonData::Instance().GameData();
  game.SetMusicSwitch(!game.MusicSwitch());
  // The icon is refreshed directly and does not depend on the Music event. A second refresh from
  // the listener gives the same result, as both read the stored setting.
  RefreshMusicIcon();
}

void WireDressPanel(LaunchSteps& steps) {
  RegisterCharacterComponents();
  steps.ResetDressData = [] { DressData::SetInstance(nullptr); };
  RegisterOpenDressCommand();
  DressPanelServices& services = DressPanelServices::Installed();
  // Fills the hook only when it is empty, so one installed before wiring, by a test for instance,
  // is kept.
  if (!services.sendButtonClick)
    services.sendButtonClick = [](const std::string& click) { HairColourAnalytics::ButtonClick(click); };
}

}  // namespace atelier
