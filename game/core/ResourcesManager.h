#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "game/core/AResourcesManager.h"

namespace game {

class Map;
class AbilityBase;

// The level catalogue: which map template each level gets, and which ability unlocks next.
class ResourcesManager : public AResourcesManager {
  ENGINE_COMPONENT(ResourcesManager, AResourcesManager);

 public:
  static constexpr int LEVELS_BEFORE_MAPBONUS = 5;
  static constexpr const char* PATH_MAP = "Maps/";
  // Map templates are numbered Map0 .. Map(numberMaps - 1).
  static constexpr int kMaxMaps = 1000;

  engine::Ref<Map> forceMap;
  engine::Ref<Map> ABversusMap;
  engine::Ref<Map> ABfreeThrowMap;
  int ignoreFirstMapRandom = 0;
  int numberMaps = 1;

  static void Reflect(engine::TypeBuilder<ResourcesManager>& t);

  void Awake() override;

  // The template for the stored level; the same one until the level is won.
  Map* GetMap();
  AbilityBase* GetAbilityFirstLock() const;

  Map* mapLast() const;
  void SetMapLast(Map* map);

 private:
  Map* _getMap(int num);

  engine::Ref<Map> _mapLast;
  std::vector<engine::Ref<Map>> _maps;
};

}  // namespace game
