#pragma once

#include "engine/core/GameObject.h"
#include "game/core/Module.h"

namespace game {

// One live instance per concrete type T: a second one removes its own component at creation.
template <class T>
class ISingleton : public Module {
 public:
  static T* Instance() { return instance_.get(); }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override {
    Module::Awake();
    if (instance_) {
      engine::GameObject::Destroy(this);
      return;
    }
    instance_ = static_cast<T*>(this);
  }

  void OnDestroy() override {
    Module::OnDestroy();
    if (instance_.get() == this) ResetInstance();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace game
