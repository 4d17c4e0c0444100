#include <gtest/gtest.h>

#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/e2e/AppRunSupport.h"

// A new player's first minutes, driven as a person plays them.
namespace {

using app_test::Outcome;

class FirstSessionScriptTest : public app_test::AppRunTest {};

// The scoring zone is short: the first shot holds the game back and names the button, before
// the button can go, and once pressed the lesson is kept.
TEST_F(FirstSessionScriptTest, TheFirstShotOfAFreshStoreIsTaughtBeforeItsButtonGoes) {
  const Outcome run = Run(R"(until state Home 5
tap bPlay
until state Playing 5
drag -400 0 0.3
until button BAbilityShootBasket 30
wait 0.1
expect tutorial.lesson ShootBasket
expect texts.MenuGame has "TAP SHOOT!"
expect timeScale 0.25
wait 4
until button BAbilityShootBasket 0.1
tap BAbilityShootBasket
until value gauge.isPlaying true 3
expect tutorial.lesson null
expect store.TAUGHTShootBasket1 1
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// Taught once: with the lesson stored the shot comes at full speed and without a bubble, and
// moves wait until steering has been learnt.
TEST_F(FirstSessionScriptTest, ALessonLearntIsNotTaughtAgain) {
  {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("TAUGHTShootBasket1", 1);
    prepared->Save();
  }
  const Outcome run = Run(R"(until state Home 5
tap bPlay
until state Playing 5
wait 2
expect tutorial.shown true
expect tutorial.lesson null
drag -400 0 0.3
until button BAbilityShootBasket 30
wait 0.1
expect tutorial.lesson null
expect timeScale 1
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

}  // namespace
