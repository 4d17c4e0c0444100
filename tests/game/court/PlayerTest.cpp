/*
 * Exercises the player's steering, its activity flags and the bonuses that change its look. Pan
 * tests push pointer events and run frames, so input passes through the gesture and the controller
 * before it reaches the player. Flag tests call the setters directly and read the capabilities
 * back, because a capability depends both on its own flag and on the activities under way. The
 * last test puts recording receivers in the player's place to check the order in which pan reports
 * are delivered.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/court/CourtFixture.h"

namespace {

using testing_game::CourtFixture;

class PlayerTest : public CourtFixture {};

// Each drag starts again from the same point, while t carries over from one drag to the next.
struct PanCase {
  const char* name;
  int screenHeight;
  bool canMove;
  float startT;
  std::vector<float> drags;  // pixels to the right, one drag each
  float expectedT;
};

class PlayerPan : public CourtFixture, public testing::WithParamInterface<PanCase> {};

// Real drags through the pointer path, the pan gesture and the controller.
TEST_P(PlayerPan, DragsMoveTAndStopAtTheEdge) {
  const PanCase& c = GetParam();
  BuildCourt();
  // The multiplication comes first because this is integer arithmetic: 1344 * 1248 / 2688 gives
  // 624, whereas dividing first would give 0.
  engine::Screen::SetSize(c.screenHeight * 1248 / 2688, c.screenHeight);
  player->SetCanMove(c.canMove);
  player->SetT(c.startT);
  auto& input = engine::InputSystem::Of(engine);
  for (float drag : c.drags) {
    const glm::vec2 from{100, 500};
    input.Push({engine::PointerEvent::Kind::Down, from, 0});
    // Down, move and up each get a frame of their own, so the gesture sees them in separate
    // updates.
    driver.RunFrames(1);
    input.Push({engine::PointerEvent::Kind::Move, from + glm::vec2(drag, 0), 0});
    driver.RunFrames(1);
    input.Push({engine::PointerEvent::Kind::Up, from + glm::vec2(drag, 0), 0});
    driver.RunFrames(1);
    player->SetCanMove(c.canMove);  // the body eases meanwhile; only t matters here
  }
  EXPECT_NEAR(player->t(), c.expectedT, 1e-4f);
}

// At full height 1000 pixels move t by 3, so a second such drag would reach 6 and stops at 5. At
// half height 100 pixels give 1.2 instead of 0.3, a factor of four. A player that cannot move
// ignores the drag, yet a t of 7 is still brought back to 5.
INSTANTIATE_TEST_SUITE_P(
    Court, PlayerPan,
    testing::Values(PanCase{"ThousandPixelsIsThree", 2688, true, 0, {1000}, 3},
                    PanCase{"AFurtherThousandStopsAtFive", 2688, true, 0, {1000, 1000}, 5},
                    PanCase{"LeftStopsAtMinusFive", 2688, true, 0, {-1000, -1000}, -5},
                    PanCase{"HalfHeightScreenCountsTwiceTwice", 1344, true, 0, {100}, 1.2f},
                    PanCase{"StandingStillOnlyClamps", 2688, false, 7, {300}, 5},
                    PanCase{"StandingStillInside", 2688, false, 2, {300}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct BusyCase {
  const char* name;
  void (*activity)(game::Player&);  // switches the activity or bonus on
  bool blocksMost;                  // CanDribble, CanKill, CanPass, CanScore, CanCharge, CanShock
  bool blocksJump;
  bool attacking;
};

class PlayerBusy : public CourtFixture, public testing::WithParamInterface<BusyCase> {};

TEST_P(PlayerBusy, ActivitiesGateTheCapabilities) {
  const BusyCase& c = GetParam();
  BuildCourt();
  // All of these are granted first, so one that reads false below was blocked by the activity and
  // not merely missing.
  player->SetCanDribble(true);
  player->SetCanKill(true);
  player->SetCanPass(true);
  player->SetCanCharge(true);
  player->SetCanShock(true);
  player->SetCanJump(true);
  c.activity(*player);
  for (bool capability : {player->CanDribble(), player->CanKill(), player->CanPass(),
                          player->CanCharge(), player->CanShock()})
    EXPECT_EQ(capability, !c.blocksMost);
  EXPECT_EQ(player->CanJump(), !c.blocksJump);
  EXPECT_EQ(player->IsAttacking(), c.attacking);
  // IsDoingSomething follows the same split as the capabilities: jumping and charging leave it
  // false, although both count as attacking.
  EXPECT_EQ(player->IsDoingSomething(), c.blocksMost);
}

// The unary plus turns each captureless lambda into the plain function pointer that the activity
// field holds.
INSTANTIATE_TEST_SUITE_P(
    Court, PlayerBusy,
    testing::Values(
        BusyCase{"Killing", +[](game::Player& p) { p.SetIsKilling(true); }, true, false, false},
        BusyCase{"Passing", +[](game::Player& p) { p.SetIsPassing(true); }, true, false, true},
        BusyCase{"Dribbling", +[](game::Player& p) { p.SetIsDribbling(true); }, true, false, true},
        BusyCase{"Scoring", +[](game::Player& p) { p.SetIsScoring(true); }, true, true, true},
        BusyCase{"Shock", +[](game::Player& p) { p.SetIsShock(true); }, true, true, false},
        BusyCase{"Jumping", +[](game::Player& p) { p.SetIsJumping(true); }, false, true, true},
        BusyCase{"Charging", +[](game::Player& p) { p.SetIsCharging(true); }, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ScoringZoneTakesThePassAwayForGood) {
  BuildCourt();
  player->SetCanPass(true);
  // Setting CanScore clears the stored pass flag instead of hiding it, so switching CanScore off
  // again has nothing to restore.
  player->SetCanScore(true);
  EXPECT_FALSE(player->CanPass());
  player->SetCanScore(false);
  EXPECT_FALSE(player->CanPass());
}

TEST_F(PlayerTest, InitPropertiesLeavesTheShockBonusesLifeAndT) {
  BuildCourt();
  // The first four values have to survive InitProperties; the three set after them have to be
  // cleared by it.
  player->SetIsShock(true);
  player->SetIsFireBall(true);
  player->SetT(2);
  player->SetLife(2);
  player->SetIsScoring(true);
  player->SetIsPreparingShoot(true);
  player->SetCanScore(true);
  player->InitProperties();
  EXPECT_TRUE(player->IsShock());
  EXPECT_TRUE(player->IsFireBall());
  EXPECT_EQ(player->t(), 2);
  EXPECT_EQ(player->life(), 2);
  EXPECT_FALSE(player->IsScoring());
  EXPECT_FALSE(player->IsPreparingShoot());
  // A running shock blocks scoring by itself, so it is ended first; otherwise CanScore would read
  // false even if InitProperties had left its flag on.
  player->SetIsShock(false);
  EXPECT_FALSE(player->CanScore());
}

TEST_F(PlayerTest, GiantGrowsOnceAndShrinksBackWhileTheBallKeepsItsSize) {
  BuildCourt();
  // The visual shrinks as the body grows: 2 * 0.5 = 1, so the ball looks the same size on a giant.
  engine::Transform& visual = ball->transform().GetChild(0);
  player->SetIsGiant(true);
  driver.RunFor(1);
  player->SetIsGiant(true);  // again: nothing restarts
  // This makes 2.05 seconds since the first call but only 1.05 since the second; a restarted
  // growth would not have reached 2 yet.
  driver.RunFor(1.05f);
  EXPECT_NEAR(BodyTransform().localScale().x, 2, 1e-4f);
  EXPECT_NEAR(visual.localScale().x, 0.5f, 1e-4f);
  player->SetIsGiant(false);
  driver.RunFor(1);
  // After one second the shrinking is still under way, which shows that the giant eases back and
  // does not snap to its old size.
  EXPECT_GT(BodyTransform().localScale().x, 1.01f);
  driver.RunFor(1.05f);
  EXPECT_NEAR(BodyTransform().localScale().x, 1, 1e-4f);
  EXPECT_NEAR(visual.localScale().x, 1, 1e-4f);
}

TEST_F(PlayerTest, BallBonusesShowTheirLooksExactlyWhileOn) {
  BuildCourt();
  // The looks are created hidden, so one that is active later was shown by the bonus.
  auto look = [&](const char* name) {
    auto* object = Child(ball->gameObject(), name, {0, 0, 0});
    object->SetActive(false);
    return object->AddComponent<engine::ParticleSystem>();
  };
  ball->ballFire = look("ballFire");
  auto* trailObject = Child(fx->gameObject(), "fireTrail", {0, 0, 0});
  trailObject->SetActive(false);
  fx->fireTrail = trailObject->AddComponent<engine::ParticleSystem>();
  player->SetIsFireBall(true);
  EXPECT_TRUE(ball->ballFire->gameObject().activeSelf());
  EXPECT_TRUE(trailObject->activeSelf());
  // Hidden by hand as a probe: if the repeated call did its work again, the trail would reappear.
  trailObject->SetActive(false);
  player->SetIsFireBall(true);  // the same value again does nothing at all
  EXPECT_FALSE(trailObject->activeSelf());
  player->SetIsFireBall(false);
  EXPECT_FALSE(ball->ballFire->gameObject().activeSelf());
}

// Records every call the steering makes, in order, by receiver.
class RecordingMovable : public game::Movable {
 public:
  void GesturePanDown(engine::PanGesture&) override { Log("Down"); }
  void GesturePanDelta(float, float, engine::PanGesture&) override { Log("Delta"); }
  void GesturePanDeltaX(float x) override {
    Log("DeltaX");
    lastX = x;
  }
  void GesturePanUp(engine::PanGesture&) override { Log("Up"); }

  // All receivers write to one journal owned by the test, which makes the order between them
  // visible. The pointer must be set before the first pan report arrives.
  void Log(const char* call) { journal->push_back(gameObject().name + "." + call); }
  std::vector<std::string>* journal = nullptr;
  float lastX = 0;
};

TEST_F(PlayerTest, EachReceiverGetsTheWholeUpdateBeforeTheNextAndHiddenOnesWaitForReset) {
  BuildCourt();
  std::vector<std::string> journal;
  auto receiver = [&](const char* name, bool active) {
    auto* object = Child(flow->gameObject(), name, {0, 0, 0});
    object->SetActive(active);
    auto* movable = object->AddComponent<RecordingMovable>();
    movable->journal = &journal;
    return movable;
  };
  RecordingMovable* first = receiver("A", true);
  receiver("B", true);
  RecordingMovable* hidden = receiver("C", false);
  flow->GetComponent<game::PanController>()->Reset();
  // C was hidden when Reset gathered the receivers. Showing it now is not enough: it stays out of
  // the journal until another Reset.
  hidden->gameObject().SetActive(true);
  auto& input = engine::InputSystem::Of(engine);
  input.Push({engine::PointerEvent::Kind::Down, {100, 500}, 0});
  driver.RunFrames(1);
  input.Push({engine::PointerEvent::Kind::Move, {130, 500}, 0});
  // Move and up arrive in the same frame, yet the receivers must still get the change before the
  // end.
  input.Push({engine::PointerEvent::Kind::Up, {130, 500}, 0});
  driver.RunFrames(1);
  // The pan reports began, changed and ended in turn; each report reaches A, then B.
  std::vector<std::string> expected;
  // Spelled out, the order is A.Down, B.Down, A.Delta, A.DeltaX, B.Delta, B.DeltaX, A.Up, B.Up.
  for (const std::vector<std::string>& report :
       {std::vector<std::string>{"Down"}, std::vector<std::string>{"Delta", "DeltaX"},
        std::vector<std::string>{"Up"}})
    for (const char* name : {"A", "B"})
      for (const auto& call : report) expected.push_back(std::string(name) + "." + call);
  EXPECT_EQ(journal, expected);
  // The pointer moved from 100 to 130, and the receiver gets that distance of 30 pixels.
  EXPECT_FLOAT_EQ(first->lastX, 30);
}

}  // namespace
