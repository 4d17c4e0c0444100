/*
 * Runs a built court and checks what its animation events, allies and spectators change: sounds
 * heard, time scale, game state, transforms and material colours. Tests start with BuildCourt,
 * since the body, player, flow and sensor they use come from the shared fixture. Events are either
 * raised by a running clip or called straight on the receiver that Events returns. Handlers, time
 * scales and spectator set-ups that differ only in their values run as parameterized cases.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/court/Ally.h"
#include "game/court/CharacterAnimation.h"
#include "game/court/CourtFixture.h"
#include "game/court/Public.h"
#include "game/menus/UISkin.h"

namespace {

using testing_game::CountingOpponent;
using testing_game::CourtFixture;
using States = game::Game::States;

class CourtLifeTest : public CourtFixture {
 protected:
  // The event receiver on the body's animated object.
  game::CharacterAnimation& Events() {
    // The receiver is added on the first call and reused afterwards, so a test may call Events
    // repeatedly and still talk to one component.
    auto* events = body->gameObject().GetComponent<game::CharacterAnimation>();
    return events ? *events : *body->gameObject().AddComponent<game::CharacterAnimation>();
  }
};

TEST_F(CourtLifeTest, ClipEventsReachTheirHandlers) {
  BuildCourt();
  // Called only for its side effect: the receiver has to be on the body before the clip raises its
  // events.
  Events();
  driver.RunFor(1);  // the run clip steps twice a second
  EXPECT_EQ(Heard("Footstep_Concrete"), 2);
}

TEST_F(CourtLifeTest, TheBounceIsSilentWhileTheSkinScreenIsOpen) {
  BuildCourt();
  auto* skin = engine.scene().CreateObject("UISkin")->AddComponent<game::UISkin>();
  // The reference stays set for the whole test; hiding the skin object alone is enough to bring
  // the sound back.
  flow->menuSkin = skin;
  Events().SoundBasketBall();
  EXPECT_EQ(Heard("BasketBall"), 0);
  skin->gameObject().SetActive(false);
  Events().SoundBasketBall();
  EXPECT_EQ(Heard("BasketBall"), 1);
}

TEST_F(CourtLifeTest, TheReleaseEventAlwaysScores) {
  BuildCourt();
  Play();
  // Time is slowed first, so the scale of 1 expected below can only come from the release event.
  flow->SlowMotion(0.02f);
  Events().ShootBall();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  driver.RunFor(2.2f);
  EXPECT_EQ(flow->state(), States::Win);
}

TEST_F(CourtLifeTest, TheShockEventShowsTheNovaAndStunsTheNearOnes) {
  BuildCourt();
  auto* nova = Child(fx->gameObject(), "psNova", {0, 0, 0});
  nova->SetActive(false);
  fx->psNova = nova->AddComponent<engine::ParticleSystem>();
  const glm::vec3 at = player->transform().position();
  // This one stands sqrt(4 + 25), about 5.4 units away, and the other 20, on either side of the
  // 15-unit limit that SensorTest checks.
  CountingOpponent* near = MakeOpponent(at + glm::vec3(2, 0, 5));
  CountingOpponent* far = MakeOpponent(at + glm::vec3(0, 0, 20));
  // The list is filled by hand, so the test does not depend on trigger overlaps.
  sensor->PosOpponent = {&near->transform(), &far->transform()};
  Events().Shock();
  EXPECT_TRUE(nova->activeSelf());
  EXPECT_EQ(Heard("ImpactWood"), 1);
  EXPECT_EQ(near->shocks, 1);
  EXPECT_EQ(far->shocks, 0);
}

struct TimeCase {
  const char* name;
  void (game::CharacterAnimation::*handler)();
  float expectedScale;
};

class CourtLifeTime : public CourtLifeTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(CourtLifeTime, TimeEventsSetTheScaleAndThePhysicsStep) {
  BuildCourt();
  (Events().*GetParam().handler)();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), GetParam().expectedScale);
  // The physics step shrinks with the scale, 0.2 * 0.02 = 0.004 for SlowMotion2, which keeps the
  // number of physics steps per frame the same in slow motion.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), GetParam().expectedScale * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Court, CourtLifeTime,
    testing::Values(TimeCase{"SlowMotion", &game::CharacterAnimation::SlowMotion, 0.02f},
                    TimeCase{"SlowMotion2", &game::CharacterAnimation::SlowMotion2, 0.2f},
                    TimeCase{"NormalMotion", &game::CharacterAnimation::NormalMotion, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourtLifeTest, AnAllyWavesAndTurnsAboutTheVerticalToFaceThePlayer) {
  BuildCourt();
  auto* allyObject = engine.scene().CreateObject("Ally");
  // Kept inactive until the tag, position, model and animator are in place, so the ally starts
  // with all of them.
  allyObject->SetActive(false);
  allyObject->tag = "Ally";
  // The ally stands 3 units higher on purpose. The way to the player is (-4, -3, -4); without its
  // vertical part it normalizes to (-0.707, 0, -0.707), the facing expected below.
  allyObject->transform().SetPosition(player->transform().position() + glm::vec3(4, 3, 4));
  auto* anim = Child(*allyObject, "Model", {0, 0, 0})->AddComponent<engine::Animator>();
  anim->controller = "Animations/Court";
  allyObject->AddComponent<game::Ally>();
  allyObject->SetActive(true);
  driver.RunFrames(2);
  const glm::vec3 facing = allyObject->transform().forward();
  EXPECT_NEAR(facing.y, 0, 1e-4f);
  EXPECT_NEAR(facing.x, -std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(facing.z, -std::sqrt(0.5f), 1e-3f);
}

// A pass swaps the player with the ally it went to; the next level finds the ally back home.
TEST_F(CourtLifeTest, AnAllyMovedByAPassIsBackOnItsSpotForTheNextLevel) {
  BuildCourt();
  auto* allyObject = engine.scene().CreateObject("Ally");
  allyObject->transform().SetPosition({-4, 0, 22});
  allyObject->AddComponent<game::Ally>();
  // This frame lets the ally start on its own spot before the test moves it; the position it has
  // here is the one it must return to.
  driver.RunFrames(1);
  flow->SetState(States::Playing);
  allyObject->transform().SetPosition({0, 0, -5});
  flow->SetState(States::Home);
  EXPECT_EQ(allyObject->transform().position(), glm::vec3(-4, 0, 22));
}

// The number of looks is the length of the material list, and error says whether exactly one error
// line is expected.
struct CrowdCase {
  const char* name;
  bool setMaterials;
  int looks;
  bool changes;
  bool error;
};

class CourtLifeCrowd : public CourtLifeTest, public testing::WithParamInterface<CrowdCase> {};

TEST_P(CourtLifeCrowd, ASpectatorPicksAnIdleAndMaybeALook) {
  const CrowdCase& c = GetParam();
  BuildCourt();
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so the previous sink has to be put back
  // before this test returns.
  auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) errors.emplace_back(line);
  });
  auto* fan = engine.scene().CreateObject("Fan");
  fan->SetActive(false);
  auto* spectator = fan->AddComponent<game::Public>();
  auto* mesh = fan->AddComponent<engine::MeshRenderer>();
  mesh->material().color = {1, 1, 1, 1};
  spectator->skin = mesh;
  // All looks are the same blue while the mesh starts white, so the colour check holds whichever
  // look is picked.
  for (int i = 0; i < c.looks; ++i) spectator->material.push_back({.color = {0, 0, 1, 1}});
  spectator->setMaterials = c.setMaterials;
  fan->SetActive(true);
  driver.RunFrames(1);
  engine::Log::SetSink(std::move(previous));
  EXPECT_EQ(mesh->material().color == glm::vec4(0, 0, 1, 1), c.changes);
  EXPECT_EQ(errors.size(), c.error ? 1u : 0u);
  if (c.error) {
    EXPECT_NE(errors[0].find("Fan"), std::string::npos) << errors[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Court, CourtLifeCrowd,
                         testing::Values(CrowdCase{"KeepsItsLook", false, 2, false, false},
                                         CrowdCase{"ChoosesALook", true, 2, true, false},
                                         CrowdCase{"NothingToChoose", true, 0, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
