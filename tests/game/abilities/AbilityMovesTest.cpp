/*
 * Plays the ability moves in a scene with a HUD and checks what they do to the player, the ball,
 * the animator and the gauge over time. A test sets the scene, starts a move through
 * TriggerAbility, the button or Ability itself, then runs the driver to moments just before and
 * after a change is due. Targets are put straight into the sensor's lists, so a test decides who
 * is in range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/abilities/HudFixture.h"
#include "game/abilities/Jump.h"

namespace {

class AbilityMovesTest : public testing_game::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BuildHud();
    UnlockAll();
    PlayWithHud();
    player->SetCanMove(true);
  }
  // Adds a box to the scene and enters it in the sensor's list of allies; without that entry a
  // pass would not consider it.
  engine::Transform* Ally(const glm::vec3& at) {
    auto* ally = &Furniture("Ally", at, {1, 2, 1}, true)->transform();
    sensor->PosAlly.emplace_back(ally);
    return ally;
  }
  int AnimInt(const char* name) const { return Anim().GetInteger(name); }
};

TEST_F(AbilityMovesTest, APassGoesToTheNearerAllyAndSwapsPlaces) {
  player->SetSpeed(0);  // standing, so the places swapped are easy to see
  // The farther ally is listed first, so taking the first entry instead of the nearest would fail.
  engine::Transform* far = Ally({-4, 0, 9});
  engine::Transform* near = Ally({2, 0, 4});
  const glm::vec3 before = player->transform().position();
  AbilityOf(Type::PassAlly).TriggerAbility();
  EXPECT_TRUE(player->IsPassing());
  driver.RunFor(0.5f);
  EXPECT_EQ(ball->transform().parent(), &flow->transform());  // in the air
  driver.RunFor(1.0f);
  EXPECT_FALSE(player->IsPassing());
  // Two is the x of the place the player took over from the ally.
  EXPECT_FLOAT_EQ(player->t(), 2);
  EXPECT_LT(glm::distance(near->position(), before), 0.05f);
  EXPECT_LT(glm::distance(player->transform().position(), glm::vec3(2, 0, 4)), 0.05f);
  EXPECT_EQ(far->position(), glm::vec3(-4, 0, 9));
  EXPECT_EQ(ball->transform().parent(), &Anim().transform());
}

// The move ends early without a target, but the trigger has already counted as a use, so the
// cooldown runs all the same.
TEST_F(AbilityMovesTest, APassWithNobodyInRangeChangesNothingButTheButtonStillCools) {
  engine::Transform* holder = ball->transform().parent();
  player->SetCanPass(true);
  driver.RunFrames(1);
  ButtonOf(Type::PassAlly).BAbility()->Click();
  EXPECT_FALSE(player->IsPassing());
  EXPECT_EQ(ball->transform().parent(), holder);
  EXPECT_FALSE(AbilityOf(Type::PassAlly).canUse());
}

// One kind of spin: the lower of its two possible variants, and the seconds it lasts.
struct DribbleCase {
  const char* name;
  bool turtle;
  int lowest;
  float lasts;
};

class ReverseDribbleMoves : public AbilityMovesTest,
                            public testing::WithParamInterface<DribbleCase> {};

TEST_P(ReverseDribbleMoves, TheSpinHoldsItsVariantForItsTime) {
  const DribbleCase& c = GetParam();
  player->SetIsBasketTurtle(c.turtle);
  AbilityOf(Type::ReverseDribble).Ability();
  const int variant = AnimInt("DribbleValue");
  // The variant is drawn at random from two neighbours: 1 or 2 for the plain spin, 3 or 4 with the
  // turtle.
  EXPECT_TRUE(variant == c.lowest || variant == c.lowest + 1) << variant;
  EXPECT_TRUE(player->IsDribbling());
  // Looks 0.1 seconds before the end and then 0.1 after it, so a plain spin is checked at 0.9 and
  // 1.1 seconds.
  driver.RunFor(c.lasts - 0.1f);
  EXPECT_EQ(AnimInt("DribbleValue"), variant);
  driver.RunFor(0.2f);
  EXPECT_EQ(AnimInt("DribbleValue"), 0);
  EXPECT_FALSE(player->IsDribbling());
}

INSTANTIATE_TEST_SUITE_P(Moves, ReverseDribbleMoves,
                         testing::Values(DribbleCase{"Plain", false, 1, 1},
                                         DribbleCase{"Turtle", true, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter says whether the player is scoring when the sprint ends.
class BehindTheBackMoves : public AbilityMovesTest, public testing::WithParamInterface<bool> {};

// The speed goes from 1 at the start to 10 in the sprint. At 1.1 seconds it is over, leaving 5 for
// a running player and 0 for one who is scoring.
TEST_P(BehindTheBackMoves, TheSprintEndsAtRunSpeedOrStandingWhenScoring) {
  AbilityOf(Type::BehindTheBack).Ability();
  EXPECT_FLOAT_EQ(player->Speed(), 1);
  driver.RunFor(0.35f);
  EXPECT_TRUE(player->IsCharging());
  EXPECT_FLOAT_EQ(player->Speed(), 10);
  EXPECT_FLOAT_EQ(Anim().speed, 1.5f);
  // Set in mid-sprint, so the final speed must depend on the state at the end and not at the
  // start.
  player->SetIsScoring(GetParam());
  driver.RunFor(0.75f);
  EXPECT_FALSE(player->IsCharging());
  EXPECT_FLOAT_EQ(player->Speed(), GetParam() ? 0 : 5);
  EXPECT_FLOAT_EQ(Anim().speed, 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, BehindTheBackMoves, testing::Bool(),
                         [](const auto& info) { return info.param ? "Scoring" : "Running"; });

TEST_F(AbilityMovesTest, TheShotFacesTheHoopStopsAndStartsTheGaugeInSlowMotion) {
  player->transform().SetPosition({3, 0, 30});
  AbilityOf(Type::ShootBasket).Ability();
  EXPECT_TRUE(player->IsScoring());
  EXPECT_TRUE(player->IsPreparingShoot());
  EXPECT_FLOAT_EQ(player->Speed(), 0);
  const glm::vec3 facing = player->transform().forward();
  // The length of (-3, 10) is about 10.44, and -3 / 10.44 = -0.287.
  EXPECT_NEAR(facing.x, -0.287f, 0.01f);  // (-3, 10) normalised
  EXPECT_NEAR(facing.y, 0, 1e-4f);
  EXPECT_FALSE(GroupShown(hud->shootButtonsContainer));
  driver.RunFor(0.25f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.02f);
  EXPECT_TRUE(gauge->isPlaying);
  EXPECT_TRUE(gauge->gameObject().activeSelf());
  EXPECT_TRUE(gauge->bShoot->gameObject().activeSelf());
}

TEST_F(AbilityMovesTest, TheWideDunkRisesRightOfTheRimThenSettlesOnItsLine) {
  player->transform().SetPosition({3, 0, 30});
  const glm::quat facing = player->transform().rotation();
  // Fixes the random choice of dunk. Draws left over are cleared below so that they cannot steer
  // later ones.
  engine::Random::QueueDraws({0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f});  // variant 2
  AbilityOf(Type::SuperDunk).Ability();
  EXPECT_TRUE(player->IsScoring());
  EXPECT_FALSE(player->IsPreparingShoot());
  EXPECT_EQ(ball->transform().parent(), body->HandRight.get());
  driver.RunFor(0.55f);
  engine::Random::ClearQueuedDraws();
  EXPECT_EQ(AnimInt("DunkValue"), 2);
  EXPECT_TRUE(gauge->isPlaying);
  // The time scale goes back to 1 here, so the frames below play the dunk at normal speed.
  flow->SlowMotion(1);  // as the gauge's press would
  glm::vec3 peak = player->transform().position();
  for (int frame = 0; frame < 100; ++frame) {
    driver.RunFrames(1);
    // Keeps the highest position of any frame, as the exact frame of the peak is not known
    // beforehand.
    if (player->transform().position().y > peak.y) peak = player->transform().position();
  }
  // The peak is one unit to the side of the dunk point, two above it and half a unit further along
  // z.
  EXPECT_LT(glm::distance(peak, dunk->position() + glm::vec3(1, 2, 0.5f)), 0.1f);
  // The player ends on the ground at x 0, level with the dunk point along z.
  EXPECT_LT(glm::distance(player->transform().position(), glm::vec3(0, 0, dunk->position().z)),
            0.05f);
  EXPECT_EQ(player->transform().rotation(), facing);
}

TEST_F(AbilityMovesTest, AJumpLeavesALooseBallWhereItIs) {
  // The ball is both released and taken out of its parent, so a jump that picked it up again would
  // show as a new parent or position.
  body->HoldBall(false);
  ball->transform().SetParent(nullptr);
  ball->transform().SetPosition({5, 0.2f, 3});
  AbilityOf(Type::Jump).Ability();
  EXPECT_TRUE(player->IsJumping());
  EXPECT_EQ(ball->transform().parent(), nullptr);
  EXPECT_EQ(ball->transform().position(), glm::vec3(5, 0.2f, 3));
  const int variant = AnimInt("JumpValue");
  EXPECT_TRUE(variant >= 1 && variant <= 3) << variant;
}

struct JumpFlight {
  float peak = 0;     // above the take-off
  float airtime = 0;  // until back at the take-off height
};

// With the duck the jump rises and falls as a plain one does and only hangs longer at the top.
TEST_F(AbilityMovesTest, TheDuckKeepsTheJumpsHeightAndHangsItAtTheTop) {
  // Jumps once and follows the height frame by frame until the player is back at the take-off
  // height. If that does not happen within 400 frames, the airtime stays 0.
  auto fly = [&](bool duck) {
    player->SetIsBasketDuck(duck);
    const float ground = player->transform().position().y;
    AbilityOf(Type::Jump).Ability();
    JumpFlight flight;
    const float takeOff = engine::Time::time();
    for (int frame = 0; frame < 400; ++frame) {
      driver.RunFrames(1);
      const float height = player->transform().position().y - ground;
      flight.peak = std::max(flight.peak, height);
      // In the first frames the height may still be zero, so a landing counts only after the
      // player has risen above 0.5.
      if (flight.peak > 0.5f && height <= 0)
        return JumpFlight{flight.peak, engine::Time::time() - takeOff};
    }
    return flight;
  };
  const JumpFlight plain = fly(false);
  // Puts the player back at rest and lets half a second pass, so the second jump does not inherit
  // motion from the first.
  player->transform().SetPosition({0, 0, 0});
  player->Rb()->SetVelocity(glm::vec3(0));
  driver.RunFor(0.5f);
  const JumpFlight duck = fly(true);
  ASSERT_GT(plain.peak, 1);
  EXPECT_NEAR(duck.peak, plain.peak, 0.05f * plain.peak);
  // The extra airtime must be the hang alone, so the rise and the fall take as long as in a plain
  // jump.
  EXPECT_NEAR(duck.airtime - plain.airtime, game::Jump::kHangSeconds, 0.1f);
  // Gravity must be on again after the hang, or the player would not fall in later moves.
  EXPECT_TRUE(player->Rb()->useGravity);
}

TEST_F(AbilityMovesTest, TheKnockOutGoesForTheNearerOpponentOnly) {
  testing_game::CountingOpponent* far = MakeOpponent({2, 0, 8});
  testing_game::CountingOpponent* near = MakeOpponent({-1, 0, 4});
  // The farther opponent comes first in the list, so the choice has to be made by distance.
  sensor->PosOpponent = {&far->transform(), &near->transform()};
  AbilityOf(Type::KillOpponent).Ability();
  EXPECT_TRUE(player->IsKilling());
  // By now the ball has left the hand: it hangs under the game's object, and both throw sounds
  // have been heard once.
  driver.RunFor(0.35f);
  EXPECT_TRUE(ball->launchToKill);
  EXPECT_EQ(ball->transform().parent(), &flow->transform());
  EXPECT_EQ(Heard("Launch"), 1);
  EXPECT_EQ(Heard("ShootMan"), 1);
  driver.RunFor(1);
  EXPECT_EQ(near->ragdolls, 1);
  EXPECT_EQ(far->ragdolls, 0);
}

TEST_F(AbilityMovesTest, AKnockOutWithNobodyInRangeDoesNothing) {
  engine::Transform* holder = ball->transform().parent();
  AbilityOf(Type::KillOpponent).Ability();
  driver.RunFor(0.5f);
  // No throw may begin either, so the ball keeps its holder and is not marked as launched.
  EXPECT_FALSE(player->IsKilling());
  EXPECT_FALSE(ball->launchToKill);
  EXPECT_EQ(ball->transform().parent(), holder);
}

TEST_F(AbilityMovesTest, TheStampStopsThePlayerForOnePointTwoSeconds) {
  player->Rb()->SetVelocity({0, 0, 5});
  AbilityOf(Type::Shock).Ability();
  EXPECT_TRUE(player->IsShock());
  EXPECT_FALSE(player->CanJump());
  EXPECT_EQ(ball->transform().parent(), body->HandRight.get());
  // The two looks, at 1.1 and 1.3 seconds, lie on either side of the 1.2-second end.
  driver.RunFor(1.1f);
  EXPECT_TRUE(player->IsShock());
  driver.RunFor(0.2f);
  EXPECT_FALSE(player->IsShock());
  EXPECT_TRUE(Anim().GetBool("HoldBall"));
}

}  // namespace
