/*
 * Wires the home screen's buttons once in Start and passes each click on to the game or the
 * service toolkit. Play goes through the advert manager and changes state only in its callback,
 * while settings and skins open directly. After a level is built the progress bar is refreshed,
 * and each late update checks the connection.
 */
#include "game/menus/MenuHome.h"

#include "game/core/Game.h"
#include "game/menus/CurrentLevelUnlock.h"
#include "game/services/VantorManager.h"

namespace game {

void MenuHome::Reflect(engine::TypeBuilder<MenuHome>& t) {
  t.Field("bPlay", &MenuHome::bPlay)
      .Field("bSetting", &MenuHome::bSetting)
      .Field("bSkin", &MenuHome::bSkin)
      .Field("currentLevelUnlock", &MenuHome::currentLevelUnlock);
}

void MenuHome::Start() {
  With(bPlay, [](engine::Button& button) {
    button.onClick.Add([] {
      With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
        // The game is looked up when the callback runs, not when the button is clicked.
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
}

void MenuHome::LateUpdate() {
  With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
    // Returns before the check, so the connection is not tested under an advert.
    if (toolkit.adsManager->rewardedVisible() || toolkit.adsManager->interstitialVisible()) return;
    toolkit.noInternetManager->CheckInternet();
  });
}

}  // namespace game
