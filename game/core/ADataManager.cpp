/*
 * Reads and writes the engine's key-value store under keys made of prefix, key, optional suffix
 * and version. The accessors pass through Composed, which builds the full key in one shared buffer
 * and hands the store a view of it. Changing the prefix or version therefore leads to a different
 * set of entries and leaves the old ones in place.
 */
#include "game/core/ADataManager.h"

#include <charconv>
#include <iterator>

#include "engine/frame/Engine.h"
#include "engine/store/StoreService.h"

namespace game {

engine::KeyValueStore& ADataManager::Store() {
  return engine::StoreService::Of(engine::Engine::Current()).store();
}

ADataManager::ADataManager(std::string p, int v) : _version(v), _prefix(std::move(p)) {
  _composed.reserve(kComposedReserve);
}

std::string ADataManager::GetKey(const std::string& key) const {
  // Copies the key, because the view from Composed lasts only until the next key is composed.
  return std::string(Composed(key));
}

// With an empty prefix and version 1, "LEVEL" becomes "LEVEL1". The next call overwrites the
// result, so use it at once, and never pass in a view of an earlier result. The shared buffer also
// rules out calls from two threads at once.
std::string_view ADataManager::Composed(std::string_view key, std::string_view suffix) const {
  char version[16];
  const auto end = std::to_chars(std::begin(version), std::end(version), _version).ptr;
  _composed.assign(_prefix).append(key).append(suffix).append(version, end);
  return _composed;
}

int ADataManager::GetIntOf(std::string_view key, std::string_view suffix, int defaultValue) const {
  return Store().GetInt(Composed(key, suffix), defaultValue);
}
void ADataManager::SetIntOf(std::string_view key, std::string_view suffix, int value) {
  Store().SetInt(Composed(key, suffix), value);
}
void ADataManager::ReserveKeyOf(std::string_view key, std::string_view suffix) {
  Store().Reserve(Composed(key, suffix));
}

bool ADataManager::HasKey(const std::string& key) const {
  return Store().HasKey(Composed(key));
}
void ADataManager::DeleteKey(const std::string& key) {
  Store().DeleteKey(Composed(key));
}

void ADataManager::DeleteAll(bool forceDeletion) {
  if (forceDeletion) Store().DeleteAll();
}

void ADataManager::ForceSave() {
  Store().Save();
}

int ADataManager::GetInt(const std::string& key, int defaultValue) const {
  return GetIntOf(key, {}, defaultValue);
}
void ADataManager::SetInt(const std::string& key, int value) {
  Store().SetInt(Composed(key), value);
}

bool ADataManager::GetBool(const std::string& key, bool defaultValue) const {
  // Only a stored 1 reads as true; any other stored integer is false.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void ADataManager::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

float ADataManager::GetFloat(const std::string& key, float defaultValue) const {
  return Store().GetFloat(Composed(key), defaultValue);
}
void ADataManager::SetFloat(const std::string& key, float value) {
  Store().SetFloat(Composed(key), value);
}

std::string ADataManager::GetString(const std::string& key, const std::string& value) const {
  return Store().GetString(Composed(key), value);
}
void ADataManager::SetString(const std::string& key, const std::string& value) {
  Store().SetString(Composed(key), value);
}

}  // namespace game
