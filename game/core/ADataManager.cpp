/*
 * Reads and writes go straight to the current engine's store under a composed key; no value is
 * cached here. DeleteAll and ForceSave act on that whole store, not just on the keys of this
 * prefix and version.
 */
#include "game/core/ADataManager.h"

#include "engine/frame/Engine.h"
#include "engine/store/StoreService.h"

namespace game {

engine::KeyValueStore& ADataManager::Store() {
  return engine::StoreService::Of(engine::Engine::Current()).store();
}

std::string ADataManager::GetKey(const std::string& key) const {
  // With an empty prefix and version 1, "LEVEL" becomes "LEVEL1". Another prefix or version gives
  // other keys, so values saved under the old ones are no longer found.
  return _prefix + key + std::to_string(_version);
}

bool ADataManager::HasKey(const std::string& key) const {
  return Store().HasKey(GetKey(key));
}
void ADataManager::DeleteKey(const std::string& key) {
  Store().DeleteKey(GetKey(key));
}

void ADataManager::DeleteAll(bool forceDeletion) {
  if (forceDeletion) Store().DeleteAll();
}

void ADataManager::ForceSave() {
  Store().Save();
}

int ADataManager::GetInt(const std::string& key, int defaultValue) const {
  return Store().GetInt(GetKey(key), defaultValue);
}
void ADataManager::SetInt(const std::string& key, int value) {
  Store().SetInt(GetKey(key), value);
}

bool ADataManager::GetBool(const std::string& key, bool defaultValue) const {
  // Bools are stored as ints: 1 reads as true and any other number as false.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void ADataManager::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

float ADataManager::GetFloat(const std::string& key, float defaultValue) const {
  return Store().GetFloat(GetKey(key), defaultValue);
}
void ADataManager::SetFloat(const std::string& key, float value) {
  Store().SetFloat(GetKey(key), value);
}

std::string ADataManager::GetString(const std::string& key, const std::string& value) const {
  return Store().GetString(GetKey(key), value);
}
void ADataManager::SetString(const std::string& key, const std::string& value) {
  Store().SetString(GetKey(key), value);
}

}  // namespace game
