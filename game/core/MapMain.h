#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The permanent court around every level; its painted floor changes colour with the level.
class MapMain : public VantorBehaviour {
  ENGINE_COMPONENT(MapMain, VantorBehaviour);

 public:
  engine::Ref<engine::GameObject> pointOut;
  engine::Ref<engine::GameObject> pointOutVersus;
  engine::Ref<engine::MeshRenderer> terrainMatL;
  engine::Ref<engine::MeshRenderer> terrainMatR;
  std::vector<glm::vec2> offsetValues{{0, 0}};

  static void Reflect(engine::TypeBuilder<MapMain>& t);
  // The zones of the points an attacker runs for are first shown in play: their colliders'
  // bodies are made now.
  void Awake() override;

  // Floor variant (level - 1) mod the number of variants on both halves.
  void UpdateColor();

 private:
  void PaintFloor(engine::MeshRenderer& half, const glm::vec2& offset) const;
};

}  // namespace game
