/*
 * Works out the matrices, eye and camera axes for one frame. Find starts from a fixed view and
 * overwrites it when LiveCamera returns a camera, then derives the combined matrix and the axes
 * from whichever was chosen.
 */
#include "engine/host/RenderView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Searches depth first, a parent before its children; an inactive object rules out everything
// below it.
Camera* FindEnabledCamera(const GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  if (auto* camera = object.GetComponent<Camera>(); camera && camera->isActiveAndEnabled())
    return camera;
  for (const auto& child : object.children())
    if (Camera* found = FindEnabledCamera(*child)) return found;
  return nullptr;
}

RenderView FixedView(float aspect) {
  RenderView view;
  view.eye = {0, 3, -10};
  view.view = glm::lookAtLH(view.eye, view.eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  view.projection = glm::perspectiveLH(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
  return view;
}

}  // namespace

Camera* RenderViewFinder::LiveCamera(const Scene& scene) {
  // The remembered camera is kept while it stays enabled, even if one earlier in the scene is
  // enabled later.
  if (Camera* known = camera_.get(); known && known->isActiveAndEnabled()) return known;
  camera_ = nullptr;
  for (const auto& root : scene.roots()) {
    if (Camera* found = FindEnabledCamera(*root)) {
      camera_ = found;
      return found;
    }
  }
  return nullptr;
}

RenderView RenderViewFinder::Find(const Scene& scene, float aspect) {
  RenderView view = FixedView(aspect);
  if (const Camera* camera = LiveCamera(scene)) {
    view.eye = camera->transform().position();
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix(aspect);
    view.background = camera->backgroundColor;
  }
  view.viewProjection = view.projection * view.view;
  // glm indexes by column first, so this reads row 0 of the view's rotation, which is the camera's
  // x axis in world space.
  view.right = {view.view[0][0], view.view[1][0], view.view[2][0]};
  view.up = {view.view[0][1], view.view[1][1], view.view[2][1]};
  return view;
}

}  // namespace engine
