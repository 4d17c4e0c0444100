#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonuses/Bonus.h"

namespace game {

// One offered bonus: its name, its icon and the button that takes it.
class BonusButton : public VantorBehaviour {
 public:
  engine::Ref<engine::Button> bActivate;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::Image> iIcon;

  static void Reflect(engine::TypeBuilder<BonusButton>& t);

  Bonus* data() const { return _data.get(); }
  void SetData(Bonus* bonus) { _data = bonus; }

  void Setup(Bonus* bonus);
  // Grants the bonus offered for `persistence` levels.
  void UnlockBonus(int persistence = 2);
  // A taken bonus can no longer be pressed.
  virtual void UpdateUI();
  // Name and icon from the bonus: BonusMenu calls it on a fresh copy of the button, after
  // SetData; it touches only the button's own texts and images.
  virtual void SetupUI();

 private:
  engine::Ref<Bonus> _data;
};

}  // namespace game
