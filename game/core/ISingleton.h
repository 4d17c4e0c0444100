#pragma once

#include "engine/core/GameObject.h"
#include "game/core/Module.h"

namespace game {

// One live instance per concrete type T: a second one removes its own component at creation.
template <class T>
class ISingleton : public Module {
  ENGINE_COMPONENT(ISingleton, Module);

 public:
  static T* Instance() { return instance_.get(); }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() final {
    Module::Awake();
    if (instance_) {
      StopAsDuplicate();
      return;
    }
    instance_ = static_cast<T*>(this);
    AwakeInstance();
  }

  void OnDestroy() override {
    Module::OnDestroy();
    if (instance_.get() == this) ResetInstance();
  }

 protected:
  // The creation steps of the live instance; a duplicate never runs them.
  virtual void AwakeInstance() {}

 private:
  // Switched off before its first OnEnable, a duplicate gets no Start or per-frame hook while
  // it waits for the end-of-frame removal.
  void StopAsDuplicate() {
    SetEnabled(false);
    engine::GameObject::Destroy(this);
  }

  static inline engine::Ref<T> instance_;
};

}  // namespace game
