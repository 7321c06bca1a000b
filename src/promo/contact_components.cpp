/*
 * Registers the layout factories of the contact window's components. Plain settings are read while
 * the component is being created, whereas widget references are filled in by callbacks after the
 * whole layout exists. Until then those fields must not be relied on.
 */
#include <string>

#include "platform/layout/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "promo/contact_panel.h"
#include "promo/open_contact_btn.h"
#include "promo/under_line.h"

namespace atelier {

namespace {

// A widget the layout names by a path relative to the component's node ("" = the node itself);
// resolved once the whole layout exists. A path that finds nothing is reported.
template <class W>
void ReadWidgetPath(platform::Node& node, const nlohmann::json& desc, const platform::LayoutContext& context,
                    const char* member, W*& out) {
  std::string path;
  if (!context.ReadString(desc, member, path)) return;
  platform::Node* holder = &node;
  // `out` is captured by reference and is a field of the component, so the component must still
  // exist when the callback runs. `member` is captured as a bare pointer, which is why callers
  // pass string literals.
  context.AfterInstantiate([holder, path, &out, member, context] {
    platform::Node* target = path.empty() ? holder : holder->Find(path);
    // A missing node and a node without a W both end as null and give the same error.
    out = target ? target->GetComponent<W>() : nullptr;
    if (out == nullptr) context.Error(member, "no such widget at \"" + path + "\"");
  });
}

}  // namespace

void RegisterContactComponents() {
  platform::LayoutRegistry::Register("ContactPanel", [](platform::Node& node, const nlohmann::json& desc,
                                                        const platform::LayoutContext& context) {
    auto* panel = node.AddComponent<ContactPanel>();
    int game = static_cast<int>(panel->gameName);
    if (context.ReadInt(desc, "gameName", game)) {
      // Checked before the cast, so that a number outside the enum is reported and the panel keeps
      // its game.
      if (game >= 0 && game <= static_cast<int>(ContactPanel::GameName::siblingB)) {
        panel->gameName = static_cast<ContactPanel::GameName>(game);
      } else {
        context.Error("gameName", "not a game of the contact file (0 to 3)");
      }
    }
    context.ReadBool(desc, "isAutoShow", panel->isAutoShow);
    return true;
  });
  platform::LayoutRegistry::Register(
      "OpenContactBtn", [](platform::Node& node, const nlohmann::json&, const platform::LayoutContext&) {
        node.AddComponent<OpenContactBtn>();
        return true;
      });
  platform::LayoutRegistry::Register("UnderLine", [](platform::Node& node, const nlohmann::json& desc,
                                                     const platform::LayoutContext& context) {
    auto* line = node.AddComponent<UnderLine>();
    context.ReadInt(desc, "Type", line->Type);
    // W is deduced from the field's pointer type, so changing that type changes which widget is
    // looked for.
    ReadWidgetPath(node, desc, context, "URL", line->URL);
    ReadWidgetPath(node, desc, context, "URL_UderLine", line->URL_UderLine);
    ReadWidgetPath(node, desc, context, "Line_Image", line->Line_Image);
    return true;
  });
}

}  // namespace atelier
