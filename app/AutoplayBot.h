#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/BotSkill.h"
#include "app/DelayedView.h"
#include "app/DriverInput.h"
#include "app/GameView.h"
#include "app/HumanTouch.h"
#include "app/LevelReport.h"
#include "app/SteeringPlanner.h"
#include "app/SwingTiming.h"

namespace app {

class GameSession;

// Plays the game as a person would: it looks at what a view of the game shows (the court, the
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

  // Frames between two looks at the game: a person's pace, and a look is not free.
  static constexpr int kFramesPerLook = 4;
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

  void Look(const GameView& seen);
  void OnHome(const GameView& seen);
  void OnPlaying(const GameView& live);
  // Acts on the court as the player sees it.
  void Play(const GameView& seen);
  void Leave(const GameView& live);
  void OnOver(const GameView& seen, bool won);
  // Taps the screen's rewarded skip when adverts are accepted; true when it was tapped.
  bool Skip(const GameView& seen);
  static bool Playable(const GameView& seen);
  void BeginLevel(const GameView& seen);
  void EndLevel(const GameView& seen, const std::string& result);

  void Steer(const GameView& seen);
  // Where the player's way is blocked, for the planner: the hazards' room is kept from one look
  // to the next.
  void FillCourt(const GameView& seen, SteeringPlanner::Court& court) const;
  void UseAbilities(const GameView& seen);
  bool UseAbility(const GameView& seen, game::AbilityType type);
  void ShootFreeThrow(const GameView::FreeThrow& series);
  // How far the series' aim is off the basket now; none once it cannot be thrown.
  std::optional<float> AimError();
  void StopGauge();
  void PressGauge(const GameView& seen);
  // Records the grade the gauge shows for the shot, once it shows one.
  void NoteShot(const GameView::Gauge& gauge);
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
  bool Press(const GameView& seen, const std::string& name);
  void KeepAdvertQueued();
  void Pan(float pixels);
  void PutFingerDown();
  void LiftFinger();

  GameSession& session_;
  Options options_;
  DelayedView view_;
  GameView::FreeThrow aim_;  // the series as it sways, frame by frame
  std::vector<SteeringPlanner::Hazard> hazards_;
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
