/*
 * Runs the in-game HUD: it wires the buttons, shows the groups that the minigame and the player's
 * state call for, and turns a press into an ability. LinkButtons attaches the click handlers once,
 * from Start or OnLevelBuilt, whichever comes first. Update then refreshes the groups, the gauge
 * and the ability buttons from the player's flags. A press goes through ButtonAbility, which
 * starts the overlay, sound and pop before it triggers the move. InitAllButtons rebuilds the
 * button list and pairs it with the player's abilities by index, so both lists have to be in type
 * order.
 */
#include "game/abilities/MenuGame.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/AbilityManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/court/CourtSound.h"
#include "game/court/Player.h"
#include "game/minigames/DefenseUI.h"
#include "game/minigames/FreeThrowUI.h"
#include "game/minigames/UIScoring.h"
#include "game/services/AdsManager.h"
#include "game/services/VantorManager.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  VantorBehaviour::With(object, [shown](engine::GameObject& found) { found.SetActive(shown); });
}
template <class T>
void ShowOwner(const engine::Ref<T>& part, bool shown) {
  VantorBehaviour::With(part, [shown](T& found) { found.gameObject().SetActive(shown); });
}
}  // namespace

void MenuGame::Reflect(engine::TypeBuilder<MenuGame>& t) {
  t.Field("abilityButtons", &MenuGame::abilityButtons)
      .Field("abilityButtonsContainer", &MenuGame::abilityButtonsContainer)
      .Field("basicButtonsContainer1", &MenuGame::basicButtonsContainer1)
      .Field("basicButtonsContainer2", &MenuGame::basicButtonsContainer2)
      .Field("specialButtonsContainer", &MenuGame::specialButtonsContainer)
      .Field("shootButtonsContainer", &MenuGame::shootButtonsContainer)
      .Field("bBack", &MenuGame::bBack)
      .Field("bSkip", &MenuGame::bSkip)
      .Field("uiScoring", &MenuGame::uiScoring)
      .Field("defenseUI", &MenuGame::defenseUI)
      .Field("freeThrowUI", &MenuGame::freeThrowUI)
      .Field("bossBanner", &MenuGame::bossBanner);
}

void MenuGame::Start() {
  LinkButtons();
}

void MenuGame::OnLevelBuilt() {
  LinkButtons();
  With(uiScoring, [](UIScoring& gauge) { gauge.PrepareForPlay(); });
  InitMenuGame();
}

void MenuGame::LinkButtons() {
  // The exchange returns the old flag while setting it, so the second caller leaves at once; a
  // second pass would add every handler again and one click would run twice. Ability handlers go
  // only to the buttons that are in abilityButtons at the first call.
  if (std::exchange(_buttonsLinked, true)) return;
  With(bBack, [this](engine::Button& button) { button.onClick.Add([this] { OnBackClicked(); }); });
  With(bSkip, [this](engine::Button& button) { button.onClick.Add([this] { OnSkipClicked(); }); });
  miniGameScoring = uiScoring.get();
  LinkButtonsToAbilities();
}

void MenuGame::Update() {
  UpdateUI();
}

void MenuGame::OnBackClicked() {
  With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
    toolkit.adsManager->ShowInterstitial(
        [] {
          // A level given up is a finished one too, or the journal drops the next start.
          With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& services) {
            services.OnGameFinished(false, 0);
          });
          With(GAME, [](Game& flow) { flow.SetState(Game::States::Home); });
        },
        -1, false);
  });
}

void MenuGame::OnSkipClicked() {
  With(VANTORMANAGER, [](Vantor::GameUtils::VantorManager& toolkit) {
    toolkit.adsManager->ShowRewarded([](bool watched) {
      // The level is won only when the callback reports the ad as watched; otherwise nothing
      // changes.
      if (watched) With(GAME, [](Game& flow) { flow.Win(); });
    });
  });
}

void MenuGame::LinkButtonsToAbilities() {
  for (const engine::Ref<AbilityButton>& entry : abilityButtons)
    With(entry, [this](AbilityButton& button) {
      // The click handler outlives this loop, so it captures a Ref by value and resolves it at
      // each click instead of keeping the loop's reference to the button.
      engine::Ref<AbilityButton> clicked = &button;
      With(button._bAbility, [this, clicked](engine::Button& b) {
        b.onClick.Add(
            [this, clicked] { With(clicked, [this](AbilityButton& c) { ButtonAbility(c); }); });
      });
    });
}

void MenuGame::InitMenuGame() {
  Show(bossBanner, false);
  ShowOwner(defenseUI, false);
  ShowOwner(freeThrowUI, false);
  HideAllUI(true);
}

void MenuGame::InitPlayMenuGame() {
  const Game* flow = game();
  if (!flow || !flow->map) return;
  // Set on every call, so the banner also goes off when an ordinary level follows a boss one.
  Show(bossBanner, flow->map->minigame == Map::TypeGame::Boss);
  switch (flow->map->minigame) {
    case Map::TypeGame::Defense:
    case Map::TypeGame::Versus:
      Show(abilityButtonsContainer, false);
      With(defenseUI, [](DefenseUI& overlay) { overlay.ShowCall(true); });
      break;
    case Map::TypeGame::FreeThrow:
      Show(abilityButtonsContainer, false);
      With(defenseUI, [](DefenseUI& overlay) { overlay.ShowCall(false); });
      ShowOwner(freeThrowUI, true);
      break;
    // The banner is already settled above, so a boss level needs nothing here beyond the default
    // one.
    case Map::TypeGame::Default:
    case Map::TypeGame::Boss:
      Show(abilityButtonsContainer, true);
      break;
  }
}

void MenuGame::UpdateUI() {
  const Player* runner = player();
  // Without a player the groups keep the visibility they last had.
  if (!runner) return;
  // Scoring hides the basic group even while the player can move; the other two follow their own
  // flags. A player who can move and pass but not score sees the basic and special groups only.
  ShowGroups(runner->CanMove() && !runner->IsScoring(), runner->CanPass(), runner->CanScore());
  if (UIMinigame* gauge = miniGameScoring.get()) {
    // The gauge shows only if its object has a UIScoring that is playing.
    const auto* scoring = gauge->GetComponent<UIScoring>();
    gauge->gameObject().SetActive(scoring && scoring->isPlaying);
  }
  for (const engine::Ref<AbilityButton>& button : abilityButtons)
    With(button, [](AbilityButton& b) { b.UpdateButtonUI(); });
}

void MenuGame::HideAllUI(bool isHide) {
  ShowGroups(!isHide, !isHide, !isHide);
}

void MenuGame::ShowGroups(bool basic, bool special, bool shoot) {
  Show(shootButtonsContainer, shoot);
  Show(specialButtonsContainer, special);
  Show(basicButtonsContainer1, basic);
  Show(basicButtonsContainer2, basic);
}

void MenuGame::ButtonAbility(AbilityButton& button) {
  const Player* runner = player();
  // A player who cannot move gets no overlay, sound or pop, and the ability is not triggered.
  if (!runner || !runner->CanMove()) return;
  button.FillAmountActive(button.ability ? button.ability->cooldownTime : 0);
  CourtSound::Play("Select3");
  engine::Transform& scaled = button.transform();
  // The return to normal size starts when the first tween completes, so the whole pop lasts twice
  // kPopSeconds.
  engine::TransformTweens::Scale(scaled, glm::vec3(kPopScale), kPopSeconds).OnComplete([&scaled] {
    engine::TransformTweens::Scale(scaled, glm::vec3(1), kPopSeconds);
  });
  With(button.ability, [](AbilityBase& ability) { ability.TriggerAbility(); });
}

void MenuGame::InitAllButtons() {
  const AbilityManager* manager = nullptr;
  if (const Player* runner = player()) manager = runner->abilityManager.get();
  if (!manager || !abilityButtonsContainer) return;
  if (manager->abilities.size() != abilityButtons.size())
    engine::Log::Error("nb button different nb abilities");
  std::vector<AbilityButton*> found =
      abilityButtonsContainer->GetComponentsInChildren<AbilityButton>(true);
  // Sorts by the type each button already carries, because SetAbilityButton overwrites it only in
  // the loop below. Being stable, the sort keeps buttons of equal type in the order they were
  // found.
  std::stable_sort(found.begin(), found.end(), [](const AbilityButton* a, const AbilityButton* b) {
    return a->abilityState < b->abilityState;
  });
  abilityButtons.assign(found.begin(), found.end());
  // Stops at the shorter list: with eight buttons and seven abilities, the first seven are paired
  // and the last keeps the ability it had.
  for (std::size_t i = 0; i < abilityButtons.size() && i < manager->abilities.size(); ++i) {
    abilityButtons[i]->ability = manager->abilities[i];
    abilityButtons[i]->SetAbilityButton();
  }
}

}  // namespace game
