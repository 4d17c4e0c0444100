/*
 * Plays the shipped scene with a dog, a duck and a turtle owned from the start, and checks where
 * they stand and which animation they show as the player runs, jumps, dribbles and spins. The
 * setup leaves each test inside a running level, and the pets are then reached through flow() and
 * the player through runner(). A last test leaves the level for the skin screen and checks that
 * its camera and scene are switched on and off again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/bonuses/Dog.h"
#include "game/bonuses/Duck.h"
#include "game/bonuses/Turtle.h"
#include "game/court/Player.h"

namespace {

// The shipped scene with the three pets owned for ever, so each level brings them along.
class ShippedPetsTest : public testing_game::ShippedSceneFixture {
 protected:
  // The value -1 marks a bonus as owned for ever. It is written before Load, so the bonuses are
  // already in the store when the scene starts up.
  void SetUp() override {
    ShippedSceneFixture::SetUp();
    auto& store = engine::StoreService::Of(engine).store();
    for (const char* pet : {"BONUSDog", "BONUSDuck", "BONUSTurtle"}) store.SetInt(pet, -1);
    Load();
    Tap("Canvas/MenuHome/bPlay");
    ASSERT_EQ(flow().state(), States::Playing);
  }

  game::Player& runner() const { return *game::VantorBehaviour::PLAYER; }
  static std::string StateOf(const engine::Ref<engine::Animator>& anim) {
    return anim->currentStateName();
  }
};

TEST_F(ShippedPetsTest, ThePetsComeOnTheCourtAndMoveWithThePlayer) {
  driver.RunFor(1);
  ASSERT_TRUE(flow().dog->gameObject().activeInHierarchy());
  ASSERT_TRUE(flow().duck->gameObject().activeInHierarchy());
  ASSERT_TRUE(flow().turtle->gameObject().activeInHierarchy());
  EXPECT_EQ(StateOf(flow().dog->anim), "Run");
  // The duck is held to its anchor in all three axes, while the dog below trails its anchor and is
  // given 2.5 units of slack on the ground plane.
  EXPECT_LT(glm::distance(flow().duck->transform().position(), runner().posDuck->position()),
            0.01f);
  glm::vec3 beside = runner().posDog->position();
  beside.y = 0;
  glm::vec3 dog = flow().dog->transform().position();
  dog.y = 0;
  EXPECT_LT(glm::distance(dog, beside), 2.5f) << "the dog keeps up with the run";
}

// The body ends a jump on the ground at its next step, so the duck's flap is read at once.
TEST_F(ShippedPetsTest, TheDuckFlapsWithAJumpAndTheTurtleSpinsThroughADribble) {
  runner().SetIsJumping(true);
  EXPECT_TRUE(flow().duck->anim->GetBool("Fly"));
  runner().SetIsDribbling(true);
  // The animator gets time to reach the spin state, whereas the duck's Fly flag is read directly
  // after the setter with no frame in between.
  driver.RunFor(0.3f);
  EXPECT_EQ(StateOf(flow().turtle->anim), "Spin");
  runner().SetIsJumping(false);
  EXPECT_FALSE(flow().duck->anim->GetBool("Fly"));
  runner().SetIsDribbling(false);
  driver.RunFor(0.3f);
  EXPECT_EQ(StateOf(flow().turtle->anim), "Idle");
}

// Through the spin's lean and turn the duck keeps sitting on the head, frame by frame.
TEST_F(ShippedPetsTest, TheDuckStaysOnTheHeadThroughASpin) {
  driver.RunFor(0.5f);
  const engine::GameObject& head = Object("Game/Player/Hips/Spine/Chest/Head");
  // The ability is taken by position, so the assertion below stops the test if the order of the
  // list changes.
  auto* spin = runner().abilityManager->abilities[1].get();
  ASSERT_EQ(spin->abilityType, game::AbilityType::ReverseDribble);
  spin->Ability();
  float furthest = 0, headSwing = 0;
  // The head's offset from the player is kept as a reference, so the run down the court cancels
  // out and only the head's movement relative to the body is measured.
  const glm::vec3 start = head.transform().position() - runner().transform().position();
  for (int frame = 0; frame < 50; ++frame) {
    driver.RunFrames(1);
    glm::vec3 apart = flow().duck->transform().position() - head.transform().position();
    apart.y = 0;
    furthest = std::max(furthest, glm::length(apart));
    glm::vec3 swing = head.transform().position() - runner().transform().position() - start;
    swing.y = 0;
    headSwing = std::max(headSwing, glm::length(swing));
  }
  // Without this check a head that hardly moved would let the next one pass. A duck fixed to the
  // body would fall behind by about the swing, more than 0.15, and so break the 0.12 limit.
  EXPECT_GT(headSwing, 0.15f) << "the spin should move the head about";
  EXPECT_LT(furthest, 0.12f);
}

TEST_F(ShippedPetsTest, TheSkinScreenTakesTheCameraToTheShowroomAndBack) {
  // Losing and retrying leads back to the home screen, where the skin button is.
  flow().Lose();
  Tap("Canvas/MenuLose/bRetry");
  ASSERT_EQ(flow().state(), States::Home);
  Tap("Canvas/MenuHome/bSkin");
  ASSERT_EQ(flow().state(), States::Skin);
  EXPECT_TRUE(Shown("CamRig/CamSkin"));
  EXPECT_TRUE(Shown("SceneSkin"));
  Tap("Canvas/UISkin/bBack");
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_FALSE(Shown("CamRig/CamSkin"));
  EXPECT_FALSE(Shown("SceneSkin"));
  EXPECT_TRUE(Shown("Canvas/MenuHome"));
}

}  // namespace
