#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows a banner while progress cannot reach the disk (a read-only store, a full disk), so
// the player knows before playing on that what is won now will not be kept.
class SaveWarning : public engine::Behaviour {
  ENGINE_COMPONENT(SaveWarning, engine::Behaviour);

 public:
  engine::Ref<engine::GameObject> panel;

  void Update() override;

  static void Reflect(engine::TypeBuilder<SaveWarning>& t);
};

}  // namespace game
