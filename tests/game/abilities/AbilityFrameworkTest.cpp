/*
 * Checks how abilities are held back by their cooldown and how the manager lists and unlocks them.
 * The fixture builds the game scene with one map, hangs an ability manager under the player and
 * steps time by 0.05 seconds a frame. Tests add abilities as children of the manager that merely
 * count their moves, which shows the difference between TriggerAbility, which respects the
 * cooldown, and Ability, which does not.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/SpineFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"

namespace {

// An ability that counts its moves and what its listeners were told.
class CountingAbility : public game::AbilityBase {
  ENGINE_COMPONENT(CountingAbility, game::AbilityBase);

 public:
  void Ability() override { ++moves; }
  int moves = 0;
};

class AbilityFrameworkTest : public testing_game::SpineFixture {
 protected:
  using Type = game::AbilityType;

  // The order matters: the base makes the folder the maps are written to, and BuildScene makes the
  // player that the manager hangs under.
  void SetUp() override {
    SpineFixture::SetUp();
    WriteMaps(1);
    BuildScene(1);
    managerObject = engine.scene().CreateObject("Abilities", &player->gameObject());
    manager = managerObject->AddComponent<game::AbilityManager>();
    player->abilityManager = manager;
    driver.SetFrameDelta(0.05f);
  }

  // The object goes under the manager, where FillListAbilities finds it. The list is not refreshed
  // here, so a test that needs it calls that itself.
  CountingAbility* Add(Type type, bool starting = false) {
    auto* object = engine.scene().CreateObject(game::AbilityName(type), managerObject);
    auto* ability = object->AddComponent<CountingAbility>();
    ability->abilityType = type;
    ability->startingAbility = starting;
    return ability;
  }

  engine::GameObject* managerObject = nullptr;
  game::AbilityManager* manager = nullptr;
};

TEST_F(AbilityFrameworkTest, ATriggerWithinTheCooldownIsIgnoredAndOneAfterItFires) {
  CountingAbility* ability = Add(Type::Jump);
  ability->cooldownTime = 1;
  std::vector<float> told;
  ability->OnAbilityUse.Add([&told](float cooldown) { told.push_back(cooldown); });
  ability->TriggerAbility();
  ability->TriggerAbility();  // the same frame
  driver.RunFor(0.5f);
  ability->TriggerAbility();
  EXPECT_EQ(ability->moves, 1);
  // Listeners are told the cooldown's length, and only for a trigger that fires; the two refused
  // ones add nothing.
  EXPECT_EQ(told, std::vector<float>{1});
  // This brings the time since the first trigger to 1.1 seconds, past the one-second cooldown.
  driver.RunFor(0.6f);
  ability->TriggerAbility();
  EXPECT_EQ(ability->moves, 2);
  EXPECT_EQ(told.size(), 2u);
}

TEST_F(AbilityFrameworkTest, ADirectMoveDuringTheCooldownRunsAndLeavesTheCooldownAlone) {
  CountingAbility* ability = Add(Type::ReverseDribble);
  ability->cooldownTime = 1;
  ability->TriggerAbility();
  driver.RunFor(0.5f);
  // Called directly, the move skips the cooldown check, so the count rises although the ability
  // cannot be used yet.
  ability->Ability();
  EXPECT_EQ(ability->moves, 2);
  EXPECT_FALSE(ability->canUse());
  driver.RunFor(0.6f);  // the first cooldown ends when it would have
  EXPECT_TRUE(ability->canUse());
  ability->Ability();  // and a direct move starts none
  EXPECT_TRUE(ability->canUse());
}

TEST_F(AbilityFrameworkTest, SlowMotionStretchesTheCooldownInRealTime) {
  CountingAbility* ability = Add(Type::Shock);
  ability->cooldownTime = 1;
  flow->SlowMotion(0.2f);
  driver.RunFrames(1);
  ability->TriggerAbility();
  // At a time scale of 0.2 a one-second cooldown lasts 1 / 0.2 = 5 real seconds. It still holds at
  // 4.8 and is over at 5.1.
  driver.RunFor(4.8f);
  EXPECT_FALSE(ability->canUse());
  driver.RunFor(0.3f);
  EXPECT_TRUE(ability->canUse());
}

TEST_F(AbilityFrameworkTest, StartingAbilitiesAreStoredAndTheFirstLockedOneComesNext) {
  Add(Type::PassAlly, true);
  Add(Type::ReverseDribble, true);
  CountingAbility* shoot = Add(Type::ShootBasket);
  CountingAbility* dunk = Add(Type::SuperDunk);
  manager->FillListAbilities();
  // Stored before the first frame, so the manager finds the flag when it starts.
  data->UnlockAbility("SuperDunk");
  driver.RunFrames(1);  // the manager's start loads the flags
  std::vector<bool> unlocked;
  for (const auto& ability : manager->abilities) unlocked.push_back(ability->isUnlocked);
  EXPECT_EQ(unlocked, (std::vector<bool>{true, true, false, true}));
  EXPECT_TRUE(data->IsUnlockAbility("PassAlly"));
  EXPECT_TRUE(data->IsUnlockAbility("ReverseDribble"));
  EXPECT_EQ(catalogue->GetAbilityFirstLock(), shoot);
  data->UnlockAbility("ShootBasket");
  // The catalogue sees the new unlock at once, without another frame or a refilled list.
  EXPECT_EQ(catalogue->GetAbilityFirstLock(), nullptr);
  EXPECT_TRUE(dunk->isUnlocked);
}

TEST_F(AbilityFrameworkTest, TheListIsRebuiltInTypeOrderOnlyWhenItsSizeIsWrong) {
  CountingAbility* shock = Add(Type::Shock);
  CountingAbility* pass = Add(Type::PassAlly);
  CountingAbility* firstJump = Add(Type::Jump);
  CountingAbility* secondJump = Add(Type::Jump);
  CountingAbility* hidden = Add(Type::ReverseDribble);
  hidden->gameObject().SetActive(false);
  manager->FillListAbilities();
  // The inactive ability is left out, and the two of equal type keep the order they were created
  // in.
  const std::vector<engine::Ref<game::AbilityBase>> expected{pass, firstJump, secondJump, shock};
  EXPECT_EQ(manager->abilities, expected);
  // This order is not by type, so a rebuild would move the shock from the front.
  manager->abilities = {shock, pass, firstJump, secondJump};  // right size: kept as it is
  manager->FillListAbilities();
  EXPECT_EQ(manager->abilities.front(), engine::Ref<game::AbilityBase>(shock));
}

}  // namespace
