/*
 * Drives an AdsManager on a headless engine with providers that show no real advert, and checks
 * what callers, the clock, the music and the pacing rules see. A typical test queues a result on
 * the scripted provider, asks for an advert, runs frames until it closes and then reads the
 * callback's traces. Both kinds of advert add to one shared call counter, so a count after mixed
 * requests covers rewarded and interstitial answers together. Results must be queued before the
 * request that uses them, because an empty script refuses at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/time/Time.h"
#include "game/services/AdsManager.h"
#include "game/services/AudioPreferences.h"
#include "game/services/ScriptedAdProvider.h"
#include "game/services/SimulatedAdProvider.h"
#include "game/services/VantorManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using Vantor::GameUtils::AdsManager;
using Vantor::GameUtils::AudioPreferences;
using Vantor::GameUtils::ScriptedAdProvider;
using Vantor::GameUtils::SimulatedAdProvider;
using Result = ScriptedAdProvider::Result;

class AdsManagerTest : public services_test::ServicesFixture {
 protected:
  // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and the
  // tests still need to queue results on the provider.
  AdsManagerTest() {
    auto provider = std::make_unique<ScriptedAdProvider>();
    scripted = provider.get();
    ads->SetProvider(std::move(provider));
  }

  // Shows a rewarded advert and counts its answers.
  bool ShowRewarded() {
    return ads->ShowRewarded([this](bool rewarded) {
      ++calls;
      answer = rewarded;
    });
  }
  // A negative delai falls back to the manager's interstitialInterval, while zero or more replaces
  // it for this request. With force set the wait is skipped altogether.
  bool ShowInterstitial(float delai = -1, bool force = false) {
    return ads->ShowInterstitial([this] { ++calls; }, delai, force);
  }
  // The ASSERT leaves only this helper when the limit of 30 runs out, so the calling test carries
  // on with its own checks. The extra frame gives the clock a full frame after the close, which
  // the deltaTime comparison relies on.
  void RunUntilClosed() {
    ASSERT_TRUE(driver.RunUntil(
        [this] { return !ads->rewardedVisible() && !ads->interstitialVisible(); }, 30));
    driver.RunFrames(1);
  }
  double GameTime() { return engine.clock().time(); }

  AdsManager* ads = toolkit->AddComponent<AdsManager>();
  ScriptedAdProvider* scripted = nullptr;
  int calls = 0;
  // Stays empty until a rewarded callback runs, so a comparison with false also fails when no
  // answer came.
  std::optional<bool> answer;
};

// A refused request still runs its callback, before the call returns and without a frame being
// run. Callers can therefore continue their flow from the callback alone.
TEST_F(AdsManagerTest, NothingReadyAnswersAtOnce) {
  EXPECT_FALSE(ShowRewarded());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answer, false);

  EXPECT_FALSE(ShowInterstitial());
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(engine.clock().paused());
}

// The refused request uses up the Unavailable entry, so the second request reaches the Reward
// behind it.
TEST_F(AdsManagerTest, AnUnavailableAdvertAnswersOneCheck) {
  scripted->Queue({Result::Unavailable, 0});
  scripted->Queue({Result::Reward, 0});
  EXPECT_FALSE(ShowRewarded());
  EXPECT_TRUE(ShowRewarded());
}

struct RewardCase {
  Result result;
  float seconds;
  bool rewarded;
};

class AdsRewarded : public AdsManagerTest, public testing::WithParamInterface<RewardCase> {};

// The answer waits for the close, even for an advert that lasts no time at all, and comes
// exactly once.
TEST_P(AdsRewarded, AnswersOnceWhenClosed) {
  scripted->Queue({GetParam().result, GetParam().seconds});
  EXPECT_TRUE(ShowRewarded());
  // Checked before any frame runs: even the case of 0 seconds must not answer from inside
  // ShowRewarded.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(ads->rewardedVisible());

  EXPECT_EQ(ads->showing(), Vantor::GameUtils::AdKind::Rewarded);

  RunUntilClosed();
  // Runs on for a second past the close so that a repeated answer would show up in the count.
  driver.RunFor(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answer, GetParam().rewarded);
  EXPECT_FALSE(ads->rewardedVisible());
  EXPECT_EQ(ads->showing(), std::nullopt);
  EXPECT_EQ(ads->shownCount(Vantor::GameUtils::AdKind::Rewarded), 1);
}

// The middle case closes after 0.5 s and answers false, yet still counts as one shown advert:
// shownCount follows showings, not rewards.
INSTANTIATE_TEST_SUITE_P(Ads, AdsRewarded,
                         testing::Values(RewardCase{Result::Reward, 1.5f, true},
                                         RewardCase{Result::CloseEarly, 0.5f, false},
                                         RewardCase{Result::Reward, 0, true}));

// Game time stands still while an advert shows; a slow motion asked for meanwhile is the
// one in force after it.
TEST_F(AdsManagerTest, ClockPausesAndTheLatestRequestWins) {
  // Two different scales tell the outcomes apart: putting back the value saved at the pause would
  // give 0.2, while the request made during the advert must give 0.02.
  engine::Time::SetTimeScale(0.2f);
  scripted->Queue({Result::Reward, 2});
  ShowRewarded();
  driver.RunFrames(1);
  const double frozenAt = GameTime();
  engine::Time::SetTimeScale(0.02f);
  // One second is well within the 2 s advert, so the pause is still in force for the checks below.
  // The requested scale can be read back at once although game time does not move.
  driver.RunFor(1);
  EXPECT_TRUE(engine.clock().paused());
  EXPECT_EQ(GameTime(), frozenAt);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.02f);

  RunUntilClosed();
  EXPECT_FALSE(engine.clock().paused());
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime() * 0.02f);
}

// Both settings are needed: with music on the pause must be lifted at the close, and with music
// off it must stay, so resuming unconditionally would fail the second round.
TEST_F(AdsManagerTest, MusicPausesWhileShowingAndFollowsTheSettingAfter) {
  for (bool musicOn : {true, false}) {
    AudioPreferences::SetMusicOn(musicOn);
    scripted->Queue({Result::Reward, 0.5f});
    ShowInterstitial(0, true);
    EXPECT_TRUE(audio.recording()->musicPaused());
    RunUntilClosed();
    EXPECT_EQ(audio.recording()->musicPaused(), !musicOn);
  }
}

// The exception must not escape into the frame loop or leave the game paused. The capture also
// takes debug lines, so any additional log output during the advert would break the count of one.
TEST_F(AdsManagerTest, ThrowingCallbackStillRestoresTheClock) {
  services_test::LogCapture log;
  scripted->Queue({Result::Reward, 0});
  ads->ShowRewarded([](bool) { throw std::runtime_error("boom"); });
  RunUntilClosed();
  EXPECT_FALSE(engine.clock().paused());
  EXPECT_EQ(log.lines.size(), 1u);
}

// The second queued result rules out an empty script as the reason for the refusal, and force does
// not get past a showing advert. The first call counted is the refused interstitial's, the second
// the rewarded advert's at its close.
TEST_F(AdsManagerTest, SecondAdvertWhileOneShowsAnswersAtOnce) {
  scripted->Queue({Result::Reward, 1});
  scripted->Queue({Result::Reward, 1});
  EXPECT_TRUE(ShowRewarded());
  EXPECT_FALSE(ShowInterstitial(0, true));
  EXPECT_EQ(calls, 1);
  RunUntilClosed();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ads->shownCount(Vantor::GameUtils::AdKind::Rewarded), 1);
  EXPECT_EQ(ads->shownCount(Vantor::GameUtils::AdKind::Interstitial), 0);
}

// No frame runs between SetEnabled and the checks, so the close, the false answer and the resumed
// clock must all happen inside that call, long before the 5 s are over.
TEST_F(AdsManagerTest, DisablingMidAdvertClosesItUnwatched) {
  scripted->Queue({Result::Reward, 5});
  ShowRewarded();
  ads->SetEnabled(false);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(engine.clock().paused());
  EXPECT_FALSE(scripted->showing());

  scripted->Queue({Result::Reward, 0});
  EXPECT_FALSE(ShowRewarded());  // nothing would ever close it
  EXPECT_EQ(calls, 2);
}

// The what text becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct IntervalCase {
  const char* what;
  float realWait;
  float delai;
  bool force;
  bool advertsOn;
  bool shown;
};

class AdsInterstitial : public AdsManagerTest, public testing::WithParamInterface<IntervalCase> {};

// Measured in seconds of play from the close of the previous advert: real seconds, so a
// slow motion in the level counts in full.
TEST_P(AdsInterstitial, IntervalBetweenInterstitials) {
  const IntervalCase& c = GetParam();
  ads->interstitialInterval = 10;
  // Starting level 4 puts the player past the level 3 rule, which leaves the interval as the rule
  // under test.
  ads->OnLevelStarted(4);
  scripted->Queue({Result::Reward, 1});
  scripted->Queue({Result::Reward, 1});
  ASSERT_TRUE(ShowInterstitial(-1, true));
  RunUntilClosed();
  // Switched only after the first advert has closed, so that the adverts_off case still has a
  // previous advert to measure from.
  ads->SetAdvertsOn(c.advertsOn);
  engine::Time::SetTimeScale(0);  // the wait must count real time
  driver.RunFor(c.realWait);

  EXPECT_EQ(ShowInterstitial(c.delai, c.force), c.shown);
  // The first advert accounts for one call. A second one that shows has not closed yet and adds
  // nothing, while a refused one answers at once and makes it two.
  EXPECT_EQ(calls, c.shown ? 1 : 2);
}

// With an interval of 10, a wait of 9 fails and 10.1 passes. A delai of 2 lets 3 s pass and a
// delai of 20 holds back 11 s, so the argument can shorten or lengthen the wait. In adverts_off
// the 11 s would be enough, which leaves the switch as the reason.
INSTANTIATE_TEST_SUITE_P(Ads, AdsInterstitial,
                         testing::Values(IntervalCase{"too_soon", 9, -1, false, true, false},
                                         IntervalCase{"interval_passed", 10.1f, -1, false, true,
                                                      true},
                                         IntervalCase{"shorter_delai", 3, 2, false, true, true},
                                         IntervalCase{"longer_delai", 11, 20, false, true, false},
                                         IntervalCase{"forced", 0, -1, true, true, true},
                                         IntervalCase{"adverts_off", 11, -1, true, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

struct FirstInterstitialCase {
  const char* what;
  int level;  // the level being played since launch
  float secondsInLevel;
  float secondsOnMenus;     // after the level is won
  bool rewardedJustClosed;  // a rewarded advert closes just before the interstitial is asked
  bool shown;
};

class AdsFirstInterstitial : public AdsManagerTest,
                             public testing::WithParamInterface<FirstInterstitialCase> {};

// None before level 3 is won, and the interval counts time in levels from launch or from the
// last advert of either kind.
TEST_P(AdsFirstInterstitial, WaitsForLevelThreeAndTheIntervalOfPlay) {
  const FirstInterstitialCase& c = GetParam();
  ads->interstitialInterval = 30;
  ads->OnLevelStarted(c.level);
  driver.RunFor(c.secondsInLevel);
  ads->OnLevelFinished(true);
  driver.RunFor(c.secondsOnMenus);
  if (c.rewardedJustClosed) {
    scripted->Queue({Result::Reward, 0});
    ASSERT_TRUE(ShowRewarded());
    RunUntilClosed();
  }
  // Queued in every case, so a refusal comes from the pacing and not from an empty script.
  scripted->Queue({Result::Reward, 1});
  EXPECT_EQ(ShowInterstitial(), c.shown);
}

// The interval is 30: level two fails in spite of 60 s of play, 20 s of play fails even with 60 s
// on menus added, and 31 s passes. In the last case 60 s would do, but the rewarded advert has
// just set the count back to zero.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdsFirstInterstitial,
    testing::Values(FirstInterstitialCase{"level_two_won", 2, 60, 0, false, false},
                    FirstInterstitialCase{"level_three_won", 3, 31, 0, false, true},
                    FirstInterstitialCase{"soon_after_launch", 5, 20, 0, false, false},
                    FirstInterstitialCase{"menus_do_not_count", 5, 20, 60, false, false},
                    FirstInterstitialCase{"interval_of_play_passed", 5, 31, 0, false, true},
                    FirstInterstitialCase{"right_after_a_rewarded", 5, 60, 0, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AdsManagerTest, TimeOutOfFocusDoesNotCountTowardTheInterval) {
  ads->interstitialInterval = 30;
  ads->OnLevelStarted(4);
  engine.SetFocused(false);
  driver.RunFor(60);
  engine.SetFocused(true);
  scripted->Queue({Result::Reward, 1});
  // Were the 60 s out of focus counted, this would pass the interval of 30. The refusal leaves the
  // queued result in place, and the request after 31 s in focus uses it.
  EXPECT_FALSE(ShowInterstitial());
  driver.RunFor(31);
  EXPECT_TRUE(ShowInterstitial());
}

// The toolkit's start and finish events are what the pacing hears.
TEST_F(AdsManagerTest, TheToolkitsGameEventsPaceInterstitials) {
  auto* front = toolkit->AddComponent<Vantor::GameUtils::VantorManager>();
  front->adsManager = ads;
  // With no interval to wait for, only the level rule and the run of losses can refuse.
  ads->interstitialInterval = 0;
  scripted->Queue({Result::Reward, 1});
  const auto finish = [front](int level, bool won) {
    front->OnGameStarted(level);
    front->OnGameFinished(won);
  };
  finish(3, false);
  EXPECT_FALSE(ShowInterstitial());
  finish(3, true);
  EXPECT_TRUE(ShowInterstitial());
  RunUntilClosed();
  scripted->Queue({Result::Reward, 1});
  // Two losses in a row hold the interstitial back, even though level 3 has been won and a result
  // is queued.
  finish(4, false);
  finish(4, false);
  EXPECT_FALSE(ShowInterstitial());
}

// Replaces the scripted provider, so these tests steer through the simulated one. The rewarded
// card runs for 4 s, and an interstitial can be closed once 2 s have gone by.
class AdsSimulated : public AdsManagerTest {
 protected:
  AdsSimulated() {
    auto provider = std::make_unique<SimulatedAdProvider>(4, 4, 2);
    simulated = provider.get();
    ads->SetProvider(std::move(provider));
  }
  SimulatedAdProvider* simulated = nullptr;
};

TEST_F(AdsSimulated, RewardedCardPaysOnlyWhenWatchedToTheEnd) {
  ShowRewarded();
  driver.RunFor(1);
  const auto& card = simulated->card();
  EXPECT_TRUE(card.visible);
  // One second of the 4 has passed; the tolerance of 0.05 is three frames at 60 per second.
  EXPECT_NEAR(card.secondsLeft, 3, 0.05f);
  EXPECT_TRUE(card.closable);
  RunUntilClosed();
  EXPECT_EQ(answer, true);

  ShowRewarded();
  driver.RunFor(1);
  simulated->Close();
  driver.RunFrames(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(card.visible);
}

TEST_F(AdsSimulated, InterstitialCardClosesOnlyAfterTheSkipDelay) {
  ShowInterstitial(-1, true);
  driver.RunFor(1);
  // Too early at 1 s, so this close is ignored and must not answer. The next attempt comes after
  // about 2.1 s, past the delay of 2.
  simulated->Close();
  driver.RunFrames(1);
  EXPECT_TRUE(ads->interstitialVisible());
  EXPECT_FALSE(simulated->card().closable);

  driver.RunFor(1.1f);
  simulated->Close();
  driver.RunFrames(1);
  EXPECT_FALSE(ads->interstitialVisible());
  EXPECT_EQ(calls, 1);
}

// A countdown in the background would run out unseen.
TEST_F(AdsSimulated, CardCountdownHoldsWhileOutOfFocus) {
  ShowRewarded();
  driver.RunFor(1);
  engine.SetFocused(false);
  // Longer than the whole 4 s card, so a countdown that kept running would have closed it by now.
  driver.RunFor(10);
  EXPECT_TRUE(simulated->card().visible);
  EXPECT_NEAR(simulated->card().secondsLeft, 3, 0.05f);
  engine.SetFocused(true);
  RunUntilClosed();
  EXPECT_EQ(answer, true);
}

}  // namespace
