/*
 * Shows one bonus's key and icon, and passes a grant on to the bonus registry. The bonus must be
 * set before the labels are filled, since without one they are left as they are.
 */
#include "game/bonuses/BonusButton.h"

#include "game/bonuses/Bonus.h"
#include "game/bonuses/BonusModule.h"

namespace game {

void BonusButton::Reflect(engine::TypeBuilder<BonusButton>& t) {
  t.Field("bActivate", &BonusButton::bActivate)
      .Field("tName", &BonusButton::tName)
      .Field("iIcon", &BonusButton::iIcon);
}

void BonusButton::Setup(Bonus* bonus) {
  SetData(bonus);
  SetupUI();
}

void BonusButton::SetupUI() {
  const Bonus* bonus = data();
  if (!bonus) return;
  With(tName, [bonus](engine::Text& name) { name.SetText(bonus->key); });
  With(iIcon, [bonus](engine::Image& icon) { icon.SetSprite(bonus->sprite); });
}

void BonusButton::UnlockBonus(int persistence) {
  if (const Bonus* bonus = data()) BonusModule::UnlockBonus(bonus->key, persistence);
  UpdateUI();
}

// Whether the bonus is taken is read back from the registry, so the button stays pressable if the
// grant did not register there or no bonus is set.
void BonusButton::UpdateUI() {
  const Bonus* bonus = data();
  const bool taken = bonus && BonusModule::IsBonusActive(bonus->key);
  With(bActivate, [taken](engine::Button& button) { button.SetInteractable(!taken); });
}

}  // namespace game
