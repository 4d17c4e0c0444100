/*
 * Runs the shot gauge frame by frame and checks how a needle angle turns into a quality, and what
 * that quality does to the player's life, the sounds, the message and the speed of time. A test
 * usually calls Shoot to get the gauge running, places the needle by hand or through StopAt, and
 * then reads the gauge, the player or the flow. The driver's waits are in real seconds, while the
 * game itself runs at a small fraction of that speed for as long as the needle swings.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/abilities/HudFixture.h"
#include "game/minigames/DefenseUI.h"

namespace {

class UIScoringTest : public testing_game::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BuildHud();
    UnlockAll();
    PlayWithHud();
    player->SetCanMove(true);
  }
  // The jump shot up to the running gauge, as the shot button starts it.
  void Shoot() {
    // The gauge does not start in the same frame as the ability, so the helper waits before it
    // checks. A failed ASSERT returns from this helper only, and the calling test would carry on
    // with a gauge that is not running.
    AbilityOf(Type::ShootBasket).Ability();
    driver.RunFor(0.25f);
    ASSERT_TRUE(gauge->isPlaying);
  }
  // The needle stopped at `degrees` and the press graded (0.1 s of real time).
  void StopAt(float degrees) {
    Needle(degrees);
    gauge->bShoot->Click();
    // The wait has to outlast the 0.1 s between press and grade, or the callers would read the
    // state from before the grade.
    driver.RunFor(0.15f);
  }
};

// The raw needle angle, its distance from upright by the shorter way round, and the quality
// expected there. A needle at 350 is 360 - 350 = 10 degrees off, so it grades the same as one at
// 10.
struct AngleCase {
  float degrees;
  float folded;
  game::QualityShoot quality;
};

class UIScoringAngles : public UIScoringTest, public testing::WithParamInterface<AngleCase> {};

TEST_P(UIScoringAngles, TheNeedleReadsAsItsDeviationFromUpright) {
  Shoot();
  Needle(GetParam().degrees);
  driver.RunFrames(1);
  EXPECT_NEAR(gauge->FoldedAngle(), GetParam().folded, 1e-3f) << GetParam().degrees;
  EXPECT_EQ(gauge->qualityShoot(), GetParam().quality) << GetParam().degrees;
}

using Q = game::QualityShoot;
INSTANTIATE_TEST_SUITE_P(Gauge, UIScoringAngles,
                         testing::Values(AngleCase{0, 0, Q::Perfect}, AngleCase{3, 3, Q::Perfect},
                                         AngleCase{10, 10, Q::Win}, AngleCase{350, 10, Q::Win},
                                         AngleCase{20, 20, Q::Basic}, AngleCase{330, 30, Q::Basic},
                                         AngleCase{60, 60, Q::Loose},
                                         AngleCase{290, 70, Q::Loose}));

// Windows are inclusive at both ends and shared edges go to the better quality.
TEST_F(UIScoringTest, EdgesBelongToTheBetterWindow) {
  EXPECT_EQ(gauge->QualityAt(5), Q::Perfect);
  EXPECT_EQ(gauge->QualityAt(15), Q::Win);
  EXPECT_EQ(gauge->QualityAt(40), Q::Basic);
  EXPECT_EQ(gauge->QualityAt(90), Q::Loose);
}

TEST_F(UIScoringTest, AnAngleOutsideEveryWindowKeepsTheLastQuality) {
  gauge->loose = {90, 45};  // 40 to 45 now falls between basic and loose
  Shoot();
  // The first angle gives the gauge a quality to keep: 20 grades as Basic. At 42 no window
  // matches, and the value from the earlier frame has to stay.
  Needle(20);
  driver.RunFrames(1);
  Needle(42);
  driver.RunFrames(1);
  EXPECT_EQ(gauge->qualityShoot(), Q::Basic);
}

TEST_F(UIScoringTest, ALooseStopKillsAndTheLevelIsLostOneSecondLater) {
  Shoot();
  StopAt(70);
  EXPECT_EQ(player->life(), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  // With the 0.15 s spent in StopAt this makes 0.95 s since the press, still inside the second of
  // delay. The next 0.3 s brings it to 1.25 s, past the loss.
  driver.RunFor(0.8f);
  EXPECT_EQ(flow->state(), States::Playing);
  driver.RunFor(0.3f);
  EXPECT_EQ(flow->state(), States::Lose);
}

// One stop that the player survives. The name becomes the suffix of the test name, so it must be
// unique and hold only characters that are valid there.
struct GoodStopCase {
  const char* name;
  float degrees;
  const char* sound;
  bool sparkles;
};

class UIScoringGoodStops : public UIScoringTest,
                           public testing::WithParamInterface<GoodStopCase> {};

TEST_P(UIScoringGoodStops, AGoodStopSaysSoInWordsAndLivesOn) {
  const GoodStopCase& c = GetParam();
  Shoot();
  EXPECT_TRUE(gauge->message->text().empty());
  StopAt(c.degrees);
  EXPECT_EQ(player->life(), 3);
  EXPECT_FALSE(player->IsPreparingShoot());
  EXPECT_EQ(Heard(c.sound), 1);
  // Both an empty text and one made of blanks give npos here, so the message must hold at least
  // one visible character.
  EXPECT_NE(gauge->message->text().find_first_not_of(' '), std::string::npos)
      << '"' << gauge->message->text() << '"';
  EXPECT_EQ(fx->psSparkle->gameObject().activeSelf(), c.sparkles);
  EXPECT_FALSE(gauge->bShoot->gameObject().activeSelf());
  driver.RunFor(0.85f);
  EXPECT_FALSE(gauge->isPlaying);
  EXPECT_FALSE(gauge->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Gauge, UIScoringGoodStops,
                         testing::Values(GoodStopCase{"Win", 10, "NiceTiming", false},
                                         GoodStopCase{"Perfect", 2, "Perfect", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A skipped level wins while the needle swings: the win screen must not crawl at 2 %.
TEST_F(UIScoringTest, AGaugeHiddenWhileItRunsGivesUpAndRestoresTime) {
  Shoot();
  flow->Win();
  // No press ever comes in this test, so the gauge has to notice by itself that the level is over
  // and put the time scale back to 1.
  driver.RunFrames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(gauge->isPlaying);
  flow->SetState(States::Home);
  // A second level shows that nothing of the abandoned shot is left over to bring the gauge back.
  PlayWithHud();
  EXPECT_FALSE(gauge->gameObject().activeSelf());
}

TEST_F(UIScoringTest, AShotWhoseLevelEndsBeforeTheGaugeLeavesTimeAlone) {
  // Shoot cannot be used here, because it waits until the gauge runs. The level must end in the
  // gap before that, and the 0.3 s below is longer than the gauge normally needs to appear.
  AbilityOf(Type::ShootBasket).Ability();
  flow->Win();
  driver.RunFor(0.3f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(gauge->isPlaying);
}

TEST_F(UIScoringTest, TwoPressesInOneFrameGradeTheShotOnce) {
  Shoot();
  Needle(10);
  gauge->bShoot->Click();
  // No frame runs between the two clicks, so the second one arrives before the first has been
  // graded. Neither the grade's sound nor the click's may be heard twice.
  gauge->bShoot->Click();
  driver.RunFor(0.15f);
  EXPECT_EQ(Heard("NiceTiming"), 1);
  EXPECT_EQ(Heard("Select3"), 1);
}

TEST_F(UIScoringTest, TheButtonPopsInRealTimeWhileTheGameCrawls) {
  Shoot();
  gauge->bShoot->transform().SetLocalScale(glm::vec3(0.5f));
  gauge->BeginUnlock();
  // A pop that followed game time would have moved only 2.4 ms along and the scale would still be
  // near 0.5.
  driver.RunFor(0.12f);  // 2.4 ms of game time
  EXPECT_FLOAT_EQ(gauge->bShoot->transform().localScale().x, 1);
}

TEST_F(UIScoringTest, TheStealMessageSpeaksAndTheCallToDefendGoes) {
  auto* overlay = Ui(hud->gameObject(), "Defense");
  auto* defense = overlay->AddComponent<game::DefenseUI>();
  defense->DefendText = Ui(*overlay, "Defend")->AddComponent<engine::Text>();
  defense->SuccessText = Ui(*overlay, "Success")->AddComponent<engine::Text>();
  driver.RunFrames(1);
  defense->TextSuccessDefense();
  EXPECT_FALSE(defense->DefendText->gameObject().activeSelf());
  EXPECT_NE(defense->SuccessText->text().find_first_not_of(' '), std::string::npos);
  driver.RunFor(1.2f);
  EXPECT_FLOAT_EQ(defense->SuccessText->alpha(), 0);
}

}  // namespace
