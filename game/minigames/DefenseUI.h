#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The overlay of Defense and Versus levels: a pulsing call to defend until the steal, then a
// message.
class DefenseUI : public VantorBehaviour {
  ENGINE_COMPONENT(DefenseUI, VantorBehaviour);

 public:
  engine::Ref<engine::Text> DefendText;
  engine::Ref<engine::Text> SuccessText;

  static void Reflect(engine::TypeBuilder<DefenseUI>& t);

  void Start() override;

  // Shows or hides the overlay together with its call to defend.
  void ShowCall(bool shown);
  void TextSuccessDefense();
};

}  // namespace game
