/*
 * Exercises how a component singleton finds its instance: made on a fresh named node when the
 * scene has none, taken from the first component created, or searched for in the scene once the
 * registered one is gone. The engine is reset before and after each test, so a node or instance
 * left by one test can't answer for the next.
 */
#include "core/mono_singleton.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/frames.h"

namespace atelier {
namespace {

class Spinner : public MonoSingleton<Spinner> {};

class MonoSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetEngine(); }
  void TearDown() override { testsupport::ResetEngine(); }

  static platform::Node* AddNode(const char* name) {
    platform::NodePtr node = platform::Node::Create(name);
    platform::Node* raw = node.get();
    platform::Scene::Get().root()->AddChild(node);
    return raw;
  }
};

TEST_F(MonoSingletonTest, WithoutOneInTheSceneANamedNodeIsCreated) {
  Spinner& spinner = Spinner::Instance();
  ASSERT_NE(spinner.node(), nullptr);
  EXPECT_EQ(spinner.node()->name(), "Singleton of Spinner");
  EXPECT_EQ(spinner.node()->parent(), platform::Scene::Get().root());
  EXPECT_EQ(&Spinner::Instance(), &spinner);
}

TEST_F(MonoSingletonTest, TheFirstCreatedIsTheInstanceAndLaterOnesRunUnregistered) {
  Spinner* first = AddNode("First")->AddComponent<Spinner>();
  Spinner* second = AddNode("Second")->AddComponent<Spinner>();
  EXPECT_EQ(&Spinner::Instance(), first);
  EXPECT_NE(second, first);
  EXPECT_EQ(platform::Scene::Get().Find("Singleton of Spinner"), nullptr);
}

TEST_F(MonoSingletonTest, AnExistingComponentIsFoundAfterTheInstanceWentAway) {
  platform::Node* first = AddNode("First");
  first->AddComponent<Spinner>();
  Spinner* second = AddNode("Second")->AddComponent<Spinner>();
  first->Destroy();
  // The frame lets the destruction finish. HasInstance() then reports none although the second
  // spinner still lives, and Instance() has to search the scene for it.
  testsupport::RunFrame();
  EXPECT_FALSE(Spinner::HasInstance());
  EXPECT_EQ(&Spinner::Instance(), second);
}

}  // namespace
}  // namespace atelier
