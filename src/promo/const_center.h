// Resource paths of the cross-promotion module.
#pragma once

namespace matrix {

struct ConstCenter {
  static constexpr const char* Path_matrix_icon = "matrix_icon";  // thumbnail bundle of the game icons
  static constexpr const char* Path_Font_CN_EN = "Matrix/Fonts/HYE0GJM";
  static constexpr const char* Path_Font_Arial = "Arial.ttf";
  static constexpr const char* Path_AD = "Matrix/Tables/Config/ad";
  static constexpr const char* Path_Link = "Matrix/Tables/Config/link";
  static constexpr const char* Path_Language_CN = "Matrix/Tables/MutiLanguage/language_Chinese";
  static constexpr const char* Path_Language_CN_Traditional =
      "Matrix/Tables/MutiLanguage/language_ChineseTraditional";
  static constexpr const char* Path_Language_EN = "Matrix/Tables/MutiLanguage/language_English";
  static constexpr const char* Path_IconItem = "Matrix/Prefabs/IconItem";
  static constexpr const char* Path_MatrixPanel = "Matrix/Prefabs/MatrixPanel";
  // Detail card layouts are "Matrix/Prefabs/" + the promoted game's identifier.
  static constexpr const char* Path_Prefabs = "Matrix/Prefabs/";
};

}  // namespace matrix
