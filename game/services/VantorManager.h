#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/AdsManager.h"
#include "game/services/EventJournal.h"
#include "game/services/NoInternetManager.h"
#include "game/services/SettingManager.h"
#include "game/services/SoundManager.h"

namespace Vantor::GameUtils {

// The publisher toolkit's front: its managers, and the start and finish events of a game,
// recorded on this machine only.
class VantorManager : public engine::Behaviour {
  ENGINE_COMPONENT(VantorManager, engine::Behaviour);

 public:
  static constexpr int kLogResources = 1;

  // The first toolkit awake in the scene.
  static inline engine::Ref<VantorManager> instance;

  // Left empty, each is found on this object or its children in Awake.
  engine::Ref<SoundManager> soundManager;
  engine::Ref<AdsManager> adsManager;
  engine::Ref<SettingManager> settingManager;
  engine::Ref<NoInternetManager> noInternetManager;
  // kLogResources: the resource loader logs what it loads.
  int logSetting = 0;

  void Awake() override;

  // Ignored while a game is started.
  void OnGameStarted(int level);
  // Ignored unless a game is started. Both tell the adverts' pacing.
  void OnGameFinished(bool levelComplete, float score = 0);
  bool gameStarted() const { return gameStarted_; }

  void PlayEffect(const std::string& song, float volume = 1);
  void PlayEffect(const std::string& song, float volume, float pitch);

  const std::vector<JournalEntry>& journal() const { return journal_.entries(); }
  // Where every toolkit appends its events as JSON lines; empty: memory only.
  static void SetJournalPath(std::filesystem::path path);

  static void Reflect(engine::TypeBuilder<VantorManager>& t);

 private:
  void Record(const char* event, std::optional<bool> completion, float score);

  static inline std::filesystem::path journalPath_;

  EventJournal journal_;
  bool gameStarted_ = false;
  int level_ = 0;
};

}  // namespace Vantor::GameUtils
