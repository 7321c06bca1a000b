// The cross-promotion module's scene singleton: it reads the module's tables when it first wakes
// (on the first tap of a promotion button) and opens the promotion window. When its node goes (a
// scene load) the promotion entries are forgotten and read again next time.
//   matrix::MatrixManager::Instance().ShowMatrixPanel(GameName::siblingG, canvasWindows);
#pragma once

#include "platform/scene/node.h"
#include "promo/game_name.h"
#include "promo/singletons.h"

namespace matrix {

class MatrixManager : public MonoSingleton<MatrixManager> {
 public:
  // The window's strip of icons and the parent of its detail cards.
  static constexpr const char* kStripContent = "BottomContent/Scroll View/Viewport/Content";
  static constexpr const char* kDetailParent = "CenterContent";
  static constexpr const char* kEmptyClose = "EmptyClose";

  // Builds the promotion window under `parent`: one icon per entry of `game` whose app_Google is
  // set, the first one selected. A game without entries gets an empty strip. Returns the window.
  platform::Node* ShowMatrixPanel(GameName game, platform::Node* parent);
  // The same for an identifier that need not be a GameName value.
  platform::Node* ShowMatrixPanel(const std::string& identifier, platform::Node* parent);
  // Destroys the open window, drops its icons and cards and releases the art nothing uses.
  static void CloseMatrixPanel();
  // The open window, or null.
  static platform::Node* OpenWindow();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Lets layouts carry the promotion button: {"type": "MatrixIcon", "IsShake": true,
// "gameName": "siblingG"}. Safe to call more than once.
void RegisterMatrixComponents();

}  // namespace matrix
