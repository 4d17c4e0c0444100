/*
 * Checks the player's body on the court: how it steers and runs, what a touch costs, how it falls,
 * and how it is put right for the next level. Tests build a court of one kind and mostly start
 * play, then either let physics bring the body to an object or hand OnCollisionEnter a made-up
 * touch. Results are read from the player, the animator, the ragdoll bones and the game state. A
 * fatal touch loses the game only a second later, so tests of such a loss must run past that
 * delay.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/court/CourtFixture.h"

namespace {

using testing_game::CountingOpponent;
using testing_game::CourtFixture;
using States = game::Game::States;

class CharacterTest : public CourtFixture {};

struct EaseCase {
  const char* name;
  float yaw;
  float t;
  float expectedX;
};

class CharacterEase : public CourtFixture, public testing::WithParamInterface<EaseCase> {};

// One 0.02 s step closes a fifth of the gap; a runner turned round mirrors its target.
TEST_P(CharacterEase, OneStepClosesAFifthOfTheGap) {
  BuildCourt("Defense");  // a defender stands, so only the steering moves it
  Play();
  const EaseCase& c = GetParam();
  // Starting from x = 0 makes the gap equal to t: with t = 3, one step moves the body 3 * 0.2 =
  // 0.6.
  BodyTransform().SetPosition({0, 0, 0});
  BodyTransform().SetEulerAngles({0, c.yaw, 0});
  player->SetT(c.t);
  driver.RunFrames(1);
  EXPECT_NEAR(BodyTransform().position().x, c.expectedX, 1e-4f);
}

// Of the yaws tried, only 180 and -180 count as turned round and aim at -3; 170 still aims at +3.
INSTANTIATE_TEST_SUITE_P(Court, CharacterEase,
                         testing::Values(EaseCase{"Forward", 0, 3, 0.6f},
                                         EaseCase{"TurnedRound", 180, 3, -0.6f},
                                         EaseCase{"TurnedRoundByMinus180", -180, 3, -0.6f},
                                         EaseCase{"AlmostRound", 170, 3, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, PlayingRunsDownTheCourtAtFiveUnitsASecond) {
  BuildCourt();
  const float startZ = BodyTransform().position().z;
  driver.RunFor(1);
  EXPECT_NEAR(BodyTransform().position().z, startZ, 1e-3f) << "standing on Home";
  Play();
  const float runStart = BodyTransform().position().z;
  driver.RunFor(1);
  // One second at speed 5; the tolerance of 0.2 is two frames' worth of running (0.1 units each).
  EXPECT_NEAR(BodyTransform().position().z - runStart, 5, 0.2f);
  EXPECT_TRUE(player->CanMove());
  EXPECT_TRUE(player->CanDribble());
  EXPECT_TRUE(player->CanJump());
  EXPECT_TRUE(player->CanCharge());
  EXPECT_TRUE(player->CanShock());
  EXPECT_TRUE(sensor->gameObject().activeSelf());
}

// Home is a still picture: a drag there must not walk the player into the court's edge.
TEST_F(CharacterTest, OnHomeTheIdlePlayerStaysOnItsStartSpot) {
  BuildCourt();
  EXPECT_FALSE(player->CanMove());
  // Both ways of steering are tried, the drag and the target itself, since neither may move the
  // body here.
  player->GesturePanDeltaX(400);
  player->SetT(2);
  driver.RunFor(1);
  EXPECT_NEAR(BodyTransform().position().x, 0, 0.01f);
  EXPECT_NEAR(BodyTransform().position().z, -5, 1e-3f);
  // Handed over directly, this touch must cost nothing on Home. The 1.2 s that follow outlast the
  // second after which a fatal touch would lose the game.
  body->OnCollisionEnter(Touching(*Furniture("Obstacle", {0, 0, -4})));
  driver.RunFor(1.2f);
  EXPECT_EQ(player->life(), 3);
  EXPECT_EQ(flow->state(), States::Home);
}

struct LifeCase {
  const char* name;
  const char* kind;
  int touches;
  int expectedLife;
  bool weak;
  bool falls;
};

class CharacterLife : public CourtFixture, public testing::WithParamInterface<LifeCase> {};

TEST_P(CharacterLife, TouchesCostLivesAndTheLastOneLosesASecondLater) {
  const LifeCase& c = GetParam();
  BuildCourt(c.kind);
  Play();
  for (int i = 0; i < c.touches; ++i) {
    // A new obstacle for each touch, because touching the same one again within a second costs
    // nothing more. They stand at z = 20 and beyond, while the runner starts near -5 and covers
    // about 6 units in the whole test, so only the calls below count as touches.
    engine::BoxCollider* pylon = Furniture("Obstacle", {0, 0, 20.0f + i});
    body->OnCollisionEnter(Touching(*pylon));
    driver.RunFrames(3);  // the same sound twice within 0.03 s would be dropped
  }
  EXPECT_EQ(player->life(), c.expectedLife);
  EXPECT_EQ(Anim().GetBool("Weak"), c.weak);
  EXPECT_EQ(Heard("DefeatMan"), c.touches);
  // A fall stops the movement, turns the animator off and lets go of the ball at once; only the
  // game state waits for the delay.
  EXPECT_EQ(!player->CanMove(), c.falls);
  EXPECT_EQ(!Anim().enabled(), c.falls);
  EXPECT_EQ(BallReleased(), c.falls);
  // The three frames after the last touch already took 0.06 s, so the two state checks fall at
  // 0.90 s and 1.10 s, either side of the one-second delay.
  driver.RunFor(0.84f);
  EXPECT_EQ(flow->state(), States::Playing);
  driver.RunFor(0.2f);
  EXPECT_EQ(flow->state(), c.falls ? States::Lose : States::Playing);
}

// Weak comes on when one life is left and stays on through the fall. In Versus a single touch
// takes all the lives, so that stage is skipped and Weak stays false.
INSTANTIATE_TEST_SUITE_P(Court, CharacterLife,
                         testing::Values(LifeCase{"OneOfThree", "Default", 1, 2, false, false},
                                         LifeCase{"SecondTouchIsWeak", "Default", 2, 1, true,
                                                  false},
                                         LifeCase{"ThirdTouchFalls", "Default", 3, 0, true, true},
                                         LifeCase{"VersusDiesAtOnce", "Versus", 1, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, TheLastLifeThrowsTheBonesBackwardAndUp) {
  BuildCourt();
  Play();
  // With one life left, a single touch is fatal.
  player->SetLife(1);
  body->OnCollisionEnter(Touching(*Furniture("Obstacle", {0, 0, 20})));
  driver.RunFrames(1);
  auto* hipsBody = body->_colRagdoll[0]->GetComponent<engine::Rigidbody>();
  // The fall swaps one set of physics for the other. The bones, built kinematic with their
  // colliders off, come alive, while the capsule is switched off and the root body turns
  // kinematic.
  EXPECT_FALSE(hipsBody->isKinematic);
  EXPECT_TRUE(body->_colRagdoll[0]->enabled());
  EXPECT_GT(hipsBody->velocity().y, 10);
  EXPECT_LT(hipsBody->velocity().z, -10);
  EXPECT_FALSE(body->col->enabled());
  EXPECT_TRUE(player->Rb()->isKinematic);
}

struct BumpCase {
  const char* name;
  const char* tag;
  float secondApproachAfter;  // seconds after the first touch
  int expectedLivesLost;
};

class CharacterBump : public CourtFixture, public testing::WithParamInterface<BumpCase> {};

// Steers into a standing opponent or obstacle, away and back again: either lets the body
// through for a second.
TEST_P(CharacterBump, SameOpponentWithinASecondCostsOneLife) {
  const BumpCase& c = GetParam();
  // A defender does not run, so the object stays beside the body and only the steering brings them
  // together.
  BuildCourt("Defense");
  Play();
  // The box is 1 wide, so its near side is at x = 1.1 and the capsule of radius 0.4 meets it at x
  // = 0.7. Steering towards 2 goes to 0.4 and then 0.72, so contact comes within a few frames.
  Furniture(c.tag, {1.6f, 0, BodyTransform().position().z});
  player->SetT(2);
  ASSERT_TRUE(driver.RunUntil([&] { return player->life() < 3; }, 1));
  player->SetT(-1);
  // Half the time is spent moving off, and the other half plus 0.3 s coming back. The cases
  // therefore end 0.8 s and 1.7 s after the first touch, and only the longer one outlasts the
  // second in which the body is let through.
  driver.RunFor(c.secondApproachAfter / 2);
  player->SetT(2);
  driver.RunFor(c.secondApproachAfter / 2 + 0.3f);
  EXPECT_EQ(3 - player->life(), c.expectedLivesLost);
  // Only opponents make the push sound; an obstacle costs its life without it. The std::string
  // makes this a comparison of text, where two plain char pointers would compare addresses.
  EXPECT_EQ(Heard("PushSomeone"), c.tag == std::string("Opponent") ? c.expectedLivesLost : 0);
}

INSTANTIATE_TEST_SUITE_P(Court, CharacterBump,
                         testing::Values(BumpCase{"OpponentWithinASecond", "Opponent", 0.5f, 1},
                                         BumpCase{"OpponentAfterTheSecond", "Opponent", 1.4f, 2},
                                         BumpCase{"ObstacleWithinASecond", "Obstacle", 0.5f, 1},
                                         BumpCase{"ObstacleAfterTheSecond", "Obstacle", 1.4f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cone dead ahead costs its bump, and the run goes on past it rather than in place.
TEST_F(CharacterTest, ARunnerLeftAloneRunsOnPastACone) {
  BuildCourt();
  Play();
  const float coneZ = BodyTransform().position().z + 4;
  Furniture("Obstacle", {0, 0, coneZ});
  // At 5 units a second, 3 s are worth 15 units, and the cone is 4 ahead. Asking for 3 units
  // beyond it leaves room for time lost at the bump, yet a runner held at the cone would fail.
  driver.RunFor(3);
  EXPECT_EQ(player->life(), 2);
  EXPECT_GT(BodyTransform().position().z, coneZ + 3);
}

struct GuardCase {
  const char* name;
  void (*set)(game::Player&);  // switches the activity or bonus on
  const char* tag;
  int expectedLife;
  int expectedRagdolls;
  bool hitEffect;
};

class CharacterGuard : public CourtFixture, public testing::WithParamInterface<GuardCase> {};

// Moves that count as attacking shrug a touch off; a giant knocks opponents down instead.
TEST_P(CharacterGuard, AttackingOrGiantLosesNoLife) {
  const GuardCase& c = GetParam();
  BuildCourt();
  Play();
  c.set(*player);
  CountingOpponent* opponent = MakeOpponent({0, 0, 20});
  // Retagging the counting opponent lets one object serve both kinds of case and shows whether an
  // obstacle gets knocked down. It has to happen before Touching, which reads the tag from the
  // object.
  if (c.tag == std::string("Obstacle")) opponent->gameObject().tag = "Obstacle";
  body->OnCollisionEnter(Touching(*opponent->GetComponent<engine::BoxCollider>()));
  EXPECT_EQ(player->life(), c.expectedLife);
  EXPECT_EQ(opponent->ragdolls, c.expectedRagdolls);
  EXPECT_EQ(ShownUnderMap("psHit"), c.hitEffect ? 1 : 0);
}

// Killing is the one activity here that gives no cover, so life drops to 2. A giant loses no life
// to either tag, but only an opponent is sent to ragdoll, while the hit effect shows for both.
INSTANTIATE_TEST_SUITE_P(
    Court, CharacterGuard,
    testing::Values(GuardCase{"Dribbling", +[](game::Player& p) { p.SetIsDribbling(true); },
                              "Opponent", 3, 0, false},
                    GuardCase{"Passing", +[](game::Player& p) { p.SetIsPassing(true); }, "Opponent",
                              3, 0, false},
                    GuardCase{"Jumping", +[](game::Player& p) { p.SetIsJumping(true); }, "Opponent",
                              3, 0, false},
                    GuardCase{"Charging", +[](game::Player& p) { p.SetIsCharging(true); },
                              "Obstacle", 3, 0, false},
                    GuardCase{"Scoring", +[](game::Player& p) { p.SetIsScoring(true); }, "Obstacle",
                              3, 0, false},
                    GuardCase{"Killing", +[](game::Player& p) { p.SetIsKilling(true); }, "Opponent",
                              2, 0, false},
                    GuardCase{"GiantOpponent", +[](game::Player& p) { p.SetIsGiant(true); },
                              "Opponent", 3, 1, true},
                    GuardCase{"GiantObstacle", +[](game::Player& p) { p.SetIsGiant(true); },
                              "Obstacle", 3, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, HomeAfterADuelFacesThePlayerDownTheCourt) {
  // The second map is Default, so the player goes from a level where it faces backward to one
  // where it faces forward.
  BuildCourt("Versus", "Default");
  EXPECT_NEAR(player->transform().forward().z, -1, 1e-4f);
  Play();
  // Together with the fatal touch below, this leaves a steering value, lost lives and a ragdoll
  // behind for the next level to clear.
  player->SetT(3);
  body->OnCollisionEnter(Touching(*Furniture("Obstacle", {0, 0, 20})));
  driver.RunFor(1.2f);
  ASSERT_EQ(flow->state(), States::Lose);
  // Moves on to the second map although this one was lost. The assertion on minigame makes sure of
  // that before the reset is checked.
  flow->Win();
  flow->SetState(States::Home);
  driver.RunFrames(2);
  ASSERT_EQ(flow->map->minigame, game::Map::TypeGame::Default);
  EXPECT_NEAR(player->transform().forward().z, 1, 1e-4f);
  EXPECT_NEAR(BodyTransform().forward().z, 1, 1e-4f);
  EXPECT_EQ(player->life(), 3);
  EXPECT_EQ(player->t(), 0);
  EXPECT_EQ(player->Speed(), 0);
  EXPECT_FALSE(player->CanMove()) << "still on the home screen";
  EXPECT_TRUE(Anim().enabled());
  EXPECT_FALSE(Anim().GetBool("Weak"));
  EXPECT_TRUE(body->col->enabled());
  EXPECT_FALSE(body->_colRagdoll[0]->enabled());
  EXPECT_FALSE(BallReleased());
  EXPECT_TRUE(ball->gameObject().activeSelf());
}

TEST_F(CharacterTest, LandingEndsTheJumpUnlessScoring) {
  BuildCourt();
  Play();
  engine::BoxCollider* floor = Furniture("Floor", {0, -1, 0});
  // Both flags are on for the first landing, so the jump must last. The second landing differs
  // only in scoring being off.
  player->SetIsJumping(true);
  player->SetIsScoring(true);
  body->OnCollisionEnter(Touching(*floor));
  EXPECT_TRUE(player->IsJumping());
  player->SetIsScoring(false);
  body->OnCollisionEnter(Touching(*floor));
  EXPECT_FALSE(player->IsJumping());
  EXPECT_TRUE(Anim().GetBool("HoldBall"));
}

TEST_F(CharacterTest, DieDuringADunkClearsEveryActivityThenFalls) {
  BuildCourt();
  Play();
  player->SetIsScoring(true);
  player->SetIsPreparingShoot(true);
  // Called directly, because a touch while scoring costs no life and would not bring the body
  // down.
  body->Die();
  EXPECT_FALSE(player->IsScoring());
  EXPECT_FALSE(player->IsPreparingShoot());
  EXPECT_EQ(player->life(), 0);
  EXPECT_FALSE(player->CanMove());
  driver.RunFor(1.1f);
  EXPECT_EQ(flow->state(), States::Lose);
}

struct EndCase {
  const char* name;
  States state;
  const char* variant;
  // Highest variant number accepted; the lowest is 1.
  int most;
};

class CharacterEnd : public CourtFixture, public testing::WithParamInterface<EndCase> {};

TEST_P(CharacterEnd, TheEndStopsTheRunnerFacingForward) {
  const EndCase& c = GetParam();
  BuildCourt();
  Play();
  // At 40 degrees forward().z is about 0.77, so the 1 expected below shows that the end of the
  // game turned the body.
  BodyTransform().SetEulerAngles({0, 40, 0});
  flow->SetState(c.state);
  EXPECT_FALSE(player->CanMove());
  EXPECT_NEAR(BodyTransform().forward().z, 1, 1e-4f);
  // Any variant from 1 to `most` passes, so the test does not depend on which one is picked.
  EXPECT_GE(Anim().GetInteger(c.variant), 1);
  EXPECT_LE(Anim().GetInteger(c.variant), c.most);
}

INSTANTIATE_TEST_SUITE_P(Court, CharacterEnd,
                         testing::Values(EndCase{"Lose", States::Lose, "DefeatValue", 3},
                                         EndCase{"Win", States::Win, "VictoryValue", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, LeavingTheCourtStopsUprightAndLoses) {
  BuildCourt();
  Play();
  // The game is lost within this call, with no frame run, unlike a fall with its one-second delay.
  body->Loose();
  EXPECT_EQ(flow->state(), States::Lose);
  EXPECT_EQ(player->life(), 0);
  EXPECT_EQ(player->Speed(), 0);
  EXPECT_FALSE(player->CanMove());
  EXPECT_TRUE(Anim().enabled()) << "no ragdoll";
  EXPECT_TRUE(BallReleased());
  EXPECT_EQ(ball->transform().parent(), &flow->transform());
}

TEST_F(CharacterTest, AStealHandsTheBallBackAndSlowsTimeBriefly) {
  BuildCourt("Defense");
  ASSERT_FALSE(ball->gameObject().activeSelf()) << "a defense level starts without the ball";
  Play();
  // Completing the steal by a direct call needs no opponent and no timing of the block. It also
  // sets the standing defender running at speed 5.
  body->BlockComplete();
  EXPECT_TRUE(ball->gameObject().activeSelf());
  EXPECT_FALSE(BallReleased());
  EXPECT_EQ(player->Speed(), 5);
  EXPECT_EQ(Heard("NiceTiming"), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  // The slowdown must end by itself, as nothing else in the test sets the scale back.
  driver.RunFor(0.6f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(CharacterTest, AfterADuelStealTheRunnerTurnsAndRunsOnToTheMark) {
  BuildCourt("Versus");
  Play();
  body->DefenseVersusSuccess();
  // By 1.05 s the turn is over but the run is not. By 2.05 s the body must have covered the 16
  // units from 60 to 44 and be at the mark.
  driver.RunFor(1.05f);
  EXPECT_NEAR(BodyTransform().forward().z, 1, 1e-3f) << "turned within a second";
  EXPECT_GT(BodyTransform().position().z, 44) << "halfway from 60";
  driver.RunFor(1);
  EXPECT_NEAR(BodyTransform().position().z, 44, 0.05f);
}

struct BoneCountCase {
  int bones;
  bool error;
};

class CharacterBones : public CourtFixture, public testing::WithParamInterface<BoneCountCase> {};

// Too few or too many ragdoll bones is a scene error that names the body; the body still
// falls and gets up with the bones it can use.
TEST_P(CharacterBones, ABadRagdollListIsReportedNotACrash) {
  BuildCourt();
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  auto* object = engine.scene().CreateObject("Mannequin");
  // Kept inactive until all its bones are listed, so that it is switched on with the full list.
  object->SetActive(false);
  auto* other = object->AddComponent<game::Character>();
  for (int i = 0; i < GetParam().bones; ++i) {
    auto* bone = Child(*object, "Bone" + std::to_string(i), {0, 0.2f * i, 0});
    bone->AddComponent<engine::Rigidbody>()->isKinematic = true;
    other->_colRagdoll.emplace_back(bone->AddComponent<engine::SphereCollider>());
  }
  object->SetActive(true);
  // Falling and getting up are run for the bad counts too: they must get through without a crash
  // and without a second error.
  other->DoRagdoll(true, {0, 0, -1});
  other->DoRagdoll(false, {0, 0, 0});
  // Put back before the first ASSERT, which leaves the test at once when it fails. The log would
  // then go on calling a lambda that refers to a vector already gone.
  engine::Log::SetSink(std::move(previous));
  ASSERT_EQ(errors.size(), GetParam().error ? 1u : 0u);
  if (GetParam().error) {
    EXPECT_NE(errors[0].find("Mannequin"), std::string::npos) << errors[0];
  }
}

// 3 and 12 bones are reported while 7 and 11 are accepted, so 11 is the most a body may have.
INSTANTIATE_TEST_SUITE_P(Court, CharacterBones,
                         testing::Values(BoneCountCase{3, true}, BoneCountCase{7, false},
                                         BoneCountCase{11, false}, BoneCountCase{12, true}),
                         [](const auto& info) { return std::to_string(info.param.bones); });

}  // namespace
