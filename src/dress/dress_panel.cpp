#include "dress/dress_panel.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/launch_steps.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "core/widen_background.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "data/local_data_manager.h"
#include "data/prefs_store.h"
#include "dress/character_components.h"
#include "dress/color_panel.h"
#include "dress/custom_color.h"
#include "dress/dress_data.h"
#include "dress/dress_item.h"
#include "dress/dress_item_mgr.h"
#include "dress/dress_menu_widgets.h"
#include "dress/dress_role.h"
#include "dress/hair_color.h"
#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/script/script_runner.h"
#include "platform/tween/node_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

constexpr int kBareCharacterSaveID = 0;
constexpr int kDefaultDiaryCharacterSaveID = 20000;
constexpr float kReloadSettleSeconds = 0.2f;
constexpr float kWholeBodySlideSeconds = 0.3f;
constexpr float kRoleSlideSeconds = 0.2f;
constexpr float kPhotoSlideSeconds = 0.3f;
// The largest share of the screen height the character takes.
constexpr float kRoleHeightShare = 0.94f;
constexpr const char* kMenuCommonAtlas = "dresscommon";
constexpr const char* kBarContent = "UI/Scroll/Horizontal/Viewport/mask/Content";
constexpr const char* kGuideStep10Key = "_guideStep10";

// Texts the panel sets when it is built.
struct BuildText {
  const char* path;
  int textId;
};
constexpr BuildText kBuildTexts[] = {
    {"UI/DeleteTip/bg/Text", 10024},
    {"UI/DeleteTip/bg/No/Text", 10019},
    {"UI/RecoverTip/bg/No/Text", 10019},
    {"UI/DeleteTip/bg/Yes/Text", 10018},
    {"UI/RecoverTip/bg/Yes/Text", 10018},
    {"UI/RecoverTip/bg/Text", 10216},
    {"UI/MenuPanel/ScreenShootButton/Text", 10213},
    {"UI/Scroll/TipButton/Text", 10209},
    {"ScreenPanel/Panel/Save/Text", 10211},
    {"ScreenPanel/Panel/Share/Text", 10212},
};

// Tutorial points of a category tap: at `step`, point at cell `cell` of item column `column`
// (or, for a second-level column, at its slot button `cell`).
struct MenuGuidePoint {
  int step;
  bool secondLevelColumn;
  std::size_t column;
  std::size_t cell;
};
constexpr MenuGuidePoint kMenuGuidePoints[] = {
    {5, false, 9, 0},
    {8, false, 11, 0},
    {11, true, 1, 1},
    {21, false, 9, 1},
};
constexpr MenuGuidePoint kSlotGuidePoint{12, false, 13, 0};
// Background taps: at `step`, point at category button `button`.
struct BackgroundGuidePoint {
  int step;
  std::size_t button;
};
constexpr BackgroundGuidePoint kBackgroundGuidePoints[] = {{7, 7}, {10, 8}};

bool IsHairSlot(int value) {
  return value == static_cast<int>(BigEquipType::FrontHair) ||
         value == static_cast<int>(BigEquipType::BackHair);
}

platform::SpritePtr MenuSprite(const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetSpriteFromAB(kMenuCommonAtlas, name) : nullptr;
}

platform::NodePtr InstantiateUnder(const std::shared_ptr<const platform::LayoutTemplate>& layout,
                                   platform::Node* parent, const char* what) {
  if (!layout || parent == nullptr) {
    platform::Log(std::string("DressPanel: cannot build ") + what);
    return nullptr;
  }
  platform::NodePtr node = platform::Instantiate(*layout);
  return node;
}

void PlaceX(platform::Node* node, float x) {
  if (node != nullptr) node->SetAnchoredPosition({x, node->anchoredPosition().y});
}

void SlideX(platform::Node* node, float x, float seconds, platform::Ease ease) {
  if (node == nullptr) return;
  platform::Tweens::Kill(node->id());
  platform::DOAnchorPosX(node, x, seconds)->SetEase(ease);
}

}  // namespace

DressPanelServices& DressPanelServices::Installed() {
  static DressPanelServices services;
  return services;
}

DressPanel::DressPanel() = default;

DressPanel::~DressPanel() {
  if (Instance == this) Instance = nullptr;
  EventCenter::RemoveListener(EventType::Coin, coinListener_);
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
  FindNodes();
  Bind("UI/Scroll/Coin/Addbtn", [] { PanelController::Instance().Open(PanelId::GetCoinPanel); });
  Bind("ScreenPanel/Panel/Save", [this] {
    if (auto& capture = DressPanelServices::Installed().capturePhoto) {
      StartCoroutine(capture(*this), "CapturePhoto");
    } else {
      platform::Log("DressPanel: no photo capture available");
    }
  });
  Bind("ScreenPanel/Panel/Share", [this] {
    if (auto& share = DressPanelServices::Installed().sharePhoto) {
      StartCoroutine(share(*this), "SharePhoto");
    } else {
      platform::Log("DressPanel: no photo sharing available");
    }
  });
  Bind("ScreenPanel/BackButton", [this] { LeavePhotoMode(); });
  Bind("UI/MenuPanel/ScreenShootButton", [this] { EnterPhotoMode(); });

  WireMenuPanelMgr();
  StretchBackground();
  BindButtons();
  RefreshMusicIcon();

  BuildMenus();
  BuildItemColumns();
  BuildCells();
  BuildRole();
  DressData& data = DressData::Instance();
  if (auto found = data.DressHorizontal.find(data.currentOpenGroup); found != data.DressHorizontal.end()) {
    found->second->SetSelected(false);
  }
  data.ReleaseUnlockRegistry();
  SetTexts();
  PlaceX(RoleTransform, DressPanelPlaces::kRoleOffset);
  FitRoleToHeight();
  StartGuide();

  SetCoinText(CommonData::Instance().GameData().CoinCount());
  coinListener_ = EventCenter::AddListener<int>(
      EventType::Coin, [this](int total) { SetCoinText(total); }, this);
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
}

void DressPanel::BindButtons() {
  Bind("UI/Scroll/TipButton", [] {
    PanelController::Instance().Open(PanelId::LevelTipPanel, {CommonData::Instance().currentSaveID});
  });
  Bind("UI/MenuPanel/BackButton", [this] { OnBack(); });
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
}

void DressPanel::WireMenuPanelMgr() {
  MenuPanelHooks& hooks = menuPanelMgr.hooks;
  hooks.currentOpenGroup = [] { return DressData::Instance().currentOpenGroup; };
  hooks.currentOpenErJiGroup = [] { return DressData::Instance().currentOpenErJiGroup; };
  hooks.isColorPickerInteractable = [] {
    return CustomColor::instance != nullptr && CustomColor::instance->isOpen();
  };
  hooks.closeColorPicker = [] {
    if (CustomColor::instance != nullptr) CustomColor::instance->Close();
  };
  hooks.hideItemColumn = [](BigEquipType group) {
    auto& columns = DressData::Instance().DressVerticalGroup;
    if (auto found = columns.find(group); found != columns.end()) found->second->Hide();
  };
  hooks.showSecondColumn = [](BigEquipType group) {
    auto& columns = DressData::Instance().DressMenuVerticalGroup;
    if (auto found = columns.find(static_cast<int>(group)); found != columns.end()) found->second->Show();
  };
  hooks.hideSecondColumn = [](BigEquipType group) {
    auto& columns = DressData::Instance().DressMenuVerticalGroup;
    if (auto found = columns.find(static_cast<int>(group)); found != columns.end()) found->second->Hide();
  };
  hooks.setRoleOffsetX = [this](float x) { SetPlayerPosAni(x); };
  hooks.hideColorPanel = [this] { ShowColorPanel(false); };
  hooks.moveCategoryBar = [this](float x, float seconds) {
    SlideX(Horizontal, x, seconds, platform::Ease::Linear);
  };
}

void DressPanel::StretchBackground() {
  platform::Node* background = FindNode("BG");
  if (background == nullptr) return;
  // The art is drawn a little wider than the screen so that the whole-body slide never shows an
  // edge; it is anchored at the bottom and made as tall as the screen when it would fall short.
  WidenBackground(*background, 81, panelTransform->rect().height);
}

void DressPanel::BuildMenus() {
  CommonData& common = CommonData::Instance();
  DressData& data = DressData::Instance();
  platform::Node* bar = FindNode(kBarContent);
  platform::Node* hidden = FindNode("UI/Scroll/NoUser");
  platform::Node* secondParent = FindNode("UI/Scroll/Vertical2");
  LanguageManager& language = LanguageManager::Instance();

  auto makeSlotButton = [&](int slotValue, platform::Node* parent) {
    platform::NodePtr node = InstantiateUnder(menuButtonTemplate_, parent, "a slot button");
    if (!node) return;
    platform::Node* raw = node.get();
    raw->SetName("Slot" + std::to_string(slotValue));
    parent->AddChild(std::move(node));
    const auto slot = static_cast<BigEquipType>(slotValue);
    auto button = std::make_unique<DressHorizontalItem>(raw, slot);
    if (const PathJsonObject* row = common.DressPath.Find(slotValue)) {
      if (button->icon) button->icon->SetSprite(MenuSprite(row->picName));
      if (button->caption) button->caption->SetText(language.Text(row->languageId));
    }
    button->SetSelected(false);
    if (auto* widget = raw->GetComponent<platform::Button>()) {
      OnClickEventForButton(widget, [this, slot] { OnSlotClick(slot); });
    }
    data.DressHorizontal[slot] = button.get();
    slotButtons_.push_back(std::move(button));
  };

  for (const auto& [entryId, row] : common.VerticleMenuPath) {
    const bool secondLevel = row.group.typeId.size() > 1;
    if (row.group.typeId.empty()) {
      platform::Log("DressPanel: menu entry " + std::to_string(entryId) + " opens no slot");
      continue;
    }
    platform::NodePtr node = InstantiateUnder(menuButtonTemplate_, bar, "a category button");
    if (!node) return;
    platform::Node* raw = node.get();
    raw->SetName("Menu" + std::to_string(entryId));
    bar->AddChild(std::move(node));
    auto item = std::make_unique<DressMenuItem>(raw, entryId, secondLevel);
    if (item->icon) item->icon->SetSprite(MenuSprite(row.picName));
    if (item->caption) item->caption->SetText(language.Text(row.languageId));
    item->SetSelected(false);
    const int id = entryId;
    if (auto* widget = raw->GetComponent<platform::Button>()) {
      OnClickEventForButton(widget, [this, id] { OnMenuItemClick(id); });
    }
    data.DressMenuItem[entryId] = item.get();
    menuItems_.push_back(std::move(item));

    if (!secondLevel) {
      if (hidden != nullptr) makeSlotButton(row.group.typeId.front(), hidden);
      continue;
    }
    platform::NodePtr columnNode =
        InstantiateUnder(secondColumnTemplate_, secondParent, "a second-level column");
    if (!columnNode) continue;
    platform::Node* columnRaw = columnNode.get();
    secondParent->AddChild(std::move(columnNode));
    columnRaw->SetName("Group" + std::to_string(entryId));
    // Out of sight until first opened: it is built just beside the bar, not yet behind the edge.
    auto column = std::make_unique<DressMenuVerticleItem>(columnRaw);
    if (platform::Node* content = column->content()) {
      for (int slotValue : row.group.typeId) makeSlotButton(slotValue, content);
    }
    data.DressMenuVerticalGroup[entryId] = column.get();
    secondColumns_.push_back(std::move(column));
  }
}

void DressPanel::BuildItemColumns() {
  CommonData& common = CommonData::Instance();
  DressData& data = DressData::Instance();
  platform::Node* parent = FindNode("UI/Scroll/Vertical");
  LanguageManager& language = LanguageManager::Instance();
  for (const auto& [slotValue, row] : common.DressPath) {
    platform::NodePtr node = InstantiateUnder(itemColumnTemplate_, parent, "an item column");
    if (!node) return;
    platform::Node* raw = node.get();
    raw->SetName("Column" + std::to_string(slotValue));
    parent->AddChild(std::move(node));
    const auto slot = static_cast<BigEquipType>(slotValue);
    auto column = std::make_unique<DressVerticalItem>(raw, slot);
    if (column->title) column->title->SetText(language.Text(row.languageId));
    Helper::SetActive(column->canvasGroup, true);
    data.DressVerticalGroup[slot] = column.get();
    itemColumns_.push_back(std::move(column));
  }
}

void DressPanel::BuildCells() {
  DressData& data = DressData::Instance();
  for (const auto& [id, record] : CommonData::Instance().DressTableData) {
    auto column = data.DressVerticalGroup.find(record.BigEquipTypeID);
    platform::Node* content = column != data.DressVerticalGroup.end() ? column->second->content() : nullptr;
    if (content == nullptr) {
      platform::Log("DressPanel: item " + std::to_string(id) + " has no column for slot " +
                    std::to_string(static_cast<int>(record.BigEquipTypeID)));
      continue;
    }
    platform::NodePtr node = InstantiateUnder(cellTemplate_, content, "an item cell");
    if (!node) return;
    platform::Node* raw = node.get();
    raw->SetName("Item" + std::to_string(id));
    content->AddChild(std::move(node));
    data.AddCell(std::make_unique<DressItem>(raw, record));
  }
}

void DressPanel::BuildRole() {
  if (RoleTransform == nullptr) return;
  platform::NodePtr node = LoaderManager::Instance().Instantiate(AssetsPath::Role);
  if (!node) {
    // Without the character's layout the panel still dresses a plain doll of the body canvas size.
    node = platform::Node::Create("Role");
    node->SetSizeDelta({600, 1000});
    node->AddComponent<platform::Button>();
  }
  platform::Node* raw = node.get();
  RoleTransform->AddChild(std::move(node));
  DressRole* dressRole = raw->GetComponent<DressRole>();
  if (dressRole == nullptr) dressRole = raw->AddComponent<DressRole>();
  dressRole->onTapped = [this] { menuPanelMgr.PanelOrder(); };
  role_ = raw->weak_from_this();
}

void DressPanel::FitRoleToHeight() {
  if (RoleTransform == nullptr || panelTransform == nullptr) return;
  // Wide screens leave the canvas shorter than the doll's body canvas: shrink her to fit.
  const float height = panelTransform->rect().height;
  const float roleHeight = RoleTransform->rect().height;
  if (height <= 0 || roleHeight <= 0) return;
  RoleTransform->SetLocalScale(std::min(1.0f, height * kRoleHeightShare / roleHeight));
}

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
  SetShown("UI/MenuPanel/Music/Image", !CommonData::Instance().GameData().MusicSwitch());
}

void DressPanel::ShowColorPanel(bool on) {
  if (ColorPanel::instance != nullptr) ColorPanel::instance->Show(on);
}

void DressPanel::SendButtonClick(const std::string& click) {
  if (auto& send = DressPanelServices::Installed().sendButtonClick) send(click);
}

void DressPanel::GuideTargetAndStep(platform::Image* target) {
  if (auto& step = DressPanelServices::Installed().guideTargetAndStep) step(target);
}

platform::Node* DressPanel::ChildAt(platform::Node* parent, std::size_t index, const char* below) const {
  if (parent == nullptr || index >= parent->childCount()) {
    platform::Log("DressPanel: no tutorial target " + std::to_string(index) + " under " +
                  (parent ? parent->Path() : std::string("(missing)")));
    return nullptr;
  }
  platform::Node* node = parent->child(index);
  if (below == nullptr) return node;
  platform::Node* inner = node->Find(below);
  if (inner == nullptr) platform::Log("DressPanel: no tutorial target under " + node->Path() + "/" + below);
  return inner;
}

platform::Image* DressPanel::ChildImage(platform::Node* parent, std::size_t index) const {
  platform::Node* node = ChildAt(parent, index);
  return node ? node->GetComponent<platform::Image>() : nullptr;
}

void DressPanel::StartGuide() {
  DressPanelServices& services = DressPanelServices::Installed();
  GameData& game = CommonData::Instance().GameData();
  if (!game.IsGuide()) return;
  if (services.guideShowOrCreate) services.guideShowOrCreate();
  if (game.IsGuidePart1()) {
    if (services.guideSetIndex) services.guideSetIndex(4);
    GuideTargetAndStep(ChildImage(FindNode(kBarContent), 2));
  } else if (game.IsGuidePart2()) {
    if (services.guideSetIndex) services.guideSetIndex(18);
    GuideTargetAndStep(FindWidget<platform::Image>("UI/Scroll/TipButton"));
  }
}

void DressPanel::OnShow(const PanelParams& para) {
  Instance = this;
  recoverAllowed = true;
  wholeBodyView = false;
  const PanelParamReader params(typeName(), para);
  const DressOpenType openType = params.GetOptional<DressOpenType>(0).value_or(DressOpenType::Create);
  const int number = params.GetOptional<int>(1).value_or(0);
  CommonData& common = CommonData::Instance();
  const DressType mode = common.dressType;
  auto hideDiaryControls = [this] {
    for (const char* path : {"UI/Scroll/TipButton", "UI/MenuPanel/BackButton",
                             "UI/MenuPanel/ScreenShootButton", "UI/MenuPanel/LastBtn"}) {
      SetShown(path, false);
    }
  };
  switch (openType) {
    case DressOpenType::Edit:
      if (mode == DressType::FreeDom) {
        common.currentSaveID = number;
        LoadOutfit(number);
        for (const char* path : {"UI/Scroll/TipButton", "UI/MenuPanel/Save", "UI/MenuPanel/LastBtn"}) {
          SetShown(path, false);
        }
      } else if (mode == DressType::Diary) {
        common.CurrentDiaryBodySaveID = number;
        LoadOutfit(number);
        hideDiaryControls();
      }
      break;
    case DressOpenType::Create:
      if (mode == DressType::Level) {
        LoadOutfit(kBareCharacterSaveID);
      } else if (mode == DressType::Diary) {
        StartNewDiaryCharacter();
        hideDiaryControls();
        LoadOutfit(kDefaultDiaryCharacterSaveID);
      }
      break;
    case DressOpenType::Suit:
      // The suit book's wear button: a new diary character, so that saving it never replaces one
      // the diary already has (whatever mode and save ID an earlier screen left behind), from the
      // bare character with the whole suit on.
      common.dressType = DressType::Diary;
      StartNewDiaryCharacter();
      hideDiaryControls();
      if (DressRole* dressRole = role())
        StartCoroutine(LoadThenWearSuit(*dressRole, number), "LoadThenWearSuit");
      break;
  }
}

void DressPanel::StartNewDiaryCharacter() {
  CommonData::Instance().CurrentDiaryBodySaveID = LocalDataManager::Instance().NewDiaryBodySaveID();
}

platform::Routine DressPanel::LoadThenWearSuit(DressRole& dressRole, int bookId) {
  co_await dressRole.CreateBuyLocalData(kBareCharacterSaveID);
  dressRole.CreateByBook(bookId);
}

void DressPanel::LoadOutfit(int saveID) {
  if (DressRole* dressRole = role())
    StartCoroutine(dressRole->CreateBuyLocalData(saveID), "CreateBuyLocalData");
}

void DressPanel::OnShowed() {
  PanelController::Instance().Close(PanelId::StartPanel);
}

void DressPanel::Destroy(PanelBase* panel, const std::string& typeName) {
  PanelBase::Destroy(panel, typeName);
  DressData::SetInstance(nullptr);
}

bool DressPanel::SaveAndClose() {
  DressRole* dressRole = role();
  if (dressRole == nullptr || !dressRole->SaveRole()) {
    platform::Log("DressPanel: the character was not saved, the panel stays open");
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kSaveFailedTextId});
    return false;
  }
  Close();
  return true;
}

void DressPanel::OnBack() {
  switch (CommonData::Instance().dressType) {
    case DressType::FreeDom:
      if (!SaveAndClose()) return;
      PanelController::Instance().Open(PanelId::HomePanel);
      break;
    case DressType::Level:
      PanelController::Instance().Open(PanelId::LevelSelectPanel);
      Close();
      break;
    case DressType::Diary:
      break;
  }
}

void DressPanel::OnSave() {
  const DressType mode = CommonData::Instance().dressType;
  if (mode == DressType::FreeDom) return;
  DressRole* dressRole = role();
  if (dressRole == nullptr || !dressRole->IsCanEvaluate()) {
    PanelController::Instance().Open<ToastTip>({ToastType::LangID, kBareCharacterTextId});
    return;
  }
  if (!SaveAndClose()) return;
  if (mode == DressType::Level) {
    PanelController::Instance().Open(PanelId::EvaluatePanel);
    DressPanelServices& services = DressPanelServices::Installed();
    if (CommonData::Instance().GameData().IsGuide()) {
      if (services.guideHide) services.guideHide();
      PrefsStore& store = PrefsStore::Instance();
      if (store.GetBool(kGuideStep10Key, true)) {
        if (services.sendGuideStep) services.sendGuideStep(10);
        store.SetBool(kGuideStep10Key, false);
      }
    }
  } else {
    PanelController::Instance().Open(PanelId::RoomPanel, {CommonData::Instance().DiarySaveNameID});
  }
}

void DressPanel::ShowDeleteTip(bool on) {
  Helper::SetActive(deleteTip_, on);
}
void DressPanel::ShowRecoverTip(bool on) {
  Helper::SetActive(recoverTip_, on);
}

void DressPanel::ClearAll() {
  if (mask_ != nullptr) mask_->SetActive(true);
  DressItemMgr::Instance().ClearAll(true);
  ShowDeleteTip(false);
  StartCoroutine(ReloadRoutine(kBareCharacterSaveID), "ReloadRoutine");
  SendButtonClick("ClearAllButton");
}

void DressPanel::Recover() {
  ShowRecoverTip(false);
  if (recoverAllowed) {
    const int saveID = CommonData::Instance().currentSaveID;
    if (DressRole::IsExistData(saveID)) {
      if (mask_ != nullptr) mask_->SetActive(true);
      DressItemMgr::Instance().ClearAll(true);
      StartCoroutine(ReloadRoutine(saveID), "ReloadRoutine");
    }
    recoverAllowed = false;
  }
  SendButtonClick("LastButton");
}

platform::Routine DressPanel::ReloadRoutine(int saveID) {
  reloading_ = true;
  co_await platform::WaitNextFrame{};
  if (DressRole* dressRole = role()) co_await dressRole->CreateBuyLocalData(saveID);
  co_await platform::WaitSeconds{kReloadSettleSeconds};
  if (mask_ != nullptr) mask_->SetActive(false);
  reloading_ = false;
}

void DressPanel::OnBackgroundTap() {
  menuPanelMgr.PanelOrder();
  auto& running = DressPanelServices::Installed().guideRunningStep;
  const std::optional<int> step = running ? running() : std::nullopt;
  if (!step) return;
  for (const BackgroundGuidePoint& point : kBackgroundGuidePoints) {
    if (point.step == *step) GuideTargetAndStep(ChildImage(FindNode(kBarContent), point.button));
  }
}

void DressPanel::SwitchMusic() {
  GameData& game = CommonData::Instance().GameData();
  game.SetMusicSwitch(!game.MusicSwitch());
  RefreshMusicIcon();
}

void DressPanel::Flex() {
  wholeBodyView = !wholeBodyView;
  if (platform::Node* icon = FindNode("UI/Flex/flex1")) icon->SetActive(!wholeBodyView);
  if (platform::Node* icon = FindNode("UI/Flex/flex2")) icon->SetActive(wholeBodyView);
  SlideX(scroll_, wholeBodyView ? DressPanelPlaces::kScrollWholeBody : DressPanelPlaces::kScrollNormal,
         kWholeBodySlideSeconds, platform::Ease::InFlash);
  SlideX(RoleTransform, wholeBodyView ? DressPanelPlaces::kRoleWholeBody : offsetX, kRoleSlideSeconds,
         platform::Ease::InFlash);
  SlideX(menuPanel_,
         wholeBodyView ? DressPanelPlaces::kMenuPanelWholeBody : DressPanelPlaces::kMenuPanelNormal,
         kWholeBodySlideSeconds, platform::Ease::InFlash);
  SendButtonClick("ViewAllBodyButton");
}

void DressPanel::OpenScreenPanel() {
  Flex();
  SlideX(flex_, wholeBodyView ? DressPanelPlaces::kFlexPhoto : DressPanelPlaces::kFlexNormal,
         kPhotoSlideSeconds, platform::Ease::Linear);
  if (auto* background = FindWidget<platform::Button>("BG")) background->SetInteractable(!wholeBodyView);
  if (DressRole* dressRole = role()) {
    if (auto* button = dressRole->node()->GetComponent<platform::Button>())
      button->SetInteractable(!wholeBodyView);
  }
}

void DressPanel::EnterPhotoMode() {
  OpenScreenPanel();
  SetShown("ScreenPanel/BackButton", true);
  if (platform::Node* photo = FindNode("ScreenPanel/Panel")) {
    platform::Tweens::Kill(photo->id());
    platform::DOAnchorPosY(photo, DressPanelPlaces::kPhotoPanelShown, kPhotoSlideSeconds)
        ->SetEase(platform::Ease::Linear);
  }
  SendButtonClick("PhotoButton");
}

void DressPanel::LeavePhotoMode() {
  OpenScreenPanel();
  SetShown("ScreenPanel/BackButton", false);
  if (platform::Node* photo = FindNode("ScreenPanel/Panel")) {
    platform::Tweens::Kill(photo->id());
    platform::DOAnchorPosY(photo, DressPanelPlaces::kPhotoPanelHidden, kPhotoSlideSeconds)
        ->SetEase(platform::Ease::Linear);
  }
}

void DressPanel::HideColumnsAndOpen(int entryId, bool secondLevel) {
  DressData& data = DressData::Instance();
  auto hideItemColumn = [&] {
    if (auto found = data.DressVerticalGroup.find(data.currentOpenGroup);
        found != data.DressVerticalGroup.end()) {
      found->second->Hide();
    }
  };
  auto hideSecondColumn = [&] {
    auto found = data.DressMenuVerticalGroup.find(static_cast<int>(data.currentOpenErJiGroup));
    if (found != data.DressMenuVerticalGroup.end()) found->second->Hide();
  };
  hideItemColumn();
  hideSecondColumn();
  if (secondLevel) {
    data.currentOpenErJiGroup = static_cast<BigEquipType>(entryId);
    if (auto found = data.DressMenuVerticalGroup.find(entryId); found != data.DressMenuVerticalGroup.end()) {
      found->second->Show();
    }
  } else {
    data.currentOpenGroup = static_cast<BigEquipType>(entryId);
    if (auto found = data.DressVerticalGroup.find(data.currentOpenGroup);
        found != data.DressVerticalGroup.end()) {
      found->second->Show();
    }
  }
}

void DressPanel::OnMenuItemClick(int entryId) {
  DressData& data = DressData::Instance();
  auto found = data.DressMenuItem.find(entryId);
  if (found == data.DressMenuItem.end()) return;
  const bool secondLevel = found->second->hasSecondLevel;

  auto& running = DressPanelServices::Installed().guideRunningStep;
  if (const std::optional<int> step = running ? running() : std::nullopt) {
    for (const MenuGuidePoint& point : kMenuGuidePoints) {
      if (point.step != *step) continue;
      if (point.secondLevelColumn) {
        platform::Node* column = ChildAt(FindNode("UI/Scroll/Vertical2"), point.column, "Viewport/Content");
        GuideTargetAndStep(ChildImage(column, point.cell));
      } else {
        platform::Node* column =
            ChildAt(FindNode("UI/Scroll/Vertical"), point.column, "Viewport/Mask/Content");
        GuideTargetAndStep(ChildImage(column, point.cell));
      }
    }
  }

  menuPanelMgr.menuPanelOrder = MenuPanelOrder::two;
  HideColumnsAndOpen(entryId, secondLevel);
  if (!secondLevel && IsHairSlot(entryId)) {
    ShowColorPanel(true);
    SetPlayerPosAni(DressPanelPlaces::kRoleOffsetHair);
  } else {
    SetPlayerPosAni(DressPanelPlaces::kRoleOffset);
    ShowColorPanel(false);
  }
  SlideX(Horizontal, DressPanelPlaces::kBarOpenX, DressMenuPlaces::kBarSlideSeconds, platform::Ease::Linear);
}

void DressPanel::OnSlotClick(BigEquipType slot) {
  DressData& data = DressData::Instance();
  auto& running = DressPanelServices::Installed().guideRunningStep;
  if (const std::optional<int> step = running ? running() : std::nullopt;
      step && *step == kSlotGuidePoint.step) {
    platform::Node* column =
        ChildAt(FindNode("UI/Scroll/Vertical"), kSlotGuidePoint.column, "Viewport/Mask/Content");
    GuideTargetAndStep(ChildImage(column, kSlotGuidePoint.cell));
  }
  menuPanelMgr.menuPanelOrder = MenuPanelOrder::three;
  auto second = data.DressMenuVerticalGroup.find(static_cast<int>(data.currentOpenErJiGroup));
  if (second != data.DressMenuVerticalGroup.end()) second->second->Hide();
  if (auto column = data.DressVerticalGroup.find(data.currentOpenGroup);
      column != data.DressVerticalGroup.end()) {
    column->second->Hide();
  }
  if (auto button = data.DressHorizontal.find(data.currentOpenGroup); button != data.DressHorizontal.end()) {
    button->second->SetSelected(false);
  }
  data.currentOpenGroup = slot;
  if (auto column = data.DressVerticalGroup.find(slot); column != data.DressVerticalGroup.end()) {
    column->second->Show();
  }
  if (auto button = data.DressHorizontal.find(slot); button != data.DressHorizontal.end()) {
    button->second->SetSelected(true);
  }
  if (IsHairSlot(static_cast<int>(slot))) {
    ShowColorPanel(true);
    SetPlayerPosAni(DressPanelPlaces::kRoleOffsetHair);
  } else {
    SetPlayerPosAni(DressPanelPlaces::kRoleOffset);
    ShowColorPanel(false);
  }
}

namespace {

std::optional<DressType> DressModeNamed(const std::string& word) {
  if (word == "FreeDom") return DressType::FreeDom;
  if (word == "Level") return DressType::Level;
  if (word == "Diary") return DressType::Diary;
  return std::nullopt;
}

std::optional<DressOpenType> OpenKindNamed(const std::string& word) {
  if (word == "Create") return DressOpenType::Create;
  if (word == "Edit") return DressOpenType::Edit;
  if (word == "Suit") return DressOpenType::Suit;
  return std::nullopt;
}

platform::ScriptStep OpenDressFromScript(const platform::ScriptArgs& args) {
  if (args.words.size() != 3) return platform::ScriptStep::Fail("open-dress needs MODE KIND ID");
  const std::optional<DressType> mode = DressModeNamed(args.words[0]);
  if (!mode) return platform::ScriptStep::Fail("open-dress: no dress mode \"" + args.words[0] + "\"");
  const std::optional<DressOpenType> kind = OpenKindNamed(args.words[1]);
  if (!kind) return platform::ScriptStep::Fail("open-dress: no open kind \"" + args.words[1] + "\"");
  int number = 0;
  try {
    std::size_t used = 0;
    number = std::stoi(args.words[2], &used);
    if (used != args.words[2].size()) throw std::invalid_argument("trailing");
  } catch (const std::exception&) {
    return platform::ScriptStep::Fail("open-dress: bad ID \"" + args.words[2] + "\"");
  }
  CommonData& common = CommonData::Instance();
  common.dressType = *mode;
  // As the dialogue does before it opens a level's dressing.
  if (*mode == DressType::Level) common.currentSaveID = number;
  PanelController::Instance().Open<DressPanel>({*kind, number});
  return platform::ScriptStep::Done();
}

}  // namespace

void WireDressPanel(LaunchSteps& steps) {
  RegisterCharacterComponents();
  steps.ResetDressData = [] { DressData::SetInstance(nullptr); };
  platform::ScriptRunner::RegisterCommand("open-dress", OpenDressFromScript);
  DressPanelServices& services = DressPanelServices::Installed();
  if (!services.sendButtonClick)
    services.sendButtonClick = [](const std::string& click) { HairColourAnalytics::ButtonClick(click); };
}

}  // namespace atelier
