/*
 * Turns one index of a level's wanted labels into a filled chip: the index gives a label ID, the
 * ID a table record, and the record the picture, name and colour. The constructor does all the
 * work and keeps only the ID, not the node.
 */
#include "story/level_label_tag.h"

#include <string>

#include "core/assets_path.h"
#include "core/loader_manager.h"
#include "data/common_data.h"
#include "data/language_manager.h"
#include "dress/html_colour.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/level_rewards.h"

namespace atelier {

MLabelTag::MLabelTag(platform::Node* node, const Condition& condition, int index) {
  if (node == nullptr || index < 0) return;
  // Stored before the table lookup, so labelId() still tells the ID when no record matches; an
  // index past the list gives 0.
  labelId_ = PassLabelAt(condition, static_cast<std::size_t>(index));
  const Labelattributes* label = CommonData::Instance().Dic_Labelattributes.Find(labelId_);
  if (label == nullptr) return;
  if (auto* image = node->GetComponent<platform::Image>()) {
    if (LoaderManager::Instance().loader) {
      image->SetSprite(
          LoaderManager::Instance().loader->GetSpriteFromAB(AssetsPath::atlas_common, label->picTag));
    }
  }
  platform::Node* textNode = node->Find("Text");
  auto* text = textNode ? textNode->GetComponent<platform::Text>() : nullptr;
  if (text == nullptr) return;
  text->SetText(LanguageManager::Instance().Text(label->langTag));
  // An unreadable colour shows the name fully transparent rather than in a guessed colour.
  text->SetColor(ParseHtmlColour("#" + label->colorStroke).value_or(platform::Color{0, 0, 0, 0}));
}

}  // namespace atelier
