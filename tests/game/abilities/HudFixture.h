/*
 * Builds a court whose player has all eight abilities, plus the HUD and shot gauge that go with
 * them, for tests that press buttons or call moves. SetUp writes the animator controllers to disk,
 * BuildHud then creates and wires the objects, and PlayWithHud starts play; they have to run in
 * that order. ButtonOf and AbilityOf index their lists by the number of the type, so both lists
 * must be in type order when a test uses them.
 */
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
#include "game/minigames/UIScoring.h"
#include "game/services/AdsManager.h"

namespace testing_game {

// The court with the player's eight abilities (each on its own object under the manager,
// icons named "Icon" + type) and a HUD whose groups hold their buttons in type order.
class HudFixture : public CourtFixture {
 protected:
  using Type = game::AbilityType;

  // The body's controller also takes the moves' parameters.
  void SetUp() override {
    // Has to come first, because the code below reads Court.json back and adds to it.
    CourtFixture::SetUp();
    const auto file = engine::Assets::Of(engine).root() / "Animations" / "Court.json";
    nlohmann::json controller = nlohmann::json::parse(std::ifstream(file));
    for (const char* trigger :
         {"Pass", "ReverseDribble", "BehindTheBack", "Shoot", "Dunk", "Jump", "Bait"})
      controller["parameters"].push_back({{"name", trigger}, {"kind", "trigger"}});
    for (const char* integer : {"DribbleValue", "DunkValue", "JumpValue"})
      controller["parameters"].push_back({{"name", integer}, {"kind", "int"}});
    // Replaces the file just read. The reading stream was a temporary that closed with its own
    // statement, and this one is flushed and closed at the end of the line, so the controller is
    // complete before BuildHud uses it.
    std::ofstream(file) << controller.dump(2);
    WriteGaugeController();
  }

  // The kind is handed on to the court, so one HUD can be tried on different levels. The HUD is
  // left inactive here and appears when play starts.
  void BuildHud(const std::string& kind = "Default") {
    BuildCourt(kind);
    auto& toolkit = *Vantor::GameUtils::VantorManager::instance;
    toolkit.adsManager = toolkit.gameObject().AddComponent<Vantor::GameUtils::AdsManager>();
    auto* managerObject = Child(player->gameObject(), "Abilities", {0, 0, 0});
    manager = managerObject->AddComponent<game::AbilityManager>();
    // AddAbility appends to the manager's list and AbilityOf looks there by type number, so these
    // calls must keep the order of the types. A swapped pair would make tests run the wrong move.
    AddAbility<game::PassAlly>(*managerObject, Type::PassAlly);
    dribble = AddAbility<game::ReverseDribble>(*managerObject, Type::ReverseDribble);
    AddAbility<game::ShootBasketBall>(*managerObject, Type::ShootBasket);
    AddAbility<game::SuperDunk>(*managerObject, Type::SuperDunk);
    kill = AddAbility<game::KillOpponent>(*managerObject, Type::KillOpponent);
    jump = AddAbility<game::Jump>(*managerObject, Type::Jump);
    AddAbility<game::BehindTheBack>(*managerObject, Type::BehindTheBack);
    AddAbility<game::Shock>(*managerObject, Type::Shock);
    // Each special icon gets a name of its own, so a test can tell it from the default, which is
    // "Icon" and the type's name.
    dribble->TurtleDribble = "IconTurtle";
    jump->duckJump = "IconDuck";
    kill->FireKill = "IconFire";
    kill->IceKill = "IconIce";
    kill->ThunderKill = "IconThunder";
    player->abilityManager = manager;

    auto* canvas = engine.scene().CreateObject("Canvas");
    auto* hudObject = Ui(*canvas, "MenuGame");
    // Switched off before the component is added, so the containers and buttons below are in place
    // by the time play shows the HUD.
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
    // The groups have appended their buttons in group order, with ReverseDribble first although
    // PassAlly is the lower type. ButtonOf therefore relies on the list being in type order after
    // this call.
    hud->InitAllButtons();
    BuildGauge(*hudObject);
    flow->menuGame = hud;
    // The manager's start loads the unlock flags on its first frame. Tests set isUnlocked only
    // after this, or the load could overwrite what they set.
    driver.RunFrames(1);
  }

  // Shows the HUD as the game does at Playing, and lets it settle.
  void PlayWithHud() {
    Play();
    driver.RunFrames(1);
  }

  // Valid only after BuildHud; the index is not checked.
  game::AbilityButton& ButtonOf(Type type) const {
    return *hud->abilityButtons[static_cast<std::size_t>(type)];
  }
  game::AbilityBase& AbilityOf(Type type) const {
    return *manager->abilities[static_cast<std::size_t>(type)];
  }
  // Sets the flags on the abilities alone and stores nothing, so the saved data still counts them
  // as it did before.
  void UnlockAll() const {
    for (const auto& ability : manager->abilities) ability->isUnlocked = true;
  }
  // Reads the group's own flag and not its parents', so a group can count as shown while the HUD
  // around it is inactive.
  bool GroupShown(const engine::Ref<engine::GameObject>& group) const {
    return group->activeSelf();
  }

  // Callers that want the object hidden switch it off themselves, before they add their component.
  engine::GameObject* Ui(engine::GameObject& parent, const std::string& name) {
    auto* object = engine.scene().CreateObject(name, &parent);
    object->AddComponent<engine::RectTransform>();
    return object;
  }

  // These pointers are null until BuildHud runs. The components belong to the scene's objects, so
  // the fixture never deletes them.
  game::AbilityManager* manager = nullptr;
  game::MenuGame* hud = nullptr;
  game::ReverseDribble* dribble = nullptr;
  game::KillOpponent* kill = nullptr;
  game::Jump* jump = nullptr;

  // Sets the needle at `degrees` of z rotation.
  void Needle(float degrees) const { gauge->arrow->SetLocalEulerAngles({0, 0, degrees}); }

  game::UIScoring* gauge = nullptr;

 private:
  // Windows that overlap at their edges: 5 is both Perfect and Win.
  void BuildGauge(engine::GameObject& hudObject) {
    auto* object = Ui(hudObject, "Gauge");
    object->SetActive(false);
    gauge = object->AddComponent<game::UIScoring>();
    // Each pair is the upper bound and then the lower, and each window starts where the one before
    // it ends: 0 to 5, 5 to 15, 15 to 40 and 40 to 90.
    gauge->perfect = {5, 0};
    gauge->win = {15, 5};
    gauge->basic = {40, 15};
    gauge->loose = {90, 40};
    gauge->gauge = Ui(*object, "Dial");
    auto* cursor = Ui(*object, "Cursor");
    gauge->cursor = cursor;
    auto* arrow = Ui(*cursor, "Arrow");
    gauge->arrow = &arrow->transform();
    auto* needle = arrow->AddComponent<engine::Animator>();
    needle->controller = "Animations/Gauge";
    // The gauge is played while the game runs at a tiny fraction of its speed; on scaled time the
    // needle would almost stand still.
    needle->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    gauge->arrowAnimator = needle;
    gauge->bShoot = Ui(*object, "bShoot")->AddComponent<engine::Button>();
    gauge->message = Ui(*object, "Message")->AddComponent<engine::Text>();
    hud->uiScoring = gauge;
    auto* sparkle = Child(fx->gameObject(), "psSparkle", {0, 0, 0});
    sparkle->SetActive(false);
    fx->psSparkle = sparkle->AddComponent<engine::ParticleSystem>();
  }

  // The single state has a clip with a length but no motion, so the needle's angle is left to the
  // tests, which set it with Needle.
  void WriteGaugeController() {
    const nlohmann::json controller{
        {"parameters",
         {{{"name", "Rotate"}, {"kind", "int"}}, {{"name", "AlreadySet"}, {"kind", "bool"}}}},
        {"states", {{{"name", "Still"}, {"clip", {{"length", 1}}}, {"loop", true}}}}};
    // Opening a stream creates no folders; this works because Court.json already lives in
    // Animations.
    std::ofstream(engine::Assets::Of(engine).root() / "Animations" / "Gauge.json")
        << controller.dump(2);
  }

  // Creates the ability on an object of its own, gives it its type and default icon, and appends
  // it to the manager's list. The manager must be set before the first call.
  template <class T>
  T* AddAbility(engine::GameObject& managerObject, Type type) {
    auto* object = Child(managerObject, "Ability" + game::AbilityName(type), {0, 0, 0});
    auto* ability = object->AddComponent<T>();
    ability->abilityType = type;
    ability->sprite = "Icon" + game::AbilityName(type);
    manager->abilities.emplace_back(ability);
    return ability;
  }

  // Makes one button per type and appends it to the HUD's list as well as to the group, so hud
  // must be set first. The ability button and the clickable button share one object, while the
  // icon and the cooldown image are children that can change separately.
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
