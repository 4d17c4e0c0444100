/*
 * Plays through the menus of the shipped scene and checks the screens against the game state and
 * the saved data. Tests load the scene, tap buttons by their path or set states directly, then run
 * frames so that menus, adverts and gauges can catch up. A win raises the stored level and feeds
 * the unlock gauge, and the level progress display follows from that level when the game returns
 * home. Values that the scene reads at start have to be stored before it is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/store/StoreService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/menus/UI_BossProgress.h"

namespace {

class MenuScreensTest : public testing_game::ShippedSceneFixture {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it.
  void PlayAndLose() {
    Tap("Canvas/MenuHome/bPlay");
    ASSERT_EQ(flow().state(), States::Playing);
    flow().Lose();
    // The state changes at once, while the menu gets a frame to appear.
    driver.RunFrames(1);
    ASSERT_TRUE(Shown("Canvas/MenuLose"));
  }
};

TEST_F(MenuScreensTest, SkipNeedsAWatchedAdvertAndRetryReplaysTheSameMap) {
  Load();
  const std::string firstMap = flow().map->gameObject().name;
  PlayAndLose();
  // The advert closes after half a second without a reward; the full second below outlasts it, so
  // the unchanged state and level are the final result.
  QueueAdvert(Advert::Result::CloseEarly, 0.5f);
  Tap("Canvas/MenuLose/bSkip");
  driver.RunFor(1);
  EXPECT_EQ(flow().state(), States::Lose);
  EXPECT_EQ(data().GetLevel(), 1);

  Tap("Canvas/MenuLose/bRetry");  // no advert ready: straight home
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_EQ(flow().map->gameObject().name, firstMap);
}

TEST_F(MenuScreensTest, WatchedSkipWinsAndNextGoesToTheFollowingLevel) {
  Load();
  PlayAndLose();
  QueueAdvert(Advert::Result::Reward, 1);
  Tap("Canvas/MenuLose/bSkip");
  EXPECT_EQ(flow().state(), States::Lose);  // while the advert shows
  driver.RunFor(1.5f);
  EXPECT_EQ(flow().state(), States::Win);
  EXPECT_EQ(data().GetLevel(), 2);
  EXPECT_FALSE(Shown("Canvas/MenuWin/bNext"));  // the unlock gauge fills first
  // The advert ended about half a second before this point, and the gauge takes two seconds, so
  // 2.1 more are enough for it to finish.
  driver.RunFor(2.1f);
  EXPECT_TRUE(Shown("Canvas/MenuWin/bNext"));
  Tap("Canvas/MenuWin/bNext");
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_EQ(flow().map->gameObject().name, "Map1");
  // activeSelf reads the button's own switch, whatever its parents do. It has to be off again, or
  // the next win would offer the button before the gauge has filled.
  EXPECT_FALSE(Object("Canvas/MenuWin/bNext").activeSelf());
}

struct UnlockCase {
  const char* name;
  float progress;
  float share;
  float filled;
  bool unlocks;
  float storedAfterNext;
};

class WinScreenUnlock : public testing_game::ShippedSceneFixture,
                        public testing::WithParamInterface<UnlockCase> {};

// The first locked ability of the shipped list gets the share of this test.
TEST_P(WinScreenUnlock, TheGaugeFillsOverTwoSecondsThenNextShows) {
  const UnlockCase& c = GetParam();
  Load();
  game::AbilityBase* next = game::VantorBehaviour::RESOURCESMANAGER->GetAbilityFirstLock();
  ASSERT_NE(next, nullptr);
  // The saved data knows abilities by this name, while the ability object carries its own
  // isUnlocked flag; both are checked below.
  const std::string label = game::AbilityName(next->abilityType);
  next->unlockPercentage = c.share;
  data().AddAbilityUnlock(c.progress);
  Tap("Canvas/MenuHome/bPlay");
  flow().Win();
  driver.RunFrames(1);
  auto& fill = *Object("Canvas/MenuWin/Ability/IconFill").GetComponent<engine::Image>();
  auto& percent = *Object("Canvas/MenuWin/Ability/Percent").GetComponent<engine::Text>();
  EXPECT_EQ(fill.sprite(), next->sprite);
  // One frame in, the gauge has barely left the old progress, which the tolerance of 0.01 allows
  // for.
  EXPECT_NEAR(fill.fillAmount(), c.progress, 0.01f);
  EXPECT_EQ(next->isUnlocked, c.unlocks);  // at once, before the fill
  EXPECT_EQ(data().IsUnlockAbility(label), c.unlocks);
  driver.RunFor(1);
  // The fill is linear, so after one of its two seconds it stands halfway: (0.7 + 1) / 2 = 0.85,
  // or (0.2 + 0.45) / 2 = 0.325.
  EXPECT_NEAR(fill.fillAmount(), (c.progress + c.filled) / 2, 0.02f);
  // The label follows the moving fill and cuts off the fraction, so a fill of 0.325 reads 32%.
  EXPECT_EQ(percent.text(), std::to_string(static_cast<int>(fill.fillAmount() * 100)) + "%");
  EXPECT_FALSE(Shown("Canvas/MenuWin/bNext"));
  // Together with the second above this passes the two-second mark, after which the fill must have
  // its exact end value.
  driver.RunFor(1.05f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), c.filled);
  EXPECT_EQ(percent.text(), std::to_string(static_cast<int>(c.filled * 100)) + "%");
  EXPECT_TRUE(Shown("Canvas/MenuWin/bNext"));
  Tap("Canvas/MenuWin/bNext");
  EXPECT_EQ(flow().state(), States::Home);
  EXPECT_FLOAT_EQ(data().GetAbilityUnlock(), c.storedAfterNext);
  // The first locked ability must change exactly when this one was unlocked; otherwise the next
  // win goes on filling the same one.
  EXPECT_NE(game::VantorBehaviour::RESOURCESMANAGER->GetAbilityFirstLock() == next, c.unlocks);
}

INSTANTIATE_TEST_SUITE_P(Menus, WinScreenUnlock,
                         testing::Values(UnlockCase{"Completes", 0.7f, 0.5f, 1.0f, true, 0},
                                         UnlockCase{"Grows", 0.2f, 0.25f, 0.45f, false, 0.45f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuScreensTest, WithEverythingUnlockedTheWinScreenGoesStraightToNext) {
  Load();
  // With no locked ability left there is nothing to fill, so the ability panel stays hidden and
  // Next shows within a frame instead of after two seconds.
  for (const auto& ability : game::VantorBehaviour::PLAYER->abilityManager->abilities)
    data().UnlockAbility(game::AbilityName(ability->abilityType));
  Tap("Canvas/MenuHome/bPlay");
  flow().Win();
  driver.RunFrames(1);
  EXPECT_FALSE(Shown("Canvas/MenuWin/Ability"));
  EXPECT_TRUE(Shown("Canvas/MenuWin/bNext"));
}

// The win screen names each move being unlocked, in the words of its HUD button.
TEST_F(MenuScreensTest, WinScreenNamesEachNextMoveAsItsButtonDoes) {
  Load();
  int named = 0;
  for (const auto& ability : game::VantorBehaviour::PLAYER->abilityManager->abilities) {
    if (ability->isUnlocked) continue;
    const std::string name = game::AbilityName(ability->abilityType);
    SCOPED_TRACE(name);
    flow().SetState(States::Playing);
    flow().Win();
    driver.RunFrames(1);
    const std::string shown =
        Object("Canvas/MenuWin/Ability/Name").GetComponent<engine::Text>()->text();
    // A move's button may sit in any of these groups, so each is tried. A move without a button is
    // held only to having a name at all.
    for (const char* group : {"Basic1", "Basic2", "Special", "Shoot"}) {
      const std::string button =
          std::string("Canvas/MenuGame/Buttons/") + group + "/BAbility" + name;
      if (engine.scene().Find(button)) {
        EXPECT_EQ(shown, Object(button + "/Caption").GetComponent<engine::Text>()->text());
      }
    }
    EXPECT_FALSE(shown.empty());
    // Both the object and the saved data are marked, so the next win turns to the following locked
    // ability.
    ability->isUnlocked = true;
    data().UnlockAbility(name);
    flow().SetState(States::Home);
    ++named;
  }
  // Keeps the test from passing on a list where nearly everything is skipped.
  EXPECT_GE(named, 5);
}

TEST_F(MenuScreensTest, WinScreenShowsTheFillAsAWholePercent) {
  Load();
  // The screen is opened by hand without a win, so no running gauge overwrites the fill set below.
  Object("Canvas/MenuWin").SetActive(true);
  Object("Canvas/MenuWin/Ability").SetActive(true);
  // 0.999 * 100 is 99.9, which must be cut to 99: the label may say 100% only when the gauge is
  // full.
  Object("Canvas/MenuWin/Ability/IconFill").GetComponent<engine::Image>()->SetFillAmount(0.999f);
  driver.RunFrames(1);
  EXPECT_EQ(Object("Canvas/MenuWin/Ability/Percent").GetComponent<engine::Text>()->text(), "99%");
}

TEST_F(MenuScreensTest, SkinsOpenWithoutAnAdvert) {
  Load();
  // No advert is queued here, so the tap has to reach the skin screen by itself.
  Tap("Canvas/MenuHome/bSkin");
  EXPECT_EQ(flow().state(), States::Skin);
}

// Every button a finger clicks sounds once; a press that slides off and lifts elsewhere is
// no click and says nothing.
TEST_F(MenuScreensTest, AClickedButtonSoundsAndAPressSlidOffDoesNot) {
  Load();
  auto& recorder = *engine::AudioService::Of(engine).recording();
  auto& input = engine::InputSystem::Of(engine);
  const glm::vec2 at =
      Object("Canvas/MenuHome/bSkin").GetComponent<engine::RectTransform>()->screenRect().center();
  input.Push({engine::PointerEvent::Kind::Down, at, 0});
  driver.RunFrames(1);
  // The finger lifts near the corner of the screen, away from the button it went down on.
  input.Push({engine::PointerEvent::Kind::Up, {1, 1}, 0});
  driver.RunFrames(1);
  EXPECT_EQ(recorder.CountOf("Click"), 0);
  Tap("Canvas/MenuHome/bSkin");
  EXPECT_EQ(recorder.CountOf("Click"), 1);
}

// The shine is a glint across the NEXT button: over its whole sweep it stays inside the
// button, and it moves.
TEST_F(MenuScreensTest, WinShineSweepsInsideTheNextButton) {
  Load();
  Tap("Canvas/MenuHome/bPlay");
  flow().Win();
  // Next shows once the unlock gauge has filled.
  ASSERT_TRUE(driver.RunUntil([&] { return Shown("Canvas/MenuWin/bNext"); }, 5));
  ASSERT_TRUE(Shown("Canvas/MenuWin/bNext/ShineTrack/Shine"));
  const engine::Rect button =
      Object("Canvas/MenuWin/bNext").GetComponent<engine::RectTransform>()->screenRect();
  auto* shine =
      Object("Canvas/MenuWin/bNext/ShineTrack/Shine").GetComponent<engine::RectTransform>();
  // The extremes start at the opposite edges, so the first sample replaces both.
  float left = button.max.x, right = button.min.x;
  // Twenty samples 0.075 seconds apart cover 1.5 seconds of the sweep.
  for (int sample = 0; sample < 20; ++sample) {
    const engine::Rect band = shine->screenRect();
    EXPECT_GE(band.min.x, button.min.x);
    EXPECT_LE(band.max.x, button.max.x);
    EXPECT_GE(band.min.y, button.min.y);
    EXPECT_LE(band.max.y, button.max.y);
    left = std::min(left, band.min.x);
    right = std::max(right, band.max.x);
    driver.RunFor(0.075f);
  }
  // The span runs from the leftmost to the rightmost edge seen, so it includes the width of the
  // glint itself.
  EXPECT_GT(right - left, button.width() * 0.6f);
}

class LevelProgressTest : public testing_game::ShippedSceneFixture {
 protected:
  game::UI_BossProgress& Display() const {
    return *Object("Canvas/LevelProgress").GetComponent<game::UI_BossProgress>();
  }
  // Positions count from 0, so the bar of level 1 is Bar(0). The slider itself is looked up below
  // the listed object.
  float Bar(int i) const {
    return Display()
        .sliders()[static_cast<std::size_t>(i)]
        ->GetComponentInChildren<engine::Slider>()
        ->value();
  }
  std::string Icon(int i) const {
    return Display()
        .points()[static_cast<std::size_t>(i)]
        ->GetComponentInChildren<engine::Image>()
        ->sprite();
  }
  // The level is written to the store before Load, so the scene already starts on it.
  void StartOnLevel(int level) {
    engine::StoreService::Of(engine).store().SetInt("LEVEL1", level);
    Load();
  }
};

TEST_F(LevelProgressTest, HomeOnLevelOneAndFour) {
  StartOnLevel(1);
  ASSERT_EQ(Display().points().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Bar(i), 0) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Icon(i), "Circle") << i;
  EXPECT_EQ(Icon(4), "Star");

  flow().SetState(States::Playing);
  // The level is changed during play because the display is redrawn on coming home; setting it
  // while already at home would not enter that state again.
  data().SetInt(game::DataManager::LEVEL, 4);
  flow().SetState(States::Home);
  // On level 4 the first three levels are won, so positions 0 to 2 are full and checked, while
  // position 3 is the level about to be played.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(Bar(i), 1) << i;
    EXPECT_EQ(Icon(i), "Check") << i;
  }
  EXPECT_FLOAT_EQ(Bar(3), 0);
}

TEST_F(LevelProgressTest, TheDotsLeaveTheCourtDuringPlayAndComeBackAroundIt) {
  StartOnLevel(2);
  const engine::GameObject& dots = Object("Canvas/LevelProgress/Container");
  EXPECT_TRUE(dots.activeInHierarchy());
  for (const States state : {States::Playing, States::Lose, States::Home, States::Skin,
                             States::Home, States::Playing, States::Win}) {
    flow().SetState(state);
    // Only play and the skin screen hide the dots. The list above comes home from both a loss and
    // the skin screen, so showing them again is tested as well as hiding them.
    const bool shown = state != States::Playing && state != States::Skin;
    EXPECT_EQ(dots.activeInHierarchy(), shown) << static_cast<int>(state);
  }
}

TEST_F(LevelProgressTest, WinningFillsTheSegmentOfTheLevelWon) {
  StartOnLevel(3);
  flow().SetState(States::Playing);
  flow().Win();
  driver.RunFor(0.5f);
  // Level 3 has position 2. Half a second after the win its bar must be on its way, neither
  // untouched nor already full.
  EXPECT_GT(Bar(2), 0.1f);
  EXPECT_LT(Bar(2), 1);
  driver.RunFor(0.6f);
  EXPECT_FLOAT_EQ(Bar(2), 1);
  EXPECT_EQ(Icon(2), "Check");
}

TEST_F(LevelProgressTest, WinningTheSpecialLevelKeepsTheBossIcon) {
  StartOnLevel(5);
  flow().SetState(States::Playing);
  flow().Win();
  driver.RunFor(1.2f);
  EXPECT_FLOAT_EQ(Bar(4), 1);
  // The last position keeps its star even when full, unlike the others, which turn to a check.
  EXPECT_EQ(Icon(4), "Star");
  flow().SetState(States::Home);
  // The win moved the level on to 6, which opens the next group of five: (6 - 1) % 5 = 0, so no
  // bar is filled yet.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Bar(i), 0) << i;
}

TEST_F(LevelProgressTest, AQuickNextAfterTheSpecialLevelShowsAnEmptyGroup) {
  StartOnLevel(5);
  flow().SetState(States::Playing);
  flow().Win();
  driver.RunFor(0.3f);  // bar 4 is still filling
  flow().SetState(States::Home);
  // Long enough for the interrupted fill to have finished, so a fill that was not stopped would
  // show up in bar 4.
  driver.RunFor(1.5f);
  EXPECT_EQ(data().GetLevel(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Bar(i), 0) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Icon(i), "Circle") << i;
}

TEST_F(LevelProgressTest, AStoredLevelBelowTheFirstCountsAsTheFirst) {
  std::vector<std::string> debugLines;
  // The level is lowered to Debug so that the line looked for below reaches the sink. Both
  // settings are global and are restored before the checks.
  const engine::Log::Level previousLevel = engine::Log::SetLevel(engine::Log::Level::Debug);
  const engine::Log::Sink previous =
      engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Debug) debugLines.emplace_back(line);
      });
  // Level 0 has to be treated as level 1, which gives position 0; taken as it stands, 0 - 1 would
  // point before the first bar.
  StartOnLevel(0);
  flow().SetState(States::Playing);
  flow().Win();
  driver.RunFor(1.2f);
  engine::Log::SetSink(previous);
  engine::Log::SetLevel(previousLevel);
  EXPECT_FLOAT_EQ(Bar(0), 1);
  EXPECT_EQ(Icon(0), "Check");
  EXPECT_NE(std::find(debugLines.begin(), debugLines.end(), "level progress: won position 0"),
            debugLines.end());
}

TEST_F(LevelProgressTest, AGroupOfNoLevelsIsReportedAndDrawsNothing) {
  std::vector<std::string> errors;
  const engine::Log::Sink previous =
      engine::Log::SetSink([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) errors.emplace_back(line);
      });
  // The scene is loaded directly so that the count can be set to 0 before any frame runs and the
  // display builds its points.
  engine::Assets::Of(engine).LoadScene("Scenes/Main");
  Display()._levelCount = 0;
  driver.RunFrames(2);
  flow().SetState(States::Playing);
  flow().Win();
  flow().SetState(States::Home);
  driver.RunFrames(2);
  engine::Log::SetSink(previous);
  EXPECT_TRUE(Display().points().empty());
  // One report is expected for the whole run, although the game starts, wins and comes home in
  // between; the line names both the object and the field to correct.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("LevelProgress"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("_levelCount"), std::string::npos) << errors[0];
}

TEST_F(LevelProgressTest, HomeBarFillsTowardTheSpecialLevelAndHidesBeforeIt) {
  StartOnLevel(7);
  driver.RunFor(1.1f);
  auto* fill = Object("Canvas/MenuHome/CurrentLevelUnlock/Fill").GetComponent<engine::Image>();
  // Level 7 is the second of its group of five, so the bar settles at 2 / 5 = 0.4 once its fill
  // has run.
  EXPECT_NEAR(fill->fillAmount(), 0.4f, 1e-4);

  flow().SetState(States::Playing);
  // Level 5 is the special level itself: there is nothing left to fill towards, so the bar is
  // hidden and emptied.
  data().SetInt(game::DataManager::LEVEL, 5);
  game::VantorBehaviour::RESOURCESMANAGER->SetMapLast(nullptr);  // as after a win
  flow().SetState(States::Home);
  EXPECT_FALSE(Object("Canvas/MenuHome/CurrentLevelUnlock").activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

}  // namespace
