/*
 * Drives the in-game HUD through a fixture and checks which button groups, buttons, icons and
 * overlays show as the player's flags, the unlocked abilities and the kind of level change. Tests
 * build the HUD first, attach any extra objects, start play with PlayWithHud, then set player
 * flags and mostly run a few frames before reading the result. The fixture's hud, player, flow and
 * driver carry the state between these steps. Parameterised suites cover the order of precedence
 * among ball icons and the layout of each level kind.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "game/abilities/HudFixture.h"
#include "game/minigames/DefenseUI.h"
#include "game/minigames/FreeThrowUI.h"

namespace {

class MenuGameTest : public testing_game::HudFixture {};

TEST_F(MenuGameTest, GroupsFollowTheCapabilitiesAtOnce) {
  BuildHud();
  PlayWithHud();
  player->SetCanMove(true);
  player->SetCanPass(true);
  // Being able to move and pass, but not to score, selects the special group; the shoot group
  // takes its place as soon as scoring becomes possible.
  EXPECT_TRUE(GroupShown(hud->specialButtonsContainer));
  EXPECT_FALSE(GroupShown(hud->shootButtonsContainer));
  player->SetCanScore(true);  // no frame in between: the setter refreshes the HUD
  EXPECT_FALSE(GroupShown(hud->specialButtonsContainer));
  EXPECT_TRUE(GroupShown(hud->shootButtonsContainer));
  EXPECT_TRUE(GroupShown(hud->basicButtonsContainer1));
  // While a scoring move runs, both basic groups go away. This is read after one frame, unlike the
  // swap above, which must be visible straight after the setter.
  player->SetIsScoring(true);
  driver.RunFrames(1);
  EXPECT_FALSE(GroupShown(hud->basicButtonsContainer1));
  EXPECT_FALSE(GroupShown(hud->basicButtonsContainer2));
}

TEST_F(MenuGameTest, ButtonsShowForUnlockedAbilitiesAndPressOnlyWhenTheMoveIsPossible) {
  BuildHud();
  AbilityOf(Type::Jump).isUnlocked = true;
  PlayWithHud();
  player->SetCanMove(true);
  player->SetCanJump(true);
  player->SetCanKill(true);  // its ability stays locked
  driver.RunFrames(2);
  EXPECT_TRUE(ButtonOf(Type::Jump).gameObject().activeSelf());
  EXPECT_TRUE(ButtonOf(Type::Jump).BAbility()->interactable());
  EXPECT_FALSE(ButtonOf(Type::KillOpponent).gameObject().activeSelf());
  EXPECT_EQ(ButtonOf(Type::Jump).gameObject().name, "BAbilityJump");
  // The ability stays unlocked here, so starting the jump is by itself enough to make the button
  // unpressable.
  player->SetIsJumping(true);
  driver.RunFrames(1);
  EXPECT_FALSE(ButtonOf(Type::Jump).BAbility()->interactable());
}

TEST_F(MenuGameTest, AButtonScalesDownOnceWhenItStopsBeingPressable) {
  BuildHud();
  UnlockAll();
  PlayWithHud();
  player->SetCanMove(true);
  player->SetCanDribble(true);
  // Lets any scaling from the start of play settle, so that the button is known to rest at 1
  // before it is disabled.
  driver.RunFor(0.2f);
  engine::Transform& button = ButtonOf(Type::ReverseDribble).BAbility()->transform();
  EXPECT_FLOAT_EQ(button.localScale().x, 1);
  player->SetCanDribble(false);
  // Every frame re-evaluates the button; a tween restarted each time would still be easing.
  driver.RunFor(0.12f);
  EXPECT_FLOAT_EQ(button.localScale().x, game::AbilityButton::kPressedScale);
}

// The shot's group shows whenever the player can score, even standing still.
TEST_F(MenuGameTest, AClickWhileThePlayerCannotMoveDoesNothing) {
  BuildHud();
  UnlockAll();
  PlayWithHud();
  player->SetCanMove(false);
  player->SetCanScore(true);
  driver.RunFrames(1);
  game::AbilityButton& button = ButtonOf(Type::ShootBasket);
  // The fill is emptied by hand, so a refused click that still started the cooldown display would
  // show up as a value other than 0.
  button._iCoolDown->SetFillAmount(0);
  // Sounds heard before this point do not matter, because both later checks compare against this
  // count.
  const int clicks = Heard("Select3");
  // Click reports true both here and in the second half, so the button accepts the press either
  // way and only the player's ability to move decides what follows.
  ASSERT_TRUE(button.BAbility()->Click());
  EXPECT_FALSE(player->IsScoring());
  EXPECT_TRUE(AbilityOf(Type::ShootBasket).canUse());
  EXPECT_FLOAT_EQ(button._iCoolDown->fillAmount(), 0);
  EXPECT_EQ(Heard("Select3"), clicks);
  player->SetCanMove(true);
  ASSERT_TRUE(button.BAbility()->Click());
  EXPECT_TRUE(player->IsScoring());
  EXPECT_FALSE(AbilityOf(Type::ShootBasket).canUse());
  EXPECT_FLOAT_EQ(button._iCoolDown->fillAmount(), 1);
  EXPECT_EQ(Heard("Select3"), clicks + 1);
}

TEST_F(MenuGameTest, ACoolingDownClickStillFillsAndPopsButFiresNothing) {
  BuildHud();
  UnlockAll();
  PlayWithHud();
  player->SetCanMove(true);
  player->SetCanJump(true);
  game::AbilityButton& button = ButtonOf(Type::Jump);
  // With a cooldown of 2 seconds, 1 second of play leaves half of it: 1 - 1/2 = 0.5. The tolerance
  // leaves room for time advancing in whole frames.
  AbilityOf(Type::Jump).cooldownTime = 2;
  button.BAbility()->Click();
  driver.RunFor(1);
  EXPECT_NEAR(button._iCoolDown->fillAmount(), 0.5f, 0.03f);
  // Ends the first jump and allows another, so that the cooldown, with about a second left, is the
  // one thing that can hold back the next click.
  player->SetIsJumping(false);
  player->SetCanJump(true);
  driver.RunFrames(1);
  button.BAbility()->Click();
  EXPECT_FALSE(player->IsJumping());
  // The fill returns from about 0.5 to 1 although no jump began, so the display alone does not
  // prove that an ability fired.
  EXPECT_FLOAT_EQ(button._iCoolDown->fillAmount(), 1);
}

// The three ball flags to set together and the sprite expected from them; name becomes the suffix
// of the test's name.
struct IconCase {
  const char* name;
  bool fire, electric, ice;
  const char* icon;
};

class MenuGameIcons : public testing_game::HudFixture,
                      public testing::WithParamInterface<IconCase> {};

TEST_P(MenuGameIcons, TheKnockOutIconFollowsTheBallBonus) {
  const IconCase& c = GetParam();
  BuildHud();
  UnlockAll();
  PlayWithHud();
  player->SetIsFireBall(c.fire);
  player->SetIsElectricBall(c.electric);
  player->SetIsIceBall(c.ice);
  driver.RunFrames(1);
  EXPECT_EQ(ButtonOf(Type::KillOpponent)._iUnLocked->sprite(), c.icon);
}

// The rows fix the precedence: fire beats electric, electric beats ice, and the plain icon shows
// when no flag is set. For example, false, true, true gives IconThunder, because electric is
// considered ahead of ice.
INSTANTIATE_TEST_SUITE_P(Hud, MenuGameIcons,
                         testing::Values(IconCase{"Plain", false, false, false, "IconKillOpponent"},
                                         IconCase{"FireOverAll", true, true, true, "IconFire"},
                                         IconCase{"ElectricOverIce", false, true, true,
                                                  "IconThunder"},
                                         IconCase{"IceAlone", false, false, true, "IconIce"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuGameTest, PetsSwapTheDribbleAndJumpIconsAndBackAgain) {
  BuildHud();
  UnlockAll();
  PlayWithHud();
  // Both pets are on at once to show that each changes its own button and does not disturb the
  // other.
  player->SetIsBasketTurtle(true);
  player->SetIsBasketDuck(true);
  driver.RunFrames(1);
  EXPECT_EQ(ButtonOf(Type::ReverseDribble)._iUnLocked->sprite(), "IconTurtle");
  EXPECT_EQ(ButtonOf(Type::Jump)._iUnLocked->sprite(), "IconDuck");
  player->SetIsBasketTurtle(false);
  player->SetIsBasketDuck(false);
  driver.RunFrames(1);
  EXPECT_EQ(ButtonOf(Type::ReverseDribble)._iUnLocked->sprite(), "IconReverseDribble");
  EXPECT_EQ(ButtonOf(Type::Jump)._iUnLocked->sprite(), "IconJump");
}

// A level kind with the expected visibility of the ability buttons and of the defense overlay. The
// kind also serves as the test's name, so it must hold only characters that GoogleTest accepts
// there.
struct KindCase {
  const char* kind;
  bool buttons;
  bool defense;
};

class MenuGameKinds : public testing_game::HudFixture,
                      public testing::WithParamInterface<KindCase> {};

TEST_P(MenuGameKinds, TheOverlayFitsTheLevelAndBackLeavesIt) {
  const KindCase& c = GetParam();
  BuildHud(c.kind);
  auto* overlay = Ui(hud->gameObject(), "Defense");
  // Both overlays start switched off, so finding one active later means that starting the level
  // turned it on.
  overlay->SetActive(false);
  auto* defense = overlay->AddComponent<game::DefenseUI>();
  defense->DefendText = Ui(*overlay, "Defend")->AddComponent<engine::Text>();
  hud->defenseUI = defense;
  auto* freeThrow = Ui(hud->gameObject(), "FreeThrow");
  freeThrow->SetActive(false);
  hud->freeThrowUI = freeThrow->AddComponent<game::FreeThrowUI>();
  driver.RunFrames(1);
  PlayWithHud();
  EXPECT_EQ(hud->abilityButtonsContainer->activeSelf(), c.buttons);
  EXPECT_EQ(overlay->activeSelf(), c.defense);
  // The free throw overlay has no column in KindCase; its expectation is derived from the kind
  // itself.
  EXPECT_EQ(freeThrow->activeSelf(), std::string(c.kind) == "FreeThrow");
  ASSERT_TRUE(hud->bBack->Click());
  driver.RunFrames(2);
  EXPECT_EQ(flow->state(), States::Home);
  EXPECT_FALSE(hud->gameObject().activeSelf());
}

// The ability buttons and the defense overlay are never expected together, and FreeThrow expects
// neither, since it has its own overlay.
INSTANTIATE_TEST_SUITE_P(Hud, MenuGameKinds,
                         testing::Values(KindCase{"Default", true, false},
                                         KindCase{"Boss", true, false},
                                         KindCase{"Defense", false, true},
                                         KindCase{"Versus", false, true},
                                         KindCase{"FreeThrow", false, false}),
                         [](const auto& info) { return std::string(info.param.kind); });

class BossBannerTest : public MenuGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(BossBannerTest, TheBossIsNamedOnlyWhileABossLevelIsPlayed) {
  BuildHud(GetParam());
  auto* banner = Ui(hud->gameObject(), "BossBanner");
  // The banner must be attached before PlayWithHud, so that it is already in place when the level
  // starts and its visibility is decided.
  hud->bossBanner = banner;
  PlayWithHud();
  EXPECT_EQ(banner->activeInHierarchy(), std::string(GetParam()) == "Boss");
  flow->SetState(game::Game::States::Home);
  // The banner's own flag is read here, because activeInHierarchy would also be false if merely
  // the HUD above it were hidden.
  EXPECT_FALSE(banner->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossBannerTest, testing::Values("Boss", "Default", "Defense"));

}  // namespace
