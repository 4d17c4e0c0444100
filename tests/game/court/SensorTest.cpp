/*
 * Checks how trigger contacts turn into player capabilities, how far shocks and blasts reach, and
 * when the court's side zone ends the game. Most tests hand colliders straight to OnTriggerEnter
 * and OnTriggerExit, so the order of contacts is exact and no physics step is needed. The zone
 * tests at the end run the real simulation instead. State changes matter as well, because the
 * sensors drop what they have listed when the game moves on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/court/CourtFixture.h"
#include "game/court/Out.h"

namespace {

using testing_game::CountingOpponent;
using testing_game::CourtFixture;
using States = game::Game::States;

class SensorTest : public CourtFixture {
 protected:
  // The tag is what tells the sensor how to treat the collider; the position matters only to tests
  // that measure distances.
  engine::Collider& Tagged(const std::string& tag, const glm::vec3& at = {0, 0, 30}) {
    return *Furniture(tag, at);
  }
};

TEST_F(SensorTest, CanPassLastsWhileAnyAllyIsInside) {
  BuildCourt();
  engine::Collider& first = Tagged("Ally");
  engine::Collider& second = Tagged("Ally");
  sensor->OnTriggerEnter(first);
  sensor->OnTriggerEnter(second);
  sensor->OnTriggerExit(first);
  // One ally has left but the other is still listed, so the pass stays available until the list is
  // empty.
  EXPECT_TRUE(player->CanPass());
  sensor->OnTriggerExit(second);
  EXPECT_FALSE(player->CanPass());
  EXPECT_TRUE(sensor->PosAlly.empty());
}

TEST_F(SensorTest, TheScoringZoneTakesThePassUntilAnAllyEntersAgain) {
  BuildCourt();
  engine::Collider& ally = Tagged("Ally");
  engine::Collider& zone = Tagged("CanScore");
  sensor->OnTriggerEnter(ally);
  sensor->OnTriggerEnter(zone);
  EXPECT_TRUE(player->CanScore());
  EXPECT_FALSE(player->CanPass());
  sensor->OnTriggerExit(zone);
  EXPECT_FALSE(player->CanScore());
  EXPECT_FALSE(player->CanPass()) << "leaving the zone gives nothing back";
  // The first ally never left the sensor, yet it does not bring the pass back; only a new entry
  // does.
  sensor->OnTriggerEnter(Tagged("Ally"));
  EXPECT_TRUE(player->CanPass());
}

TEST_F(SensorTest, OpponentsRaiseCanKillAndHomeEmptiesTheLists) {
  BuildCourt();
  CountingOpponent* opponent = MakeOpponent({0, 0, 30});
  sensor->OnTriggerEnter(*opponent->GetComponent<engine::BoxCollider>());
  EXPECT_TRUE(player->CanKill());
  sensor->OnTriggerEnter(Tagged("Ally"));
  flow->SetState(States::Playing);
  // The lists are filled before play starts, and the game goes through a loss on its way home, as
  // it would after a failed run.
  flow->Lose();
  flow->SetState(States::Home);
  EXPECT_TRUE(sensor->PosAlly.empty());
  EXPECT_TRUE(sensor->PosOpponent.empty());
  EXPECT_FALSE(player->CanKill());
}

TEST_F(SensorTest, NearestIsTheFirstListedAmongEquals) {
  BuildCourt();
  // An empty list gives null, so callers have to expect no target.
  EXPECT_EQ(sensor->NearCharacter({}), nullptr);
  const glm::vec3 at = player->transform().position();
  engine::Transform& left = Tagged("Ally", at + glm::vec3(-3, 0, 0)).transform();
  engine::Transform& right = Tagged("Ally", at + glm::vec3(3, 0, 0)).transform();
  engine::Transform& far = Tagged("Ally", at + glm::vec3(0, 0, 9)).transform();
  // Left and right are both 3 units away and far is 9. A later candidate replaces the best one
  // only when it is strictly nearer, so the order of the list decides between equals.
  EXPECT_EQ(sensor->NearCharacter({&far, &right, &left}), &right);
  EXPECT_EQ(sensor->NearCharacter({&far, &left, &right}), &left);
}

TEST_F(SensorTest, TheShockReachesOpponentsCloserThanFifteen) {
  BuildCourt();
  const glm::vec3 at = player->transform().position();
  // The comparison is strict: 14.9 is reached, exactly 15 is not.
  CountingOpponent* near = MakeOpponent(at + glm::vec3(0, 0, 14.9f));
  CountingOpponent* edge = MakeOpponent(at + glm::vec3(0, 0, 15));
  sensor->NearCharacterShock({&near->transform(), &edge->transform()});
  EXPECT_EQ(near->shocks, 1);
  EXPECT_EQ(edge->shocks, 0);
}

// The blast shows on a copy made with the level, so blasts do not pile up in the scene.
TEST_F(SensorTest, ABlastWithNobodyInRangeStillSoundsAndShows) {
  BuildCourt();
  auto* effect = engine.scene().CreateObject("Lightning");
  effect->SetActive(false);
  blast->electricExplosion = effect->AddComponent<engine::ParticleSystem>();
  engine::GameObject& level = flow->map->gameObject();
  blast->PrepareBlasts(level);
  // Both counts are taken after PrepareBlasts, which makes its copy under the level; from here on
  // an explosion may only show and move what exists.
  const std::size_t roots = engine.scene().roots().size();
  const std::size_t made = level.children().size();
  blast->ExplosionElectric();
  EXPECT_EQ(Heard("ExplosionLightning"), 1);
  EXPECT_EQ(engine.scene().roots().size(), roots);
  EXPECT_EQ(level.children().size(), made) << "nothing instantiated";
  ASSERT_EQ(ShownUnderMap("Lightning"), 1);
  // The copy is the last child of the level, and the explosion has to bring it to where the blast
  // is.
  EXPECT_NEAR(
      glm::distance(level.children().back()->transform().position(), blast->transform().position()),
      0, 1e-4f);
}

TEST_F(SensorTest, TheBlastSensorForgetsItsOpponentsOnEveryStateChange) {
  BuildCourt();
  CountingOpponent* opponent = MakeOpponent({0, 0, 30});
  blast->OnTriggerEnter(*opponent->GetComponent<engine::BoxCollider>());
  // An ally enters too and must not be listed, hence the size of 1 below.
  blast->OnTriggerEnter(Tagged("Ally"));
  EXPECT_EQ(blast->opponentsInRange.size(), 1u);
  flow->SetState(States::Playing);
  EXPECT_TRUE(blast->opponentsInRange.empty());
}

struct OutCase {
  const char* name;
  // Null for the plain run, where no activity or bonus is switched on.
  void (*flag)(game::Player&);  // switches the activity or bonus on
};

class SensorOut : public CourtFixture, public testing::WithParamInterface<OutCase> {};

// Steered into the zone at the court's side, the player loses whatever it is doing.
TEST_P(SensorOut, SteeringOffTheSideLoses) {
  BuildCourt();
  Play();
  Furniture("Out", {5.5f, 0, 0}, {1, 4, 200}, true)->gameObject().AddComponent<game::Out>();
  if (GetParam().flag) GetParam().flag(*player);
  // 5 is the furthest the steering goes, and it brings the player into the zone centred at 5.5.
  player->SetT(5);
  // Waits up to two seconds for the loss; the checks after it make sense only once that state is
  // reached.
  ASSERT_TRUE(driver.RunUntil([&] { return flow->state() == States::Lose; }, 2));
  EXPECT_EQ(player->life(), 0);
  EXPECT_FALSE(player->CanMove());
  EXPECT_TRUE(BallReleased());
}

INSTANTIATE_TEST_SUITE_P(
    Court, SensorOut,
    testing::Values(OutCase{"Running", nullptr},
                    OutCase{"Scoring", +[](game::Player& p) { p.SetIsScoring(true); }},
                    OutCase{"Giant", +[](game::Player& p) { p.SetIsGiant(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SensorTest, TheSensorsOwnTriggerDoesNotCountAsThePlayer) {
  BuildCourt();
  Play();
  // Closer to the middle than in the losing cases, and the player is not steered at all.
  Furniture("Out", {3.2f, 0, 0}, {1, 4, 200}, true)->gameObject().AddComponent<game::Out>();
  driver.RunFor(0.5f);  // the 3-unit sensor reaches the zone, the body does not
  EXPECT_EQ(flow->state(), States::Playing);
}

}  // namespace
