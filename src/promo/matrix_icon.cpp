/*
 * Layouts create the component through the factory registered at the end, which fills its fields
 * from the JSON description and puts off Start until the layout is instantiated. Start finds the
 * button and image, launches a timer coroutine and loads one sprite for each name that RotationOf
 * gives. The timer then calls OnUpdate, which steps a counter through those sprites. A tap passes
 * gameName and the window's parent to MatrixManager, which builds the window.
 */
#include "promo/matrix_icon.h"

#include "platform/layout/layout.h"
#include "platform/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/routine.h"
#include "platform/time/scheduler.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "promo/asset_manager.h"
#include "promo/const_center.h"
#include "promo/helper.h"
#include "promo/matrix_manager.h"

namespace matrix {

namespace {

// Waits before each call, so the icon set in Start stays for a whole interval. The loop has no
// exit of its own and uses a raw pointer, so the icon must stay alive while the routine runs.
platform::Routine RotateEvery(MatrixIcon* icon, float seconds) {
  while (true) {
    co_await platform::WaitSeconds{seconds};
    icon->OnUpdate();
  }
}

}  // namespace

std::vector<std::string> MatrixIcon::RotationOf(GameName game, std::string& firstShown) {
  std::vector<std::string> names;
  firstShown.clear();
  switch (game) {
    case GameName::siblingB:
      names = {"siblingD", "siblingG", "siblingC", "siblingE",
               "siblingA", "siblingF", "siblingH", "siblingJ"};
      firstShown = "siblingC";
      break;
    case GameName::siblingI:
      // This build has no rotation of its own: the button keeps the layout's icon.
      break;
    default:
      // Walks the enum by number, so the values from kFirstGame to kLastGame must have no gaps.
      // The range must also hold a game other than this one, because back() needs a non-empty
      // list.
      for (int value = static_cast<int>(kFirstGame); value <= static_cast<int>(kLastGame); ++value)
        if (value != static_cast<int>(game)) names.push_back(GameNameText(static_cast<GameName>(value)));
      firstShown = names.back();
      break;
  }
  return names;
}

void MatrixIcon::Start() {
  matrixBtn = node()->GetComponent<platform::Button>();
  platform::Node* imageNode = imagePath.empty() ? node() : node()->Find(imagePath);
  matrixImg = imageNode ? imageNode->GetComponent<platform::Image>() : nullptr;
  if (matrixImg == nullptr)
    platform::Log("MatrixIcon: no icon image at \"" + imagePath + "\" under " + node()->name());
  if (matrixBtn != nullptr) matrixBtn->onClick.AddListener([this] { OnTap(); });
  // Starting the timer before spriteIcon is filled does no harm: the routine waits first, and
  // OnUpdate returns on an empty list.
  platform::Scheduler::Get().Start(RotateEvery(this, kRotationSeconds), node()->id(), "MatrixIcon rotation");
  // The shake moves the parent node, not the button's own, so a button without a parent gets none.
  if (IsShake && node()->parent() != nullptr)
    shake_ = Helper::Shake2D(node()->parent(), kShakeAngle, kShakeDelay);

  std::string firstShown;
  iconNames = RotationOf(gameName, firstShown);
  AssetManager& assets = AssetManager::Instance();
  spriteIcon.clear();
  for (const std::string& name : iconNames)
    spriteIcon.push_back(assets.GetSpriteFromAB(ConstCenter::Path_matrix_icon, name));
  if (!firstShown.empty() && matrixImg != nullptr)
    matrixImg->SetSprite(assets.GetSpriteFromAB(ConstCenter::Path_matrix_icon, firstShown));
}

void MatrixIcon::OnUpdate() {
  ++index;
  if (spriteIcon.empty() || matrixImg == nullptr) return;
  // The counter is raised before it is used and is independent of firstShown. With eight sprites
  // the first change shows entry 1, and when index reaches 8 the remainder 0 brings back entry 0.
  matrixImg->SetSprite(spriteIcon[static_cast<std::size_t>(index) % spriteIcon.size()]);
}

void MatrixIcon::OnTap() {
  platform::Node* parent = platform::Scene::Get().root()->FindDeep(kWindowParent);
  if (parent == nullptr) {
    platform::Log("MatrixIcon: no \"CanvasWindows\" to open the promotion window under");
    return;
  }
  MatrixManager::Instance().ShowMatrixPanel(gameName, parent);
}

void RegisterMatrixComponents() {
  platform::LayoutRegistry::Register("MatrixIcon", [](platform::Node& node, const nlohmann::json& desc,
                                                      const platform::LayoutContext& context) {
    auto* icon = node.AddComponent<MatrixIcon>();
    context.ReadBool(desc, "IsShake", icon->IsShake);
    context.ReadString(desc, "image", icon->imagePath);
    std::string game;
    if (context.ReadString(desc, "gameName", game)) {
      // An unknown name is reported, but the component is still built and keeps its default
      // gameName.
      if (std::optional<GameName> parsed = ParseGameName(game)) {
        icon->gameName = *parsed;
      } else {
        context.Error("gameName", "\"" + game + "\" is not a game of the family");
      }
    }
    // Start looks up the image by path, so it has to wait until the nodes below the button exist.
    context.AfterInstantiate([icon] { icon->Start(); });
    return true;
  });
}

}  // namespace matrix
