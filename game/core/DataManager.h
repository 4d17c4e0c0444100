#pragma once

#include <string>

#include "game/core/ADataManager.h"

namespace game {

// The player's progress under the game's fixed vocabulary of keys.
class DataManager : public ADataManager {
  ENGINE_COMPONENT(DataManager, ADataManager);

 public:
  static constexpr const char* PSEUDO = "PSEUDO";
  static constexpr const char* LEVEL = "LEVEL";
  static constexpr const char* NUMCHARACTER = "NUMCHARACTER";
  static constexpr const char* ABILITY = "ABILITY";
  static constexpr const char* ABILITYUNLOCK = "ABILITYUNLOCK";
  static constexpr const char* SKINHAIR = "SKINHAIR";
  static constexpr const char* SKINHAIRUNLOCK = "SKINHAIRUNLOCK";
  static constexpr const char* SKINJERSEY = "SKINJERSEY";
  static constexpr const char* SKINJERSEYUNLOCK = "SKINJERSEYUNLOCK";
  static constexpr const char* TAUGHT = "TAUGHT";
  static constexpr const char* SKINHAIRWORN = "SKINHAIRWORN";
  static constexpr const char* SKINJERSEYWORN = "SKINJERSEYWORN";
  static constexpr int DEFAULT_LEVEL = 1;

  DataManager() : ADataManager("", 1) {}

  // Makes the keys of the coach's lessons, which are first stored in play.
  void Awake() override;

  // At least DEFAULT_LEVEL, whatever the store holds.
  int GetLevel() const;
  // Stays at the largest int rather than wrap.
  int NextLevel();
  int PrevLevel();

  std::string GetPseudo() const;
  void SetPseudo(const std::string& pseudo);
  int GetNumCharacter() const;
  void SetNumCharacter(int num);
  void UnlockNumCharacter(int num);
  bool IsUnlockNumCharacter(int num);

  void UnlockAbility(const std::string& label);
  bool IsUnlockAbility(const std::string& label) const;
  // Within [0, 1], whatever the store holds.
  float GetAbilityUnlock() const;
  void AddAbilityUnlock(float delta);
  void ResetAbilityUnlock();

  // A lesson of the coach once the player has done what it taught.
  void SetTaught(const std::string& lesson);
  bool IsTaught(const std::string& lesson) const;

  int GetNumSkinHair(int num) const;
  void SetNumSkinHair(int num);
  int GetNumSkinJersey(int num) const;
  void SetNumSkinJersey(int num);
  // The item of each row the player wears, as last chosen; 0 before any choice.
  int GetSkinHairWorn() const;
  void SetSkinHairWorn(int num);
  int GetSkinJerseyWorn() const;
  void SetSkinJerseyWorn(int num);
};

}  // namespace game
