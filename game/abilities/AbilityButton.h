#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityType.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class AbilityBase;

// One HUD button: shown while its ability is unlocked, pressable while the player can do the
// move, with the move's icon (a bonus's variant when one applies) and a cooldown overlay.
class AbilityButton : public VantorBehaviour {
  ENGINE_COMPONENT(AbilityButton, VantorBehaviour);

 public:
  static constexpr float kPressedScale = 0.5f;
  static constexpr float kScaleSeconds = 0.1f;

  engine::Ref<engine::Button> _bAbility;
  engine::Ref<engine::Image> _iUnLocked;
  engine::Ref<engine::Image> _iCoolDown;
  engine::Ref<AbilityBase> ability;
  AbilityType abilityState = AbilityType::PassAlly;

  static void Reflect(engine::TypeBuilder<AbilityButton>& t);

  engine::Button* BAbility() const { return _bAbility.get(); }

  // Runs the overlay from full to empty over the ability's cooldown; `time` is not read.
  void FillAmountActive(float time);
  // Takes type, icon and the object's name from the ability.
  void SetAbilityButton();
  void UpdateButtonUI();

 private:
  void SetInteractable(bool isActive);
  // The capability flag that lets the player do this button's move.
  bool CanDoMove() const;
  void UpdateIcon();
};

}  // namespace game
