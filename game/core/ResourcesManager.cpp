/*
 * Chooses the map template for the stored level and keeps that choice until SetMapLast replaces
 * it. Numbered templates are loaded on first use into a cache with one slot per number, which
 * Awake has to size before a map is requested. A separate query finds the first ability the player
 * has not unlocked yet.
 */
#include "game/core/ResourcesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/core/DataManager.h"
#include "game/core/Map.h"
#include "game/court/Player.h"

namespace game {

void ResourcesManager::Reflect(engine::TypeBuilder<ResourcesManager>& t) {
  t.Field("forceMap", &ResourcesManager::forceMap)
      .Field("ABversusMap", &ResourcesManager::ABversusMap)
      .Field("ABfreeThrowMap", &ResourcesManager::ABfreeThrowMap)
      .Field("ignoreFirstMapRandom", &ResourcesManager::ignoreFirstMapRandom, 0, kMaxMaps - 1)
      .Field("numberMaps", &ResourcesManager::numberMaps, 1, kMaxMaps);
}

void ResourcesManager::Awake() {
  AResourcesManager::Awake();
  // At least one slot, because _getMap takes a remainder by the cache size.
  _maps.assign(static_cast<std::size_t>(std::max(numberMaps, 1)), nullptr);
}

Map* ResourcesManager::mapLast() const {
  return _mapLast.get();
}
void ResourcesManager::SetMapLast(Map* map) {
  // Null makes the next GetMap choose again from the stored level.
  _mapLast = map;
}

Map* ResourcesManager::GetMap() {
  if (_mapLast) return _mapLast.get();
  const int level = dataManager()->GetLevel();
  const int k = level - 1;
  // Levels 5, 10, 15 and so on take the versus map if one is assigned, otherwise a numbered one; k
  // >= 1 keeps level 0 out, whose remainder is also 0.
  if (k >= 1 && level % LEVELS_BEFORE_MAPBONUS == 0) {
    _mapLast = ABversusMap;
    if (_mapLast) return _mapLast.get();
  }
  // Bonus levels use up no template number: level 4 gives 3 - 0 = 3 and level 6 gives 5 - 1 = 4.
  int index = k - k / LEVELS_BEFORE_MAPBONUS;
  const int count = static_cast<int>(_maps.size());
  // Past the last template the pick is random, from ignoreFirstMapRandom upwards; storing it in
  // _mapLast keeps repeated calls from drawing again.
  if (index >= count) index = engine::Random::Range(ignoreFirstMapRandom, count);
  _mapLast = _getMap(index);
  return _mapLast.get();
}

Map* ResourcesManager::_getMap(int num) {
  const int count = static_cast<int>(_maps.size());
  // Brings a negative number into range as well: with 4 slots, -1 becomes (-1 + 4) % 4 = 3.
  const auto slot = static_cast<std::size_t>(((num % count) + count) % count);
  if (_maps[slot]) return _maps[slot].get();
  const std::string path = std::string(PATH_MAP) + "Map" + std::to_string(slot);
  _maps[slot] = Load<Map>(path);
  // A missing template, or one without a Map, would otherwise leave the level empty unsaid.
  if (!_maps[slot])
    engine::Log::Error(path + ": no usable map template, though numberMaps is " +
                       std::to_string(count));
  return _maps[slot].get();
}

AbilityBase* ResourcesManager::GetAbilityFirstLock() const {
  Player* runner = player();
  DataManager* data = dataManager();
  if (!runner || !data || !runner->abilityManager) return nullptr;
  // The order of the list decides which ability comes next; null also means that none is locked.
  for (const engine::Ref<AbilityBase>& ability : runner->abilityManager->abilities)
    if (ability && !data->IsUnlockAbility(AbilityName(ability->abilityType))) return ability.get();
  return nullptr;
}

}  // namespace game
