/*
 * Prepares the colliders of the two point zones when the court is created, then shifts the painted
 * floor's texture on request. UpdateColor turns the stored level into one entry of offsetValues
 * and hands the same entry to PaintFloor for both halves, so the halves match.
 */
#include "game/core/MapMain.h"

#include "engine/physics/Collider.h"
#include "game/core/DataManager.h"

namespace game {

void MapMain::Reflect(engine::TypeBuilder<MapMain>& t) {
  t.Field("pointOut", &MapMain::pointOut)
      .Field("pointOutVersus", &MapMain::pointOutVersus)
      .Field("terrainMatL", &MapMain::terrainMatL)
      .Field("terrainMatR", &MapMain::terrainMatR)
      .Field("offsetValues", &MapMain::offsetValues);
}

void MapMain::Awake() {
  VantorBehaviour::Awake();
  for (const auto* point : {&pointOut, &pointOutVersus})
    With(*point, [](engine::GameObject& target) {
      // An attacker shows the point's parent, its zone, with the collider it runs into.
      engine::GameObject* zone = target.parent() ? target.parent() : &target;
      for (engine::Collider* collider : zone->GetComponentsInChildren<engine::Collider>(true))
        collider->PrepareBody();
    });
}

void MapMain::UpdateColor() {
  // With no offsets the modulo below would divide by zero.
  if (offsetValues.empty()) return;
  const int level = dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL;
  const int count = static_cast<int>(offsetValues.size());
  // Adding count before the second modulo keeps the index in range for levels below 1. With 4
  // offsets, level 6 gives 5 % 4 = 1, and level 0 gives -1, then (-1 + 4) % 4 = 3.
  const int variant = (((level - 1) % count) + count) % count;
  const glm::vec2& offset = offsetValues[static_cast<std::size_t>(variant)];
  With(terrainMatL, [&](engine::MeshRenderer& half) { PaintFloor(half, offset); });
  With(terrainMatR, [&](engine::MeshRenderer& half) { PaintFloor(half, offset); });
}

void MapMain::PaintFloor(engine::MeshRenderer& half, const glm::vec2& offset) const {
  // The second material is the painted floor.
  if (half.materials.size() < 2) half.materials.resize(2);
  half.materials[1].textureOffset = offset;
}

}  // namespace game
