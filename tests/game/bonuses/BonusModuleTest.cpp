/*
 * Follows a bonus through its life: granted or read from the store, switched on when a level
 * starts, counted down when the level is won or lost, and switched off at the next start once
 * nothing is left. Templates must be added before BuildWithRegistry, which hands them to the
 * registry. Grants then go through static BonusModule calls, and their effect is read from flags
 * on the shared player after flow enters Playing. Maps that refuse a bonus, shared keys and a
 * second registry are covered as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/bonuses/BasketDog.h"
#include "game/bonuses/Bear.h"
#include "game/bonuses/BonusFixture.h"
#include "game/bonuses/FireBall.h"
#include "game/bonuses/Giant.h"
#include "game/bonuses/Hotdog.h"
#include "game/bonuses/IceBall.h"

namespace {

using testing_game::BonusFixture;
using Strings = std::vector<std::string>;

class BonusModuleTest : public BonusFixture {
 protected:
  // The order of the templates matters: Giant, Fire and Dog become indices 0, 1 and 2, which the
  // key lists and the direct index lookups in the tests rely on.
  void SetUp() override {
    BonusFixture::SetUp();
    WriteMaps(2);
    AddTemplate<game::Giant>("Giant");
    AddTemplate<game::FireBall>("Fire");
    AddTemplate<game::BasketDog>("Dog");
  }
};

struct StoredCase {
  int stored;
  bool active;
};

class StoredBonusTest : public BonusModuleTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredBonusTest, OnlyForeverInTheStoreMakesABonusOwnedFromStartUp) {
  // The value has to be stored before the registry is built, because this test is about what is
  // picked up at start-up.
  Store().SetInt("BONUSFire", GetParam().stored);
  BuildWithRegistry();
  EXPECT_EQ(game::BonusModule::IsBonusActive("Fire"), GetParam().active);
  EXPECT_EQ(Keys(game::BonusModule::GetActiveBonuses()),
            GetParam().active ? Strings{"Fire"} : Strings{});
  flow->SetState(States::Playing);
  EXPECT_EQ(player->IsFireBall(), GetParam().active);
  EXPECT_FALSE(player->IsGiant());
}

// Only -1 counts as owned. The counts 1 and 2 are valid for a grant in memory, yet give nothing
// when they come from the store.
INSTANTIATE_TEST_SUITE_P(Values, StoredBonusTest,
                         testing::Values(StoredCase{-1, true}, StoredCase{0, false},
                                         StoredCase{1, false}, StoredCase{2, false}));

TEST_F(BonusModuleTest, TheBonusInstancesLiveUnderTheGame) {
  BuildWithRegistry();
  ASSERT_EQ(registry->bonuses.size(), 3u);
  // After the build the registry's list holds instances parented to the game, not the blueprints,
  // which stay under the hidden Templates object.
  for (const auto& bonus : registry->bonuses)
    EXPECT_EQ(bonus->transform().parent(), &flow->transform()) << bonus->key;
  EXPECT_EQ(Keys(game::BonusModule::GetInactiveBonuses()), (Strings{"Giant", "Fire", "Dog"}));
}

TEST_F(BonusModuleTest, PersistenceOneLastsExactlyOneLevel) {
  BuildWithRegistry();
  game::BonusModule::UnlockBonus("Giant", 1);
  EXPECT_FALSE(player->IsGiant()) << "granting switches nothing on";
  flow->SetState(States::Playing);
  EXPECT_TRUE(player->IsGiant());
  flow->Win();
  // The win takes the count from 1 to 0 at once, but the player's flag is cleared only when the
  // next level starts.
  EXPECT_EQ(Live("Giant").persistence(), 0);
  EXPECT_TRUE(game::BonusModule::GetActiveBonuses().empty());
  EXPECT_TRUE(player->IsGiant()) << "the flag stays through the end of the level";
  flow->SetState(States::Home);
  EXPECT_TRUE(player->IsGiant());
  flow->SetState(States::Playing);
  EXPECT_FALSE(player->IsGiant());
}

TEST_F(BonusModuleTest, ALossCountsDownLikeAWin) {
  BuildWithRegistry();
  game::BonusModule::UnlockBonus("Dog", 2);
  flow->SetState(States::Playing);
  flow->Lose();
  EXPECT_EQ(Live("Dog").persistence(), 1);
  EXPECT_FALSE(Store().HasKey("BONUSDog")) << "temporary grants stay in memory";
}

TEST_F(BonusModuleTest, ForeverIsStoredAndNeverCountsDown) {
  BuildWithRegistry();
  game::BonusModule::UnlockBonus("Fire", game::BonusModule::FULLY_UNLOCK);
  // FULLY_UNLOCK is stored as -1 at the moment of the grant, before any level has been played.
  EXPECT_EQ(Store().GetInt("BONUSFire"), -1);
  for (int level = 0; level < 3; ++level) PlayAndWin();
  EXPECT_EQ(Live("Fire").persistence(), -1);
}

TEST_F(BonusModuleTest, LeavingALevelByTheBackButtonCountsNothingDown) {
  BuildWithRegistry();
  game::BonusModule::UnlockBonus("Giant", 1);
  flow->SetState(States::Playing);
  // Going from Playing straight to Home passes through neither Win nor Lose, the two states that
  // use up a level of the grant.
  flow->SetState(States::Home);
  EXPECT_EQ(Live("Giant").persistence(), 1);
  EXPECT_EQ(Keys(game::BonusModule::GetActiveBonuses()), Strings{"Giant"});
}

TEST_F(BonusModuleTest, AnExcludedBonusIsNeitherListedNorSwitchedOn) {
  // The refusing map must be on disk before the scene is built over it.
  WriteExcludingMap("Map0", {"Fire"});
  BuildWithRegistry();
  game::BonusModule::Reset();
  EXPECT_EQ(Keys(game::BonusModule::GetInactiveBonuses()), (Strings{"Giant", "Dog"}));
  // The grant is accepted although the map refuses the bonus: it stays out of the active list, yet
  // the win below takes its count from 2 to 1.
  game::BonusModule::UnlockBonus("Fire", 2);
  EXPECT_TRUE(game::BonusModule::GetActiveBonuses().empty());
  flow->SetState(States::Playing);
  EXPECT_FALSE(player->IsFireBall());
  flow->Win();
  EXPECT_EQ(Live("Fire").persistence(), 1) << "its count still goes down";
}

TEST_F(BonusModuleTest, AnExcludedBonusAlreadyOnKeepsItsFlagWhileOwned) {
  WriteMap("Map0", "Default");
  WriteExcludingMap("Map1", {"Fire"});
  BuildWithRegistry();
  // Two levels are granted so that one is left after the win on Map0 and the bonus is still owned
  // on Map1.
  game::BonusModule::UnlockBonus("Fire", 2);
  flow->SetState(States::Playing);
  flow->Win();
  flow->SetState(States::Home);
  ASSERT_EQ(CurrentMapName(), "Map1");
  game::BonusModule::Reset();
  flow->SetState(States::Playing);
  // The flag was set on Map0. A refusing map keeps a bonus from being switched on, but does not
  // clear a flag that is already set while the bonus is owned.
  EXPECT_TRUE(player->IsFireBall());
}

TEST_F(BonusModuleTest, TheFirstOfTwoBonusesSharingAKeyIsTheOneUsed) {
  // This template is appended as index 3 under the key already used at index 1, so a lookup by key
  // must stop at the first match.
  AddTemplate<game::IceBall>("Fire");
  BuildWithRegistry();
  game::BonusModule::UnlockBonus("Fire", 1);
  EXPECT_EQ(registry->bonuses[1]->persistence(), 1);
  EXPECT_EQ(registry->bonuses[3]->persistence(), 0);
  flow->SetState(States::Playing);
  EXPECT_TRUE(player->IsFireBall());
  EXPECT_FALSE(player->IsIceBall());
}

TEST_F(BonusModuleTest, ASecondRegistryStaysOutOfTheWay) {
  BuildWithRegistry();
  auto* second = engine.scene().CreateObject("Second")->AddComponent<game::BonusModule>();
  // With the same list, a second registry that reacted to the level's end would act on the very
  // same instances.
  second->bonuses = registry->bonuses;
  driver.RunFrames(1);
  EXPECT_EQ(game::BonusModule::Instance(), registry);
  game::BonusModule::UnlockBonus("Giant", 1);
  flow->SetState(States::Playing);
  flow->Win();
  EXPECT_EQ(Live("Giant").persistence(), 0) << "one count-down per level, not two";
}

TEST_F(BonusModuleTest, KindsWithoutAnEffectOnlyWriteTheLog) {
  AddTemplate<game::Hotdog>("Hotdog");
  AddTemplate<game::Bear>("Bear");
  BuildWithRegistry();
  std::vector<std::string> lines;
  const engine::Log::Level previousLevel = engine::Log::SetLevel(engine::Log::Level::Debug);
  // The sink captures the local lines by reference, so the previous sink must be put back before
  // this test ends.
  auto previous = engine::Log::SetSink(
      [&lines](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  game::BonusModule::UnlockBonus("Hotdog", 1);
  game::BonusModule::UnlockBonus("Bear", 1);
  flow->SetState(States::Playing);
  engine::Log::SetSink(std::move(previous));
  engine::Log::SetLevel(previousLevel);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "hotdog activated"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "bear activated"), lines.end());
  // Giant was never granted: starting a level also runs the switch-off of bonuses that are not
  // owned.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Giant deactivated"), lines.end());
  bool anyFlag = false;
  player->VisitFlags([&anyFlag](const char* name, bool on) {
    // Searching with rfind at position 0 tests for a leading "Is", so flags with other names are
    // passed over, and IsAttacking is left out by name.
    if (std::string(name).rfind("Is", 0) == 0 && std::string(name) != "IsAttacking") anyFlag |= on;
  });
  EXPECT_FALSE(anyFlag);
}

}  // namespace
