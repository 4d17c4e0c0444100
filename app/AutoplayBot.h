#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "app/DriverInput.h"
#include "app/LevelReport.h"

namespace app {

class GameSession;

// Plays the game as a person would: it looks at what the driver's dump shows (the court, the
// screens, the HUD's buttons, the gauge's needle) a few times a second and acts only through
// the driver's input, a finger that pans and taps and the outcome of each advert. The game
// knows nothing of it.
class AutoplayBot {
 public:
  struct Options {
    int levels = 3;
    bool acceptAdverts = false;  // watch adverts to the end and take the offers they pay for
  };

  // Frames between two looks at the game: a person's pace, and a dump is not free.
  static constexpr int kFramesPerLook = 4;
  // A level not over by then is given up through the HUD's back button.
  static constexpr double kLevelLimitSeconds = 60;
  // Real seconds outside play, or past a level's limit, after which the bot stops: the game
  // no longer answers.
  static constexpr float kStuckSeconds = 60;

  AutoplayBot(GameSession& session, Options options, std::ostream& out);

  // Plays until `levels` levels have ended; false when the game stopped answering.
  bool Run();
  const LevelReport& report() const { return report_; }
  // The level the store holds now, as the home screen shows it.
  int StoredLevel();

 private:
  struct Attempt {
    LevelReport::Level record;
    double startTime = 0;
  };

  void Look(const nlohmann::json& seen);
  void OnHome(const nlohmann::json& seen);
  void OnPlaying(const nlohmann::json& seen);
  void OnOver(const nlohmann::json& seen, bool won);
  // Taps the screen's rewarded skip when adverts are accepted; true when it was tapped.
  bool Skip(const nlohmann::json& seen);
  static bool Playable(const nlohmann::json& seen);
  void BeginLevel(const nlohmann::json& seen);
  void EndLevel(const nlohmann::json& seen, const std::string& result);

  void Steer(const nlohmann::json& seen);
  void UseAbilities(const nlohmann::json& seen);
  bool UseAbility(const nlohmann::json& seen, const std::string& type);
  // The pass would land the player ahead of where it stands now.
  bool PassLandsAhead(const nlohmann::json& seen, glm::vec2 at) const;
  void ShootFreeThrow(const nlohmann::json& series);
  void StopGauge();
  void PlayUnlock();
  // Taps the button when it is shown and can be pressed; false otherwise.
  bool Press(const nlohmann::json& seen, const std::string& name);
  void KeepAdvertQueued();
  void Pan(float pixels);
  void PutFingerDown();
  void LiftFinger();

  GameSession& session_;
  Options options_;
  DriverInput input_;
  LevelReport report_;
  std::optional<Attempt> attempt_;
  // The steering value the finger has set so far, in court units; a pan moves it.
  float steering_ = 0;
  std::optional<float> lastX_;
  std::optional<float> lastChoice_;  // the planner's last sideways goal
  bool passing_ = false;             // a pass was in the air at the last look
  double lastAbilityTime_ = -1e9;
  float facing_ = 1;
  float stuckSeconds_ = 0;
  bool skipping_ = false;     // a rewarded skip was tapped for the level being played
  bool unlockTried_ = false;  // the win screen's minigame was played for this level
};

}  // namespace app
