/*
 * Listens for back presses while enabled and lets each press act on one layer at most. The layers
 * are tried from the top down: advert, settings panel, then the skin screen.
 */
#include "game/menus/BackNavigation.h"

#include "engine/input/InputSystem.h"
#include "game/core/Game.h"
#include "game/services/AdvertCard.h"
#include "game/services/VantorManager.h"

namespace game {

void BackNavigation::Reflect(engine::TypeBuilder<BackNavigation>& t) {
  t.Field("advertCard", &BackNavigation::advertCard);
}

void BackNavigation::OnEnable() {
  // The token is kept for OnDisable, which needs it to remove this handler; without that pairing,
  // each enabling would add another one.
  token_ = BackPresses().Add([this] { Back(); });
}

void BackNavigation::OnDisable() {
  BackPresses().Remove(token_);
}

engine::Event<>& BackNavigation::BackPresses() const {
  return engine::InputSystem::Of(gameObject().scene()->engine()).backPressed();
}

void BackNavigation::Back() {
  Vantor::GameUtils::VantorManager* toolkit = vantorManager();
  // An advert covers everything: back reaches nothing under it.
  if (toolkit && toolkit->adsManager &&
      (toolkit->adsManager->rewardedVisible() || toolkit->adsManager->interstitialVisible())) {
    With(advertCard, [](Vantor::GameUtils::AdvertCard& card) { card.Close(); });
    return;
  }
  // Tested before the game state, so with the panel open over the skin screen the first press
  // closes the panel and the second goes home.
  if (toolkit && toolkit->settingManager && toolkit->settingManager->Shown()) {
    toolkit->settingManager->Hide();
    return;
  }
  With(GAME, [](Game& flow) {
    if (flow.state() == Game::States::Skin) flow.SetState(Game::States::Home);
  });
}

}  // namespace game
