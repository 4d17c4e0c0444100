#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class MapMain;
class Map;
class Dog;
class Duck;
class Turtle;
class PanController;
class TutoGame;
class AMenu;
class MenuHome;
class MenuGame;
class MenuLose;
class MenuWin;
class BonusMenu;
class UISkin;

// The game's state machine: each state change fires onStateChange, then runs the new
// state's entry actions and shows its screen.
class Game : public VantorBehaviour {
  ENGINE_COMPONENT(Game, VantorBehaviour);

 public:
  enum class States { None = 0, Home = 1, Playing = 2, Lose = 3, Win = 4, Skin = 5 };

  engine::Ref<MapMain> mapMain;
  engine::Ref<Dog> dog;
  engine::Ref<Duck> duck;
  engine::Ref<Turtle> turtle;
  engine::Ref<PanController> panController;
  engine::Ref<TutoGame> tutoGame;
  engine::Ref<MenuHome> menuHome;
  engine::Ref<MenuGame> menuGame;
  engine::Ref<MenuLose> menuLose;
  engine::Ref<MenuWin> menuWin;
  engine::Ref<BonusMenu> menuBonus;
  engine::Ref<UISkin> menuSkin;
  engine::Ref<Map> map;

  static void Reflect(engine::TypeBuilder<Game>& t);

  States state() const { return _state; }
  void SetState(States value);
  // True while the registered game plays a level: only then may the court cost a life.
  static bool IsPlaying();
  // Counts the attempts: it moves on each entry to Home and to Playing, so whatever an
  // attempt scheduled can tell that its level has ended.
  int attempt() const { return _attempt; }
  // Whether `attempt` is still the registered game's current one (true without a game).
  static bool IsAttempt(int attempt);
  engine::Event<States>& onStateChange() { return _onStateChange; }

  void Start() override;

  // Replaces the map with the catalogue's choice for the stored level.
  void Reset();
  void Win();
  void Lose();
  // The one place the game changes the time scale; the physics step follows it.
  void SlowMotion(float scale);

 private:
  void HideAllMenus();
  static void Show(AMenu* screen);
  void EnterHome();
  void EnterPlaying();
  void EnterLose();
  void EnterWin();
  void EnterSkin();
  void PlayEffect(const char* name);
  // The effects a level shows in play are made with it.
  void PrepareLevelEffects();

  States _state = States::None;
  int _attempt = 0;
  engine::Event<States> _onStateChange;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::Game::States, "None", "Home", "Playing", "Lose", "Win", "Skin");
