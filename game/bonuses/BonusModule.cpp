/*
 * Turns the bonus templates into live instances and drives them from the game's state changes.
 * Entering Playing switches effects off and on again, and the end of a level counts the remaining
 * levels down. Two lists share the same instances: the full registry and the subset the current
 * map allows, which Reset rebuilds and the queries read.
 */
#include "game/bonuses/BonusModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/bonuses/Bonus.h"
#include "game/bonuses/ExcludeBonus.h"
#include "game/core/Map.h"

namespace game {

void BonusModule::Reflect(engine::TypeBuilder<BonusModule>& t) {
  t.Field("bonuses", &BonusModule::bonuses);
}

void BonusModule::AwakeInstance() {
  SetupBonuses();
  if (Game* flow = game()) {
    _listenedGame = flow;
    _stateListener =
        flow->onStateChange().Add([this](Game::States state) { UpdateBonusesOnState(state); });
  }
}

void BonusModule::OnDestroy() {
  ISingleton<BonusModule>::OnDestroy();
  // The listener captures this object, so it must be removed from the same game it was added to.
  With(_listenedGame, [this](Game& flow) { flow.onStateChange().Remove(_stateListener); });
}

void BonusModule::SetupBonuses() {
  Game* flow = game();
  for (engine::Ref<Bonus>& entry : bonuses) {
    Bonus* blueprint = entry.get();
    if (!blueprint) continue;
    engine::GameObject* copy = engine::GameObject::Instantiate(
        blueprint->gameObject(), flow ? &flow->gameObject() : nullptr);
    // The live copy replaces its template in the list, so later code works on the instance and
    // leaves the template alone.
    entry = copy->GetComponent<Bonus>();
    // Only permanent ownership is restored from the store; a count of levels lives in memory
    // alone.
    if (GetBonus(entry->key) == FULLY_UNLOCK) entry->SetPersistence(FULLY_UNLOCK);
  }
  // Until the first Reset, every bonus counts as allowed.
  _nonExcludedBonuses = bonuses;
}

void BonusModule::UpdateBonusesOnState(Game::States state) {
  switch (state) {
    case Game::States::Win:
    case Game::States::Lose:
      // A lost level skipped by an advert ends twice (Lose, then Win): it counts once.
      if (!_listenedGame || _listenedGame->attempt() == _countedAttempt) break;
      _countedAttempt = _listenedGame->attempt();
      for (const engine::Ref<Bonus>& bonus : bonuses)
        With(bonus, [](Bonus& b) {
          // A bonus granted for 2 levels goes to 1, then 0. The test leaves 0 and the permanent -1
          // untouched.
          if (b.persistence() >= 1) b.SetPersistence(b.persistence() - 1);
        });
      break;
    case Game::States::Playing:
      // The full list is switched off, not just the allowed one, so a bonus the new map excludes
      // also gets its Deactivate.
      for (const engine::Ref<Bonus>& bonus : bonuses) With(bonus, [](Bonus& b) { b.Deactivate(); });
      for (const engine::Ref<Bonus>& bonus : _nonExcludedBonuses)
        With(bonus, [](Bonus& b) {
          if (b.persistence() != 0) b.Activate();
        });
      break;
    case Game::States::None:
    case Game::States::Home:
    case Game::States::Skin:
      break;
  }
}

int BonusModule::GetBonus(const std::string& key) const {
  return GetInt(BONUS + key, 0);
}

void BonusModule::SetBonus(const std::string& key, int persistence) {
  SetInt(BONUS + key, persistence);
}

Bonus* BonusModule::Find(const std::vector<engine::Ref<Bonus>>& list,
                         const std::string& key) const {
  for (const engine::Ref<Bonus>& bonus : list)
    if (bonus && bonus->key == key) return bonus.get();
  return nullptr;
}

std::vector<Bonus*> BonusModule::AllowedWhere(bool owned) const {
  std::vector<Bonus*> found;
  // Any count other than 0 means owned, -1 included.
  for (const engine::Ref<Bonus>& bonus : _nonExcludedBonuses)
    if (bonus && (bonus->persistence() != 0) == owned) found.push_back(bonus.get());
  return found;
}

bool BonusModule::IsBonusActive(const std::string& key) {
  BonusModule* registry = Instance();
  // Searching the allowed list means an owned bonus reads as inactive on a map that excludes it.
  const Bonus* bonus = registry ? registry->Find(registry->_nonExcludedBonuses, key) : nullptr;
  return bonus && bonus->persistence() != 0;
}

std::vector<Bonus*> BonusModule::GetActiveBonuses() {
  return Instance() ? Instance()->AllowedWhere(true) : std::vector<Bonus*>{};
}

std::vector<Bonus*> BonusModule::GetInactiveBonuses() {
  return Instance() ? Instance()->AllowedWhere(false) : std::vector<Bonus*>{};
}

void BonusModule::Reset() {
  BonusModule* registry = Instance();
  if (!registry) return;
  const Game* flow = registry->game();
  // Without a game, a map or an ExcludeBonus on it, nothing is refused and the whole registry is
  // allowed.
  const ExcludeBonus* excluded =
      flow && flow->map ? flow->map->GetComponent<ExcludeBonus>() : nullptr;
  registry->_nonExcludedBonuses.clear();
  for (const engine::Ref<Bonus>& bonus : registry->bonuses) {
    const bool refused =
        excluded && bonus &&
        std::ranges::find(excluded->bonuses, bonus->key) != excluded->bonuses.end();
    if (!refused) registry->_nonExcludedBonuses.push_back(bonus);
  }
}

void BonusModule::UnlockBonus(const std::string& key, int persistence) {
  BonusModule* registry = Instance();
  if (!registry) return;
  if (persistence == FULLY_UNLOCK) registry->SetBonus(key, FULLY_UNLOCK);
  // The full registry is searched here, so a bonus the current map excludes can still be granted.
  if (Bonus* bonus = registry->Find(registry->bonuses, key)) bonus->SetPersistence(persistence);
}

}  // namespace game
