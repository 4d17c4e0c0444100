/*
 * Puts the player and the ball in their starting places once, when the level starts. The kind of
 * level comes from the game's current map rather than from this object's own field, and nothing
 * happens without a game or a map.
 */
#include "game/core/Map.h"

#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Player.h"

namespace game {

void Map::Reflect(engine::TypeBuilder<Map>& t) {
  t.Field("minigame", &Map::minigame);
}

void Map::Start() {
  Game* flow = game();
  if (!flow || !flow->map) return;
  PlacePlayer(flow->map->minigame);
  PlaceBall(flow->map->minigame);
}

void Map::PlacePlayer(TypeGame kind) const {
  Player* runner = player();
  if (!runner) return;
  engine::Transform& body = runner->transform();
  switch (kind) {
    case TypeGame::Versus:
      body.SetPosition({0, 0, 60});
      // Half a turn about the y axis. The other kinds set at most the position and leave the
      // rotation as it was.
      body.SetEulerAngles({0, -180, 0});
      break;
    case TypeGame::FreeThrow:
      break;  // the free throw places the player itself
    case TypeGame::Defense:
    case TypeGame::Default:
    case TypeGame::Boss:
      body.SetPosition({0, 0, -5});
      break;
  }
}

}  // namespace game

namespace game {

// Defense and Versus levels begin without the ball: the player steals it.
void Map::PlaceBall(TypeGame kind) const {
  Player* runner = player();
  Character* body = runner ? runner->character.get() : nullptr;
  if (!body) return;
  const bool held = kind != TypeGame::Defense && kind != TypeGame::Versus;
  // The character is told whether it holds the ball even if the player has no ball object.
  body->HoldBall(held);
  With(runner->ball, [body, held](Ball& ball) {
    // A held ball becomes a child of the animated body and moves with it; without an animator it
    // keeps its parent.
    if (!held)
      ball.gameObject().SetActive(false);
    else if (body->anim)
      ball.transform().SetParent(&body->anim->transform());
  });
}

}  // namespace game
