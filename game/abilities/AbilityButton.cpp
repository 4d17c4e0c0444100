/*
 * Keeps one HUD button in step with its ability and the player. SetAbilityButton copies the
 * ability's type into abilityState, and CanDoMove later picks the player's capability flag by that
 * copy, so the ability has to be assigned before it runs. UpdateButtonUI then re-reads the unlock
 * flag, the capability and the icon on each call, and the helpers it uses leave an icon or scale
 * that is already right alone.
 */
#include "game/abilities/AbilityButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/abilities/AbilityBase.h"
#include "game/court/Player.h"

namespace game {

void AbilityButton::Reflect(engine::TypeBuilder<AbilityButton>& t) {
  t.Field("_bAbility", &AbilityButton::_bAbility)
      .Field("_iUnLocked", &AbilityButton::_iUnLocked)
      .Field("_iCoolDown", &AbilityButton::_iCoolDown)
      .Field("ability", &AbilityButton::ability)
      .Field("abilityState", &AbilityButton::abilityState);
}

void AbilityButton::FillAmountActive(float /*time*/) {
  engine::Image* overlay = _iCoolDown.get();
  if (!overlay || !ability) return;
  // Refilled before the tween, so each run starts full and drains at a steady rate: a cooldownTime
  // of 1 is half empty after 0.5 s.
  overlay->SetFillAmount(1);
  engine::UiTweens::FillAmount(*overlay, 0, ability->cooldownTime)
      .SetEase(engine::EaseType::Linear);
}

void AbilityButton::SetAbilityButton() {
  if (!ability) {
    engine::Log::Error("ref ability in editor");
    return;
  }
  abilityState = ability->abilityType;
  With(_iUnLocked, [this](engine::Image& icon) { icon.SetSprite(ability->sprite); });
  gameObject().name = "BAbility" + AbilityName(abilityState);
}

void AbilityButton::UpdateButtonUI() {
  gameObject().SetActive(ability && ability->isUnlocked);
  const bool canDo = CanDoMove();
  UpdateIcon();
  SetInteractable(canDo);
}

bool AbilityButton::CanDoMove() const {
  const Player* runner = player();
  if (!runner) return false;
  switch (abilityState) {
    case AbilityType::PassAlly:
      return runner->CanPass();
    case AbilityType::ReverseDribble:
      return runner->CanDribble();
    case AbilityType::ShootBasket:
    case AbilityType::SuperDunk:
      return runner->CanScore();
    case AbilityType::KillOpponent:
      return runner->CanKill();
    case AbilityType::Jump:
      return runner->CanJump();
    case AbilityType::BehindTheBack:
      return runner->CanCharge();
    case AbilityType::Shock:
      return runner->CanShock();
  }
  // Reached only when abilityState holds a value outside the enum, since each of the eight cases
  // returns.
  throw std::out_of_range("ability button of unknown type " +
                          std::to_string(static_cast<int>(abilityState)));
}

void AbilityButton::UpdateIcon() {
  const Player* runner = player();
  engine::Image* icon = _iUnLocked.get();
  if (!runner || !icon || !ability) return;
  const std::string& chosen = ability->ButtonSprite(*runner);
  if (icon->sprite() != chosen) icon->SetSprite(chosen);
}

void AbilityButton::SetInteractable(bool isActive) {
  engine::Button* button = _bAbility.get();
  // UpdateButtonUI calls this on every refresh, so an unchanged state leaves here; otherwise the
  // scale tween would be started anew each time.
  if (!button || button->interactable() == isActive) return;
  button->SetInteractable(isActive);
  engine::TransformTweens::Scale(button->transform(), glm::vec3(isActive ? 1.0f : kPressedScale),
                                 kScaleSeconds);
}

}  // namespace game
