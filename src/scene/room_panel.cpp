/*
 * Builds the page editor's panel, loads a page into it, saves it and clears it. Inited finds the
 * nodes and binds the buttons, and OnShow relies on that when it loads the page and starts the
 * undo history from it. The page has no model besides the nodes under Content and bgid_: Snapshot
 * reads both for saving and for the history alike. RoleCount and PropCount are kept beside them
 * and must follow whatever adds or removes elements. RoomItemMgr and TouchRotate refer to the
 * selected element from outside the panel, so RestorePage, ClearPage and Destroy reset them when
 * elements go.
 */
#include "scene/room_panel.h"

#include <charconv>
#include <string>

#include "core/assets_path.h"
#include "core/helper.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "core/widen_background.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/local_data_manager.h"
#include "dress/book_wear.h"
#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/log.h"
#include "platform/script/script_runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/room_components.h"
#include "scene/room_data.h"
#include "scene/room_grid_body_item.h"
#include "scene/room_item_mgr.h"
#include "scene/room_keys.h"
#include "scene/room_move_item.h"
#include "scene/room_page_builder.h"
#include "scene/text_color_panel.h"
#include "scene/touch_rotate.h"
#include "services/analytics_controller.h"

namespace atelier {
namespace {

constexpr float kPanelWiden = 81.0f;

struct TextAt {
  const char* path;
  int id;
};
// The two delete dialogs share the IDs of their Yes and No texts, so rewording one in the text
// table changes both.
constexpr TextAt kTexts[] = {
    {"BG/OkButton/Text", 10247},          {"UI/MenuPanel/Screen/Text", 10213},
    {"UI/DeleteTip/bg/Text", 10015},      {"UI/DeleteTip/bg/No/Text", 10019},
    {"UI/DeleteTip/bg/Yes/Text", 10018},  {"UI/DeleteRole/bg/Text", 10310},
    {"UI/DeleteRole/bg/Yes/Text", 10018}, {"UI/DeleteRole/bg/No/Text", 10019},
    {"UI/ReturnPanel/bg/Text", 10255},    {"UI/ReturnPanel/bg/Yes/Text", 10257},
    {"UI/ReturnPanel/bg/No/Text", 10256}, {"BG/DeleteAll/Text", 10258},
    {"UI/Top/Undo/Text", 10361},          {"UI/Top/Redo/Text", 10362},
};

// 300002 gives "DiaryDir/DiarySave_300002.data". Save spells out the same folder and prefix for
// itself, so the two have to change together.
std::string PageFile(int saveNameId) {
  return "DiaryDir/DiarySave_" + std::to_string(saveNameId) + ".data";
}


}  // namespace

// Defined here, where RoomGridBodyItem is a complete type: the header only declares it, and the
// constructor may have to destroy the vector of unique_ptr.
RoomPanel::RoomPanel() = default;

void RoomPanel::Toast(int textId) {
  PanelController::Instance().Open<ToastTip>({ToastType::LangID, textId});
}

RoomPanel::~RoomPanel() {
  *alive_ = false;
  // A later panel may already have registered itself, and its entry must survive the end of this
  // one.
  if (_instance == this) _instance = nullptr;
  if (LoaderManager::HasInstance() && LoaderManager::Instance().loader) {
    LoaderManager::Instance().loader->UnloadUnUsedAtlas(false);
  }
}

void RoomPanel::OnInit() {
  _instance = this;
  panelPath = AssetsPath::RoomPanel;
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
  // The catalogue templates are loaded now and instantiated while the layout is built.
  if (ILoader* loader = LoaderManager::Instance().loader.get()) {
    for (const char* path : {AssetsPath::RoomBodyVerticalItem, AssetsPath::RoomVerticalItem,
                             AssetsPath::RoomHorizontalItem, AssetsPath::RoomGridItem}) {
      loader->LoadTemplate(path);
    }
  }
}

void RoomPanel::Inited() {
  // Both are dropped so that nothing from an earlier editor carries over. The host has to be set
  // after the reset, or it would go to the manager just discarded; elements reach this panel
  // through it.
  RoomData::SetInstance(nullptr);
  RoomItemMgr::SetInstance(nullptr);
  RoomItemMgr::Instance().host = this;
  Content = FindNode("Content");
  Top = FindNode("UI/Top");
  UI = FindWidget<platform::CanvasGroup>("UI");
  DeleteRoleCanvasGroup = FindWidget<platform::CanvasGroup>("UI/DeleteRole");
  ReturnPanelCanvasGroup = FindWidget<platform::CanvasGroup>("UI/ReturnPanel");
  bgImage_ = FindWidget<platform::Image>("BG");
  // A page without a file never gets to SetBGID while loading, so this is the background its first
  // snapshot carries.
  bgid_ = CommonData::Instance().GlobalInt("DefaultBGID");

  // 1. The cross-promotion button.
  if (platform::Node* matrix = FindNode("UI/MenuPanel/Matrix")) matrix->SetActive(true);
  // 2. The backdrop reaches past the screen's sides.
  if (platform::Node* backdrop = FindNode("Panel"))
    WidenBackground(*backdrop, kPanelWiden, panelTransform->rect().height);
  // 3.-5. The empty page, texts and buttons.
  BindControls();
  SetTexts();
  // 6. Music.
  ShowMusicIcon();
  // 7. The catalogue, 8. the character grid.
  BuildCatalogue();
  BuildRoleGrid();
  // 9. Photo mode.
  ScreenInit();
  // 10. Cells of the room suits.
  ShowRoomSuits();
  // 11.
  ShareScreenPanel(false);
  if (TextColorPanel::_instance != nullptr) {
    TextColorPanel::_instance->Show(false);
    // A colour chosen in the palette enters the undo history through this callback, like other
    // page edits.
    TextColorPanel::_instance->onColoured = [this] { PageEdited(); };
  }
  // Added only if the layout has none, since two of them would both act on one key press.
  if (panelTransform->GetComponent<RoomKeys>() == nullptr) panelTransform->AddComponent<RoomKeys>();
  TouchRotate::Instance().target = nullptr;
}

void RoomPanel::BindControls() {
  // A tap on the empty page (the background, or the page node itself) acts at once.
  for (const char* path : {"Content", "BG"}) {
    if (auto* page = FindWidget<platform::Button>(path)) {
      page->onClick.AddListener([this] {
        SetScrollShowOrHide(false);
        DeselectAll();
      });
    }
  }
  Bind("UI/MenuPanel/Screen", [this] { OpenScreen(); });
  Bind("UI/MenuPanel/BookButton", [] { PanelController::Instance().Open(PanelId::BookPanel); });
  // "UI/MenuPanel/Matrix" opens the promotion window by itself (its MatrixIcon).
  Bind("BG/DeleteAll", [this] { ShowDialog("UI/DeleteTip", true); });
  Bind("UI/DeleteTip/bg/Yes", [this] {
    ClearPage();
    ShowDialog("UI/DeleteTip", false);
  });
  Bind("UI/DeleteTip/bg/No", [this] { ShowDialog("UI/DeleteTip", false); });
  Bind("UI/DeleteTip/Close", [this] { ShowDialog("UI/DeleteTip", false); });
  Bind("UI/MenuPanel/Music", [this] { ToggleMusic(); });
  // Yes runs the stored action and then drops it, so a second Yes cannot repeat the deletion; No
  // drops it without running it. An empty action is allowed and just closes the dialog.
  Bind("UI/DeleteRole/bg/Yes", [this] {
    if (callBackDeleteRole) callBackDeleteRole();
    callBackDeleteRole = nullptr;
    Helper::SetActive(DeleteRoleCanvasGroup, false);
  });
  Bind("UI/DeleteRole/bg/No", [this] {
    callBackDeleteRole = nullptr;
    Helper::SetActive(DeleteRoleCanvasGroup, false);
  });
  Bind("UI/Top/Return", [this] { Helper::SetActive(ReturnPanelCanvasGroup, true); });
  // The answers are the reverse of the delete dialogs: No leaves without saving, while Yes, like
  // the close button, hides the dialog and goes on editing.
  Bind("UI/ReturnPanel/bg/No", [this] { LeaveWithoutSaving(); });
  Bind("UI/ReturnPanel/bg/Yes", [this] { Helper::SetActive(ReturnPanelCanvasGroup, false); });
  Bind("UI/ReturnPanel/bg/CloseButton", [this] { Helper::SetActive(ReturnPanelCanvasGroup, false); });
  Bind("BG/OkButton", [this] { OnOk(); });
  Bind("UI/Top/Undo", [this] { Undo(); });
  Bind("UI/Top/Redo", [this] { Redo(); });
}

void RoomPanel::SetTexts() {
  for (const TextAt& entry : kTexts) SetLabel(entry.path, entry.id);
}

void RoomPanel::ShowDialog(const char* path, bool on) {
  Helper::SetActive(FindWidget<platform::CanvasGroup>(path), on);
}

// The icon marks music as off, so it is active while the switch is false.
void RoomPanel::ShowMusicIcon() {
  if (platform::Node* icon = FindNode("UI/MenuPanel/Music/Image"))
    icon->SetActive(!CommonData::Instance().GameData().MusicSwitch());
}

void RoomPanel::ToggleMusic() {
  GameData& data = CommonData::Instance().GameData();
  data.SetMusicSwitch(!data.MusicSwitch());
  ShowMusicIcon();
}

// The ID is kept even when it has no picture: the old background then stays on screen while
// Snapshot records the new ID.
void RoomPanel::SetBGID(int id) {
  bgid_ = id;
  RoomPageBuilder::ShowBackground(bgImage_, id);
}

void RoomPanel::OnShow(const PanelParams& para) {
  // Without a parameter the ID is 0. It has to be set before LoadPage, which builds the file name
  // from it.
  SaveNameID = PanelParamReader(typeName(), para).Get<int>(0).value_or(0);
  // The dress panel comes back to this page after a character was saved.
  CommonData::Instance().DiarySaveNameID = SaveNameID;
  LoadPage();
  // Comes after loading, so the loaded page is the starting point and undo cannot go back to the
  // blank panel before it.
  history_.Reset(Snapshot());
  platform::EventSystem::Get().SetSelected(panelTransform);
}

void RoomPanel::LoadPage() {
  const std::string folder = platform::Paths::DataDir() + "/DiaryDir";
  // A folder that cannot be created is logged and loading goes on; in Save the same failure ends
  // the attempt.
  if (!platform::DirectoryExists(folder) && !platform::CreateDirectories(folder)) {
    platform::Log("RoomPanel: cannot create the folder " + folder);
  }
  // No file is the normal case of a new page and is not logged. The panel then stays as Inited
  // left it, with no elements and the default background ID.
  if (!platform::FileExists(LocalDataManager::PersistentPath(PageFile(SaveNameID)))) return;
  std::optional<LocalRoomData> page =
      LocalDataManager::Instance().ReadData<LocalRoomData>(PageFile(SaveNameID));
  if (!page) {
    platform::Log("RoomPanel: page " + PageFile(SaveNameID) + " cannot be read; it opens empty");
    return;
  }
  RestorePage(*page);
}

void RoomPanel::RestorePage(const LocalRoomData& page) {
  if (Content == nullptr) return;
  // The selection and the pinch target are let go before the elements they refer to are destroyed.
  RoomItemMgr::Instance().ClearSelection();
  TouchRotate::Instance().target = nullptr;
  // Old nodes may still be under Content while the new ones are added; Snapshot passes over those
  // waiting to be destroyed.
  for (const platform::NodePtr& child : Content->children()) child->Destroy();
  SetBGID(page.BGID);
  const RoomPageBuild built = RoomPageBuilder::BuildPage(page, *Content, ElementInput::Interactive);
  // Taken over from the build and not added up, so a restore also corrects the totals for records
  // that were left out. Nothing is committed here: on opening, OnShow resets the history
  // afterwards.
  RoleCount = built.RoleCount;
  PropCount = built.PropCount;
}

LocalRoomData RoomPanel::Snapshot() const {
  if (Content == nullptr) return {};
  return RoomPageBuilder::Snapshot(*Content, SaveNameID, bgid_);
}

bool RoomPanel::Save() {
  const std::string folder = platform::Paths::DataDir() + "/DiaryDir";
  if (!platform::DirectoryExists(folder) && !platform::CreateDirectories(folder)) {
    platform::Log("Write:cannot create the folder " + folder);
    return false;
  }
  // SaveData gets just the prefix; the page's ID travels in the snapshot's SaveNameID.
  return LocalDataManager::Instance().SaveData(Snapshot(), "/DiaryDir/DiarySave_");
}

bool RoomPanel::SaveOrWarn() {
  if (Save()) return true;
  platform::Log("RoomPanel: page " + std::to_string(SaveNameID) + " was not saved; the editor stays open");
  Toast(kSaveFailedTextId);
  return false;
}

void RoomPanel::OnOk() {
  // Saving comes first because a failure must leave the editor open with the page still in it.
  // After Close no member is used, and that should stay so in case the panel goes away with it.
  if (!SaveOrWarn()) return;
  Close();
  PanelController::Instance().Open(PanelId::DiaryPanel);
}

void RoomPanel::LeaveWithoutSaving() {
  PanelController::Instance().Open(PanelId::DiaryPanel);
  Close();
}

void RoomPanel::ClearPage() {
  SetBGID(CommonData::Instance().GlobalInt("DefaultBGID"));
  if (Content != nullptr) {
    for (const platform::NodePtr& child : Content->children()) child->Destroy();
  }
  RoomItemMgr::Instance().ClearSelection();
  TouchRotate::Instance().target = nullptr;
  ShowTextPalette(false);
  // New elements are placed along a diagonal from this stored value, so after a clear the first
  // lands at (0, 0) and the next at (5, 5).
  CommonData::Instance().GameData().SetRoomPos(0);
  RoleCount = 0;
  PropCount = 0;
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("ButtonClick", {{"Click", "Diary_ClearBtn"}});
  }
  // Last, when background, elements and counts are all in their cleared state, so the whole
  // clearing is a single step in the history.
  Commit();
}

void RoomPanel::Destroy(PanelBase* panel, const std::string& typeName) {
  RoomData::SetInstance(nullptr);
  CommonData::Instance().GameData().SetRoomPos(0);
  // Tested first so that closing does not create a manager merely to empty it. With the host gone,
  // elements that outlive this call have no panel to report to.
  if (RoomItemMgr::HasInstance()) {
    RoomItemMgr::Instance().ClearSelection();
    RoomItemMgr::Instance().host = nullptr;
  }
  if (TouchRotate::HasInstance()) TouchRotate::Instance().target = nullptr;
  // The slots go while the panel is still whole; the base class call stays last because the steps
  // before it work on this panel.
  gridSlots_.clear();
  PanelBase::Destroy(panel, typeName);
}

// Takes off one, so it has to be called once for each element removed. ClearPage and RestorePage
// set the counts themselves and need no such call.
void RoomPanel::ElementRemoved(RoomMoveType type) {
  if (type == RoomMoveType::Body) {
    RoleCount -= 1;
  } else {
    PropCount -= 1;
  }
}

void RoomPanel::ShowTextPalette(bool show) {
  if (TextColorPanel::_instance != nullptr) TextColorPanel::_instance->Show(show);
}

void RoomPanel::PageEdited() {
  Commit();
}

// Records the page as it stands now, so it must run after an edit has reached the nodes and bgid_,
// not before.
void RoomPanel::Commit() {
  history_.Commit(Snapshot());
}

namespace {

// open-room ID|new: the editor on a page, "new" on the next free page ID.
platform::ScriptStep OpenRoomFromScript(const platform::ScriptArgs& args) {
  if (args.words.size() != 1) return platform::ScriptStep::Fail("open-room needs a page ID or \"new\"");
  int id = 0;
  if (args.words[0] == "new") {
    id = LocalDataManager::Instance().NewDiaryPageSaveID();
  } else {
    const std::string& word = args.words[0];
    // The whole word must be a number: "12a" parses as 12 but stops at the "a" and is refused, as
    // are an empty word and a value too large for int.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), id);
    if (ec != std::errc() || end != word.data() + word.size()) {
      return platform::ScriptStep::Fail("open-room: bad page ID \"" + word + "\"");
    }
  }
  PanelController::Instance().Open<RoomPanel>({id});
  return platform::ScriptStep::Done();
}

// expect-room ROLES PROPS: the open editor counts that many characters and other elements, and
// its page has as many elements.
platform::ScriptStep ExpectRoomFromScript(const platform::ScriptArgs& args) {
  RoomPanel* panel = RoomPanel::_instance;
  if (panel == nullptr) return platform::ScriptStep::Fail("expect-room: the page editor is not open");
  if (args.words.size() != 2) return platform::ScriptStep::Fail("expect-room needs ROLES PROPS");
  const LocalRoomData page = panel->Snapshot();
  int roles = 0, props = 0;
  // Counted afresh from the nodes, so a counter that has drifted from the page shows up as a
  // mismatch.
  for (const LocalRoomDataItem& item : *page.localRoomDataItems)
    (item.type == RoomMoveType::Body ? roles : props) += 1;
  const std::string got = std::to_string(panel->RoleCount) + " " + std::to_string(panel->PropCount) +
                          " (page " + std::to_string(roles) + " " + std::to_string(props) + ")";
  const std::string want = args.words[0] + " " + args.words[1];
  // Compared as text, with both pairs required to agree: for "2 3" the result must read "2 3 (page
  // 2 3)". A count written as "02" does not match.
  if (got != want + " (page " + want + ")")
    return platform::ScriptStep::Fail("expect-room: counts are " + got + ", not " + want);
  return platform::ScriptStep::Done();
}

}  // namespace

void WireRoomEditor() {
  platform::ScriptRunner::RegisterCommand("open-room", OpenRoomFromScript);
  platform::ScriptRunner::RegisterCommand("expect-room", ExpectRoomFromScript);
  RegisterRoomComponents();
  // The panel is looked up when the hook runs, so it can be installed before an editor exists and
  // stays valid after one closes. With no editor open it answers true, as there is nothing to save
  // and no reason to hold the caller back.
  BookWearHooks::Installed().saveEditorPage = [] {
    RoomPanel* panel = RoomPanel::_instance;
    return panel == nullptr || panel->SaveOrWarn();
  };
}

}  // namespace atelier
