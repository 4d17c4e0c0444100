/*
 * Declares the win screen, whose percentage text follows the fill of iFill in every late update,
 * so the tween only has to move the bar.
 */
#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/AMenu.h"

namespace game {

// The win screen: progress toward the next ability, then the next level.
class MenuWin : public AMenu {
 public:
  static constexpr float kFillSeconds = 2;

  engine::Ref<engine::Button> bNext;
  engine::Ref<engine::GameObject> ability;
  engine::Ref<engine::Image> iFillBack;
  engine::Ref<engine::Image> iFill;
  engine::Ref<engine::Text> tPercent;

  static void Reflect(engine::TypeBuilder<MenuWin>& t);

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void FillLockAbility(float value);
  // Shows or hides the Next button; it does not advance the level itself.
  void Next(bool isActive);
  void OnNextClicked();
};

}  // namespace game
