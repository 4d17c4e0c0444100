/*
 * Drives opponents of each kind through whole situations and checks speed, position, triggers,
 * sounds and game state. A typical test builds the court, spawns opponents, calls Play, lets
 * simulated time pass and then reads the result. Rules with several variants are parameterised,
 * with the expected outcome stored in the case. Two things need care when editing: reading a
 * trigger through Fired clears it, and queued random draws are used up in order, so moving either
 * one changes what later lines see.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "game/opponents/OpponentFixture.h"

namespace {

using testing_game::OpponentFixture;
using Kind = game::Opponent::TypeDefense;
using States = game::Game::States;

class OpponentTest : public OpponentFixture {};

// One waiting opponent and its expected outcome. The trigger is the one that kind fires on
// starting, so a case that must not start checks that it stayed unset.
struct StartCase {
  const char* name;
  Kind kind;
  float distance;
  bool starts;
  const char* trigger;
  bool playing = true;
};

class OpponentStart : public OpponentFixture, public testing::WithParamInterface<StartCase> {};

// The player and the waiting opponent hold still (no gravity, no run), so the distance is exact.
TEST_P(OpponentStart, StartsOnlyWhenThePlayerIsCloserThanFifteen) {
  const StartCase& c = GetParam();
  BuildCourt();
  player->Rb()->isKinematic = true;
  const glm::vec3 at = player->transform().position() + glm::vec3(0, 0, c.distance);
  game::Opponent* opponent = Spawn(c.kind, at);
  opponent->GetComponent<engine::Rigidbody>()->useGravity = false;
  if (c.playing) flow->SetState(States::Playing);
  // The distance is asserted after one simulated frame, so a body that drifted off its mark fails
  // here rather than blurring the threshold. The three frames that follow leave time for the
  // start.
  driver.RunFrames(1);
  ASSERT_FLOAT_EQ(glm::distance(player->transform().position(), opponent->transform().position()),
                  c.distance);
  driver.RunFrames(3);
  EXPECT_EQ(opponent->CanMove(), c.starts);
  EXPECT_FLOAT_EQ(opponent->Speed(), c.starts ? opponent->maxSpeed : 0);
  EXPECT_EQ(Fired(*opponent, c.trigger), c.starts);
}

// The pair 15 and 14.99 pins the comparison as strict: at exactly 15 the opponent keeps waiting.
INSTANTIATE_TEST_SUITE_P(
    Opponents, OpponentStart,
    testing::Values(StartCase{"DribbleAtFifteen", Kind::Dribble, 15, false, "Start"},
                    StartCase{"DribbleJustInside", Kind::Dribble, 14.99f, true, "Start"},
                    StartCase{"BlockAtFifteen", Kind::Block, 15, false, "Block"},
                    StartCase{"BlockJustInside", Kind::Block, 14.99f, true, "Block"},
                    // Only chasers and blockers wait for the player, and only in a level.
                    StartCase{"BossNearOnHome", Kind::Boss, 5, false, "Block", false},
                    StartCase{"DribbleNearOnHome", Kind::Dribble, 5, false, "Start", false},
                    StartCase{"BlockNearOnHome", Kind::Block, 5, false, "Block", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, ABlockerDeadAheadStandsStillWhileOneOffToTheSideSlidesIntoLine) {
  BuildCourt();
  game::Opponent* ahead = Spawn(Kind::Block, {0, 0, 5});
  game::Opponent* aside = Spawn(Kind::Block, {3, 0, 5});
  Play();
  driver.RunFor(1);
  ASSERT_TRUE(ahead->CanMove());
  EXPECT_NEAR(ahead->transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(ahead->transform().position().z, 5, 1e-3f);
  EXPECT_NEAR(AnimOf(*ahead).GetFloat("DirX"), 0, 1e-3f);
  EXPECT_NEAR(ahead->transform().forward().z, 1, 1e-5f) << "a blocker never turns";
  // It begins at x = 3, so it has to cover more than half a unit within the second.
  EXPECT_LT(aside->transform().position().x, 2.5f) << "slides toward the player's line";
  EXPECT_NEAR(aside->transform().position().z, 5, 1e-2f) << "never forward";
  // The slide goes toward lower x while DirX is positive, so the blend has the opposite sign to
  // the world movement.
  EXPECT_GT(AnimOf(*aside).GetFloat("DirX"), 0) << "the sideways blend mirrors the slide";
  EXPECT_NEAR(aside->transform().forward().z, 1, 1e-5f);
}

TEST_F(OpponentTest, ABossOnlyTurnsToFaceThePlayer) {
  BuildCourt();
  game::Opponent* boss = Spawn(Kind::Boss, {4, 0, 10});
  Play();
  EXPECT_TRUE(Fired(*boss, "Block"));
  // Checking after each of the 60 frames also catches a boss that drifts away and comes back.
  for (int i = 0; i < 60; ++i) {
    driver.RunFrames(1);
    EXPECT_NEAR(boss->transform().position().x, 4, 1e-3f);
    EXPECT_NEAR(boss->transform().position().z, 10, 1e-3f);
  }
  const glm::vec3 toPlayer =
      glm::normalize(Flat(player->transform().position() - boss->transform().position()));
  // A dot product of 0.999 allows an error of about 2.6 degrees, which leaves room for the turn to
  // lag behind a moving player.
  EXPECT_GT(glm::dot(boss->transform().forward(), toPlayer), 0.999f);
}

// A hitch frame lands the turn on the player instead of swinging past it.
TEST_F(OpponentTest, ALongFrameTurnsNoFurtherThanThePlayer) {
  BuildCourt();
  game::Opponent* boss = Spawn(Kind::Boss, {4, 0, 10});
  // Holding the player still fixes the direction to face, so the tolerance can be tightened to
  // 0.9999, about 0.8 degrees.
  player->Rb()->isKinematic = true;
  Play();
  driver.SetFrameDelta(0.3f);
  driver.RunFrames(1);
  const glm::vec3 toPlayer =
      glm::normalize(Flat(player->transform().position() - boss->transform().position()));
  EXPECT_GT(glm::dot(boss->transform().forward(), toPlayer), 0.9999f);
}

TEST_F(OpponentTest, TheDuelCounterJumpComesOnceHalfASecondAfterTheShotStarts) {
  BuildCourt("Versus");
  game::Opponent* duel = Spawn(Kind::Versus, {0, 0, 40}, "Untagged");
  Play();
  driver.RunFor(0.3f);
  player->SetIsScoring(true);
  driver.RunFor(0.4f);
  // The flag is already set 0.4 s into the shot, before the jump trigger fires, so it marks the
  // counter as committed rather than performed.
  EXPECT_TRUE(duel->HasCountered());
  EXPECT_FALSE(Fired(*duel, "Counter")) << "not before half a second";
  EXPECT_TRUE(AnimOf(*duel).GetBool("HoldBall")) << "it still holds its ball";
  // This brings the shot to 0.4 + 0.15 = 0.55 s, just past the half second.
  driver.RunFor(0.15f);
  EXPECT_TRUE(Fired(*duel, "Counter"));
  EXPECT_FLOAT_EQ(duel->Speed(), 0);
  driver.RunFor(1.2f);
  EXPECT_LT(glm::distance(duel->transform().position(), dunk->position()), 0.5f)
      << "it leapt to the player's dunk point";
  // Ending the shot and starting another offers a second chance to counter. The trigger was
  // cleared by the read above, so it could be set now only by a new jump.
  player->SetIsScoring(false);
  driver.RunFrames(2);
  player->SetIsScoring(true);
  driver.RunFor(1.5f);
  EXPECT_FALSE(Fired(*duel, "Counter")) << "at most once";
}

struct DogCase {
  const char* name;
  Kind kind;
  const char* tag;
  bool knocked;
};

class OpponentDog : public OpponentFixture, public testing::WithParamInterface<DogCase> {};

TEST_P(OpponentDog, ThePetKnocksDownOnlyTaggedOpponentsThatAreNotAttackers) {
  const DogCase& c = GetParam();
  BuildCourt();
  game::Opponent* opponent = Spawn(c.kind, {0, 0, 30}, c.tag);
  engine::BoxCollider* dog = Furniture("Dog", {0, 0, 29});
  Play();
  Collide(*opponent, *dog);
  EXPECT_EQ(opponent->IsRagdoll(), c.knocked);
}

// Two conditions must both hold: the tag is Opponent and the kind is not Attack. AttackTagged
// isolates the second one. Versus appears with both tags because losing the ball changes its tag,
// as the duel test below checks.
INSTANTIATE_TEST_SUITE_P(
    Opponents, OpponentDog,
    testing::Values(DogCase{"Dribble", Kind::Dribble, "Opponent", true},
                    DogCase{"Block", Kind::Block, "Opponent", true},
                    DogCase{"Boss", Kind::Boss, "Opponent", true},
                    DogCase{"AttackTagged", Kind::Attack, "Opponent", false},
                    DogCase{"Attack", Kind::Attack, "Untagged", false},
                    DogCase{"VersusBeforeTheSteal", Kind::Versus, "Untagged", false},
                    DogCase{"VersusAfterTheSteal", Kind::Versus, "Opponent", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BallCase {
  const char* name;
  bool launchToKill;
  bool knocked;
};

class OpponentBall : public OpponentFixture, public testing::WithParamInterface<BallCase> {};

TEST_P(OpponentBall, OnlyAKnockOutThrowKnocksDown) {
  const BallCase& c = GetParam();
  BuildCourt();
  game::Opponent* opponent = Spawn(Kind::Dribble, {0, 0, 30});
  Play();
  // This flag is the one input that differs between the two cases; the contact itself is the same.
  ball->launchToKill = c.launchToKill;
  Collide(*opponent, *ball->GetComponent<engine::SphereCollider>());
  EXPECT_EQ(opponent->IsRagdoll(), c.knocked);
  EXPECT_EQ(opponent->IsDown(), c.knocked);
  const auto* capsule = opponent->GetComponent<engine::CapsuleCollider>();
  // A knock-out lifts the body capsule's centre to y = 100, far above the court, and the bone
  // colliders take over at ground level.
  EXPECT_FLOAT_EQ(capsule->center.y, c.knocked ? 100 : 0.95f);
  EXPECT_EQ(AnimOf(*opponent).enabled(), !c.knocked);
  EXPECT_EQ(opponent->_colRagdoll[0]->enabled(), c.knocked);
  EXPECT_EQ(Heard("DeathMan"), c.knocked ? 1 : 0);
  EXPECT_EQ(Heard("Punch"), c.knocked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Opponents, OpponentBall,
                         testing::Values(BallCase{"PlainBallBouncesOff", false, false},
                                         BallCase{"KnockOutThrow", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, AWinDuringTheStunMournsThenSteersAgainWhenTheStunEnds) {
  BuildCourt();
  game::Opponent* chaser = Spawn(Kind::Dribble, {2, 0, 6});
  Play();
  driver.RunFor(0.5f);
  ASSERT_TRUE(chaser->CanMove());
  // Discards the trigger from the first chase, so the check after the stun proves a second firing.
  Fired(*chaser, "Start");
  chaser->Shock();
  EXPECT_TRUE(chaser->IsDown());
  EXPECT_TRUE(Fired(*chaser, "Trip"));
  driver.RunFor(1);
  flow->Win();
  EXPECT_TRUE(Fired(*chaser, "Defeat"));
  const int mourning = AnimOf(*chaser).GetInteger("DefeatValue");
  EXPECT_GE(mourning, 1);
  EXPECT_LE(mourning, 3);
  EXPECT_FALSE(chaser->CanMove());
  // Together with the second before the win this makes 3 s since the shock, and the opponent is
  // still stunned. The next 0.2 s must cover the end of the stun, so the win neither shortens nor
  // extends it noticeably.
  driver.RunFor(2);
  EXPECT_FALSE(chaser->CanMove()) << "still stunned";
  driver.RunFor(0.2f);
  EXPECT_TRUE(chaser->CanMove());
  EXPECT_FALSE(chaser->IsDown());
  EXPECT_TRUE(Fired(*chaser, "Start"));
  // Heights are flattened out so that only movement across the floor counts as closing in.
  const float before =
      glm::distance(Flat(chaser->transform().position()), Flat(player->transform().position()));
  driver.RunFor(0.5f);
  EXPECT_LT(
      glm::distance(Flat(chaser->transform().position()), Flat(player->transform().position())),
      before)
      << "it chases again";
}

TEST_F(OpponentTest, TheShockPushesAwayFromThePlayer) {
  BuildCourt();
  game::Opponent* boss = Spawn(Kind::Boss, {0, 0, 5});
  // Spawn gives 70; the lighter body makes the push show within 0.3 s.
  boss->GetComponent<engine::Rigidbody>()->mass = 5;
  // With the player fixed and a boss that does not walk by itself, the gain in z has to come from
  // the shock.
  player->Rb()->isKinematic = true;
  Play();
  driver.RunFor(0.2f);
  boss->Shock();
  driver.RunFor(0.3f);
  EXPECT_GT(boss->transform().position().z, 5.1f);
  EXPECT_EQ(HitEffects(), 1);
  EXPECT_EQ(Heard("DeathMan"), 1);
}

// Shocked dead ahead, an opponent is thrown out of the lane: the runner goes by untouched.
TEST_F(OpponentTest, TheShockClearsTheRunnersPath) {
  BuildCourt();
  Play();
  // Spawned after Play and relative to the player, so the chaser is 6 units ahead wherever the
  // runner is by then. That is inside the starting distance of 15.
  game::Opponent* chaser =
      Spawn(Kind::Dribble, player->transform().position() + glm::vec3(0, 0, 6));
  chaser->GetComponent<engine::Rigidbody>()->mass = 5;  // as the shipped opponents weigh
  driver.RunFor(0.2f);
  chaser->Shock();
  driver.RunFor(2.5f);
  // The three checks belong together: the chaser is over a unit to the side, the runner is past
  // it, and no life was lost on the way.
  EXPECT_GT(std::abs(chaser->transform().position().x - player->transform().position().x), 1);
  EXPECT_GT(player->transform().position().z, chaser->transform().position().z);
  EXPECT_EQ(player->life(), 3);
}

struct WaitingShockCase {
  const char* name;
  Kind kind;
  bool slides;
};

class OpponentWaitingShock : public OpponentFixture,
                             public testing::WithParamInterface<WaitingShockCase> {};

// Shocked while still waiting, an opponent comes out of the stun steering at speed 0: the
// chaser only turns and never starts its chase, the blocker slides at its sideways speed.
TEST_P(OpponentWaitingShock, ComesOutOfTheStunWithoutItsChase) {
  const WaitingShockCase& c = GetParam();
  BuildCourt();
  player->Rb()->isKinematic = true;
  // At z = 30 the opponent is beyond the starting distance of 15, so the shock reaches it while it
  // still waits.
  game::Opponent* opponent = Spawn(c.kind, {4, 0, 30});
  Play();
  opponent->Shock();
  driver.RunFor(3.2f);
  ASSERT_TRUE(opponent->CanMove());
  // Taken after the stun, so the shock's own push does not count as movement.
  const glm::vec3 at = opponent->transform().position();
  // From here the spawn point at (4, 30) is about 6.4 units away, the square root of 16 + 25, well
  // under 15.
  player->transform().SetPosition({0, 0, 25});  // close enough to start a waiting one
  driver.RunFor(1);
  EXPECT_FLOAT_EQ(opponent->Speed(), 0) << "the proximity start never runs";
  EXPECT_NEAR(opponent->transform().position().z, at.z, 0.05f);
  // The blocker lines up with the player at x = 0, so its x has to drop, although Speed() still
  // reads 0.
  if (c.slides)
    EXPECT_LT(opponent->transform().position().x, at.x - 1);
  else
    EXPECT_NEAR(opponent->transform().position().x, at.x, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Opponents, OpponentWaitingShock,
                         testing::Values(WaitingShockCase{"DribbleOnlyTurns", Kind::Dribble, false},
                                         WaitingShockCase{"BlockSlides", Kind::Block, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start distance and the earlier shock choose the state the fall interrupts: waiting, chasing,
// stunned or standing as a boss. Each could otherwise resume movement in its own way.
struct FallCase {
  const char* name;
  Kind kind;
  float startZ;
  bool shockFirst;
};

class OpponentFall : public OpponentFixture, public testing::WithParamInterface<FallCase> {};

TEST_P(OpponentFall, AFallenOpponentNeverMovesByItselfAgain) {
  const FallCase& c = GetParam();
  BuildCourt();
  game::Opponent* opponent = Spawn(c.kind, {2, 0, c.startZ});
  Play();
  driver.RunFor(0.2f);
  if (c.shockFirst) opponent->Shock();
  opponent->DoRagdoll(true, {0, 0, 1}, player->transform());
  // Position and rotation are recorded after the fall, so the checks measure what the root does
  // from then on.
  const glm::quat turned = opponent->transform().rotation();
  const glm::vec3 at = opponent->transform().position();
  // The player runs past it and the stun runs out.
  driver.RunFor(4);
  EXPECT_FALSE(opponent->CanMove());
  EXPECT_TRUE(opponent->IsDown());
  EXPECT_FLOAT_EQ(opponent->GetComponent<engine::CapsuleCollider>()->center.y, 100);
  EXPECT_LT(glm::distance(Flat(opponent->transform().position()), Flat(at)), 1e-3f);
  // The absolute value is needed because a quaternion and its negative describe the same rotation.
  // The limit allows about half a degree.
  EXPECT_GT(std::abs(glm::dot(opponent->transform().rotation(), turned)), 0.99999f);
  // The seventh and last bone shows that the switch to physics reached the whole list.
  const auto* bone = opponent->_colRagdoll[6]->GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(bone->isKinematic);
  EXPECT_TRUE(bone->useGravity);
}

INSTANTIATE_TEST_SUITE_P(Opponents, OpponentFall,
                         testing::Values(FallCase{"DribbleBeforeItStarted", Kind::Dribble, 30,
                                                  false},
                                         FallCase{"ChasingDribble", Kind::Dribble, 6, false},
                                         FallCase{"StunnedBlock", Kind::Block, 6, true},
                                         FallCase{"Boss", Kind::Boss, 12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The goal point sits at x = 8 and its sideways jumps land at 3..13, clear of the player.
TEST_F(OpponentTest, AnAttackerReachingItsZoneLosesTheLevelAndTheOpponentsCelebrate) {
  BuildCourt("Defense");
  // Twelve wide around x = 8, the zone spans 2 to 14 and so contains every place the goal point
  // can land.
  Furniture("OutOpponent", {8, 0, -14}, {12, 3, 2}, true);
  game::Opponent* attacker = Spawn(Kind::Attack, {8, 0, 12}, "Untagged");
  game::Opponent* boss = Spawn(Kind::Boss, {-6, 0, 20});
  Play();
  EXPECT_TRUE(Parent(pointOut)->activeSelf()) << "the goal shows";
  EXPECT_TRUE(Fired(*attacker, "Start"));
  driver.RunUntil([&] { return flow->state() != States::Playing; }, 10);
  EXPECT_EQ(flow->state(), States::Lose);
  EXPECT_TRUE(Fired(*attacker, "Victory"));
  // The boss took no part in the loss, which shows that the celebration reaches the other
  // opponents too.
  EXPECT_TRUE(Fired(*boss, "Victory"));
  const int cheer = AnimOf(*attacker).GetInteger("VictoryValue");
  EXPECT_GE(cheer, 1);
  EXPECT_LE(cheer, 5);
}

TEST_F(OpponentTest, TheGoalPointJumpsSidewaysThreeTimesOneAndAHalfSecondsApart) {
  BuildCourt("Defense");
  // A draw d puts the point at local x = -5 + 10d, so 1, 0 and 0.75 give 5, -5 and 2.5. They are
  // queued before the attacker exists so that the first jump takes the first draw.
  engine::Random::QueueDraws({1, 0, 0.75f});
  Spawn(Kind::Attack, {8, 0, 40}, "Untagged");
  Play();
  EXPECT_NEAR(pointOut->localPosition().x, 5, 1e-4f);
  driver.RunFor(1.55f);
  EXPECT_NEAR(pointOut->localPosition().x, -5, 1e-4f);
  driver.RunFor(1.5f);
  EXPECT_NEAR(pointOut->localPosition().x, 2.5f, 1e-4f);
  // A fourth jump would take this draw and land at x = 0, so staying at 2.5 proves there is none.
  engine::Random::QueueDraws({0.5f});
  driver.RunFor(3);
  EXPECT_NEAR(pointOut->localPosition().x, 2.5f, 1e-4f) << "the point stays where it was put";
}

struct StealCase {
  const char* name;
  bool attacking;
  int hits;
};

class OpponentSteal : public OpponentFixture, public testing::WithParamInterface<StealCase> {};

// The player waits in the attacker's path; the attacker runs into it and loses the ball.
TEST_P(OpponentSteal, RunningIntoAnAttackerStealsItsBall) {
  const StealCase& c = GetParam();
  BuildCourt("Defense");
  Furniture("OutOpponent", {0, 0, -14}, {12, 3, 2}, true);
  // Moves the goal from x = 8 onto the player's line, so the straight run from z = 4 leads through
  // the player.
  mapMain->pointOut->transform().parent()->SetPosition({0, 0, -14});
  // A draw of 0.5 gives a sideways offset of 0, which keeps all three jumps on that line.
  engine::Random::QueueDraws({0.5f, 0.5f, 0.5f});
  game::Opponent* attacker = Spawn(Kind::Attack, {0, 0, 4}, "Untagged");
  Play();
  if (c.attacking) player->SetIsCharging(true);
  // Losing HoldBall marks the steal. The wait gives up after 4 s, and the checks below then report
  // what is missing.
  driver.RunUntil([&] { return !AnimOf(*attacker).GetBool("HoldBall"); }, 4);
  EXPECT_TRUE(Fired(*attacker, "Stumble"));
  EXPECT_EQ(HitEffects(), c.hits);
  EXPECT_FALSE(attacker->_ball->gameObject().activeSelf());
  EXPECT_FALSE(Parent(pointOut)->activeSelf());
  EXPECT_FLOAT_EQ(attacker->Speed(), 0);
  EXPECT_TRUE(attacker->CanMove()) << "it keeps sliding toward the point";
  driver.RunFor(6);
  EXPECT_EQ(flow->state(), States::Playing) << "without the ball it never reaches the zone";
}

// The steal shows one hit effect by itself, and an attacking player adds a second.
INSTANTIATE_TEST_SUITE_P(Opponents, OpponentSteal,
                         testing::Values(StealCase{"Standing", false, 1},
                                         StealCase{"Attacking", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentTest, TheDuelOpponentCreepsThenChargesAndChasesOnceRobbed) {
  BuildCourt("Versus");
  game::Opponent* duel = Spawn(Kind::Versus, {0, 0, 40}, "Untagged");
  Play();
  EXPECT_FLOAT_EQ(duel->Speed(), 5);
  EXPECT_TRUE(Fired(*duel, "Start"));
  driver.RunFor(1.9f);
  // Queued just before the choice is made, so that nothing in the first 1.9 s can use it up.
  engine::Random::QueueDraws({0});  // one creeping step, then the charge
  driver.RunFor(0.2f);
  EXPECT_TRUE(Fired(*duel, "Block"));
  EXPECT_TRUE(Parent(pointOutVersus)->activeSelf());
  EXPECT_FLOAT_EQ(duel->Speed(), 0.5f);
  driver.RunFor(1);
  EXPECT_FLOAT_EQ(duel->Speed(), 5);
  EXPECT_TRUE(Fired(*duel, "BlockComplete"));
  // The first touch is the steal: the opponent turns defender, takes the Opponent tag, stops and
  // hides its goal.
  Collide(*duel, *body->col);
  EXPECT_TRUE(duel->InDefense());
  EXPECT_EQ(duel->gameObject().tag, "Opponent");
  EXPECT_FLOAT_EQ(duel->Speed(), 0);
  EXPECT_FALSE(Parent(pointOutVersus)->activeSelf());
  driver.RunFor(2.6f);  // the steal's slow motion stretches the wait
  EXPECT_FLOAT_EQ(duel->Speed(), duel->maxSpeed);
  // The first touch cut the speed to 0, so an unchanged maxSpeed shows that the steal does not run
  // again.
  Collide(*duel, *body->col);
  EXPECT_FLOAT_EQ(duel->Speed(), duel->maxSpeed) << "a second touch steals nothing";
}

TEST_F(OpponentTest, TouchingThePlayerStumblesEveryKindWithAHitOnlyWhenAttacking) {
  BuildCourt();
  game::Opponent* chaser = Spawn(Kind::Dribble, {0, 0, 30});
  game::Opponent* boss = Spawn(Kind::Boss, {4, 0, 30});
  Play();
  Collide(*chaser, *body->col);
  EXPECT_TRUE(Fired(*chaser, "Stumble"));
  // Nothing was stolen and the player was not attacking, so no effect shows. The count of 1 below
  // therefore belongs to the boss alone.
  EXPECT_EQ(HitEffects(), 0);
  player->SetIsCharging(true);
  Collide(*boss, *body->col);
  EXPECT_TRUE(Fired(*boss, "Stumble"));
  EXPECT_EQ(HitEffects(), 1);
  EXPECT_FALSE(boss->IsDown());
}

}  // namespace
