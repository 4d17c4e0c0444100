/*
 * Holds the player's moves and brings their unlock flags over from the DataManager at start. Flags
 * are keyed by type name, so two abilities of one type share one. FillListAbilities rebuilds the
 * list but does not load the flags itself.
 */
#include "game/abilities/AbilityManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/abilities/AbilityBase.h"
#include "game/core/DataManager.h"

namespace game {

void AbilityManager::Reflect(engine::TypeBuilder<AbilityManager>& t) {
  t.Field("abilities", &AbilityManager::abilities);
}

void AbilityManager::Start() {
  InitAbilities();
}

void AbilityManager::InitAbilities() {
  DataManager* data = dataManager();
  if (!data) return;
  for (const engine::Ref<AbilityBase>& entry : abilities) {
    AbilityBase* ability = entry.get();
    if (!ability) continue;
    const std::string label = AbilityName(ability->abilityType);
    // Must come before the read below, which takes the flag back from the store.
    if (ability->startingAbility) data->UnlockAbility(label);
    ability->isUnlocked = data->IsUnlockAbility(label);
  }
}

void AbilityManager::FillListAbilities() {
  std::vector<AbilityBase*> found = gameObject().GetComponentsInChildren<AbilityBase>(false);
  if (found.size() == abilities.size()) return;
  // MenuGame pairs its buttons with this list by index, so the order by type has to hold.
  std::stable_sort(found.begin(), found.end(), [](const AbilityBase* a, const AbilityBase* b) {
    return a->abilityType < b->abilityType;
  });
  abilities.assign(found.begin(), found.end());
}

}  // namespace game
