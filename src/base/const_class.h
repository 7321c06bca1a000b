// Save-file folders and name prefixes (relative to the persistent or the read-only data folder),
// the storage keys the launch reads and writes, and fixed counts.
#pragma once

namespace atelier {

struct ConstClass {
  // Save files: <folder> + "/" + <prefix> + ID + ".data".
  static constexpr const char* BodyDir = "/BodyDir";
  static constexpr const char* BodySave = "/BodySave_";
  static constexpr const char* DiaryBodyDir = "/DiaryBodyDir";
  static constexpr const char* DiaryBodySave = "/DiaryBodySave_";
  static constexpr const char* DiaryDir = "/DiaryDir";
  static constexpr const char* DiarySave = "/DiaryDir/DiarySave_";
  static constexpr const char* SaveFileExtension = ".data";

  // The most character slots of the diary grid.
  static constexpr int DiaryRoleGirdCount = 11;

  // Storage keys of the launch.
  static constexpr const char* IsFirstEnterDiary = "IsFirstEnterDiary";
  static constexpr const char* IsFirstEnterEditorDiary = "IsFirstEnterEditorDiary";
  static constexpr const char* Event_IsFirstGame = "Event_IsFirstGame";
  static constexpr const char* SuccessedLevel = "SuccessedLevel";  // + level ID
  static constexpr const char* IsFirstSuccessLevel2 = "IsFirstSuccessLevel2";
  static constexpr const char* IsFirestSuccessLevel5 = "IsFirestSuccessLevel5";
  static constexpr const char* LastTime = "LastTime";
};

}  // namespace atelier
