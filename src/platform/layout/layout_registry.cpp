// Component factories by type name and the resolvers the game installs. The built-in factories
// are registered on first use, before any other registration, so a later Register() of the same
// type replaces the built-in one and not the other way round.
#include <map>
#include <memory>

#include "platform/layout/layout.h"
#include "platform/layout/layout_hooks.h"

namespace platform {
namespace {

struct Registry {
  std::map<std::string, LayoutComponentPreparer, std::less<>> preparers;
  std::uint64_t generation = 1;
  std::function<SpritePtr(std::string_view)> spriteResolver;
  std::function<std::string(int)> textResolver;
  bool builtinsDone = false;
  bool registeringBuiltins = false;
};

Registry& TheRegistry() {
  static auto* registry = new Registry();
  return *registry;
}

void EnsureBuiltins() {
  Registry& r = TheRegistry();
  if (r.builtinsDone || r.registeringBuiltins) return;
  r.registeringBuiltins = true;
  RegisterBuiltinComponents();
  r.registeringBuiltins = false;
  r.builtinsDone = true;
}

}  // namespace

void LayoutRegistry::Register(std::string type, LayoutComponentFactory factory) {
  if (!factory) {
    RegisterPrepared(std::move(type), nullptr);
    return;
  }
  // A plain factory keeps its description and reads it on every instantiation. Appliers share the
  // factory, so one made before a new registration stays valid.
  auto shared = std::make_shared<const LayoutComponentFactory>(std::move(factory));
  RegisterPrepared(std::move(type),
                   [shared](const nlohmann::json& desc, const LayoutContext&) -> LayoutComponentApplier {
                     return [shared, desc](Node& node, const LayoutContext& context) {
                       return (*shared)(node, desc, context);
                     };
                   });
}

void LayoutRegistry::RegisterPrepared(std::string type, LayoutComponentPreparer preparer) {
  EnsureBuiltins();
  Registry& r = TheRegistry();
  r.preparers[std::move(type)] = std::move(preparer);
  ++r.generation;
}

const LayoutComponentPreparer* LayoutRegistry::Find(std::string_view type) {
  EnsureBuiltins();
  auto& preparers = TheRegistry().preparers;
  auto it = preparers.find(type);
  return it == preparers.end() || !it->second ? nullptr : &it->second;
}

std::uint64_t LayoutRegistry::Generation() {
  EnsureBuiltins();
  return TheRegistry().generation;
}

void RegisterBuiltinComponents() {
  RegisterSceneComponents();
  RegisterWidgetComponents();
}

void SetLayoutSpriteResolver(std::function<SpritePtr(std::string_view ref)> resolver) {
  TheRegistry().spriteResolver = std::move(resolver);
}

void SetLayoutTextResolver(std::function<std::string(int textId)> resolver) {
  TheRegistry().textResolver = std::move(resolver);
}

const std::function<SpritePtr(std::string_view)>& LayoutSpriteResolver() {
  return TheRegistry().spriteResolver;
}
const std::function<std::string(int)>& LayoutTextResolver() {
  return TheRegistry().textResolver;
}

}  // namespace platform
