/*
 * Looks up the line's contentId through LanguageManager and writes the result to the node's Text,
 * doing nothing if either is missing.
 */
#include "story/plot_text_item.h"

#include "data/language_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace atelier {

PlotTextItem::PlotTextItem(platform::Node* node, const PlotJsonItem& line) {
  auto* text = node ? node->GetComponent<platform::Text>() : nullptr;
  if (text != nullptr) text->SetText(LanguageManager::Instance().Text(line.contentId));
}

}  // namespace atelier
