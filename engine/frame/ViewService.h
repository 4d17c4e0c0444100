#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/ViewPlanes.h"
#include "engine/frame/Engine.h"

namespace engine {

// Where the rendering camera looked when it was last placed, for systems that may skip work
// nobody can see. Until a view is published (no camera), everything counts as seen.
class ViewService final : public EngineService {
 public:
  explicit ViewService(Engine&) {}
  static ViewService& Of(Engine& engine) { return engine.Service<ViewService>(); }

  // The camera's new view volume; `placed` fires after it is taken.
  void Publish(const ViewPlanes& view);
  // No camera renders any more.
  void Forget() { known_ = false; }

  bool Sees(const glm::vec3& centre, float radius) const {
    return !known_ || !view_.Excludes(centre, radius);
  }
  Event<>& placed() { return placed_; }

 private:
  ViewPlanes view_;
  bool known_ = false;
  Event<> placed_;
};

}  // namespace engine
