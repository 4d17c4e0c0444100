/*
 * Runs the game from home screen to level to ending and back. SetState is the hub: it records the
 * state, tells the listeners, then runs the entry step that swaps screens and informs the other
 * managers. Entering Home also rebuilds the level through Reset, while Win and Lose guard which
 * endings are accepted before they call SetState. Several steps go through the registered GAME and
 * not this object, so they act on the one live game.
 */
#include "game/core/Game.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
// The screen and pet headers are here for binding the designer's references; the screens
// themselves are driven through AMenu.
#include "game/abilities/MenuGame.h"
#include "game/bonuses/BonusMenu.h"
#include "game/bonuses/Dog.h"
#include "game/bonuses/Duck.h"
#include "game/bonuses/Turtle.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Map.h"
#include "game/core/MapMain.h"
#include "game/core/ResourcesManager.h"
#include "game/core/TutoGame.h"
#include "game/court/Ball.h"
#include "game/court/PanController.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"
#include "game/menus/UISkin.h"
#include "game/services/VantorManager.h"

namespace game {

void Game::Reflect(engine::TypeBuilder<Game>& t) {
  // The map is absent here because Reset creates it at run time.
  t.Field("mapMain", &Game::mapMain)
      .Field("dog", &Game::dog)
      .Field("duck", &Game::duck)
      .Field("turtle", &Game::turtle)
      .Field("panController", &Game::panController)
      .Field("tutoGame", &Game::tutoGame)
      .Field("menuHome", &Game::menuHome)
      .Field("menuGame", &Game::menuGame)
      .Field("menuLose", &Game::menuLose)
      .Field("menuWin", &Game::menuWin)
      .Field("menuBonus", &Game::menuBonus)
      .Field("menuSkin", &Game::menuSkin);
}

void Game::Start() {
  With(menuSkin, [](UISkin& skins) { skins.WearStored(); });
  With(GAME, [](Game& flow) { flow.SetState(States::Home); });
  // Switched on last, after the Home entry has had its chance to build the level.
  With(tutoGame, [](TutoGame& tutorial) { tutorial.gameObject().SetActive(true); });
}

void Game::SetState(States value) {
  // Entering the current state again does nothing: no event, no new attempt and no rebuilt level.
  if (value == _state) return;
  _state = value;
  // Counted before the event, so listeners already see the new number. From the start, Home gives
  // 1 and Playing 2; Lose keeps 2, and the next Home or Playing gives 3, which makes work
  // scheduled under 2 stale.
  if (value == States::Home || value == States::Playing) ++_attempt;
  _onStateChange.Invoke(value);
  switch (value) {
    case States::Home:
      EnterHome();
      break;
    case States::Playing:
      EnterPlaying();
      break;
    case States::Lose:
      EnterLose();
      break;
    case States::Win:
      EnterWin();
      break;
    case States::Skin:
      EnterSkin();
      break;
    case States::None:
      break;
  }
}

void Game::EnterHome() {
  HideAllMenus();
  Show(menuHome.get());
  With(CAM, [](Cam& rig) { rig.CamRunner(); });
  // The new map must exist before the screens below are told that the level is built.
  Reset();
  AMenu* const refreshed[] = {menuHome.get(), GAME ? GAME->menuGame.get() : nullptr};
  for (AMenu* screen : refreshed)
    if (screen) screen->OnLevelBuilt();
  // HideAllMenus does not cover the bonus menu, so leaving Home does not hide it from here.
  Show(menuBonus.get());
}

void Game::EnterPlaying() {
  With(VANTORMANAGER, [this](Vantor::GameUtils::VantorManager& toolkit) {
    // Without a data manager the level is reported as DEFAULT_LEVEL.
    toolkit.OnGameStarted(dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL);
  });
  HideAllMenus();
  Show(menuGame.get());
}

void Game::EnterLose() {
  With(VANTORMANAGER,
       [](Vantor::GameUtils::VantorManager& toolkit) { toolkit.OnGameFinished(false, 0); });
  HideAllMenus();
  Show(menuLose.get());
}

void Game::EnterWin() {
  With(RESOURCESMANAGER, [](ResourcesManager& catalogue) { catalogue.SetMapLast(nullptr); });
  With(VANTORMANAGER,
       [](Vantor::GameUtils::VantorManager& toolkit) { toolkit.OnGameFinished(true, 0); });
  // The stored level moves on before the win screen shows: after winning level 4, anything that
  // screen reads from the store says 5.
  With(DATAMANAGER, [](DataManager& data) { data.NextLevel(); });
  HideAllMenus();
  Show(menuWin.get());
}

void Game::EnterSkin() {
  HideAllMenus();
  Show(menuSkin.get());
}

void Game::HideAllMenus() {
  AMenu* const screens[] = {menuHome.get(), menuGame.get(), menuLose.get(), menuWin.get(),
                            menuSkin.get()};
  for (AMenu* screen : screens)
    if (screen) screen->Hide();
}

void Game::Show(AMenu* screen) {
  if (screen) screen->Display();
}

bool Game::IsPlaying() {
  const Game* flow = GAME.get();
  return flow && flow->state() == States::Playing;
}

bool Game::IsAttempt(int attempt) {
  const Game* flow = GAME.get();
  return !flow || flow->attempt() == attempt;
}

void Game::Reset() {
  if (map) engine::GameObject::Destroy(&map->gameObject());
  // Cleared at once, so that if the catalogue offers no map nothing goes on using the destroyed
  // one.
  map = nullptr;
  Map* chosen = resourcesManager() ? resourcesManager()->GetMap() : nullptr;
  if (chosen) {
    // The catalogue's map is a template: the level is played on a copy placed under this object,
    // and only that copy is destroyed by the next Reset.
    engine::GameObject* copy = engine::GameObject::Instantiate(chosen->gameObject(), &gameObject());
    map = copy->GetComponent<Map>();
    PrepareLevelEffects();
  }
  With(mapMain, [](MapMain& court) { court.UpdateColor(); });
  if (auto* steering = GetComponent<PanController>()) steering->Reset();
}

void Game::PrepareLevelEffects() {
  Player* runner = player();
  // Does nothing without a player, or when the copied level has no Map component.
  if (!runner || !map) return;
  engine::GameObject& level = map->gameObject();
  With(runner->ball, [&level](Ball& ball) { ball.PrepareEffects(level); });
  With(runner->playerFX, [&level](PlayerFX& fx) { fx.PrepareHits(level); });
}

void Game::PlayEffect(const char* name) {
  With(VANTORMANAGER,
       [name](Vantor::GameUtils::VantorManager& toolkit) { toolkit.PlayEffect(name); });
}

void Game::Win() {
  Game* flow = GAME.get();
  // A win also counts from Lose, so it can overturn a loss that was already reported. Once in Win,
  // neither Win nor Lose has any further effect.
  if (!flow || (flow->state() != States::Playing && flow->state() != States::Lose)) return;
  PlayEffect("Win");
  flow->SetState(States::Win);
  With(CAM, [](Cam& rig) { rig.CamWin(); });
}

void Game::Lose() {
  Game* flow = GAME.get();
  // A loss counts only during play, so it cannot replace a win or be reported twice for one level.
  if (!flow || flow->state() != States::Playing) return;
  PlayEffect("Lose");
  flow->SetState(States::Lose);
}

void Game::SlowMotion(float scale) {
  engine::Time::SetTimeScale(scale);
  // Scaling the step keeps about 50 physics steps per real second: at half speed the step is 0.01,
  // and at full speed 0.02. Changing the time scale elsewhere would leave the step behind.
  engine::Time::SetFixedDeltaTime(engine::Time::timeScale() * 0.02f);
}

}  // namespace game
