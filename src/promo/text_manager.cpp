/*
 * Fetches the string from DataManager once and uses it for both the widget and the return value.
 */
#include "promo/text_manager.h"

#include "platform/ui/text.h"
#include "promo/asset_manager.h"
#include "promo/data_manager.h"

namespace matrix {

std::string TextManager::SetTextContent(platform::Text* text, int id) {
  AssetManager::Instance().GetCurrentFont();
  std::string content = DataManager::Instance().Text(id);
  if (text != nullptr) text->SetText(content);
  return content;
}

}  // namespace matrix
