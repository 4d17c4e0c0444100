#include "game/menus/MenuHome.h"

#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/menus/CurrentLevelUnlock.h"
#include "game/services/VantorManager.h"

namespace game {

void MenuHome::Reflect(engine::TypeBuilder<MenuHome>& t) {
  t.Field("bPlay", &MenuHome::bPlay)
      .Field("bSetting", &MenuHome::bSetting)
      .Field("bSkin", &MenuHome::bSkin)
      .Field("currentLevelUnlock", &MenuHome::currentLevelUnlock)
      .Field("tLevel", &MenuHome::tLevel);
}

void MenuHome::Start() {
  With(bPlay, [](engine::Button& button) {
    button.onClick.Add([] {
      With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
        toolkit.adsManager->ShowInterstitial(
            [] { With(GAME, [](Game& flow) { flow.SetState(Game::States::Playing); }); });
      });
    });
  });
  With(bSetting, [](engine::Button& button) {
    button.onClick.Add([] {
      With(VANTORMANAGER,
           [](Vantor::GameUtils::VantorManager& toolkit) { toolkit.settingManager->Show(); });
    });
  });
  With(bSkin, [](engine::Button& button) {
    button.onClick.Add([] { With(GAME, [](Game& flow) { flow.SetState(Game::States::Skin); }); });
  });
}

void MenuHome::OnLevelBuilt() {
  With(currentLevelUnlock, [](CurrentLevelUnlock& bar) { bar.InitCurrentBar(); });
  const int level = dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL;
  With(tLevel, [level](engine::Text& text) { text.SetText("LEVEL " + std::to_string(level)); });
}

void MenuHome::LateUpdate() {
  With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
    if (toolkit.adsManager->rewardedVisible() || toolkit.adsManager->interstitialVisible()) return;
    toolkit.noInternetManager->CheckInternet();
  });
}

}  // namespace game
