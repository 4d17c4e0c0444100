#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/AbilityType.h"
#include "game/abilities/MenuGame.h"
#include "game/court/Character.h"
#include "game/court/Player.h"
#include "game/minigames/UIScoring.h"

namespace {

using Type = game::AbilityType;

// Moves one after another on the shipped court, with the shipped body animations.
class ShippedMovesTest : public testing_game::ShippedSceneFixture,
                         public testing::WithParamInterface<Type> {
 protected:
  void SetUp() override {
    ShippedSceneFixture::SetUp();
    Load();
    Tap("Canvas/MenuHome/bPlay");
    for (const auto& ability : Runner().abilityManager->abilities) ability->isUnlocked = true;
  }
  static game::Player& Runner() { return *game::VantorBehaviour::PLAYER; }
  static void Use(Type type) {
    Runner().abilityManager->abilities[static_cast<std::size_t>(type)]->Ability();
  }
  static const std::string& BodyState() { return Runner().character->anim->currentStateName(); }
  // Pressed in the gold, so that the shot is sure to score.
  void PressGauge() {
    game::UIScoring& gauge = *flow().menuGame->uiScoring;
    ASSERT_TRUE(gauge.isPlaying);
    for (int frame = 0; frame < 600; ++frame) {
      if (gauge.QualityAt(gauge.FoldedAngle()) == game::QualityShoot::Perfect) break;
      driver.RunFrames(1);
    }
    Tap(gauge.bShoot->gameObject().Path());
  }
};

// A stamp in mid-air can end the jump's pose early, so that the body is already running when
// it lands, and the landing's call to run finds nothing to do. That call must not wait and cut
// the next shot or dunk short: the ball would never leave the hand, and the level could be
// neither won nor lost.
TEST_P(ShippedMovesTest, AScoringMoveAfterALandingInTheRunStillScores) {
  Use(Type::Jump);
  driver.RunFor(0.3f);
  ASSERT_TRUE(Runner().IsJumping());
  Runner().character->anim->SetTrigger("Start");  // the pose ends in mid-air
  driver.RunFor(2.5f);
  ASSERT_FALSE(Runner().IsJumping());
  ASSERT_EQ(BodyState(), "Run");
  Use(GetParam());
  driver.RunFor(0.6f);
  EXPECT_NE(BodyState(), "Run");
  PressGauge();
  driver.RunFor(4);
  EXPECT_EQ(flow().state(), States::Win) << "the body ended in " << BodyState();
}

INSTANTIATE_TEST_SUITE_P(Moves, ShippedMovesTest,
                         testing::Values(Type::ShootBasket, Type::SuperDunk), [](const auto& info) {
                           return info.param == Type::SuperDunk ? "Dunk" : "Shot";
                         });

}  // namespace
