/*
 * Checks the interstitial pacing rules on their own, with no engine, provider or clock. Each case
 * is a short play session written as steps, which are replayed in order into a fresh
 * InterstitialPacing before a single question whether an advert is allowed. Time passes only
 * through the steps, so the cases are exact and take no real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/InterstitialPacing.h"

namespace {

using Vantor::GameUtils::InterstitialPacing;

// One thing a session does: start level N, spend seconds in the level or on menus, end the
// level, or close an advert.
struct Step {
  enum class Kind { Start, Play, Menus, Win, Lose, AdvertClosed };
  Kind kind;
  // The level number for Start and seconds for Play and Menus; the other kinds ignore it.
  float value = 0;
};

Step Start(int level) {
  return {Step::Kind::Start, static_cast<float>(level)};
}
Step Play(float seconds) {
  return {Step::Kind::Play, seconds};
}
Step Menus(float seconds) {
  return {Step::Kind::Menus, seconds};
}
const Step kWin{Step::Kind::Win};
const Step kLose{Step::Kind::Lose};
const Step kAdvertClosed{Step::Kind::AdvertClosed};

// Play and Menus make the same call, so the pacing can tell them apart only by whether a level is
// running. A Menus step placed between Start and Win or Lose would count as play.
void Apply(InterstitialPacing& pacing, const Step& step) {
  switch (step.kind) {
    case Step::Kind::Start:
      pacing.LevelStarted(static_cast<int>(step.value));
      break;
    case Step::Kind::Play:
    case Step::Kind::Menus:
      pacing.AddTime(step.value);
      break;
    case Step::Kind::Win:
    case Step::Kind::Lose:
      pacing.LevelFinished(step.kind == Step::Kind::Win);
      break;
    case Step::Kind::AdvertClosed:
      pacing.AdvertClosed();
      break;
  }
}

struct PacingCase {
  const char* what;
  std::vector<Step> session;
  bool allowed;
};

class Pacing : public testing::TestWithParam<PacingCase> {};

// Asked for right after the session's last step, with 30 s of play between adverts and none
// before level 3 is won.
TEST_P(Pacing, AllowsAnInterstitialOnlyWhenEveryRuleHolds) {
  InterstitialPacing pacing;
  for (const Step& step : GetParam().session) Apply(pacing, step);
  EXPECT_EQ(pacing.Allows({30, 3}), GetParam().allowed);
}

// Most refusals have enough play time, so that another rule must be the cause:
// second_loss_in_a_row has 20 + 20 = 40 s and fails on the losses alone. A win ends the run of
// losses, so losses_on_two_levels finishes with a run of one and is allowed. Play adds up as 16 +
// 16 = 32 s over two levels, whereas after an advert the earlier 40 s are dropped and 20 s fall
// short.
INSTANTIATE_TEST_SUITE_P(
    Ads, Pacing,
    testing::Values(
        PacingCase{"fresh_launch", {}, false},
        PacingCase{
            "level_one_lost_three_times",
            {Start(1), Play(40), kLose, Start(1), Play(40), kLose, Start(1), Play(40), kLose},
            false},
        PacingCase{
            "levels_one_and_two_won", {Start(1), Play(20), kWin, Start(2), Play(20), kWin}, false},
        PacingCase{"level_three_lost", {Start(3), Play(40), kLose}, false},
        PacingCase{"level_three_won", {Start(3), Play(40), kWin}, true},
        PacingCase{"stored_progress_past_level_three", {Start(7), Play(40), kWin}, true},
        PacingCase{"one_loss", {Start(5), Play(40), kLose}, true},
        PacingCase{
            "second_loss_in_a_row", {Start(5), Play(20), kLose, Start(5), Play(20), kLose}, false},
        PacingCase{
            "third_loss_in_a_row",
            {Start(5), Play(20), kLose, Start(5), Play(20), kLose, Start(5), Play(20), kLose},
            false},
        PacingCase{"win_after_two_losses",
                   {Start(5), kLose, Start(5), kLose, Start(5), Play(40), kWin},
                   true},
        PacingCase{"losses_on_two_levels",
                   {Start(5), Play(20), kLose, Start(5), kWin, Start(6), Play(20), kLose},
                   true},
        PacingCase{"play_short_of_the_interval", {Start(4), Play(29), kWin}, false},
        PacingCase{"menus_do_not_count", {Start(4), Play(20), kWin, Menus(300)}, false},
        PacingCase{"play_adds_up_over_levels",
                   {Start(4), Play(16), kWin, Menus(30), Start(5), Play(16), kWin},
                   true},
        PacingCase{"advert_restarts_the_interval",
                   {Start(4), Play(40), kWin, kAdvertClosed, Start(5), Play(20), kWin},
                   false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
