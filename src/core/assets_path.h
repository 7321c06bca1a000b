// Resource paths of layouts and tables, and the names of the shared sprite bundles ("thumb/"
// + name), in one place.
#pragma once

namespace atelier {

// Holds compile-time strings so that code asking for a layout, a table or a shared sprite bundle
// uses one spelling of it. Layout and table values carry their folder, while bundle values are
// bare names: GetSpriteFromAB puts "thumb/" in front, and the loader lower-cases the name and adds
// ".bytes", so "common" is read from <content>/thumb/common.bytes. LoadTemplate passes a layout
// path on as written and uses it as its cache key, so a second spelling of a path would be a
// separate request.
struct AssetsPath {
  // Panels.
  static constexpr const char* StartPanel = "Panel/StartPanel";
  static constexpr const char* DressPanel = "Panel/DressPanel";
  static constexpr const char* RoomPanel = "Panel/RoomPanel";
  static constexpr const char* BookPanel = "Panel/BookPanel";
  static constexpr const char* LoadingPanel = "Panel/LoadingPanel";
  static constexpr const char* Panel_OpenAniPanel = "Panel/OpenAniPanel";
  static constexpr const char* Panel_NextLoginPanel = "Panel/NextLoginPanel";
  static constexpr const char* Panel_RewardPanel = "Panel/RewardPanel";
  // The folder changes here from Panel/ to Plot/Panels/. The constant's prefix does not tell which
  // one applies: Panel_RewardPanel is under Panel/, LevelDetailsPanel under Plot/Panels/.
  static constexpr const char* Panel_PlotGuidePanel = "Plot/Panels/PlotGuidePanel";
  static constexpr const char* Panel_PlotBacklogPanel = "Plot/Panels/PlotBacklogPanel";
  // The constant ends in a double l, the path in a single one; only the path has to match the
  // layout.
  static constexpr const char* Panel_HomePanell = "Plot/Panels/HomePanel";
  static constexpr const char* Panel_LevelSelectPanel = "Plot/Panels/LevelSelectPanel";
  static constexpr const char* LevelDetailsPanel = "Plot/Panels/LevelDetailsPanel";
  static constexpr const char* LevelTipPanel = "Plot/Panels/LevelTipPanel";
  static constexpr const char* Panel_EvaluatePanel = "Plot/Panels/EvaluatePanel";
  static constexpr const char* Panel_GetCoinPanel = "Plot/Panels/GetCoinPanel";
  static constexpr const char* Panel_SettingsPanel = "Plot/Panels/SettingsPanel";
  static constexpr const char* Panel_CreditsPanel = "Plot/Panels/CreditsPanel";
  static constexpr const char* Panel_QuitPanel = "Plot/Panels/QuitPanel";
  static constexpr const char* Panel_GuideRewardPanel = "Plot/Panels/GuideRewardPanel";
  // Differs from the path above only by "Get"; the two are separate layouts.
  static constexpr const char* Panel_GetGuideRewardPanel = "Plot/Panels/GetGuideRewardPanel";
  static constexpr const char* Panel_DiaryPanel = "Plot/Panels/DiaryPanel";
  // This panel sits among the room templates, and its path has a capital L in "UnLock" that the
  // constant's name lacks.
  static constexpr const char* Panel_DiaryUnlockPanel = "Prefabs/Room/DiaryUnLockPanel";

  // Windows.
  static constexpr const char* Toast = "Windows/Toast";

  // Dress menu templates.
  static constexpr const char* DressHorizontalItem = "Prefabs/Dress/DressHorizontalItem";
  static constexpr const char* DressVerticalItem = "Prefabs/Dress/DressVerticalItem";
  // A layout of its own, not a short form of DressVerticalItem above.
  static constexpr const char* VerticalItem = "Prefabs/Dress/VerticalItem";
  static constexpr const char* DressItem = "Prefabs/Dress/DressItem";
  static constexpr const char* SceneCell = "Prefabs/Dress/SceneCell";

  // Room templates.
  static constexpr const char* RoomBodyVerticalItem = "Prefabs/Room/RoomBodyVerticalItem";
  static constexpr const char* RoomGridBodyItem = "Prefabs/Room/RoomGridBodyItem";
  // RoomVerticalItem and RoomBodyVerticalItem are different layouts, as are RoomGridItem and
  // RoomGridBodyItem.
  static constexpr const char* RoomVerticalItem = "Prefabs/Room/RoomVerticalItem";
  static constexpr const char* RoomHorizontalItem = "Prefabs/Room/RoomHorizontalItem";
  static constexpr const char* RoomGridItem = "Prefabs/Room/RoomGridItem";
  static constexpr const char* RoomItem = "Prefabs/Room/RoomItem";
  static constexpr const char* RoomChatItem = "Prefabs/Room/RoomChatItem";
  // The file name has no "Room" in it; only its folder does.
  static constexpr const char* Item_RoomTextColorItem = "Prefabs/Room/TextColorItem";
  static constexpr const char* Item_DiaryContentParent = "Prefabs/Room/DiaryContentParent";

  // Character templates.
  static constexpr const char* Role = "Prefabs/Role/Role";
  static constexpr const char* RoleItem = "Prefabs/Role/RoleItem";
  static constexpr const char* AddImage = "Prefabs/Role/AddImage";
  static constexpr const char* RoomGridRole = "Prefabs/Role/RoomGridRole";
  // Role, RoomGridRole and RoomRole are three separate layouts in one folder, so exchanging them
  // still gives a valid path but another template.
  static constexpr const char* RoomRole = "Prefabs/Role/RoomRole";
  static constexpr const char* RoomRoleItem = "Prefabs/Role/RoomRoleItem";
  static constexpr const char* ColorItem = "Prefabs/Role/ColorItem";

  // Story templates.
  static constexpr const char* Items_DiaLogItem = "Plot/Items/DiaLogItem";
  static constexpr const char* Items_PlotText = "Plot/Items/PlotText";
  static constexpr const char* Items_BacklogItem = "Plot/Items/BacklogItem";
  static constexpr const char* Items_CreditsHeading = "Plot/Items/CreditsHeading";
  static constexpr const char* Items_CreditsParagraph = "Plot/Items/CreditsParagraph";
  static constexpr const char* Items_RewardTipItem = "Plot/Items/RewardTipItem";
  // Items_ and Item_ constants in this group share the folder Plot/Items, so the prefix makes no
  // difference to the path.
  static constexpr const char* Item_HomeRole = "Plot/Items/HomeRole";
  static constexpr const char* Item_RewardRole = "Plot/Items/RewardRole";
  static constexpr const char* Item_EvaluateRole = "Plot/Items/EvaluateRole";
  static constexpr const char* Item_HomeRoleItem = "Plot/Items/HomeRoleItem";
  static constexpr const char* Item_EvaluateRoleItem = "Plot/Items/EvaluateRoleItem";
  static constexpr const char* Item_LevelItem = "Plot/Items/LevelItem";
  static constexpr const char* Item_RewardItem = "Plot/Items/RewardItem";

  // Suit book template.
  static constexpr const char* BookItem = "Prefabs/Suit/BookItem";

  // Tables.
  static constexpr const char* Dressup = "Table/deploy_dressup";
  static constexpr const char* Room = "Table/deploy_room";
  // The value says "shopsuit" where the constant says Suit; the Book table next to it is a
  // separate one.
  static constexpr const char* Suit = "Table/deploy_shopsuit";
  static constexpr const char* Book = "Table/deploy_book";
  static constexpr const char* FilePath = "Table/filepath";
  static constexpr const char* RoomFilePath = "Table/roomfilepath";
  static constexpr const char* global = "Table/global";
  static constexpr const char* Color = "Table/total_color";
  static constexpr const char* Language = "Table/default_language";
  // The constant and its value spell the word differently, so a text search for one does not find
  // the other.
  static constexpr const char* VerticleFilePath = "Table/verticalfilepath";
  // The one table path here with a capital letter in its file name, which matters where file names
  // are case-sensitive.
  static constexpr const char* Labelattributes = "Table/Labelattributes";
  // The value is "content", close to "passcontent" two lines below; they name different tables.
  static constexpr const char* Table_Plot = "Table/content";
  static constexpr const char* Table_Character = "Table/character";
  static constexpr const char* Table_Passcontentr = "Table/passcontent";
  static constexpr const char* Table_Condition = "Table/condition";
  static constexpr const char* ChatPos = "Table/deploy_chat";

  // Shared sprite bundles (under "thumb/").
  static constexpr const char* atlas_common = "common";
  static constexpr const char* atlas_Dresscommon = "dresscommon";
  static constexpr const char* atlas_Roomcommon = "roomcommon";
  // The value is "book", not the constant's name, so GetSpriteFromAB opens the bundle
  // "thumb/book". It is unrelated to the table path Book above.
  static constexpr const char* atlas_SuitBook = "book";
  static constexpr const char* atlas_choosescene = "choosescene";
  // Upper or lower case in these values does not change the bundle found, but sprite names inside
  // a bundle keep theirs.
  static constexpr const char* atlas_colorscene = "colorscene";
};

}  // namespace atelier
