#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"

namespace game {

class AbilityButton;
class UIMinigame;
class UIScoring;
class DefenseUI;
class FreeThrowUI;

// The in-game HUD: the ability buttons in groups that follow the player's situation, the back
// and skip buttons, the overlay of the level's kind and the shot gauge.
class MenuGame : public AMenu {
  ENGINE_COMPONENT(MenuGame, AMenu);

 public:
  static constexpr float kPopScale = 0.25f;
  static constexpr float kPopSeconds = 0.1f;

  std::vector<engine::Ref<AbilityButton>> abilityButtons;
  engine::Ref<engine::GameObject> abilityButtonsContainer;
  engine::Ref<engine::GameObject> basicButtonsContainer1;
  engine::Ref<engine::GameObject> basicButtonsContainer2;
  engine::Ref<engine::GameObject> specialButtonsContainer;
  engine::Ref<engine::GameObject> shootButtonsContainer;
  engine::Ref<engine::Button> bBack;
  engine::Ref<engine::Button> bSkip;
  engine::Ref<UIMinigame> miniGameScoring;
  engine::Ref<UIScoring> uiScoring;
  engine::Ref<DefenseUI> defenseUI;
  engine::Ref<FreeThrowUI> freeThrowUI;
  // The banner naming the boss, shown while a Boss level is played.
  engine::Ref<engine::GameObject> bossBanner;

  static void Reflect(engine::TypeBuilder<MenuGame>& t);

  void Start() override;
  void Update() override;

  // Everything hidden, as at Home.
  void InitMenuGame();
  // Everything of the last level is hidden until the next one is played; the buttons are
  // linked by then, so the first frame of play adds no listener.
  void OnLevelBuilt() override;
  // The overlay of the current map's kind.
  void InitPlayMenuGame();
  // Which groups and buttons show and which can be pressed, from the player's flags.
  void UpdateUI();
  void HideAllUI(bool isHide = true);
  // Rebuilds the button list from the container and links each to its ability.
  void InitAllButtons();

 private:
  // Once: back, skip and each ability button to what it does.
  void LinkButtons();
  void LinkButtonsToAbilities();
  void ButtonAbility(AbilityButton& button);
  void OnBackClicked();
  void OnSkipClicked();
  void ShowGroups(bool basic, bool special, bool shoot);

  bool _buttonsLinked = false;
};

}  // namespace game
