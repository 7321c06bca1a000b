/*
 * Builds one dialogue line on screen and controls how it appears. The constructor moves the
 * command's cursor, makes the box, fills in speaker, pictures and text, and ties taps back to the
 * command; the command then feeds ticks to Reveal. The fade and the reveal finish independently,
 * and each calls ShowContinueWhenDone, so whichever ends last shows the continue button. Nodes are
 * held weakly because the scene owns them and can remove them first.
 */
#include "story/plot_item.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "platform/text/utf8.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "story/plot_command.h"
#include "tutorial/guide_entry.h"

namespace atelier {

namespace {

platform::SpritePtr CommonSprite(const std::string& name) {
  ILoader* loader = LoaderManager::Instance().loader.get();
  return loader ? loader->GetSpriteFromAB(AssetsPath::atlas_common, name) : nullptr;
}

// Gives null when the root, the path or the component is missing, so callers need a single check.
template <class W>
W* WidgetAt(platform::Node* root, const char* path) {
  platform::Node* node = root ? root->Find(path) : nullptr;
  return node ? node->GetComponent<W>() : nullptr;
}

// Shows a portrait sprite at its native size on the image at `path`. An image without its
// sprite would draw a plain white square, so it is hidden instead.
platform::Image* ShowPortrait(platform::Node* box, const char* path, const std::string& spriteName) {
  auto* image = WidgetAt<platform::Image>(box, path);
  if (image == nullptr) return nullptr;
  // An empty name takes the same route as a sprite that was not found: the image is hidden and
  // null is returned, which PopIn then ignores.
  image->SetSprite(spriteName.empty() ? nullptr : CommonSprite(spriteName));
  image->node()->SetActive(image->sprite() != nullptr);
  if (image->sprite() == nullptr) return nullptr;
  image->SetNativeSize();
  return image;
}

// The line's emote mark beside the speaker's head pops in as the line appears.
constexpr float kEmotePopSeconds = 0.3f;
constexpr float kEmotePopStartScale = 0.4f;

void PopIn(platform::Image* emote) {
  if (emote == nullptr) return;
  platform::Node* node = emote->node();
  node->SetLocalScale(kEmotePopStartScale);
  // OutBack overshoots full size slightly before settling at 1, which gives the pop.
  platform::DOScale(node, 1.0f, kEmotePopSeconds)->SetEase(platform::Ease::OutBack);
}

}  // namespace

// Values other than 0 and 1 count as the narrator, including the -1 the constructor passes when
// the speaker is not in the table.
UserType UserTypeOf(int characterType) {
  switch (characterType) {
    case 0:
      return UserType::player;
    case 1:
      return UserType::npc;
    default:
      return UserType::aside;
  }
}

const char* BoxName(UserType type) {
  switch (type) {
    case UserType::player:
      return "PlayerPanel";
    case UserType::npc:
      return "NpcPanel";
    case UserType::aside:
      break;
  }
  return "AsidePanel";
}

PlotItem::PlotItem(PlotCommand& command, platform::Node* content, float charactersPerSecond)
    : charactersPerSecond_(charactersPerSecond) {
  // The first item turns -1 into 0. The cursor moves even if no box can be made below; the item
  // then has zero characters and counts as fully shown, so auto-play can still pass it.
  index_ = ++command.currentIndex;
  if (content == nullptr || index_ < 0 || index_ >= command.dialogLength) return;
  const PlotJsonItem& line = command.List_PlotJsonItem[static_cast<std::size_t>(index_)];
  platform::NodePtr made = LoaderManager::Instance().Instantiate(AssetsPath::Items_DiaLogItem);
  if (!made) return;
  platform::Node* root = made.get();
  content->AddChild(std::move(made));
  root->SetAsLastSibling();
  box_ = root->weak_from_this();

  CommonData& common = CommonData::Instance();
  const PlotCharacter* speaker = common.Dic_PlotCharacte.Find(line.characterAppearID1);
  userType_ = UserTypeOf(speaker ? speaker->characterType : -1);
  platform::Node* box = root->Find(BoxName(userType_));
  if (box == nullptr) return;
  box->SetActive(true);

  platform::Node* continueNode = box->Find("BG/ContinueBtn");
  if (continueNode != nullptr) {
    continueNode->SetActive(false);
    continue_ = continueNode->weak_from_this();
  }
  // The box stays until the end of the frame, so a tap can come after the command has moved on or
  // gone. The weak pointer covers the second case, and the line's own index lets Advance ignore
  // the first.
  std::weak_ptr<PlotCommand> weakCommand = command.weak_from_this();
  const int lineIndex = index_;
  auto advance = [weakCommand, lineIndex] {
    if (auto owner = weakCommand.lock()) owner->Advance(lineIndex);
  };
  // The whole box advances, even while the continue button is still hidden.
  if (auto* background = WidgetAt<platform::Button>(box, "BG")) background->onClick.AddListener(advance);
  if (auto* button = continueNode ? continueNode->GetComponent<platform::Button>() : nullptr) {
    button->onClick.AddListener(advance);
  }

  if (speaker != nullptr) {
    if (userType_ == UserType::player) {
      ShowPortrait(box, "BG/PlayerIcon", std::to_string(speaker->characterId));
      PopIn(ShowPortrait(box, "BG/PlayerIcon/face", line.emojiPhoto));
    }
    if (userType_ != UserType::aside) {
      if (auto* name = WidgetAt<platform::Text>(box, "BG/Name/Text"))
        name->SetText(LanguageManager::Instance().Text(speaker->langName));
    }
  }
  if (line.bigpicIsShow) {
    // The large picture shows the line's second character. If that character is unknown, the empty
    // name hides the image.
    const PlotCharacter* shown = common.Dic_PlotCharacte.Find(line.characterAppearID2);
    ShowPortrait(box, "bigpic", shown ? std::to_string(shown->characterId) : std::string());
  }

  if (platform::Node* textNode = box->Find("BG/DiaLogTxt")) {
    textNode_ = textNode->weak_from_this();
    if (auto* text = textNode->GetComponent<platform::Text>()) {
      text->SetText("");
      text->SetText(LanguageManager::Instance().Text(line.contentId));
      // Counted in characters and not bytes, so a letter stored as three bytes takes one step of
      // the reveal and not three.
      characterCount_ = platform::utf8::CharacterCount(text->text());
    }
    auto* group = textNode->GetComponent<platform::CanvasGroup>();
    // Must be settled before ShowCharacters. At speed 0 that call completes the line at once, and
    // with fadeDone_ still true it would show the continue button before the fade has run. Without
    // a CanvasGroup there is no fade to wait for.
    fadeDone_ = group == nullptr;
    ShowCharacters(charactersPerSecond_ > 0 ? 0 : characterCount_);
    if (group != nullptr) {
      group->SetAlpha(0);
      platform::TweenPtr fade = platform::DOFade(group, 1, kTextFadeSeconds);
      fade_ = fade;
      // The item kills the fade when it goes, so the callback never outlives it.
      fade->OnComplete([this] {
        fadeDone_ = true;
        ShowContinueWhenDone();
      });
    }
  }

  GuideEntry::OnDialogueLine(continueNode ? continueNode->GetComponent<platform::Image>() : nullptr);

  // Switching auto-play off shows the continue button, but not while the line still appears
  // (it shows when the line is complete). The flag outlives the item with the callback.
  platform::NodeWeak autoContinue = continue_;
  std::shared_ptr<const bool> revealing = revealing_;
  common.DialogIsAutoCallBack = [autoContinue, revealing] {
    if (auto node = autoContinue.lock()) node->SetActive(!CommonData::Instance().IsAuto() && !*revealing);
  };
}

PlotItem::~PlotItem() {
  if (auto fade = fade_.lock()) fade->Kill();
}

void PlotItem::Destroy() {
  // Stopped first, so the fade does not go on changing a box that is being removed.
  if (auto fade = fade_.lock()) fade->Kill();
  if (auto node = box_.lock()) node->Destroy();
}

void PlotItem::Reveal(float seconds) {
  if (!IsRevealing() || seconds <= 0) return;
  // The exact sum is kept because one tick is often less than a character. At 30 characters per
  // second a tick of 0.02 adds 0.6, so two ticks show one character and five show three; rounding
  // each tick down would show none.
  revealedExactly_ += seconds * charactersPerSecond_;
  // A little slack, so that sums of ticks that should make a whole character do.
  ShowCharacters(static_cast<std::size_t>(revealedExactly_ + 1e-3f));
}

void PlotItem::CompleteReveal() {
  // The count goes first: the fade's completion checks IsRevealing, and would leave the button
  // hidden if characters were still missing.
  ShowCharacters(characterCount_);
  // Ending the fade early runs its completion, which shows the continue button.
  if (auto fade = fade_.lock()) {
    fade->Kill(true);
  } else {
    // Here the fade has already ended or never existed, so no callback will come to show the
    // button.
    fadeDone_ = true;
    ShowContinueWhenDone();
  }
}

void PlotItem::ShowCharacters(std::size_t count) {
  // The cap lets Reveal overshoot the end of the text. Once the line is complete, -1 is passed
  // below instead of a count.
  shownCharacters_ = std::min(count, characterCount_);
  *revealing_ = IsRevealing();
  if (auto node = textNode_.lock()) {
    if (auto* text = node->GetComponent<platform::Text>()) {
      text->SetVisibleCharacters(IsRevealing() ? static_cast<int>(shownCharacters_) : -1);
    }
  }
  if (!IsRevealing()) ShowContinueWhenDone();
}

void PlotItem::ShowContinueWhenDone() {
  if (!fadeDone_ || IsRevealing()) return;
  if (auto node = continue_.lock()) node->SetActive(true);
}

}  // namespace atelier
