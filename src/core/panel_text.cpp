/*
 * Fills a panel's labels from the text table, which is reached through the layout's text resolver.
 */
#include "core/panel_base.h"

#include "platform/layout/layout_hooks.h"
#include "platform/log.h"
#include "platform/ui/text.h"

namespace atelier {

platform::Text* PanelBase::SetLabel(std::string_view path, int textId) {
  platform::Text* label = FindWidget<platform::Text>(path);
  SetLabel(label, textId);
  return label;
}

void PanelBase::SetLabel(platform::Text* label, int textId) {
  // A null label is skipped before the table is asked, so it costs no log line.
  if (label != nullptr) label->SetText(TextFromTable(textId));
}

std::string PanelBase::TextFromTable(int textId) {
  const auto& resolver = platform::LayoutTextResolver();
  // With no resolver installed, ID 10390 comes back as "[10390]".
  if (!resolver) {
    platform::Log("panel: no text table for text ID " + std::to_string(textId));
    return "[" + std::to_string(textId) + "]";
  }
  return resolver(textId);
}

}  // namespace atelier
