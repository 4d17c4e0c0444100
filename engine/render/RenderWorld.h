#pragma once

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/frame/Engine.h"
#include "engine/render/Palette.h"

namespace engine {

class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
class Light;

// What there is to draw: every enabled render component, in the order it was enabled. It
// also moves particles (with the normal tweens) and records trail points (after the late
// updates), with or without a window.
class RenderWorld : public EngineService {
 public:
  explicit RenderWorld(Engine& engine);
  static RenderWorld& Of(Engine& engine) { return engine.Service<RenderWorld>(); }

  template <class T>
  const std::vector<T*>& All() const {
    return std::get<std::vector<T*>>(lists_);
  }
  template <class T>
  void Register(T& component) {
    std::get<std::vector<T*>>(lists_).push_back(&component);
  }
  template <class T>
  void Unregister(T& component) {
    std::erase(std::get<std::vector<T*>>(lists_), &component);
  }

  // "Textures/Palette" from the assets on first use when there is one, else plain white (also
  // when the file is bad, which is logged).
  const Palette& palette();
  void SetPalette(Palette palette) { palette_ = std::move(palette); }

 private:
  void SimulateParticles();
  void RecordTrails();

  Engine& engine_;
  std::tuple<std::vector<MeshRenderer*>, std::vector<ParticleSystem*>, std::vector<TrailRenderer*>,
             std::vector<LineRenderer*>, std::vector<Light*>>
      lists_;
  std::optional<Palette> palette_;
};

}  // namespace engine
