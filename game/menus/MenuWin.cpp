/*
 * Runs the win screen from the gauge's fill to the return home. Enabling the screen adds one win's
 * progress toward the first locked ability, stores it at once and then animates the gauge to
 * match. When that tween ends, the next button appears and, if the ability is still locked, the
 * minigame is offered; a hit there goes through the same AddUnlock with a smaller share.
 * _unlocking ties these steps together, and the next button leads through an interstitial to the
 * Home state.
 */
#include "game/menus/MenuWin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/abilities/AbilityBase.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/minigames/Minigame.h"
#include "game/services/VantorManager.h"

namespace game {

void MenuWin::Reflect(engine::TypeBuilder<MenuWin>& t) {
  t.Field("bNext", &MenuWin::bNext)
      .Field("ability", &MenuWin::ability)
      .Field("iFillBack", &MenuWin::iFillBack)
      .Field("iFill", &MenuWin::iFill)
      .Field("tPercent", &MenuWin::tPercent)
      .Field("tAbilityName", &MenuWin::tAbilityName)
      .Field("tBonus", &MenuWin::tBonus)
      .Field("minigame", &MenuWin::minigame)
      .Field("minigameShare", &MenuWin::minigameShare);
}

void MenuWin::Start() {
  With(bNext, [this](engine::Button& button) { button.onClick.Add([this] { OnNextClicked(); }); });
  With(minigame, [this](Minigame& panel) { panel.onHit().Add([this] { OnMinigameHit(); }); });
}

void MenuWin::OnNextClicked() {
  ShowMinigame(false);
  With(VANTORMANAGER, [this](Vantor::GameUtils::VantorManager& toolkit) {
    // The advert ends at some later time, so its callback reaches the screen through a Ref and
    // With instead of a bare this.
    engine::Ref<MenuWin> self = this;
    toolkit.adsManager->ShowInterstitial([self] {
      With(GAME, [](Game& flow) { flow.SetState(Game::States::Home); });
      // Hides the button again, so that on the next win it stays away until the gauge has filled.
      With(self, [](MenuWin& screen) { screen.Next(false); });
    });
  });
}

// Each activation counts as one win: it adds a full share of progress, so activating the object
// twice for the same win would add it twice.
void MenuWin::OnEnable() {
  ShowMinigame(false);
  With(tBonus, [](engine::Text& bonus) { bonus.SetAlpha(0); });
  FillLockAbility(1);
}

void MenuWin::LateUpdate() {
  if (!tPercent || !iFill) return;
  // Reading the image's current fill every frame makes the number count up with the tween, with no
  // animation of its own.
  tPercent->SetText(std::to_string(Percent(iFill->fillAmount())) + "%");
}

// `value` scales the ability's share of one win, 1 being the whole share.
void MenuWin::FillLockAbility(float value) {
  AbilityBase* next = resourcesManager() ? resourcesManager()->GetAbilityFirstLock() : nullptr;
  // Set before the early return, so that with nothing left to unlock the ability of an earlier win
  // is not kept.
  _unlocking = next;
  if (!next || !dataManager()) {
    With(ability, [](engine::GameObject& panel) { panel.SetActive(false); });
    Next(true);
    return;
  }
  With(ability, [](engine::GameObject& panel) { panel.SetActive(true); });
  With(tAbilityName, [next](engine::Text& name) { name.SetText(next->label); });
  With(iFillBack, [next](engine::Image& icon) { icon.SetSprite(next->sprite); });
  With(iFill, [this, next](engine::Image& fill) {
    fill.SetSprite(next->sprite);
    // The gauge has to start from the old progress, so this comes before AddUnlock changes the
    // store. With 0.5 stored and an unlockPercentage of 0.25, the fill starts at 0.5 and runs to
    // 0.75 in two seconds.
    fill.SetFillAmount(dataManager()->GetAbilityUnlock());
  });
  engine::Ref<MenuWin> self = this;
  engine::Tween fill = AddUnlock(*next, next->unlockPercentage * value, kFillSeconds);
  // Without a gauge image there is no tween to wait for, so the next button is shown right away.
  if (!fill.IsActive()) {
    Next(true);
    return;
  }
  fill.OnComplete([self] {
    With(self, [](MenuWin& screen) {
      screen.Next(true);
      screen.OfferMinigame();
    });
  });
}

// Reads the data manager unchecked: both callers return early when there is none.
engine::Tween MenuWin::AddUnlock(AbilityBase& next, float amount, float seconds) {
  DataManager* data = dataManager();
  data->AddAbilityUnlock(amount);
  // Taken before the reset below, so the gauge still runs to full when the ability unlocks.
  // Progress of 0.9 plus 0.25 is capped at 1, and the excess is not carried over.
  const float filled = std::min(data->GetAbilityUnlock(), 1.0f);
  if (filled >= 1) {
    next.isUnlocked = true;
    data->UnlockAbility(AbilityName(next.abilityType));
    // Granted and reset in the same commit: a game closed on this screen cannot carry the
    // full gauge over to the next ability.
    data->ResetAbilityUnlock();
  }
  // The progress is already stored here, so a missing image costs only the animation.
  if (!iFill) return {};
  return engine::UiTweens::FillAmount(*iFill, filled, seconds).SetEase(engine::EaseType::Linear);
}

// Only an ability this win left locked has anything to gain.
void MenuWin::OfferMinigame() {
  if (!_unlocking || _unlocking->isUnlocked || !minigame) return;
  ShowMinigame(true);
  minigame->Reset();
}

void MenuWin::OnMinigameHit() {
  if (!_unlocking || _unlocking->isUnlocked || !dataManager()) return;
  const float before = dataManager()->GetAbilityUnlock();
  AddUnlock(*_unlocking, _unlocking->unlockPercentage * minigameShare, kBonusFillSeconds);
  // Unlocking has reset the stored progress, so the end of the gauge stands in for it. From 0.75,
  // a bonus of 0.375 unlocks the ability and pops "+25%".
  const float after = _unlocking->isUnlocked ? 1 : dataManager()->GetAbilityUnlock();
  // Each end is truncated before subtracting, so the bonus equals the change in the percentage on
  // screen: 0.125 to 0.25 reads 12% to 25% and pops "+13%".
  PopBonus(Percent(after) - Percent(before));
}

int MenuWin::Percent(float fill) {
  return static_cast<int>(std::trunc(fill * 100));
}

// The points won jump out over the gauge and the icon swells once, so the reward is seen.
void MenuWin::PopBonus(int points) {
  With(tBonus, [points](engine::Text& bonus) {
    // Appended rather than "+" + a temporary, which GCC 12 at -O3 takes for an overflow.
    std::string shown = "+";
    bonus.SetText(shown.append(std::to_string(points)).append("%"));
    // The bonus stays visible after the pop; OnEnable clears it for the next win.
    bonus.SetAlpha(1);
    bonus.transform().SetLocalScale(glm::vec3(kBonusPopFrom));
    engine::TransformTweens::Scale(bonus.transform(), glm::vec3(1), kBonusPopSeconds)
        .SetEase(engine::EaseType::OutBack);
  });
  With(iFill, [](engine::Image& icon) {
    // Two yoyo loops of half the time each bring the icon up and back to its starting scale just
    // as the bonus text settles.
    engine::TransformTweens::Scale(icon.transform(), glm::vec3(kIconSwell), kBonusPopSeconds / 2)
        .SetLoops(2, engine::LoopType::Yoyo);
  });
}

void MenuWin::ShowMinigame(bool shown) {
  With(minigame, [shown](Minigame& panel) { panel.gameObject().SetActive(shown); });
}

void MenuWin::Next(bool isActive) {
  With(bNext, [isActive](engine::Button& button) { button.gameObject().SetActive(isActive); });
}

}  // namespace game
