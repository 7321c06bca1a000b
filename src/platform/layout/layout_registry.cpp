// Component factories by type name and the resolvers the game installs. The built-in factories
// are registered on first use, before any other registration, so a later Register() of the same
// type replaces the built-in one and not the other way round.
#include <map>

#include "platform/layout/layout.h"
#include "platform/layout/layout_hooks.h"

namespace platform {
namespace {

struct Registry {
  std::map<std::string, LayoutComponentFactory, std::less<>> factories;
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
  EnsureBuiltins();
  TheRegistry().factories[std::move(type)] = std::move(factory);
}

const LayoutComponentFactory* LayoutRegistry::Find(std::string_view type) {
  EnsureBuiltins();
  auto& factories = TheRegistry().factories;
  auto it = factories.find(type);
  return it == factories.end() || !it->second ? nullptr : &it->second;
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
