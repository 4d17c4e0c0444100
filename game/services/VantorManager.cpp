/*
 * Finds the toolkit's managers and turns a game's start and finish into journal entries and word
 * to the adverts. A start must come before a finish, and a call out of that order is dropped, so
 * entries alternate and each finish carries its start's level. With no adverts manager the entry
 * is still recorded, and with no sound manager an effect request does nothing.
 */
#include "game/services/VantorManager.h"

#include "engine/core/GameObject.h"

namespace Vantor::GameUtils {

namespace {
template <class T>
void FindIfEmpty(engine::Ref<T>& field, const engine::Component& owner) {
  // A reference already set is kept; only an empty one is searched for.
  if (!field) field = owner.GetComponentInChildren<T>(true);
}
}  // namespace

void VantorManager::Reflect(engine::TypeBuilder<VantorManager>& t) {
  t.Field("soundManager", &VantorManager::soundManager);
  t.Field("adsManager", &VantorManager::adsManager);
  t.Field("settingManager", &VantorManager::settingManager);
  t.Field("noInternetManager", &VantorManager::noInternetManager);
  t.Field("logSetting", &VantorManager::logSetting);
}

void VantorManager::Awake() {
  if (!instance) instance = this;
  FindIfEmpty(soundManager, *this);
  FindIfEmpty(adsManager, *this);
  FindIfEmpty(settingManager, *this);
  FindIfEmpty(noInternetManager, *this);
}

void VantorManager::SetJournalPath(std::filesystem::path path) {
  journalPath_ = std::move(path);
}

void VantorManager::OnGameStarted(int level) {
  if (gameStarted_) return;
  gameStarted_ = true;
  level_ = level;
  Record("GameStarted", std::nullopt, 0);
  if (auto* ads = adsManager.get()) ads->OnLevelStarted(level);
}

void VantorManager::OnGameFinished(bool levelComplete, float score) {
  if (!gameStarted_) return;
  gameStarted_ = false;
  // level_ still holds the number given at the start, since a finish brings none of its own.
  Record("GameFinished", levelComplete, score);
  if (auto* ads = adsManager.get()) ads->OnLevelFinished(levelComplete);
}

void VantorManager::Record(const char* event, std::optional<bool> completion, float score) {
  journal_.Record({EventJournal::UnixNow(), event, level_, completion, score}, journalPath_);
}

void VantorManager::PlayEffect(const std::string& song, float volume) {
  PlayEffect(song, volume, 1.0f);
}

void VantorManager::PlayEffect(const std::string& song, float volume, float pitch) {
  if (auto* sound = soundManager.get()) sound->PlayEffect(song, volume, pitch);
}

}  // namespace Vantor::GameUtils
