#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/ShippedSceneFixture.h"
#include "game/court/Ball.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"

namespace {

class ShippedCourtTest : public testing_game::ShippedSceneFixture {};

using Effect = engine::Ref<engine::ParticleSystem>;

bool IsShown(const Effect& effect) {
  return effect && effect->gameObject().activeSelf();
}

// Each ball bonus shows its look on the ball and its trail behind the player, and only that
// one: the scene wires them by path, and an unwired one leaves the bonus invisible.
TEST_F(ShippedCourtTest, EachBallBonusShowsItsOwnLookAndTrail) {
  Load();
  game::Player& player = *game::VantorBehaviour::PLAYER;
  const game::Ball& ball = *player.ball;
  const game::PlayerFX& fx = *player.playerFX;
  struct Bonus {
    void (game::Player::*set)(bool);
    const Effect& look;
    const Effect& trail;
  };
  const Bonus bonuses[] = {{&game::Player::SetIsElectricBall, ball.ballElectric, fx.electricTrail},
                           {&game::Player::SetIsFireBall, ball.ballFire, fx.fireTrail},
                           {&game::Player::SetIsIceBall, ball.ballIce, fx.iceTrail}};
  for (const Bonus& on : bonuses) {
    (player.*on.set)(true);
    for (const Bonus& each : bonuses) {
      const bool expected = &each == &on;
      EXPECT_EQ(IsShown(each.look), expected);
      EXPECT_EQ(IsShown(each.trail), expected);
    }
    (player.*on.set)(false);
    EXPECT_FALSE(IsShown(on.look));
  }
}

}  // namespace
