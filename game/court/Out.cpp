/*
 * Calls Loose on the player's character when a collider tagged Player enters the zone while the
 * game is in play.
 */
#include "game/court/Out.h"

#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/court/Character.h"
#include "game/court/Player.h"

namespace game {

void Out::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || !Game::IsPlaying()) return;
  if (Player* runner = player()) With(runner->character, [](Character& body) { body.Loose(); });
}

}  // namespace game
