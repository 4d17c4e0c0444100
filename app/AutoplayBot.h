#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/BotSkill.h"
#include "app/DelayedView.h"
#include "app/DriverInput.h"
#include "app/HumanTouch.h"
#include "app/LevelReport.h"
#include "app/SwingTiming.h"

namespace app {

class GameSession;

// Plays the game as a person would: it looks at what the driver's dump shows (the court, the
// screens, the HUD's buttons, the gauge's needle) a few times a second and acts only through
// the driver's input, a finger that pans and taps and the outcome of each advert. The game
// knows nothing of it. Its skill says how late it sees the court and how it slips; the menus
// it reads as they are now, since nothing there hangs on a moment.
class AutoplayBot {
 public:
  // A level still being played after this much game time will not end: the watchdog reports
  // it stuck, and the bot leaves it through the HUD's back button.
  static constexpr double kWatchdogSeconds = 90;

  struct Options {
    int levels = 3;
    bool acceptAdverts = false;  // watch adverts to the end and take the offers they pay for
    BotSkill skill;
    double watchdogSeconds = kWatchdogSeconds;
  };

  // Frames between two looks at the game: a person's pace, and a dump is not free.
  static constexpr int kFramesPerLook = 4;
  // The entries of the dump a look takes; the rest tells a player nothing it acts on.
  static constexpr std::string_view kSeenEntries[] = {
      "state",     "timeScale", "time",  "realTime", "level",    "map",
      "buttons",   "player",    "ball",  "hoop",     "allies",   "opponents",
      "obstacles", "abilities", "gauge", "minigame", "freeThrow"};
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
  void OnPlaying(const nlohmann::json& live);
  // Acts on the court as the player sees it.
  void Play(const nlohmann::json& seen);
  void Leave(const nlohmann::json& live);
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
  void PressGauge(const nlohmann::json& seen);
  // The marker's distance from its mark now; none once it is gone.
  using Marker = std::function<std::optional<float>()>;
  // Follows a swinging marker frame by frame and taps the button when the person's timing
  // says; true when it was tapped. Times are real ones, or game ones for the aim.
  bool PressOnTheSwing(SwingTiming timing, const Marker& marker, bool realTime,
                       const std::string& button);
  // How long a tap takes to land: the press frame and the release frame.
  double TapSeconds();
  void PlayUnlock();
  // Taps the button when it is shown and can be pressed; false otherwise.
  bool Press(const nlohmann::json& seen, const std::string& name);
  void KeepAdvertQueued();
  void Pan(float pixels);
  void PutFingerDown();
  void LiftFinger();

  GameSession& session_;
  Options options_;
  DelayedView view_;
  HumanTouch touch_;
  DriverInput input_;
  LevelReport report_;
  std::optional<Attempt> attempt_;
  // The steering value the finger has set so far, in court units; a pan moves it.
  float steering_ = 0;
  std::optional<float> lastX_;
  double lastPanTime_ = -1;          // real time of the finger's last sideways move
  double lastMoveTime_ = -1;         // real time of the last move's press
  std::optional<float> lastChoice_;  // the planner's last sideways goal
  bool passing_ = false;             // a pass was in the air at the last look
  double lastAbilityTime_ = -1e9;
  float facing_ = 1;
  float stuckSeconds_ = 0;
  bool skipping_ = false;             // a rewarded skip was tapped for the level being played
  bool unlockTried_ = false;          // the win screen's minigame was played for this level
  bool leaving_ = false;              // reported stuck, on the way out of the level
  std::optional<bool> gaugePressed_;  // whether the gauge up now was pressed, once settled
};

}  // namespace app
