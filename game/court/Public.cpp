/*
 * Gives each spectator a random idle animation on Start and, if setMaterials is on, a random
 * material, so that a crowd made from the same object does not look uniform.
 */
#include "game/court/Public.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void Public::Reflect(engine::TypeBuilder<Public>& t) {
  t.Field("anim", &Public::anim)
      .Field("skin", &Public::skin)
      .Field("material", &Public::material)
      .Field("setMaterials", &Public::setMaterials);
}

void Public::Start() {
  With(anim, [](engine::Animator& animator) {
    animator.SetInteger("AnimationIdle", engine::Random::Range(1, 4));
  });
  if (setMaterials) ChangeMaterial();
}

void Public::ChangeMaterial() {
  // Checked before drawing, since an empty list has no valid index.
  if (material.empty()) {
    engine::Log::Error(gameObject().Path() + ": Public material is empty, nothing to choose");
    return;
  }
  // Relies on the upper bound being exclusive: three materials give 0, 1 or 2.
  const int pick = engine::Random::Range(0, static_cast<int>(material.size()));
  With(skin, [this, pick](engine::MeshRenderer& body) {
    body.material() = material[static_cast<std::size_t>(pick)];
  });
}

}  // namespace game
