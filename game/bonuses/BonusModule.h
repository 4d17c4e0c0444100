#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "game/core/Game.h"
#include "game/core/ISingleton.h"

namespace game {

class Bonus;

// The registry of every bonus: which are owned, for how many more levels, and which the
// current level allows. Permanent bonuses are kept in the store under "BONUS" + key.
class BonusModule : public ISingleton<BonusModule> {
 public:
  static constexpr int FULLY_UNLOCK = -1;

  // The bonus templates in the scene; live instances under the game's object from creation.
  std::vector<engine::Ref<Bonus>> bonuses;

  static void Reflect(engine::TypeBuilder<BonusModule>& t);

  // Whether the first allowed bonus with this key is owned.
  static bool IsBonusActive(const std::string& key);
  // The allowed bonuses that are owned (or not), in registry order.
  static std::vector<Bonus*> GetActiveBonuses();
  static std::vector<Bonus*> GetInactiveBonuses();
  // Recomputes the allowed bonuses for the current map.
  static void Reset();
  // Grants the first bonus with this key for `persistence` levels, or for ever with -1.
  // Switching it on is the caller's business or the next level's.
  static void UnlockBonus(const std::string& key, int persistence = 2);

  void OnDestroy() override;

 protected:
  void AwakeInstance() override;

 private:
  static constexpr const char* BONUS = "BONUS";

  void SetupBonuses();
  void UpdateBonusesOnState(Game::States state);
  void SetBonus(const std::string& key, int persistence);
  int GetBonus(const std::string& key) const;
  std::vector<Bonus*> AllowedWhere(bool owned) const;
  Bonus* Find(const std::vector<engine::Ref<Bonus>>& list, const std::string& key) const;

  std::vector<engine::Ref<Bonus>> _nonExcludedBonuses;
  engine::Ref<Game> _listenedGame;
  int _countedAttempt = -1;  // the attempt whose end last counted the bonuses down
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game
