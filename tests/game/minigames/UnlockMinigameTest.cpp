#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/menus/MenuWin.h"
#include "game/minigames/Minigame.h"

namespace {

using game::Minigame;

const glm::vec4 kGreen{0.2028302f, 1, 0.2028302f, 1};
const glm::vec4 kRed{1, 0.2028302f, 0.2028302f, 1};

// The unlock minigame where a player meets it: on the shipped win screen, once the ability
// gauge has filled.
class UnlockMinigameTest : public testing_game::ShippedSceneFixture {
 protected:
  // Level 1 won with `progress` already stored toward the first locked ability, which earns
  // `share` per win.
  void WinWith(float progress, float share) {
    Load();
    next = game::VantorBehaviour::RESOURCESMANAGER->GetAbilityFirstLock();
    ASSERT_NE(next, nullptr);
    next->unlockPercentage = share;
    data().AddAbilityUnlock(progress);
    Tap("Canvas/MenuHome/bPlay");
    flow().Win();
  }
  void WinAndWaitForThePanel(float progress = 0.2f, float share = 0.25f) {
    WinWith(progress, share);
    ASSERT_TRUE(driver.RunUntil([&] { return PanelShown(); }, 3));
  }

  Minigame& Panel() const { return *flow().menuWin->minigame; }
  bool PanelShown() const { return Panel().gameObject().activeInHierarchy(); }
  const glm::vec4& ButtonColour() const { return Panel().bUnlockColor->color(); }
  float Gauge() const {
    return Object("Canvas/MenuWin/Ability/IconFill").GetComponent<engine::Image>()->fillAmount();
  }
  int Heard(const char* sound) const {
    return engine::AudioService::Of(engine).recording()->CountOf(sound);
  }

  // Stops the sweep where it stands, as the shot gauge's press does, and puts the target at
  // `target`; one frame later the button shows the verdict.
  void FreezeWithTargetAt(float target) {
    engine::TweenManager::Of(engine).Kill(Minigame::kSweepTweenId);
    Panel().BarZoneCorrect->SetFillAmount(target);
    driver.RunFrames(1);
  }
  // A press the panel grades as `hit`, its result shown once the button has popped.
  void Press(bool hit) {
    const float t = Panel().progress();
    FreezeWithTargetAt(hit ? t : std::fmod(t + 0.5f, 1.0f));
    ASSERT_EQ(Panel().canUnlock(), hit);
    Tap("Canvas/MenuWin/Minigame/bUnlock");
    driver.RunFor(0.15f);
  }

  game::AbilityBase* next = nullptr;
};

// The target whose window edge on `side` (+1 upper, -1 lower) is exactly `t` in the game's
// float arithmetic.
float TargetWithEdgeAt(float t, float side) {
  float target = t - side * Minigame::kHalfWindow;
  for (int step = 0; step < 16; ++step) {
    const float edge = target + side * Minigame::kHalfWindow;
    if (edge == t) return target;
    target = std::nextafter(target, edge < t ? 2.0f : -1.0f);
  }
  ADD_FAILURE() << "no target puts an edge on " << t;
  return target;
}

TEST_F(UnlockMinigameTest, ThePanelComesOnceTheGaugeHasFilledWithTheZoneOverTheTarget) {
  WinWith(0.2f, 0.25f);
  driver.RunFor(1.9f);
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(driver.RunUntil([&] { return PanelShown(); }, 0.3f));
  EXPECT_FLOAT_EQ(Gauge(), 0.45f);
  EXPECT_GE(Heard("SlowMotion"), 1);
  Minigame& panel = Panel();
  EXPECT_TRUE(panel.bUnlock->gameObject().activeInHierarchy());
  EXPECT_EQ(panel.ZoneCorrectColor->color(), glm::vec4(0, 1, 0, 1));
  const float z = panel.target();
  EXPECT_GE(z, Minigame::kTargetMin);
  EXPECT_LE(z, Minigame::kTargetMax);
  const float w = panel.BarZoneCorrect->GetComponent<engine::RectTransform>()->rect().width();
  EXPECT_FLOAT_EQ(panel.ZoneCorrect->sizeDelta().x, w / 5);
  EXPECT_FLOAT_EQ(panel.ZoneCorrect->anchoredPosition().x, w * z - 0.5f * w);
  EXPECT_TRUE(panel.text->text().empty());
}

// Four half-sweeps of 3 s, then a new cycle; in real time, so slow motion does not slow it,
// and the button is green exactly while a press would hit.
TEST_F(UnlockMinigameTest, LeftAloneTheSweepRepeatsAtRealPace) {
  WinAndWaitForThePanel();
  flow().SlowMotion(0.02f);
  ASSERT_TRUE(driver.RunUntil([&] { return Panel().progress() > 0; }, 0.1f));
  const float start = engine::Time::unscaledTime();
  struct Sample {
    float at;
    float progress;
  };
  const Sample samples[] = {{1.5f, 0.5f}, {3, 1},        {4.5f, 0.5f}, {6, 0},
                            {9, 1},       {11, 1.f / 3}, {12.02f, 0},  {13.5f, 0.5f}};
  bool green = false, red = false;
  for (const Sample& sample : samples) {
    ASSERT_TRUE(driver.RunUntil(
        [&] {
          const bool inWindow = Panel().canUnlock();
          EXPECT_EQ(ButtonColour(), inWindow ? kGreen : kRed);
          (inWindow ? green : red) = true;
          return engine::Time::unscaledTime() - start >= sample.at;
        },
        15));
    EXPECT_NEAR(Panel().progress(), sample.progress, 0.03f) << sample.at << " s";
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(red);
  EXPECT_TRUE(PanelShown());
}

struct EdgeCase {
  const char* name;
  float target;
  float side;
  float edge;
};

class UnlockWindowEdges : public UnlockMinigameTest,
                          public testing::WithParamInterface<EdgeCase> {};

// The ends of the target's range: the window reaches 0.95 from 0.85 and starts at 0.4 from
// 0.5, both ends inclusive.
TEST_P(UnlockWindowEdges, TheWindowHoldsItsEdgesAndNothingPast) {
  const EdgeCase& c = GetParam();
  WinAndWaitForThePanel();
  FreezeWithTargetAt(c.target);
  const float edge = c.target + c.side * Minigame::kHalfWindow;
  EXPECT_NEAR(edge, c.edge, 1e-6f);
  EXPECT_TRUE(Panel().InWindow(edge));
  EXPECT_FALSE(Panel().InWindow(std::nextafter(edge, c.side * 2)));
  EXPECT_TRUE(Panel().InWindow(c.target));
}

INSTANTIATE_TEST_SUITE_P(Minigame, UnlockWindowEdges,
                         testing::Values(EdgeCase{"HighTarget", 0.85f, 1, 0.95f},
                                         EdgeCase{"LowTarget", 0.5f, -1, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PressCase {
  const char* name;
  float side;
  float outside;  // how far past the edge the bar stands
  bool hit;
};

class UnlockPresses : public UnlockMinigameTest, public testing::WithParamInterface<PressCase> {};

// The bar frozen on an edge of the window: a press there is a hit; a hair past it a miss.
TEST_P(UnlockPresses, APressOnTheEdgeHitsAndPastItMisses) {
  const PressCase& c = GetParam();
  WinAndWaitForThePanel(0.2f, 0.25f);
  // Bar and target in one binade, where every float is an edge of some target.
  ASSERT_TRUE(driver.RunUntil([&] { return Panel().progress() >= 0.7f; }, 3));
  const float t = Panel().progress();
  FreezeWithTargetAt(TargetWithEdgeAt(t, c.side) - c.side * c.outside);
  EXPECT_EQ(Panel().canUnlock(), c.hit);
  EXPECT_EQ(ButtonColour(), c.hit ? kGreen : kRed);
  auto* rect = Panel().GetComponent<engine::RectTransform>();
  const glm::vec2 rest = rect->anchoredPosition();
  Tap("Canvas/MenuWin/Minigame/bUnlock");
  driver.RunFor(0.15f);
  EXPECT_EQ(Heard("Select3"), 1);
  EXPECT_EQ(Heard("NiceTiming"), c.hit ? 1 : 0);
  EXPECT_EQ(Panel().text->text().empty(), !c.hit) << '"' << Panel().text->text() << '"';
  EXPECT_EQ(rect->anchoredPosition() != rest, !c.hit);  // a miss shakes the panel
  EXPECT_FALSE(Panel().bUnlock->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(game::VantorBehaviour::PLAYER->IsPreparingShoot());
  driver.RunFor(0.5f);
  EXPECT_FLOAT_EQ(Panel().progress(), t);  // frozen: no new sweep starts
  EXPECT_TRUE(PanelShown());
  driver.RunFor(0.5f);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(rect->anchoredPosition(), rest);
  EXPECT_TRUE(Shown("Canvas/MenuWin/bNext"));
}

INSTANTIATE_TEST_SUITE_P(Minigame, UnlockPresses,
                         testing::Values(PressCase{"OnTheLowerEdge", -1, 0, true},
                                         PressCase{"OnTheUpperEdge", 1, 0, true},
                                         PressCase{"BelowTheWindow", -1, 1e-4f, false},
                                         PressCase{"AboveTheWindow", 1, 1e-4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShareCase {
  const char* name;
  float progress;
  float share;
  bool hit;
  float shown;   // by the gauge after the press
  float stored;  // after the press: a granted unlock starts the next ability from 0 at once
  bool unlocks;
};

class UnlockShares : public UnlockMinigameTest, public testing::WithParamInterface<ShareCase> {};

// A hit adds half a win's share to the stored progress, up to a full unlock; the gauge shows
// it. A miss adds nothing.
TEST_P(UnlockShares, AHitAddsHalfAWinsShareAndAMissNothing) {
  const ShareCase& c = GetParam();
  WinAndWaitForThePanel(c.progress, c.share);
  const std::string label = game::AbilityName(next->abilityType);
  Press(c.hit);
  driver.RunFor(game::MenuWin::kBonusFillSeconds);
  EXPECT_FLOAT_EQ(data().GetAbilityUnlock(), c.stored);
  EXPECT_FLOAT_EQ(Gauge(), c.shown);
  EXPECT_EQ(Object("Canvas/MenuWin/Ability/Percent").GetComponent<engine::Text>()->text(),
            std::to_string(static_cast<int>(c.shown * 100)) + "%");
  EXPECT_EQ(next->isUnlocked, c.unlocks);
  EXPECT_EQ(data().IsUnlockAbility(label), c.unlocks);
  Tap("Canvas/MenuWin/bNext");
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_FLOAT_EQ(data().GetAbilityUnlock(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Minigame, UnlockShares,
    testing::Values(ShareCase{"HitGrows", 0.2f, 0.25f, true, 0.575f, 0.575f, false},
                    ShareCase{"MissKeeps", 0.2f, 0.25f, false, 0.45f, 0.45f, false},
                    ShareCase{"HitCompletes", 0.5f, 0.4f, true, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoPanelCase {
  const char* name;
  bool everythingUnlocked;
  float progress;
};

class UnlockNoPanel : public UnlockMinigameTest, public testing::WithParamInterface<NoPanelCase> {};

// Nothing left to gain, no panel: every ability unlocked, or this win's fill completed one.
TEST_P(UnlockNoPanel, NoLockedAbilityLeftNoPanel) {
  const NoPanelCase& c = GetParam();
  Load();
  if (c.everythingUnlocked)
    for (const auto& ability : game::VantorBehaviour::PLAYER->abilityManager->abilities)
      data().UnlockAbility(game::AbilityName(ability->abilityType));
  data().AddAbilityUnlock(c.progress);
  Tap("Canvas/MenuHome/bPlay");
  flow().Win();
  driver.RunFor(3);
  EXPECT_TRUE(Shown("Canvas/MenuWin/bNext"));
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(engine::TweenManager::Of(engine).Kill(Minigame::kSweepTweenId));
}

INSTANTIATE_TEST_SUITE_P(Minigame, UnlockNoPanel,
                         testing::Values(NoPanelCase{"EverythingUnlocked", true, 0},
                                         NoPanelCase{"ThisWinCompletesIt", false, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Next never waits for the panel: it hides it mid-sweep and the next level runs at full
// speed, with no sweep left behind.
TEST_F(UnlockMinigameTest, NextDuringTheSweepHidesItAndTheNextLevelPlaysAtNormalSpeed) {
  WinAndWaitForThePanel();
  driver.RunFor(1);
  ASSERT_GT(Panel().progress(), 0);
  Tap("Canvas/MenuWin/bNext");
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_FALSE(Panel().gameObject().activeSelf());
  Tap("Canvas/MenuHome/BonusMenu/bNoThanks");
  ASSERT_EQ(flow().state(), States::Playing);
  driver.RunFor(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::TweenManager::Of(engine).Kill(Minigame::kSweepTweenId), 0);
  EXPECT_FLOAT_EQ(data().GetAbilityUnlock(), 0.45f);
}

// A hit pressed just before Next lands nowhere: the screen it would change is gone.
TEST_F(UnlockMinigameTest, APressRightBeforeNextChangesNothingAfterTheScreenIsGone) {
  WinAndWaitForThePanel();
  FreezeWithTargetAt(Panel().progress());
  Tap("Canvas/MenuWin/Minigame/bUnlock");
  Tap("Canvas/MenuWin/bNext");  // within the button's 0.1 s pop
  driver.RunFor(1.5f);
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_EQ(Heard("NiceTiming"), 0);
  EXPECT_FLOAT_EQ(data().GetAbilityUnlock(), 0.45f);
}

TEST_F(UnlockMinigameTest, TwoPressesInOneFrameAreOneVerdict) {
  WinAndWaitForThePanel();
  FreezeWithTargetAt(Panel().progress());
  Panel().bUnlock->Click();
  Panel().bUnlock->Click();
  driver.RunFor(0.15f);
  EXPECT_EQ(Heard("Select3"), 1);
  EXPECT_EQ(Heard("NiceTiming"), 1);
  driver.RunFor(game::MenuWin::kBonusFillSeconds);
  EXPECT_FLOAT_EQ(data().GetAbilityUnlock(), 0.575f);
}

// The next win re-arms the panel: a new target, an empty bar and the button back.
TEST_F(UnlockMinigameTest, TheNextWinOffersAFreshAttempt) {
  WinAndWaitForThePanel();
  Press(false);
  driver.RunFor(1);
  ASSERT_FALSE(PanelShown());
  Tap("Canvas/MenuWin/bNext");
  Tap("Canvas/MenuHome/BonusMenu/bNoThanks");
  ASSERT_EQ(flow().state(), States::Playing);
  flow().Win();
  ASSERT_TRUE(driver.RunUntil([&] { return PanelShown(); }, 3));
  EXPECT_TRUE(Panel().bUnlock->gameObject().activeInHierarchy());
  EXPECT_FALSE(Panel().canUnlock());
  driver.RunFor(0.5f);
  EXPECT_GT(Panel().progress(), 0.1f);
}

}  // namespace
