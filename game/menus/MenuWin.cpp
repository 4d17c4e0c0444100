/*
 * Each time the screen is enabled, adds a step of progress to the first locked ability and runs
 * the bar from the old amount to the new. The Next button appears when the bar stops, or at once
 * if there is nothing to fill. Pressing it leads through an interstitial to Home.
 */
#include "game/menus/MenuWin.h"

#include <cmath>

#include "engine/ui/UiTweens.h"
#include "game/abilities/AbilityBase.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/services/VantorManager.h"

namespace game {

void MenuWin::Reflect(engine::TypeBuilder<MenuWin>& t) {
  t.Field("bNext", &MenuWin::bNext)
      .Field("ability", &MenuWin::ability)
      .Field("iFillBack", &MenuWin::iFillBack)
      .Field("iFill", &MenuWin::iFill)
      .Field("tPercent", &MenuWin::tPercent);
}

void MenuWin::Start() {
  With(bNext, [this](engine::Button& button) { button.onClick.Add([this] { OnNextClicked(); }); });
}

void MenuWin::OnNextClicked() {
  With(VANTORMANAGER, [this](Vantor::GameUtils::VantorManager& toolkit) {
    // The callback runs later, so it holds a Ref that With can test instead of a bare `this`.
    engine::Ref<MenuWin> self = this;
    toolkit.adsManager->ShowInterstitial([self] {
      With(GAME, [](Game& flow) { flow.SetState(Game::States::Home); });
      With(self, [](MenuWin& screen) { screen.Next(false); });
      With(DATAMANAGER, [](DataManager& data) {
        // Progress below 1 is kept for the next win; only a full bar starts over.
        if (data.GetAbilityUnlock() >= 1) data.ResetAbilityUnlock();
      });
    });
  });
}

void MenuWin::OnEnable() {
  FillLockAbility(1);
}

void MenuWin::LateUpdate() {
  if (!tPercent || !iFill) return;
  // Truncated, not rounded: 0.995 reads 99%, so 100% appears only at a full bar.
  tPercent->SetText(std::to_string(static_cast<int>(std::trunc(iFill->fillAmount() * 100))) + "%");
}

void MenuWin::FillLockAbility(float value) {
  AbilityBase* next = resourcesManager() ? resourcesManager()->GetAbilityFirstLock() : nullptr;
  DataManager* data = dataManager();
  if (!next || !data) {
    With(ability, [](engine::GameObject& panel) { panel.SetActive(false); });
    Next(true);
    return;
  }
  With(ability, [](engine::GameObject& panel) { panel.SetActive(true); });
  With(iFillBack, [next](engine::Image& icon) { icon.SetSprite(next->sprite); });
  engine::Image* fill = iFill.get();
  if (fill) {
    fill->SetSprite(next->sprite);
    // Read before the step is added, so the bar starts from the old amount.
    fill->SetFillAmount(data->GetAbilityUnlock());
  }
  data->AddAbilityUnlock(next->unlockPercentage * value);
  // Recorded before the animation, so leaving early does not lose the unlock.
  if (data->GetAbilityUnlock() >= 1) {
    next->isUnlocked = true;
    data->UnlockAbility(AbilityName(next->abilityType));
  }
  if (!fill) {
    Next(true);
    return;
  }
  engine::Ref<MenuWin> self = this;
  engine::UiTweens::FillAmount(*fill, data->GetAbilityUnlock(), kFillSeconds)
      .SetEase(engine::EaseType::Linear)
      .OnComplete([self] { With(self, [](MenuWin& screen) { screen.Next(true); }); });
}

void MenuWin::Next(bool isActive) {
  With(bNext, [isActive](engine::Button& button) { button.gameObject().SetActive(isActive); });
}

}  // namespace game
