/*
 * Derives the view and projection matrices from the object's transform and the lens fields, and
 * chains the two to place a world point on the screen. The matrices are computed afresh on each
 * call, so a moved transform or changed lens shows at once.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("backgroundColor", &Camera::backgroundColor);
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& own = transform();
  const glm::vec3 eye = own.position();
  return glm::lookAtLH(eye, eye + own.forward(), own.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // The lens is kept in degrees, but glm expects radians.
  return glm::perspectiveLH(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, float screenWidth,
                                     float screenHeight) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  const glm::vec4 clip = ProjectionMatrix(screenWidth / screenHeight) * view;
  // w is the view depth: a point on the eye plane has no place on screen, only no NaN.
  const float w = clip.w != 0 ? clip.w : 1e-6f;
  const glm::vec2 ndc{clip.x / w, clip.y / w};
  // Maps -1..1 to pixels and flips y, which grows upwards in clip space. On a 1280 by 720 screen,
  // a point straight ahead lands at 640, 360.
  return {(ndc.x + 1) * 0.5f * screenWidth, (1 - ndc.y) * 0.5f * screenHeight, view.z};
}

}  // namespace engine
