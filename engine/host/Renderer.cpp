/*
 * Draws one frame into the bound framebuffer by running the mesh, effect and UI passes in a fixed
 * order over one shared view and light. The UI is built first, because its cover decides the clear
 * colour and whether the scene is drawn at all, but it is drawn last.
 */
#include "engine/host/Renderer.h"

#include "engine/host/Gl.h"

#include "engine/frame/Engine.h"
#include "engine/host/EffectPass.h"
#include "engine/host/MeshPass.h"
#include "engine/host/SceneLight.h"
#include "engine/host/UiPass.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// The mesh pass compiles its shader and uploads geometry here, so a GL context must already be
// current.
Renderer::Renderer()
    : meshes_(std::make_unique<MeshPass>()),
      effects_(std::make_unique<EffectPass>()),
      ui_(std::make_unique<UiPass>()) {}

// Defined here because the header only forward-declares the passes, and unique_ptr needs the
// complete types to delete them.
Renderer::~Renderer() = default;

void Renderer::SetShadowGround(float y) {
  effects_->SetShadowGround(y);
}

void Renderer::Render(Engine& engine, int width, int height) {
  // An empty target has nothing to draw, and a height of zero would break the aspect ratio below.
  if (width <= 0 || height <= 0) return;
  RenderWorld& world = RenderWorld::Of(engine);
  const RenderView view =
      viewFinder_.Find(engine.scene(), static_cast<float>(width) / static_cast<float>(height));
  const SceneLight light = SceneLight::From(world);

  ui_->Build(engine, height);
  const std::optional<glm::vec4>& cover = ui_->cover();
  const glm::vec3 clear = cover ? glm::vec3(*cover) : view.background;
  glViewport(0, 0, width, height);
  glClearColor(clear.x, clear.y, clear.z, 1);
  // glClear leaves the depth buffer alone while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Left-handed space seen through a left-handed view: outward faces turn clockwise.
  glFrontFace(GL_CW);

  // Under a full-screen opaque card (an advert) the scene would be drawn only to be hidden.
  if (!cover) {
    // Both builds come before any scene drawing. Shadows fall between the two mesh draws, so
    // see-through meshes blend over them.
    meshes_->Collect(world, view, height);
    effects_->Build(world, view, engine.clock().frameTime());
    meshes_->DrawOpaque(view, light);
    effects_->DrawShadows(view);
    meshes_->DrawTransparent(view, light);
    effects_->DrawEffects(view);
  }
  // The UI goes over everything, whatever depth the scene left. The next frame with a scene needs
  // both states again, hence the glEnable calls above.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  ui_->Draw(width, height);
}

std::size_t Renderer::meshCount() const {
  return meshes_->instanceCount();
}

std::size_t Renderer::effectVertexCount() const {
  return effects_->vertexCount();
}

std::size_t Renderer::uiQuadCount() const {
  return ui_->quadCount();
}

}  // namespace engine
