#pragma once

#include <memory>

#include "engine/host/RenderView.h"

namespace engine {

class Engine;
class MeshPass;
class EffectPass;
class UiPass;

// Draws an engine's scene into the bound framebuffer with the current GL 3.3 context: the
// meshes, their blob shadows, see-through meshes, particles, trails and lines from the live
// camera, then the UI canvases on top.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Render(Engine& engine, int width, int height);
  // Height of the ground that blob shadows fall on (0 by default).
  void SetShadowGround(float y);
  // What the last frame held, for the benchmark.
  std::size_t meshCount() const;
  std::size_t effectVertexCount() const;
  std::size_t uiQuadCount() const;

 private:
  std::unique_ptr<MeshPass> meshes_;
  std::unique_ptr<EffectPass> effects_;
  std::unique_ptr<UiPass> ui_;
  RenderViewFinder viewFinder_;
};

}  // namespace engine
