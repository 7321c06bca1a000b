/*
 * Writes a node tree as text by walking it depth first: a node's own line, then its components,
 * then its children one level deeper. One string stream is handed down through all the helpers, so
 * the order of calls is the order of the text. Two trees match only if siblings and components
 * also come in the same order.
 */
#include "support/node_dump.h"

#include <sstream>
#include <typeinfo>

#include "platform/scene/component.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace testsupport {
namespace {

// Numbers print with the stream's default six significant digits, so floating-point differences
// smaller than that do not show: 1.0000001 reads as 1.
void Vec(std::ostringstream& out, const char* name, platform::Vec2 v) {
  out << ' ' << name << '=' << v.x << ',' << v.y;
}

void ColourOf(std::ostringstream& out, platform::Color c) {
  out << " color=" << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
}

void DumpComponent(std::ostringstream& out, const platform::Component& component) {
  // The reference's dynamic type is named, in the compiler's own spelling, so compare dumps made
  // by the same build rather than stored text.
  out << typeid(component).name() << " enabled=" << component.enabled();
  if (const auto* image = dynamic_cast<const platform::Image*>(&component)) {
    const platform::SpritePtr& sprite = image->sprite();
    // A missing sprite prints as "-", and a sprite without a texture leaves out the size.
    out << " sprite=" << (sprite ? sprite->name : "-");
    if (sprite && sprite->texture)
      out << '(' << sprite->texture->width() << 'x' << sprite->texture->height() << ')';
    out << " type=" << static_cast<int>(image->type()) << " fill=" << static_cast<int>(image->fillMethod())
        << '/' << static_cast<int>(image->fillOrigin()) << '/' << image->fillAmount() << '/'
        << image->fillClockwise() << " aspect=" << image->preserveAspect();
  }
  // These are separate tests rather than an else chain, so a component that is several of these
  // types prints each matching part.
  if (const auto* graphic = dynamic_cast<const platform::Graphic*>(&component)) {
    ColourOf(out, graphic->color());
    out << " raycast=" << graphic->raycastTarget();
  }
  if (const auto* text = dynamic_cast<const platform::Text*>(&component)) {
    // The text goes in unescaped, so a line break in it also breaks the dump's line.
    out << " text=\"" << text->text() << "\" size=" << text->fontSize()
        << " align=" << static_cast<int>(text->alignment()) << " wrap=" << text->wrap()
        << " truncate=" << text->truncate() << " spacing=" << text->lineSpacing()
        << " bestFit=" << text->bestFit() << '/' << text->minFontSize();
  }
  if (const auto* group = dynamic_cast<const platform::CanvasGroup*>(&component)) {
    out << " alpha=" << group->alpha() << " interactable=" << group->interactable()
        << " blocks=" << group->blocksRaycasts() << " ignoreParents=" << group->ignoreParentGroups();
  }
  if (const auto* selectable = dynamic_cast<const platform::Selectable*>(&component)) {
    out << " interactable=" << selectable->interactable();
  }
  if (const auto* layout = dynamic_cast<const platform::LayoutGroup*>(&component)) {
    const platform::Padding& p = layout->padding();
    out << " padding=" << p.left << ',' << p.right << ',' << p.top << ',' << p.bottom
        << " align=" << static_cast<int>(layout->childAlignment());
  }
  out << '\n';
}

void DumpNode(std::ostringstream& out, const platform::Node& node, int depth) {
  // Two spaces a level: a node at depth 3 starts after six.
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out << indent << node.name() << " active=" << node.activeSelf();
  Vec(out, "anchorMin", node.anchorMin());
  Vec(out, "anchorMax", node.anchorMax());
  Vec(out, "pivot", node.pivot());
  Vec(out, "pos", node.anchoredPosition());
  Vec(out, "size", node.sizeDelta());
  Vec(out, "scale", node.localScale());
  out << " rotation=" << node.localRotation() << '\n';
  for (const auto& component : node.components()) {
    out << indent << "  + ";
    DumpComponent(out, *component);
  }
  for (const platform::NodePtr& child : node.children()) DumpNode(out, *child, depth + 1);
}

}  // namespace

std::string DumpNodeTree(const platform::Node& root) {
  std::ostringstream out;
  DumpNode(out, root, 0);
  return out.str();
}

}  // namespace testsupport
