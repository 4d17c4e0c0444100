#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/AMenu.h"

namespace game {

class AbilityBase;
class Minigame;

// The win screen: progress toward the next ability, then the next level. Once the gauge has
// filled and the ability is still locked, the unlock minigame offers a bonus share of it.
class MenuWin : public AMenu {
  ENGINE_COMPONENT(MenuWin, AMenu);

 public:
  static constexpr float kFillSeconds = 2;
  static constexpr float kBonusFillSeconds = 0.5f;
  static constexpr float kBonusPopFrom = 0.3f;
  static constexpr float kBonusPopSeconds = 0.4f;
  static constexpr float kIconSwell = 1.25f;

  engine::Ref<engine::Button> bNext;
  engine::Ref<engine::GameObject> ability;
  engine::Ref<engine::Image> iFillBack;
  engine::Ref<engine::Image> iFill;
  engine::Ref<engine::Text> tPercent;
  // The name of the move the gauge fills toward.
  engine::Ref<engine::Text> tAbilityName;
  // The share a minigame hit has won, popped over the gauge.
  engine::Ref<engine::Text> tBonus;
  engine::Ref<Minigame> minigame;
  // What a hit in the minigame adds, as a part of the ability's share of one win.
  float minigameShare = 0.5f;

  static void Reflect(engine::TypeBuilder<MenuWin>& t);

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void FillLockAbility(float value);
  // Adds `amount` to the stored progress of `next`, unlocking it once full, and tweens the
  // gauge to the new progress over `seconds`.
  engine::Tween AddUnlock(AbilityBase& next, float amount, float seconds);
  void Next(bool isActive);
  void OnNextClicked();
  void OfferMinigame();
  void OnMinigameHit();
  void PopBonus(int points);
  // A fill as the whole percent the screen shows, truncated.
  static int Percent(float fill);
  void ShowMinigame(bool shown);

  // The ability this win's gauge fills.
  engine::Ref<AbilityBase> _unlocking;
};

}  // namespace game
