#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/EnumNames.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The root of one level's content; names the kind of level. On its first frame it places the
// player and the ball for that kind.
class Map : public VantorBehaviour {
  ENGINE_COMPONENT(Map, VantorBehaviour);

 public:
  enum class TypeGame { Default = 0, Defense = 1, FreeThrow = 2, Versus = 3, Boss = 4 };

  TypeGame minigame = TypeGame::Default;

  static void Reflect(engine::TypeBuilder<Map>& t);
  void Start() override;

 private:
  void PlacePlayer(TypeGame kind) const;
  void PlaceBall(TypeGame kind) const;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::Map::TypeGame, "Default", "Defense", "FreeThrow", "Versus", "Boss");
