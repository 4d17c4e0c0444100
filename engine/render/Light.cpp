/*
 * Registers the light's colour and intensity as data fields and takes its direction from the
 * object's transform.
 */
#include "engine/render/Light.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& t) {
  t.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

glm::vec3 Light::direction() const {
  return transform().forward();
}

}  // namespace engine
