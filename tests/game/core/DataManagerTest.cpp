/*
 * Checks how DataManager maps its typed calls to keys in the key-value store and how it brings bad
 * stored values back into range when reading. The fixture holds both the manager and the raw store
 * of the same engine, so a test can write on one side and verify on the other. Defaults, limits,
 * key names, booleans and wiping the store are covered.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/core/DataManager.h"

namespace {

class DataManagerTest : public testing::Test {
 protected:
  // The engine must stay declared first: members are initialised in order, and both data and store
  // are obtained from it.
  engine::Engine engine;
  game::DataManager* data = engine.scene().CreateObject("Data")->AddComponent<game::DataManager>();
  engine::KeyValueStore& store = engine::StoreService::Of(engine).store();

  // The overloads let the generic visitor below store each held value under its own type, be it
  // int, float or text.
  void Set(const std::string& key, int value) { store.SetInt(key, value); }
  void Set(const std::string& key, float value) { store.SetFloat(key, value); }
  void Set(const std::string& key, const std::string& value) { store.SetString(key, value); }
};

TEST_F(DataManagerTest, FreshInstallDefaults) {
  EXPECT_EQ(data->GetLevel(), 1);
  EXPECT_FLOAT_EQ(data->GetAbilityUnlock(), 0);
  EXPECT_FALSE(data->IsUnlockAbility("PassAlly"));
  EXPECT_EQ(data->GetNumSkinHair(3), 0);
  EXPECT_EQ(data->GetNumSkinJersey(0), 0);
  EXPECT_EQ(data->GetPseudo(), "Player");
  EXPECT_EQ(data->GetNumCharacter(), -1);
  // Reading defaults must not write them, so the store is still empty after all the getters.
  EXPECT_TRUE(store.Entries().empty());
}

TEST_F(DataManagerTest, LevelGoesUpAndNeverBelowOne) {
  // At level 1 a step back stays at 1, and that 1 is written to the store even though nothing was
  // there before.
  EXPECT_EQ(data->PrevLevel(), 1);
  EXPECT_EQ(store.GetInt("LEVEL1"), 1);
  EXPECT_EQ(data->NextLevel(), 2);
  EXPECT_EQ(store.GetInt("LEVEL1"), 2);
  EXPECT_EQ(data->PrevLevel(), 1);
}

TEST_F(DataManagerTest, StoredValuesOutOfRangeAreBroughtBackWhenRead) {
  struct Case {
    engine::StoreValue held;
    int level;
    int afterWin;
  };
  // Values below 1 read as level 1, so a win gives 2. INT_MAX stays where it is, because adding
  // one would overflow. Text and float forms of 7 read as 7 and come back as the integer 8 after a
  // win.
  const Case cases[] = {
      {0, 1, 2},
      {-5, 1, 2},
      {INT_MIN, 1, 2},
      {INT_MAX, INT_MAX, INT_MAX},
      {std::string("7"), 7, 8},
      {7.0f, 7, 8},
  };
  for (const Case& c : cases) {
    std::visit([this](const auto& value) { Set("LEVEL1", value); }, c.held);
    EXPECT_EQ(data->GetLevel(), c.level) << testing::PrintToString(c.held);
    EXPECT_EQ(data->NextLevel(), c.afterWin);
    EXPECT_EQ(store.GetInt("LEVEL1"), c.afterWin);
  }
  // Progress is kept between 0 and 1 on reading, and even infinity ends at 1.
  const std::pair<float, float> progress[] = {{-3.0f, 0.0f}, {7.5f, 1.0f}, {INFINITY, 1.0f}};
  for (const auto& [held, read] : progress) {
    store.SetFloat("ABILITYUNLOCK1", held);
    EXPECT_EQ(data->GetAbilityUnlock(), read) << held;
  }
  store.SetString("ABILITYUNLOCK1", "0.25");
  EXPECT_EQ(data->GetAbilityUnlock(), 0.25f);
}

TEST_F(DataManagerTest, KeysCarryTheNameOrNumberAndTheVersionDigit) {
  // The key is the prefix, the number and a final 1, so hair 11 gives SKINHAIR111 and hair 1 gives
  // SKINHAIR11, two separate entries.
  data->SetNumSkinHair(11);
  data->SetNumSkinHair(1);
  data->UnlockAbility("PassAlly");
  data->SetNumSkinJersey(2);
  data->SetTaught("ReverseDribble");
  EXPECT_EQ(store.GetInt("TAUGHTReverseDribble1"), 1);
  EXPECT_TRUE(data->IsTaught("ReverseDribble"));
  EXPECT_EQ(store.GetInt("SKINHAIR111"), 1);
  EXPECT_EQ(store.GetInt("SKINHAIR11"), 1);
  EXPECT_EQ(store.GetInt("ABILITYPassAlly1"), 1);
  EXPECT_EQ(store.GetInt("SKINJERSEY21"), 1);
  EXPECT_TRUE(data->IsUnlockAbility("PassAlly"));
}

TEST_F(DataManagerTest, AbilityProgressIsClampedToOne) {
  // Three steps of 0.4 would make 1.2 and are held at 1; taking away 5 from there would make -4
  // and is held at 0.
  for (int i = 0; i < 3; ++i) data->AddAbilityUnlock(0.4f);
  EXPECT_EQ(data->GetAbilityUnlock(), 1.0f);
  data->AddAbilityUnlock(-5);
  EXPECT_EQ(data->GetAbilityUnlock(), 0.0f);
}

TEST_F(DataManagerTest, BoolsAreExactlyOneAndDeleteAllNeedsItsFlag) {
  // The raw key carries the final digit that GetBool adds to FLAG. A stored 2 is not read as true;
  // only 1 is.
  store.SetInt("FLAG1", 2);
  EXPECT_FALSE(data->GetBool("FLAG"));
  data->SetBool("FLAG", true);
  EXPECT_TRUE(data->GetBool("FLAG"));
  EXPECT_TRUE(data->GetBool("MISSING", true));
  // Called without its argument, DeleteAll leaves the store alone, so the key is still found.
  data->DeleteAll();
  EXPECT_TRUE(data->HasKey("FLAG"));
  data->DeleteAll(true);
  EXPECT_FALSE(data->HasKey("FLAG"));
}

TEST_F(DataManagerTest, CharacterZeroIsAlwaysUnlocked) {
  // Nothing is stored yet, so character 0 is unlocked by rule, while any entry for character 2 has
  // to come from UnlockNumCharacter.
  EXPECT_TRUE(data->IsUnlockNumCharacter(0));
  EXPECT_FALSE(data->IsUnlockNumCharacter(2));
  data->UnlockNumCharacter(2);
  EXPECT_TRUE(data->IsUnlockNumCharacter(2));
}

}  // namespace
