/*
 * Plays free-throw series frame by frame on the fixture's court and checks the board, the choice
 * of spot, the aim line and the shoot button. Each shot is a cycle: the player stands on a spot,
 * the arc is sampled with the line hidden, then line and button appear and the aim sways until a
 * press freezes it and the ball leaves half a second later. Call BuildSeries before StartSeries;
 * Shoot waits for the aim by itself, so shots can be chained. The third hit or miss ends the
 * series, and the game state follows after a short pause.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/minigames/FreeThrowFixture.h"

namespace {

using testing_game::FreeThrowFixture;
using States = game::Game::States;

class FreeThrowTest : public FreeThrowFixture {};

// One series to play. The loop reads markersAfter with the index of shots, so both need the same
// length. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct SeriesCase {
  const char* name;
  std::vector<bool> shots;                             // true: pressed on target
  std::vector<std::vector<std::string>> markersAfter;  // the board after each shot
  States outcome;
};

class FreeThrowSeries : public FreeThrowFixture, public testing::WithParamInterface<SeriesCase> {};

// Each shot goes through the ball's flight and the 2-unit hit test; the board shows every result
// and a miss opens the next locked shot.
TEST_P(FreeThrowSeries, TheBoardFollowsEachShotAndTheThirdHitOrMissDecides) {
  const SeriesCase& c = GetParam();
  BuildSeries();
  StartSeries();
  for (std::size_t i = 0; i < c.shots.size(); ++i) {
    Shoot(c.shots[i]);
    EXPECT_EQ(series->results.back(), c.shots[i]) << "shot " << i;
    EXPECT_EQ(Markers(), c.markersAfter[i]) << "after shot " << i;
    // This holds after the deciding shot too, because the outcome is held back for a moment.
    EXPECT_EQ(flow->state(), States::Playing) << "after shot " << i;
  }
  EXPECT_EQ(series->results.size(), c.shots.size());
  // The waits of 0.4 and 0.2 seconds bracket the half second: still playing at 0.4, decided by
  // 0.6.
  driver.RunFor(0.4f);
  EXPECT_EQ(flow->state(), States::Playing) << "the result shows for half a second first";
  EXPECT_FALSE(series->aiming()) << "no shot after the last";
  driver.RunFor(0.2f);
  EXPECT_EQ(flow->state(), c.outcome);
  EXPECT_TRUE(hud->abilityButtonsContainer->activeSelf());
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  // Only a win hides the ball, and going Home must bring it back, or the next level would begin
  // without one.
  EXPECT_EQ(player->ball->gameObject().activeSelf(), c.outcome != States::Win)
      << "no loose ball under the win screen";
  flow->SetState(States::Home);
  EXPECT_TRUE(player->ball->gameObject().activeSelf());
}

// Three shots are open because three can already decide the series. Five are enough for any
// series: at two hits and two misses, the fifth shot settles it.
const std::vector<std::string> kFresh{"empty", "empty", "empty", "locked", "locked"};

// Open shots number three plus the misses so far, up to five. In ThreeMisses the first miss opens
// the fourth marker, the second opens the fifth, and the third has none left to open. The two long
// cases reach two hits and two misses, then end on opposite sides.
INSTANTIATE_TEST_SUITE_P(
    FreeThrow, FreeThrowSeries,
    testing::Values(SeriesCase{"ThreeHits",
                               {true, true, true},
                               {{"success", "empty", "empty", "locked", "locked"},
                                {"success", "success", "empty", "locked", "locked"},
                                {"success", "success", "success", "locked", "locked"}},
                               States::Win},
                    SeriesCase{"ThreeMisses",
                               {false, false, false},
                               {{"failure", "empty", "empty", "empty", "locked"},
                                {"failure", "failure", "empty", "empty", "empty"},
                                {"failure", "failure", "failure", "empty", "empty"}},
                               States::Lose},
                    SeriesCase{"HitHitMissMissHit",
                               {true, true, false, false, true},
                               {{"success", "empty", "empty", "locked", "locked"},
                                {"success", "success", "empty", "locked", "locked"},
                                {"success", "success", "failure", "empty", "locked"},
                                {"success", "success", "failure", "failure", "empty"},
                                {"success", "success", "failure", "failure", "success"}},
                               States::Win},
                    SeriesCase{"HitMissMissHitMiss",
                               {true, false, false, true, false},
                               {{"success", "empty", "empty", "locked", "locked"},
                                {"success", "failure", "empty", "empty", "locked"},
                                {"success", "failure", "failure", "empty", "empty"},
                                {"success", "failure", "failure", "success", "empty"},
                                {"success", "failure", "failure", "success", "failure"}},
                               States::Lose}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeThrowTest, TheBoardStartsWithThreeShotsOpenAndResetsAfterTheSeries) {
  BuildSeries();
  StartSeries();
  EXPECT_EQ(Markers(), kFresh);
  for (int i = 0; i < 3; ++i) Shoot(true);
  // Long enough to pass the half second in which the finished board stays on show.
  driver.RunFor(0.6f);
  EXPECT_EQ(Markers(), kFresh);
}

// Draws of 0.1 pick spot 0 of four and 0.6 spot 2: a draw of the spot just used is drawn again.
TEST_F(FreeThrowTest, AShotNeverComesFromTheSpotBeforeItAndTheFirstNeverFromSpotZero) {
  // The first choice treats spot 0 as the one just used, so both draws of 0.1 are rejected and
  // 0.6, which is 2.4 of four, gives spot 2.
  BuildSeries({0.1f, 0.1f, 0.6f});
  EXPECT_EQ(series->currentPosIndex(), 2);
  EXPECT_EQ(SpotOfPlayer(), 2) << "placed on its spot already on Home";
  StartSeries();
  // The player is on spot 2 now, so 0.6 is rejected twice and 0.1 gives spot 0. The draws are
  // queued right before the call and cleared right after it, so no other code uses them up.
  engine::Random::QueueDraws({0.6f, 0.6f, 0.1f});
  // Counting a shot directly skips the flight; the new spot is chosen and the player moved within
  // this call.
  series->UpdateScore(true);
  engine::Random::ClearQueuedDraws();
  EXPECT_EQ(series->currentPosIndex(), 0);
  EXPECT_EQ(SpotOfPlayer(), 0);
}

TEST_F(FreeThrowTest, ThePlayerFacesTheBasketAndStaysOnItsSpotWhateverTheSteering) {
  BuildSeries();
  StartSeries();
  const glm::vec3 at = PlayerAt();
  player->SetT(4);
  driver.RunFor(1);
  EXPECT_NEAR(glm::distance(PlayerAt(), at), 0, 1e-3f);
  glm::vec3 toBasket = series->posBasket() - at;
  // The player turns on level ground, so the height is dropped; left in, it would spoil the
  // comparison even for a player facing the right way. A product of 0.999 allows about 2.6
  // degrees.
  toBasket.y = 0;
  EXPECT_GT(glm::dot(player->transform().forward(), glm::normalize(toBasket)), 0.999f);
}

TEST_F(FreeThrowTest, TheLineIsHiddenWhileItsArcIsFlownAndShownWholeWithTheButton) {
  BuildSeries();
  PlayWithHud();
  EXPECT_TRUE(player->IsPreparingShoot());
  EXPECT_FALSE(line->gameObject().activeSelf());
  EXPECT_FALSE(overlay->bShoot->gameObject().activeSelf());
  // Stops in the middle of sampling, when the arc has some points but is not complete.
  driver.RunUntil([&] { return series->linePoints.size() > 1; }, 1);
  EXPECT_FALSE(line->gameObject().activeSelf()) << "still being sampled";
  EXPECT_FALSE(series->aiming());
  ASSERT_TRUE(driver.RunUntil([&] { return series->aiming(); }, 1));
  EXPECT_TRUE(line->gameObject().activeSelf());
  EXPECT_TRUE(overlay->bShoot->gameObject().activeSelf());
  EXPECT_NEAR(glm::distance(line->WorldPosition(0), body->posBall->position()), 0, 1e-3f);
  // The far end gets a wider tolerance than the hand's end, since the aim starts on the basket and
  // sways away from it.
  EXPECT_NEAR(glm::distance(line->WorldPosition(line->positionCount() - 1), series->posBasket()), 0,
              0.3f);
}

// Over one swing the aim's end crosses the basket point and reaches the sway either side; the
// line always ends at it, keeps its number of points, and is green on target, red at the edge.
TEST_F(FreeThrowTest, TheAimSwaysAcrossTheBasketAndTheLineFollowsIt) {
  BuildSeries();
  StartSeries();
  float nearest = 100;
  float farthest = 0;
  int sideChanges = 0;
  float lastSide = 0;
  // One full swing, so the aim has time to reach both sides and to cross the basket.
  const int frames = static_cast<int>(kPeriod / driver.frameDelta());
  for (int i = 0; i < frames; ++i) {
    driver.RunFrames(1);
    const glm::vec3 end = series->invisibleBall->position();
    EXPECT_NEAR(glm::distance(line->WorldPosition(line->positionCount() - 1), end), 0, 1e-3f);
    EXPECT_EQ(line->positionCount(), game::FreeThrow::kSwayPoints);
    const float error = series->AimError();
    nearest = std::min(nearest, error);
    farthest = std::max(farthest, error);
    const float side = end.x - series->posBasket().x;
    // Opposite signs in two readings mean the aim crossed the basket. A frame exactly on it gives
    // 0 and is not stored, so the crossing is still counted on the next frame.
    if (lastSide != 0 && side * lastSide < 0) ++sideChanges;
    if (side != 0) lastSide = side;
    if (error < 0.3f) {
      EXPECT_GT(line->startColor.y, 0.8f);
    }
    // Colour is checked only within 0.3 of the basket and beyond 3.9 of the 4 units; the blend in
    // between is left open.
    if (error > kSway - 0.1f) {
      EXPECT_GT(line->startColor.x, 0.7f);
    }
  }
  // Frames are discrete steps, so the aim may pass the basket between two of them and never read
  // exactly 0.
  EXPECT_LT(nearest, 0.5f);
  EXPECT_NEAR(farthest, kSway, 0.05f);
  EXPECT_GE(sideChanges, 1);
}

TEST_F(FreeThrowTest, APressAtTheEdgeOfTheSwayMissesAndTheAimHoldsWhereItWasPressed) {
  BuildSeries();
  StartSeries();
  // A quarter of the 2-second swing is 0.5 seconds, which puts the aim 4 units out, twice the hit
  // distance.
  driver.RunFor(kPeriod / 4);
  const glm::vec3 pressedAt = series->invisibleBall->position();
  ASSERT_TRUE(overlay->bShoot->Click());
  // The ball is still in the hand at 0.3 seconds, and a sway that kept running would have moved
  // the aim well away by now.
  driver.RunFor(0.3f);
  EXPECT_NEAR(glm::distance(series->invisibleBall->position(), pressedAt), 0, 1e-4f);
  ASSERT_TRUE(driver.RunUntil([&] { return !series->results.empty(); }, 5));
  EXPECT_FALSE(series->results.front());
}

TEST_F(FreeThrowTest, ThePressHidesTheButtonAndASecondPressDoesNothing) {
  BuildSeries();
  StartSeries();
  ASSERT_TRUE(overlay->bShoot->Click());
  EXPECT_FALSE(overlay->bShoot->gameObject().activeSelf());
  EXPECT_FALSE(line->gameObject().activeSelf());
  // The button is hidden by now, so the click is refused and reports false.
  EXPECT_FALSE(overlay->bShoot->Click());
  series->FreeThrowAction();  // even called directly, the shot is already on its way
  EXPECT_TRUE(Anim().GetBool("EndFreeShoot"));
  driver.RunFor(0.4f);
  EXPECT_TRUE(player->IsPreparingShoot()) << "the ball leaves the hand half a second on";
  driver.RunFor(0.2f);
  EXPECT_TRUE(player->IsScoring());
  EXPECT_FALSE(player->IsPreparingShoot());
  EXPECT_FALSE(hud->bBack->gameObject().activeSelf());
  ASSERT_TRUE(driver.RunUntil([&] { return !series->results.empty(); }, 5));
  // Time enough for a shot started by the extra calls to be counted too; one result means one ball
  // was thrown.
  driver.RunFor(3);
  EXPECT_EQ(series->results.size(), 1u);
  EXPECT_TRUE(hud->bBack->gameObject().activeSelf()) << "back again for the next shot";
}

TEST_F(FreeThrowTest, LeavingForHomeMidAimStartsTheNextLevelWithTheButtonHidden) {
  BuildSeries();
  StartSeries();
  flow->SetState(States::Home);
  driver.RunFrames(2);
  PlayWithHud();
  // With the overlay itself visible, the next check shows that the button is hidden in its own
  // right and not through its parent.
  EXPECT_TRUE(overlay->gameObject().activeInHierarchy());
  EXPECT_FALSE(overlay->bShoot->gameObject().activeSelf());
  EXPECT_EQ(Markers(), kFresh);
}

// One spot cannot give a new spot for each shot: the map says so and the level stands still.
TEST_F(FreeThrowTest, ASeriesWithOneSpotIsReportedAndDoesNotHang) {
  std::string logged;
  // The sink holds a reference to the local string, so the previous sink must be back in place
  // before this test returns.
  auto previous = engine::Log::SetSink(
      [&logged](engine::Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
  // The only spot is also the one just used, so drawing until a different one comes up would never
  // end. Getting past this line is part of the test.
  BuildSeries({}, 1);
  PlayWithHud();
  driver.RunFor(1);
  engine::Log::SetSink(std::move(previous));
  EXPECT_NE(logged.find("Game/Map0: FreeThrow posShoots holds 1 spots, expected at least 2"),
            std::string::npos)
      << logged;
  EXPECT_EQ(flow->state(), States::Playing);
}

}  // namespace
