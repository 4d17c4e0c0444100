/*
 * Takes the ball through its uses on a tiny court: carried in the hand, thrown at the hoop,
 * dunked, and sent at an opponent as a knock-out ball. The tests build a court, start play where
 * they need it, call the ball directly and then advance simulated time. They read the outcome from
 * the game state, the recorded sounds and the effects shown under the map. Several time checks
 * come in pairs, one just before an event is due and one just after, so they lean on the fixture's
 * 0.02 s frame.
 */
#include <gtest/gtest.h>

#include "game/court/CourtFixture.h"
#include "game/minigames/FreeThrow.h"

namespace {

using testing_game::CountingOpponent;
using testing_game::CourtFixture;
using States = game::Game::States;

// A free-throw series that keeps the shots it is told about.
class CountingFreeThrow : public game::FreeThrow {
  ENGINE_COMPONENT(CountingFreeThrow, game::FreeThrow);

 public:
  // Replaces the base scoring without calling it, so a shot is only noted here, in order, and
  // nothing the base class would do with it happens.
  void UpdateScore(bool scored) override { shots.push_back(scored); }
  std::vector<bool> shots;
};

class BallTest : public CourtFixture {
 protected:
  // The court with a net, ready to play.
  void BuildAndPlay(const std::string& kind = "Default") {
    // Has to come first, as it makes the ball and the map that the next lines use. The series goes
    // on the map before Play, so it is there when the first shot is reported.
    BuildCourt(kind);
    net = &engine.scene().CreateObject("Net")->transform();
    ball->NetHoop = net;
    if (kind == "FreeThrow") series = flow->map->gameObject().AddComponent<CountingFreeThrow>();
    Play();
  }
  // A marker at the hoop point moved sideways by `offset`.
  engine::Transform& Target(float offset) {
    auto& marker = engine.scene().CreateObject("Aim")->transform();
    marker.SetPosition(ball->HoopPoint() + glm::vec3(offset, 0, 0));
    return marker;
  }
  engine::Transform* net = nullptr;
  // Stays null for every kind but FreeThrow; the shot test relies on that to skip its check of the
  // series.
  CountingFreeThrow* series = nullptr;
};

TEST_F(BallTest, HeldBallRidesInTheHandPoint) {
  BuildAndPlay();
  driver.RunFor(0.5f);
  EXPECT_FALSE(BallReleased());
  EXPECT_NEAR(glm::distance(ball->transform().position(), body->posBall->position()), 0, 1e-4f);
  EXPECT_TRUE(Anim().GetBool("HoldBall"));
}

struct PlacementCase {
  const char* kind;
  bool ballShown;
};

class BallPlacement : public BallTest, public testing::WithParamInterface<PlacementCase> {};

// A new map hands the ball to the runner, or hides it where it has to be stolen.
TEST_P(BallPlacement, EachKindOfLevelStartsWithOrWithoutTheBall) {
  // Stops at Home without Play, so the checks see how the level starts and not what play does to
  // it.
  BuildCourt(GetParam().kind);
  EXPECT_EQ(ball->gameObject().activeSelf(), GetParam().ballShown);
  EXPECT_EQ(Anim().GetBool("HoldBall"), GetParam().ballShown);
  if (GetParam().ballShown) {
    EXPECT_EQ(ball->transform().parent(), &Anim().transform());
  }
}

INSTANTIATE_TEST_SUITE_P(Court, BallPlacement,
                         testing::Values(PlacementCase{"Default", true},
                                         PlacementCase{"Boss", true},
                                         PlacementCase{"FreeThrow", true},
                                         PlacementCase{"Defense", false},
                                         PlacementCase{"Versus", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

struct ShotCase {
  const char* name;
  const char* kind;
  float offset;  // of the target from the hoop point; < 0: no target
  bool wins;
  std::vector<bool> shots;  // told to the free-throw series
  bool playerFalls;
};

class BallShot : public BallTest, public testing::WithParamInterface<ShotCase> {};

// From the release: 1 s of flight, a 0.05 s snap to the rim, the win 1 s after the drop.
TEST_P(BallShot, HitOrMissDecidedByTheDistanceToTheHoop) {
  const ShotCase& c = GetParam();
  BuildAndPlay(c.kind);
  // A negative offset picks the null target, which is expected to score. The other cases get a
  // marker that many units to the side, so 1.9 means 1.9 units from the hoop point.
  ball->ThrowBall(c.offset < 0 ? nullptr : &Target(c.offset));
  EXPECT_EQ(Heard("ShootMan"), 1);
  EXPECT_EQ(Heard("Launch"), 1);
  // The win is due at 1 + 0.05 + 1 = 2.05 s. At 1.9 s the game must still be running, and at 2.2 s
  // it must be decided.
  driver.RunFor(1.9f);
  EXPECT_EQ(flow->state(), States::Playing);
  EXPECT_TRUE(player->CanMove());
  driver.RunFor(0.3f);
  EXPECT_EQ(flow->state(), c.wins ? States::Win : States::Playing);
  // Groups as (wins or first shot scored) ? 1 : 0. A free-throw hit has wins false and shots
  // {true}, giving 1; a free-throw miss gives 0. The empty() test guards shots[0] in the cases
  // without a series.
  EXPECT_EQ(Heard("Hoop"), c.wins || (!c.shots.empty() && c.shots[0]) ? 1 : 0);
  if (series) {
    EXPECT_EQ(series->shots, c.shots);
  }
  EXPECT_EQ(!Anim().enabled(), c.playerFalls);
  EXPECT_TRUE(BallReleased());
}

// The limit lies between 1.9 and 2.0 units. What a miss costs depends on the level: in Default the
// player falls, while in FreeThrow the miss is only reported and play goes on, as it does after a
// hit.
INSTANTIATE_TEST_SUITE_P(
    Court, BallShot,
    testing::Values(ShotCase{"NoTargetScores", "Default", -1, true, {}, false},
                    ShotCase{"JustInside", "Default", 1.9f, true, {}, false},
                    ShotCase{"JustOutsideKnocksDown", "Default", 2.0f, false, {}, true},
                    ShotCase{"FreeThrowHitCounts", "FreeThrow", 1.9f, false, {true}, false},
                    ShotCase{"FreeThrowMissCounts", "FreeThrow", 2.0f, false, {false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, ScoringDropsThroughThePoppingNetWithConfetti) {
  BuildAndPlay();
  auto* confetti = engine.scene().CreateObject("Confetti");
  confetti->SetActive(false);
  ball->Confetti = confetti->AddComponent<engine::ParticleSystem>();
  ball->ThrowBall();
  // Just past the flight and the snap (1 + 0.05 s), when the net is stretched. The later checks
  // fall at 1.26 s, 1.76 s and 3.26 s.
  driver.RunFor(1.06f);
  EXPECT_GT(net->localScale().y, 1.2f);
  EXPECT_EQ(ShownUnderMap("Confetti"), 1) << "confetti under the map";
  driver.RunFor(0.2f);
  EXPECT_LT(ball->GetComponent<engine::Rigidbody>()->velocity().y, -5) << "dropping";
  driver.RunFor(0.5f);
  EXPECT_NEAR(net->localScale().y, 1, 1e-4f);
  driver.RunFor(1.5f);
  EXPECT_EQ(flow->state(), States::Win);
}

// The confetti is made with the level: each score shows a copy for two seconds, a score while
// the last confetti still plays shows a second one, and a level built again while one plays
// makes its own.
TEST_F(BallTest, ScoresShowTheConfettiMadeWithTheLevel) {
  // A hit in FreeThrow does not end the game, so the test can score several times. BuildAndPlay
  // would not do here, since the confetti must be set before the level that copies it is built.
  BuildCourt("FreeThrow");
  auto* confetti = engine.scene().CreateObject("Confetti");
  confetti->SetActive(false);
  ball->Confetti = confetti->AddComponent<engine::ParticleSystem>();
  ball->Confetti->preset.name = "Confetti";
  // flow->map is read after the frame, so the series lands on the map the reset left behind.
  const auto rebuild = [&] {
    flow->Reset();
    driver.RunFrames(1);
    flow->map->gameObject().AddComponent<CountingFreeThrow>();
  };
  const auto shown = [&] {
    std::vector<engine::ParticleSystem*> copies;
    for (const auto& child : flow->map->gameObject().children())
      if (child->name == "Confetti" && child->activeSelf())
        copies.push_back(child->GetComponent<engine::ParticleSystem>());
    return copies;
  };
  rebuild();
  Play();
  // Counted before the first score; the same number later shows that scores reuse children the map
  // already had.
  const std::size_t made = flow->map->gameObject().children().size();
  ball->EnterHoop();
  // With scores at 0 s and 1 s, both copies show at 1 s, the first is gone by 2.1 s and the second
  // by 3.1 s.
  driver.RunFor(1);
  ball->EnterHoop();
  EXPECT_EQ(shown().size(), 2u) << "a score while the last confetti plays";
  driver.RunFor(1.1f);
  EXPECT_EQ(shown().size(), 1u);
  driver.RunFor(1);
  EXPECT_TRUE(shown().empty());
  // Kept by value before the score, so the check below compares with the spot where the ball
  // scored even if the ball has moved on.
  const glm::vec3 at = ball->transform().position();
  ball->EnterHoop();
  driver.RunFrames(1);
  ASSERT_EQ(shown().size(), 1u) << "the next score, on a copy put back";
  // Exactly one burst shows that the reused copy started afresh, with no particles left from its
  // last run.
  EXPECT_EQ(shown().front()->particleCount(), shown().front()->burstCount);
  EXPECT_LT(glm::distance(shown().front()->transform().position(), at), 1e-4f);
  EXPECT_EQ(flow->map->gameObject().children().size(), made) << "nothing instantiated";

  // Only one frame has passed since the last score, so its confetti is still playing when the
  // level is replaced.
  rebuild();
  EXPECT_TRUE(shown().empty());
  ball->EnterHoop();
  driver.RunFor(1);
  EXPECT_EQ(shown().size(), 1u) << "the old level's end of confetti leaves this one";
  driver.RunFor(1.1f);
  EXPECT_TRUE(shown().empty());
}

TEST_F(BallTest, ADunkEntersTheHoopAtOnce) {
  BuildAndPlay();
  // A nonzero value first, so that the zero below can only come from EnterHoop.
  player->SetT(3);
  ball->EnterHoop();
  EXPECT_EQ(player->t(), 0);
  EXPECT_EQ(Heard("NiceShot"), 1);
  EXPECT_EQ(Heard("Hoop"), 1);
  // There is no flight or snap in a dunk, so the win is due 1 s after the call, between the checks
  // at 0.9 s and 1.2 s.
  driver.RunFor(0.9f);
  EXPECT_EQ(flow->state(), States::Playing);
  driver.RunFor(0.3f);
  EXPECT_EQ(flow->state(), States::Win);
}

struct BlastCase {
  const char* name;
  bool electric, fire, ice;
  // Ragdoll calls that each of the two opponents receives, one per active blast: fire and ice
  // together give 2.
  int ragdollsEach;
  int effects;
};

class BallKnockOut : public BallTest, public testing::WithParamInterface<BlastCase> {};

// The knock-out ball flies at the opponent, bounces off it and sets off each bonus's blast.
TEST_P(BallKnockOut, TheStrikeSetsOffEveryActiveBlast) {
  const BlastCase& c = GetParam();
  BuildAndPlay();
  auto blastEffect = [&](const char* name) {
    auto* object = engine.scene().CreateObject(name);
    object->SetActive(false);
    return object->AddComponent<engine::ParticleSystem>();
  };
  blast->electricExplosion = blastEffect("electric");
  blast->fireExplosion = blastEffect("fire");
  blast->iceExplosion = blastEffect("ice");
  player->SetIsElectricBall(c.electric);
  player->SetIsFireBall(c.fire);
  player->SetIsIceBall(c.ice);
  CountingOpponent* aimed = MakeOpponent(BodyTransform().position() + glm::vec3(0, 0, 8));
  CountingOpponent* nearby = MakeOpponent(BodyTransform().position() + glm::vec3(2, 0, 8));
  // Taken once the opponents and effect templates are in the scene, so a higher count later would
  // mean an effect went to the scene root instead of under the map.
  const std::size_t rootsBefore = engine.scene().roots().size();
  player->SetIsKilling(true);
  ball->AttackOpponent(aimed->transform());
  ball->launchToKill = true;
  ASSERT_TRUE(driver.RunUntil(
      [&] {
        // An opponent's box is 2 units high and stands on its position, so one unit up is the
        // middle of the box.
        return glm::distance(ball->transform().position(),
                             aimed->transform().position() + glm::vec3(0, 1, 0)) < 1.5f;
      },
      1));
  // The range list is filled and the touch made by hand, so the counts do not depend on the frame
  // in which physics would report them.
  blast->opponentsInRange = {aimed, nearby};
  ball->TouchOpponent();
  EXPECT_FALSE(ball->launchToKill);
  EXPECT_EQ(aimed->ragdolls, c.ragdollsEach);
  EXPECT_EQ(nearby->ragdolls, c.ragdollsEach);
  EXPECT_EQ(engine.scene().roots().size(), rootsBefore);
  EXPECT_EQ(ShownUnderMap("electric") + ShownUnderMap("fire") + ShownUnderMap("ice"), c.effects)
      << "each blast shown with the level";
  EXPECT_EQ(ShownUnderMap("psHit"), 1) << "the hit effect";
  // Then it homes back to the hand and the body catches it.
  ASSERT_TRUE(driver.RunUntil([&] { return !player->IsKilling(); }, 3));
  EXPECT_FALSE(BallReleased());
}

INSTANTIATE_TEST_SUITE_P(Court, BallKnockOut,
                         testing::Values(BlastCase{"Plain", false, false, false, 0, 0},
                                         BlastCase{"Fire", false, true, false, 1, 1},
                                         BlastCase{"FireAndIce", false, true, true, 2, 2},
                                         BlastCase{"AllThree", true, true, true, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
