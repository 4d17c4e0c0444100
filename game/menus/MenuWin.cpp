#include "game/menus/MenuWin.h"

#include <cmath>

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
    engine::Ref<MenuWin> self = this;
    toolkit.adsManager->ShowInterstitial([self] {
      With(GAME, [](Game& flow) { flow.SetState(Game::States::Home); });
      With(self, [](MenuWin& screen) { screen.Next(false); });
      With(DATAMANAGER, [](DataManager& data) {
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
  tPercent->SetText(std::to_string(static_cast<int>(std::trunc(iFill->fillAmount() * 100))) + "%");
}

void MenuWin::FillLockAbility(float /*value*/) {
  // The unlock gauge fills once abilities exist; with nothing left to unlock the panel
  // hides and the next button shows at once.
  if (!resourcesManager() || !resourcesManager()->GetAbilityFirstLock()) {
    With(ability, [](engine::GameObject& panel) { panel.SetActive(false); });
    Next(true);
  }
}

void MenuWin::Next(bool isActive) {
  With(bNext, [isActive](engine::Button& button) { button.gameObject().SetActive(isActive); });
}

}  // namespace game
