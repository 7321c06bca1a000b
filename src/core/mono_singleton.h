// One global instance of a scene component: the first T component created stores itself, and
// Instance() finds an existing T in the scene or creates a node "Singleton of <T>" carrying one.
// Later T components keep running unregistered. The reference is cleared when its node goes.
//   class TouchRotate : public MonoSingleton<TouchRotate> { ... };
//   TouchRotate::Instance().SetEnabled(false);
#pragma once

#include "core/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace atelier {

template <typename T>
class MonoSingleton : public platform::Component {
 public:
  static T& Instance() {
    if (m_Instance == nullptr) {
      platform::Node* root = platform::Scene::Get().root();
      m_Instance = root->GetComponentInChildren<T>(true);
      if (m_Instance == nullptr) {
        platform::NodePtr holder = platform::Node::Create("Singleton of " + TypeName<T>());
        T* created = holder->AddComponent<T>();
        if (m_Instance == nullptr) {  // A derived Awake that skipped the base.
          m_Instance = created;
          registered_ = created;
        }
        root->AddChild(std::move(holder));
      }
    }
    return *m_Instance;
  }
  static bool HasInstance() { return m_Instance != nullptr; }

 protected:
  MonoSingleton() = default;
  ~MonoSingleton() override { Forget(); }

  // Derived classes overriding these call the base.
  void Awake() override {
    if (m_Instance == nullptr) {
      m_Instance = static_cast<T*>(this);
      registered_ = this;
    }
  }
  void OnDestroy() override { Forget(); }

 private:
  // Compared through the base, which is still whole while T's part is being destroyed.
  void Forget() {
    if (registered_ != this) return;
    registered_ = nullptr;
    m_Instance = nullptr;
  }
  static inline T* m_Instance = nullptr;
  static inline const MonoSingleton* registered_ = nullptr;
};

}  // namespace atelier
