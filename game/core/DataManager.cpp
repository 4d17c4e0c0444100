/*
 * Stores the player's progress through the key-value accessors of the base class. Single values
 * such as the level sit under a fixed key, while unlocks and lessons each get their own key, made
 * from a fixed word plus a number or label, and hold 1 once earned. Level and ability progress are
 * brought into range when read, so their updates start from a valid value.
 */
#include "game/core/DataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/abilities/AbilityType.h"
#include "game/abilities/Coach.h"

namespace game {
namespace {
// Gives each numbered item its own entry: "SKINHAIR" and 3 make "SKINHAIR3", before the base class
// adds the version.
std::string Numbered(const char* key, int num) {
  return key + std::to_string(num);
}
}  // namespace

int DataManager::GetLevel() const {
  // A damaged or hand-edited store may hold anything; every reader counts from level 1.
  return std::max(GetInt(LEVEL, DEFAULT_LEVEL), DEFAULT_LEVEL);
}

int DataManager::NextLevel() {
  const int level = GetLevel();
  const int next = level == std::numeric_limits<int>::max() ? level : level + 1;
  SetInt(LEVEL, next);
  return next;
}

int DataManager::PrevLevel() {
  // Level 1 stays at 1, since the 0 below it is raised back to DEFAULT_LEVEL.
  const int previous = std::max(GetLevel() - 1, DEFAULT_LEVEL);
  SetInt(LEVEL, previous);
  return previous;
}

std::string DataManager::GetPseudo() const {
  return GetString(PSEUDO, "Player");
}
void DataManager::SetPseudo(const std::string& pseudo) {
  SetString(PSEUDO, pseudo);
}
int DataManager::GetNumCharacter() const {
  // Before any choice this is -1, which cannot be confused with character 0.
  return GetInt(NUMCHARACTER, -1);
}
void DataManager::SetNumCharacter(int num) {
  SetInt(NUMCHARACTER, num);
}
void DataManager::UnlockNumCharacter(int num) {
  SetInt(Numbered(NUMCHARACTER, num), 1);
}

bool DataManager::IsUnlockNumCharacter(int num) {
  // This query writes to the store, which is why it is not const.
  UnlockNumCharacter(0);  // the first character is always there
  return GetInt(Numbered(NUMCHARACTER, num), 0) == 1;
}

void DataManager::UnlockAbility(const std::string& label) {
  SetInt(ABILITY + label, 1);
}
bool DataManager::IsUnlockAbility(const std::string& label) const {
  return GetInt(ABILITY + label, 0) == 1;
}

void DataManager::Awake() {
  ADataManager::Awake();
  // The loop casts each index to an AbilityType, so the enum's values must run from 0 without
  // gaps. A lesson name outside these and kStealLesson gets no room ahead of its first write.
  for (int i = 0; i < kAbilityTypeCount; ++i)
    ReserveKeyOf(TAUGHT, AbilityName(static_cast<AbilityType>(i)));
  ReserveKeyOf(TAUGHT, Coach::kStealLesson);
}

void DataManager::SetTaught(const std::string& lesson) {
  SetIntOf(TAUGHT, lesson, 1);
}
bool DataManager::IsTaught(const std::string& lesson) const {
  return GetIntOf(TAUGHT, lesson, 0) == 1;
}

float DataManager::GetAbilityUnlock() const {
  const float progress = GetFloat(ABILITYUNLOCK, 0);
  // NaN needs its own test because clamp would let it through.
  return std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}
void DataManager::AddAbilityUnlock(float delta) {
  // Progress of 0.8 plus 0.3 is stored as 1, and a negative delta stops at 0.
  SetFloat(ABILITYUNLOCK, std::clamp(GetAbilityUnlock() + delta, 0.0f, 1.0f));
}
void DataManager::ResetAbilityUnlock() {
  SetFloat(ABILITYUNLOCK, 0.0f);
}

int DataManager::GetNumSkinHair(int num) const {
  return GetInt(Numbered(SKINHAIR, num), 0);
}
void DataManager::SetNumSkinHair(int num) {
  // Marks item num as owned with a 1; the item being worn is a separate entry that holds the
  // number itself.
  SetInt(Numbered(SKINHAIR, num), 1);
}
int DataManager::GetNumSkinJersey(int num) const {
  return GetInt(Numbered(SKINJERSEY, num), 0);
}
void DataManager::SetNumSkinJersey(int num) {
  SetInt(Numbered(SKINJERSEY, num), 1);
}
int DataManager::GetSkinHairWorn() const {
  return GetInt(SKINHAIRWORN, 0);
}
void DataManager::SetSkinHairWorn(int num) {
  SetInt(SKINHAIRWORN, num);
}
int DataManager::GetSkinJerseyWorn() const {
  return GetInt(SKINJERSEYWORN, 0);
}
void DataManager::SetSkinJerseyWorn(int num) {
  SetInt(SKINJERSEYWORN, num);
}

}  // namespace game
