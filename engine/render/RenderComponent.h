#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Base of the components the renderer draws: while enabled on an active object they are
// listed in the engine's RenderWorld, so a frame never searches the scene for them.
template <class Self>
class RenderComponent : public Component {
  ENGINE_COMPONENT(RenderComponent, Component);

 public:
  void OnEnable() override {
    world_ = &RenderWorld::Of(gameObject().scene()->engine());
    world_->Register(static_cast<Self&>(*this));
  }
  void OnDisable() override {
    if (world_) world_->Unregister(static_cast<Self&>(*this));
    world_ = nullptr;
  }

 protected:
  RenderWorld* world() const { return world_; }

 private:
  RenderWorld* world_ = nullptr;
};

}  // namespace engine
