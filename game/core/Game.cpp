#include "game/core/Game.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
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
#include "game/court/PanController.h"
#include "game/menus/CurrentLevelUnlock.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"
#include "game/menus/UISkin.h"
#include "game/services/VantorManager.h"

namespace game {

void Game::Reflect(engine::TypeBuilder<Game>& t) {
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
  With(GAME, [](Game& flow) { flow.SetState(States::Home); });
  With(tutoGame, [](TutoGame& tutorial) { tutorial.gameObject().SetActive(true); });
}

void Game::SetState(States value) {
  if (value == _state) return;
  _state = value;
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
  With(menuHome, [](MenuHome& screen) { screen.Display(); });
  With(CAM, [](Cam& rig) { rig.CamRunner(); });
  Reset();
  With(menuHome, [](MenuHome& screen) {
    With(screen.currentLevelUnlock, [](CurrentLevelUnlock& bar) { bar.InitCurrentBar(); });
  });
  With(GAME, [](Game& flow) { With(flow.menuGame, [](MenuGame& hud) { hud.InitMenuGame(); }); });
  With(menuBonus, [](BonusMenu& offer) { offer.Display(); });
}

void Game::EnterPlaying() {
  With(VANTORMANAGER, [this](Vantor::GameUtils::VantorManager& toolkit) {
    toolkit.OnGameStarted(dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL);
  });
  HideAllMenus();
  With(menuGame, [](MenuGame& hud) { hud.Display(); });
}

void Game::EnterLose() {
  With(VANTORMANAGER,
       [](Vantor::GameUtils::VantorManager& toolkit) { toolkit.OnGameFinished(false, 0); });
  HideAllMenus();
  With(menuLose, [](MenuLose& screen) { screen.Display(); });
}

void Game::EnterWin() {
  With(RESOURCESMANAGER, [](ResourcesManager& catalogue) { catalogue.SetMapLast(nullptr); });
  With(VANTORMANAGER,
       [](Vantor::GameUtils::VantorManager& toolkit) { toolkit.OnGameFinished(true, 0); });
  With(DATAMANAGER, [](DataManager& data) { data.NextLevel(); });
  HideAllMenus();
  With(menuWin, [](MenuWin& screen) { screen.Display(); });
}

void Game::EnterSkin() {
  HideAllMenus();
  With(menuSkin, [](UISkin& screen) { screen.Display(); });
}

void Game::HideAllMenus() {
  With(menuHome, [](MenuHome& screen) { screen.Hide(); });
  With(menuGame, [](MenuGame& screen) { screen.Hide(); });
  With(menuLose, [](MenuLose& screen) { screen.Hide(); });
  With(menuWin, [](MenuWin& screen) { screen.Hide(); });
  With(menuSkin, [](UISkin& screen) { screen.Hide(); });
}

void Game::Reset() {
  if (map) engine::GameObject::Destroy(&map->gameObject());
  map = nullptr;
  Map* chosen = resourcesManager() ? resourcesManager()->GetMap() : nullptr;
  if (chosen) {
    engine::GameObject* copy = engine::GameObject::Instantiate(chosen->gameObject(), &gameObject());
    map = copy->GetComponent<Map>();
  }
  With(mapMain, [](MapMain& court) { court.UpdateColor(); });
  if (auto* steering = GetComponent<PanController>()) steering->Reset();
}

void Game::PlayEffect(const char* name) {
  With(VANTORMANAGER,
       [name](Vantor::GameUtils::VantorManager& toolkit) { toolkit.PlayEffect(name); });
}

void Game::Win() {
  Game* flow = GAME.get();
  if (!flow || (flow->state() != States::Playing && flow->state() != States::Lose)) return;
  PlayEffect("Win");
  flow->SetState(States::Win);
  With(CAM, [](Cam& rig) { rig.CamWin(); });
}

void Game::Lose() {
  Game* flow = GAME.get();
  if (!flow || flow->state() != States::Playing) return;
  PlayEffect("Lose");
  flow->SetState(States::Lose);
}

void Game::SlowMotion(float scale) {
  engine::Time::SetTimeScale(scale);
  engine::Time::SetFixedDeltaTime(engine::Time::timeScale() * 0.02f);
}

}  // namespace game
