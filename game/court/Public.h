#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// One spectator: picks an idle pose and, when asked, one of its looks.
class Public : public VantorBehaviour {
  ENGINE_COMPONENT(Public, VantorBehaviour);

 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::MeshRenderer> skin;
  std::vector<engine::Material> material;
  bool setMaterials = false;

  static void Reflect(engine::TypeBuilder<Public>& t);
  void Start() override;

 private:
  void ChangeMaterial();
};

}  // namespace game
