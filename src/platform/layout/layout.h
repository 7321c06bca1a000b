// Layouts as data: a screen's node tree is a JSON file under content/layouts/<resource path>.json
//
//   { "name": "StartPanel", "active": true,
//     "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5], "pos": [0,0],
//              "size": [0,0], "scale": [1,1], "rotation": 0},
//     "components": [ {"type": "CanvasGroup", "alpha": 1}, {"type": "Image", "sprite": "common/bg"} ],
//     "children": [ { "name": "Child" }, { "name": "Cell", "include": "Prefabs/Dress/DressItem" } ] }
//
// Every member is optional (defaults as in node.h; "scale" may also be one number). "include"
// puts another layout resource at that place; its root takes this entry's name, rect members,
// active flag, extra components and children when given.
//
// Errors: a missing or malformed file (or include) gives one log line naming the file and the
// line:column of the JSON error, and the caller gets nothing. A bad member or an unknown
// component type gives one line naming the file and the JSON path of the member
// ("children[2].components[0].fontSize") and the rest of the layout still loads.
//
// Members of the scene's own components (every component also takes "enabled"):
//   Image: "sprite" ("atlas/name"), "color", "alpha", "imageType" (Simple, Sliced, Tiled, Filled),
//     "raycastTarget", "fillMethod" (Horizontal, Vertical, Radial90, Radial180, Radial360),
//     "fillOrigin" (0-3), "fillAmount", "fillClockwise", "preserveAspect", "border" ([l, b, r, t]
//     sprite pixels), "nativeSize" (true: size the node to the sprite).
//   CanvasGroup: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
//   CanvasScaler: "uiScaleMode" (ScaleWithScreenSize, ConstantPixelSize), "referenceResolution",
//     "matchWidthOrHeight", "scaleFactor".
//   RectMask (also "Mask"): "showMaskGraphic".   Canvas: none.
//
// Components are made by factories registered by type name, all of them here in layout/ (the
// widgets know nothing of layout files): the widgets' factories are registered by
// RegisterWidgetComponents(), the canvas ones (Image, CanvasGroup, CanvasScaler, RectMask) by
// RegisterSceneComponents(); the loader calls both on first use, so nobody depends on static
// initialisation order. Instantiation builds the whole node tree first, then adds components
// from the deepest nodes up (a component's Awake finds the components below it), then runs the
// actions factories deferred with LayoutContext::AfterInstantiate (node references by path).
//
// Prepared layouts: a screen's cells are instantiated hundreds of times from one template, so a
// template is prepared once, on its first instantiation: every component's members are read from
// the JSON then (bad members are reported then, once) into an applier that later instantiations
// replay without a look-up. What depends on the moment (sprites and texts through the resolvers,
// node references by path) is still resolved on each instantiation. Registering a factory again
// prepares the templates again on their next use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace platform {

// A parsed layout: cheap to instantiate many times. Includes are already resolved into it.
class LayoutTemplate {
 public:
  struct ComponentEntry {
    std::string type;
    nlohmann::json desc;  // The whole component object, "type" included.
    std::shared_ptr<const std::string> file;
    std::string path;  // JSON path of this component, "children[1].components[0]".
  };
  struct NodeEntry {
    std::string name = "Node";
    bool active = true;
    std::optional<Vec2> anchorMin, anchorMax, pivot, pos, size, scale;
    std::optional<float> rotation;
    std::vector<ComponentEntry> components;
    std::vector<NodeEntry> children;
  };

  const std::string& resourcePath() const { return resourcePath_; }
  const std::string& file() const { return *file_; }
  const NodeEntry& root() const { return root_; }

  // The components of the whole tree, read once (see "Prepared layouts" above).
  struct PreparedNode;
  const PreparedNode& Prepared() const;

 private:
  friend class LayoutParser;
  std::string resourcePath_;
  std::shared_ptr<const std::string> file_;
  NodeEntry root_;
  mutable std::shared_ptr<const PreparedNode> prepared_;
  mutable std::uint64_t preparedForRegistry_ = 0;
};

// What a component factory gets besides its node and its JSON object: where it is (for error
// lines), typed readers that report bad values, and the resolvers the game installed.
class LayoutContext {
 public:
  LayoutContext(std::string_view file, std::string_view path, std::vector<std::function<void()>>* deferred)
      : file_(file), path_(path), deferred_(deferred) {}

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }

  // Logs "<file>: <path>.<member>: <message>".
  void Error(std::string_view member, std::string_view message) const;

  // Readers: true and `out` set if the member is present and valid; false if it is absent, or
  // (with one logged line) present with a bad value, leaving `out` unchanged.
  bool ReadBool(const nlohmann::json& desc, const char* member, bool& out) const;
  bool ReadInt(const nlohmann::json& desc, const char* member, int& out) const;
  bool ReadFloat(const nlohmann::json& desc, const char* member, float& out) const;
  bool ReadString(const nlohmann::json& desc, const char* member, std::string& out) const;
  bool ReadVec2(const nlohmann::json& desc, const char* member, Vec2& out) const;
  // Six or eight hex digits without "#" (RRGGBB or RRGGBBAA).
  bool ReadColor(const nlohmann::json& desc, const char* member, Color& out) const;
  // One of `names` (case sensitive); `out` gets its index.
  bool ReadEnum(const nlohmann::json& desc, const char* member, const std::vector<std::string_view>& names,
                int& out) const;
  // Array of `count` numbers.
  bool ReadFloats(const nlohmann::json& desc, const char* member, float* out, std::size_t count) const;

  // "sprite": "atlas/name" through the installed resolver; null (and a logged line) if the
  // resolver finds nothing or none is installed.
  SpritePtr ResolveSprite(std::string_view member, std::string_view ref) const;
  // "textId" through the installed resolver (empty without one).
  std::string ResolveText(int textId) const;

  // Runs `action` once the whole layout (every node and component) exists, before Instantiate
  // returns. For references to other nodes by relative path.
  void AfterInstantiate(std::function<void()> action) const;

 private:
  std::string file_;
  std::string path_;
  std::vector<std::function<void()>>* deferred_;
};

// Adds the component described by `desc` to `node`; false if it could not (already logged).
using LayoutComponentFactory =
    std::function<bool(Node& node, const nlohmann::json& desc, const LayoutContext& context)>;
// Adds a component read before to `node`; false if it could not (already logged).
using LayoutComponentApplier = std::function<bool(Node& node, const LayoutContext& context)>;
// Reads a component's description once (reporting bad members through `context`) and returns what
// adds it to a node; null if it cannot be built at all (already logged).
using LayoutComponentPreparer =
    std::function<LayoutComponentApplier(const nlohmann::json& desc, const LayoutContext& context)>;

class LayoutRegistry {
 public:
  // Registers (or replaces) the factory for `type`. A plain factory reads its description on
  // every instantiation; a preparer reads it once per template.
  static void Register(std::string type, LayoutComponentFactory factory);
  static void RegisterPrepared(std::string type, LayoutComponentPreparer preparer);
  // Registers a component that takes nothing from its description: it is only added to the node.
  template <class T>
  static void RegisterPlain(std::string type) {
    Register(std::move(type), [](Node& node, const nlohmann::json&, const LayoutContext&) {
      node.AddComponent<T>();
      return true;
    });
  }
  static const LayoutComponentPreparer* Find(std::string_view type);
  // Changes with every registration: prepared templates older than it are prepared again.
  static std::uint64_t Generation();
};

// The built-in registrations; both are safe to call more than once.
void RegisterSceneComponents();
void RegisterWidgetComponents();
void RegisterBuiltinComponents();  // Both of the above.

// Parses Paths::LayoutFile(resourcePath). Null on failure (logged; also written to `error`).
std::shared_ptr<const LayoutTemplate> LoadLayout(const std::string& resourcePath,
                                                 std::string* error = nullptr);
// Parses layout JSON text; `file` names it in error lines and includes are loaded by resource
// path as usual.
std::shared_ptr<const LayoutTemplate> ParseLayout(std::string_view text, const std::string& file,
                                                  std::string* error = nullptr);

// How an instantiation reads the components' members: from the template's prepared form, or
// from the JSON for each component as it is added (the same nodes and components either way; the
// second is kept to check the first against).
enum class LayoutReading { Prepared, FromJson };

// A new, parentless node tree from a template.
NodePtr Instantiate(const LayoutTemplate& layout, LayoutReading reading = LayoutReading::Prepared);
// LoadLayout + Instantiate; null if the layout cannot be loaded.
NodePtr InstantiateLayout(const std::string& resourcePath);

// Hooks the game installs.
void SetLayoutSpriteResolver(std::function<SpritePtr(std::string_view ref)> resolver);
void SetLayoutTextResolver(std::function<std::string(int textId)> resolver);

}  // namespace platform
