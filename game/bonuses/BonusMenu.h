#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"

namespace game {

class Bonus;
class BonusButton;

// The bonus offer: a row of bonus buttons and a decline button that starts the level.
class BonusMenu : public AMenu {
  ENGINE_COMPONENT(BonusMenu, AMenu);

 public:
  engine::Ref<engine::Button> bNoThanks;
  engine::Ref<engine::Transform> _content;
  engine::Ref<BonusButton> _pfBonusButton;

  static void Reflect(engine::TypeBuilder<BonusMenu>& t);

  void Start() override;
  void Display() override;
  void Hide() override;

  // The buttons present after the last display.
  const std::vector<engine::Ref<BonusButton>>& bonusBtn() const { return _bonusBtn; }

 protected:
  // Recomputes the bonuses the level just built allows.
  virtual void SetupUI();
  BonusButton* AddBonusBtn(Bonus* bonus);

 private:
  // Buttons of an earlier offer go at once, so a new offer never sits beside them (a menu
  // left shown when a bonus was taken is displayed again without a Hide in between).
  void CleanOldBonuses();

  std::vector<engine::Ref<BonusButton>> _bonusBtn;
};

}  // namespace game
