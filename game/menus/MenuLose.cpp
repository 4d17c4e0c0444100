/*
 * Wires the two ways out of a lost level, both through an advert. Retry goes to Home after an
 * interstitial, not straight into play; skip counts as a win.
 */
#include "game/menus/MenuLose.h"

#include "game/core/Game.h"
#include "game/services/VantorManager.h"

namespace game {

void MenuLose::Reflect(engine::TypeBuilder<MenuLose>& t) {
  t.Field("bRetry", &MenuLose::bRetry).Field("bSkip", &MenuLose::bSkip);
}

void MenuLose::Start() {
  With(bRetry, [](engine::Button& button) {
    button.onClick.Add([] {
      With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
        toolkit.adsManager->ShowInterstitial(
            [] { With(GAME, [](Game& flow) { flow.SetState(Game::States::Home); }); });
      });
    });
  });
  With(bSkip, [](engine::Button& button) {
    button.onClick.Add([] {
      With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
        toolkit.adsManager->ShowRewarded([](bool rewarded) {
          // An advert that ends without its reward changes nothing, and the player stays on this
          // screen.
          if (rewarded) With(GAME, [](Game& flow) { flow.Win(); });
        });
      });
    });
  });
}

}  // namespace game
