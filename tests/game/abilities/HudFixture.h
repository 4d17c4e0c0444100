#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/BehindTheBack.h"
#include "game/abilities/Jump.h"
#include "game/abilities/KillOpponent.h"
#include "game/abilities/MenuGame.h"
#include "game/abilities/PassAlly.h"
#include "game/abilities/ReverseDribble.h"
#include "game/abilities/Shock.h"
#include "game/abilities/ShootBasketBall.h"
#include "game/abilities/SuperDunk.h"
#include "game/court/CourtFixture.h"
#include "game/services/AdsManager.h"

namespace testing_game {

// The court with the player's eight abilities (each on its own object under the manager,
// icons named "Icon" + type) and a HUD whose groups hold their buttons in type order.
class HudFixture : public CourtFixture {
 protected:
  using Type = game::AbilityType;

  void BuildHud(const std::string& kind = "Default") {
    BuildCourt(kind);
    auto& toolkit = *Vantor::GameUtils::VantorManager::instance;
    toolkit.adsManager = toolkit.gameObject().AddComponent<Vantor::GameUtils::AdsManager>();
    auto* managerObject = Child(player->gameObject(), "Abilities", {0, 0, 0});
    manager = managerObject->AddComponent<game::AbilityManager>();
    AddAbility<game::PassAlly>(*managerObject, Type::PassAlly);
    dribble = AddAbility<game::ReverseDribble>(*managerObject, Type::ReverseDribble);
    AddAbility<game::ShootBasketBall>(*managerObject, Type::ShootBasket);
    AddAbility<game::SuperDunk>(*managerObject, Type::SuperDunk);
    kill = AddAbility<game::KillOpponent>(*managerObject, Type::KillOpponent);
    jump = AddAbility<game::Jump>(*managerObject, Type::Jump);
    AddAbility<game::BehindTheBack>(*managerObject, Type::BehindTheBack);
    AddAbility<game::Shock>(*managerObject, Type::Shock);
    dribble->TurtleDribble = "IconTurtle";
    jump->duckJump = "IconDuck";
    kill->FireKill = "IconFire";
    kill->IceKill = "IconIce";
    kill->ThunderKill = "IconThunder";
    player->abilityManager = manager;

    auto* canvas = engine.scene().CreateObject("Canvas");
    auto* hudObject = Ui(*canvas, "MenuGame");
    hudObject->SetActive(false);
    hud = hudObject->AddComponent<game::MenuGame>();
    auto* container = Ui(*hudObject, "Buttons");
    hud->abilityButtonsContainer = container;
    hud->basicButtonsContainer1 =
        Group(*container, "Basic1", {Type::ReverseDribble, Type::KillOpponent, Type::Jump});
    hud->basicButtonsContainer2 = Group(*container, "Basic2", {Type::BehindTheBack, Type::Shock});
    hud->specialButtonsContainer = Group(*container, "Special", {Type::PassAlly});
    hud->shootButtonsContainer = Group(*container, "Shoot", {Type::ShootBasket, Type::SuperDunk});
    hud->bBack = Ui(*hudObject, "bBack")->AddComponent<engine::Button>();
    hud->bSkip = Ui(*hudObject, "bSkip")->AddComponent<engine::Button>();
    hud->InitAllButtons();
    flow->menuGame = hud;
    driver.RunFrames(1);
  }

  // Shows the HUD as the game does at Playing, and lets it settle.
  void PlayWithHud() {
    Play();
    driver.RunFrames(1);
  }

  game::AbilityButton& ButtonOf(Type type) const {
    return *hud->abilityButtons[static_cast<std::size_t>(type)];
  }
  game::AbilityBase& AbilityOf(Type type) const {
    return *manager->abilities[static_cast<std::size_t>(type)];
  }
  void UnlockAll() const {
    for (const auto& ability : manager->abilities) ability->isUnlocked = true;
  }
  bool GroupShown(const engine::Ref<engine::GameObject>& group) const {
    return group->activeSelf();
  }

  engine::GameObject* Ui(engine::GameObject& parent, const std::string& name) {
    auto* object = engine.scene().CreateObject(name, &parent);
    object->AddComponent<engine::RectTransform>();
    return object;
  }

  game::AbilityManager* manager = nullptr;
  game::MenuGame* hud = nullptr;
  game::ReverseDribble* dribble = nullptr;
  game::KillOpponent* kill = nullptr;
  game::Jump* jump = nullptr;

 private:
  template <class T>
  T* AddAbility(engine::GameObject& managerObject, Type type) {
    auto* object = Child(managerObject, "Ability" + game::AbilityName(type), {0, 0, 0});
    auto* ability = object->AddComponent<T>();
    ability->abilityType = type;
    ability->sprite = "Icon" + game::AbilityName(type);
    manager->abilities.emplace_back(ability);
    return ability;
  }

  engine::GameObject* Group(engine::GameObject& container, const std::string& name,
                            const std::vector<Type>& types) {
    auto* group = Ui(container, name);
    for (Type type : types) {
      auto* object = Ui(*group, "Button");
      auto* button = object->AddComponent<game::AbilityButton>();
      button->abilityState = type;
      button->_bAbility = object->AddComponent<engine::Button>();
      button->_iUnLocked = Ui(*object, "Icon")->AddComponent<engine::Image>();
      button->_iCoolDown = Ui(*object, "CoolDown")->AddComponent<engine::Image>();
      hud->abilityButtons.emplace_back(button);
    }
    return group;
  }
};

}  // namespace testing_game
