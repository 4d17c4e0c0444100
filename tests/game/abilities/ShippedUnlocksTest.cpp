/*
 * Plays the shipped game from an empty store, winning level after level, and checks that new
 * abilities arrive at a steady pace until the player has them all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/ShippedSceneFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/court/Player.h"

namespace {

class ShippedUnlocks : public testing_game::ShippedSceneFixture {};

// Level after level won from a fresh store, through the win screen's next button.
TEST_F(ShippedUnlocks, ANewPlayerUnlocksANewMoveEveryFewLevels) {
  Load();
  const auto& abilities = game::VantorBehaviour::PLAYER->abilityManager->abilities;
  int unlocked = 0;
  // A bool adds as 0 or 1, so the sum is the number of unlocked abilities.
  for (const auto& ability : abilities) unlocked += ability->isUnlocked;
  EXPECT_EQ(unlocked, 2);  // the spin and the shot
  ASSERT_TRUE(abilities[2]->isUnlocked);
  std::vector<int> levelsPerUnlock;
  int since = 0;
  // The limit of 40 levels ends the loop if unlocking stalls; the count after the loop then fails.
  for (int level = 1; level <= 40 && unlocked < static_cast<int>(abilities.size()); ++level) {
    Tap("Canvas/MenuHome/bPlay");
    flow().Win();
    // Lets the win screen come up before its button is tapped.
    driver.RunFor(2.1f);
    ++since;
    int now = 0;
    for (const auto& ability : abilities) now += ability->isUnlocked;
    if (now > unlocked) {
      levelsPerUnlock.push_back(since);
      since = 0;
      unlocked = now;
    }
    Tap("Canvas/MenuWin/bNext");
    ASSERT_EQ(flow().state(), States::Home) << "level " << level;
  }
  EXPECT_EQ(unlocked, static_cast<int>(abilities.size()));
  // Each entry counts the levels won since the previous unlock, the winning one included.
  for (int levels : levelsPerUnlock) {
    EXPECT_GE(levels, 2);
    EXPECT_LE(levels, 5);
  }
}

}  // namespace
