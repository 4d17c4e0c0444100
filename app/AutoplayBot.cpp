#include "app/AutoplayBot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string_view>
#include <utility>

#include "app/GameSession.h"
#include "app/PassChoice.h"
#include "app/PlayerState.h"
#include "app/StateDump.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Screen.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/time/Clock.h"

namespace app {
namespace {

using State = game::Game::States;
using Move = game::AbilityType;

// How far a pan of one pixel moves the steering value on a screen of the reference height, as
// the bot has learnt by watching the player follow its finger on screens of several sizes.
constexpr float kSteeringPerPixel = 0.003f;
constexpr float kReferenceHeight = 2688.0f;
constexpr float kSteeringRange = 5.0f;
// The finger is lifted and put down again in the middle before it would leave this band.
constexpr float kFingerMargin = 0.08f;
// An opponent this close ahead and this near the player's line is met with an ability.
constexpr float kThreatAhead = 6.5f;
constexpr float kThreatSide = 2.2f;
// The widest a giant goes either side: its width reaches the court's edge sooner.
constexpr float kGiantEdge = 3.6f;
// How much wider than the player a giant is either side.
constexpr float kGiantWidening = 0.5f;
// The forward z of a player turned right round.
constexpr float kTurnedRound = -0.999999f;
// Moves are pressed at least this far apart in game time.
constexpr double kAbilityGapSeconds = 0.6;
// The first movement of a pan, which only begins it.
constexpr float kPanBeginPixels = 2.0f;
// Sideways movement between two looks under which the player is taken to stand settled.
constexpr float kSettled = 0.005f;
// Where an opponent ahead is in reach of a knock-out throw.
constexpr float kThrowNearest = 3.5f;
constexpr float kThrowFarthest = 10.0f;
// Allies are passed to when an opponent stands within this distance ahead.
constexpr float kPassAhead = 12.0f;
// Sideways room to pass an opponent, and beyond an obstacle's half width.
constexpr float kOpponentClearance = 2.4f;
constexpr float kObstacleMargin = 0.9f;
// The hoop's line is aimed at once it is this near; how much the hoop's and a carrier's lines
// weigh against the hazards on the way.
constexpr float kHoopNear = 30.0f;
constexpr float kHoopPull = 0.08f;
constexpr float kCarrierPull = 0.3f;
// The longest the bot watches the gauge's needle for the best window, in real seconds.
constexpr float kGaugeWatchSeconds = 4.0f;
// How far off the basket a free throw's aim may be to be thrown (under 2 scores), and the
// longest the bot watches the line sway for it, in real seconds.
constexpr float kAimOnTheBasket = 0.5f;
constexpr float kAimWatchSeconds = 4.0f;
// The longest a person follows a swinging gauge's needle or free throw's aim for a press, in
// seconds.
constexpr float kSwingWatchSeconds = 4.0f;
// The longest the bot watches the win screen's bar for its green zone, in real seconds.
constexpr float kUnlockWatchSeconds = 15.0f;
// After a rewarded skip is tapped, how long the lose screen may stay before it counts as lost.
constexpr float kSkipWaitSeconds = 5.0f;

glm::vec2 Floor(const glm::vec3& position) {
  return {position.x, position.z};
}

bool Interactable(const GameView& seen, const std::string& name) {
  for (const GameView::Button& button : seen.buttons)
    if (button.name == name) return button.interactable;
  return false;
}

bool HoldsBall(const GameView& seen) {
  const GameView::Ball& ball = seen.ball;
  return ball.present && ball.shown && ball.hasParent && ball.parent.starts_with("Game/Player");
}

// A standing opponent that can hurt the player (a duel's carrier only once robbed).
bool Dangerous(const GameView::Opponent& opponent) {
  return !opponent.down && opponent.tag == "Opponent";
}

bool Carrier(const GameView::Opponent& opponent) {
  using Kind = game::Opponent::TypeDefense;
  return !opponent.down && (opponent.kind == Kind::Attack || opponent.kind == Kind::Versus);
}

// The HUD's button for a move, named once: most names are too long to be made without the heap.
const std::string& ButtonOf(Move move) {
  static const std::array<std::string, game::kAbilityTypeCount> buttons = [] {
    std::array<std::string, game::kAbilityTypeCount> names;
    for (std::size_t i = 0; i < names.size(); ++i)
      names[i] = std::string("BAbility").append(engine::EnumName(static_cast<Move>(i)));
    return names;
  }();
  return buttons.at(static_cast<std::size_t>(move));
}

// A smaller screen steers more per pixel, by the square of its height against the reference.
float PixelsPerUnit() {
  const float scale = static_cast<float>(engine::Screen::height()) / kReferenceHeight;
  return scale * scale / kSteeringPerPixel;
}

}  // namespace

AutoplayBot::AutoplayBot(GameSession& session, Options options, std::ostream& out)
    : session_(session),
      options_(options),
      view_(options.skill.reactionSeconds),
      touch_(options.skill, session.seed()),
      input_(session),
      report_(out) {}

bool AutoplayBot::Run() {
  while (report_.played() < options_.levels) {
    view_.Take([this](GameView& now) { now.Read(session_); });
    StateDump::ForgetSounds(session_.engine());
    Look(view_.latest());
    if (stuckSeconds_ > kStuckSeconds) return false;
    if (!session_.RunFrames(kFramesPerLook)) break;
    stuckSeconds_ += kFramesPerLook * session_.driver().frameDelta();
  }
  LiftFinger();
  return true;
}

int AutoplayBot::StoredLevel() {
  constexpr std::string_view kLevel[] = {"level"};
  return StateDump::Capture(session_, kLevel)["level"].get<int>();
}

void AutoplayBot::Look(const GameView& seen) {
  KeepAdvertQueued();
  // An advert covers the screen and stops the clock: it is watched, or closed once it may be
  // (the window's card; a scripted advert closes as its outcome says).
  if (seen.timeScale == 0) {
    if (!options_.acceptAdverts) Press(seen, "bClose");
    return;
  }
  if (seen.state == State::Playing) return OnPlaying(seen);
  leaving_ = false;
  LiftFinger();
  if (seen.state == State::Home) return OnHome(seen);
  if (seen.state == State::Win) return OnOver(seen, true);
  if (seen.state == State::Lose) return OnOver(seen, false);
}

void AutoplayBot::OnHome(const GameView& seen) {
  if (attempt_) EndLevel(seen, "gave up");
  if (options_.acceptAdverts)
    for (const GameView::Button& button : seen.buttons)
      if (button.name == "bActivate1" && Press(seen, "bActivate1")) return;
  if (Press(seen, "bNoThanks")) return;
  Press(seen, "bPlay");
}

void AutoplayBot::OnOver(const GameView& seen, bool won) {
  if (attempt_) {
    if (won) return EndLevel(seen, skipping_ ? "skipped" : "won");
    if (!skipping_ && Skip(seen)) return;
    // A skip whose advert paid nothing leaves the lose screen up.
    if (skipping_ && stuckSeconds_ < kSkipWaitSeconds) return;
    EndLevel(seen, "lost");
  }
  if (report_.played() >= options_.levels) return;
  if (won && !unlockTried_ && seen.minigame.shown) return PlayUnlock();
  Press(seen, won ? "bNext" : "bRetry");
}

// The win screen's bar sweeps past a green zone: one press while it is in the zone adds to the
// next ability's progress.
void AutoplayBot::PlayUnlock() {
  unlockTried_ = true;
  const int frames = session_.driver().FramesFor(kUnlockWatchSeconds);
  for (int i = 0; i < frames; ++i) {
    const GameView::Minigame panel = GameView::ReadMinigame();
    if (!panel.shown) return;
    if (panel.inWindow) {
      input_.Tap("bUnlock");
      return;
    }
    if (!session_.RunFrames(1)) return;
  }
}

bool AutoplayBot::Skip(const GameView& seen) {
  skipping_ = options_.acceptAdverts && Press(seen, "bSkip");
  return skipping_;
}

void AutoplayBot::BeginLevel(const GameView& seen) {
  Attempt attempt;
  attempt.record.level = seen.level;
  attempt.record.map = seen.map.present ? seen.map.name : "-";
  attempt.record.kind = seen.map.present ? std::string(engine::EnumName(seen.map.kind)) : "-";
  attempt.startTime = seen.time;
  attempt_ = attempt;
  steering_ = 0;
  lastX_.reset();
  lastChoice_.reset();
  passing_ = false;
  unlockTried_ = false;
  lastAbilityTime_ = -1e9;
  facing_ = 1;
  skipping_ = false;
}

void AutoplayBot::EndLevel(const GameView& seen, const std::string& result) {
  LevelReport::Level record = attempt_->record;
  record.result = result;
  record.seconds = seen.time - attempt_->startTime;
  record.lives = seen.player ? seen.player->life : 0;
  if (result == "stuck") record.state = PlayerState::Describe(seen);
  attempt_.reset();
  skipping_ = false;
  report_.Add(record);
}

// The watchdog and the way out go by the game as it is now; play goes by what the player sees.
void AutoplayBot::OnPlaying(const GameView& live) {
  // Once reported stuck, a level the back button cannot leave is a game that stopped answering.
  if (leaving_) return Leave(live);
  if (!attempt_) BeginLevel(live);
  stuckSeconds_ = 0;
  if (live.time - attempt_->startTime > options_.watchdogSeconds) {
    EndLevel(live, "stuck");
    leaving_ = true;
    return Leave(live);
  }
  if (!Playable(live) && !skipping_ && !Skip(live)) {
    Press(live, "bBack");
    return;
  }
  if (const GameView* seen = view_.seen(); seen && seen->state == State::Playing) Play(*seen);
}

void AutoplayBot::Play(const GameView& seen) {
  touch_.Watch(seen);
  const BotSkill& skill = options_.skill;
  const bool gauge = seen.gauge && seen.gauge->isPlaying;
  if (!gauge) gaugePressed_.reset();
  if (gauge) {
    LiftFinger();
    if (skill.presses) PressGauge(seen);
    return;
  }
  if (seen.freeThrow.present) {
    if (skill.presses) ShootFreeThrow(seen.freeThrow);
    return;
  }
  if (!seen.player) return;
  if (skill.steers) Steer(seen);
  if (skill.presses) UseAbilities(seen);
}

void AutoplayBot::Leave(const GameView& live) {
  LiftFinger();
  Press(live, "bBack");
}

// A free-throw level shows its own aim and shoot button; a game without them cannot be
// played here, only skipped or left.
bool AutoplayBot::Playable(const GameView& seen) {
  return seen.map.present &&
         (seen.map.kind != game::Map::TypeGame::FreeThrow || seen.freeThrow.present);
}

void AutoplayBot::Steer(const GameView& seen) {
  // After pressing a move a person waits to see what it does before they steer again: a
  // stroke begun meanwhile could land on what the move put on the screen (the gauge's button).
  if (seen.realTime <= lastMoveTime_) return;
  const GameView::Player& player = *seen.player;
  const glm::vec2 at = Floor(player.position);
  // Turned right round, the player is seen from the other side: a pan to the right runs to
  // -x. Half turned (in a spin) it is not.
  facing_ = player.forward.z < kTurnedRound ? -1.0f : 1.0f;
  // Nothing on the court hurts the player while a pass is in the air, and the catch puts it
  // on the receiver's line: a pan made meanwhile would only push it from there, off the court
  // at worst.
  if (player.Raised("IsPassing")) {
    passing_ = true;
    lastX_.reset();
    return LiftFinger();
  }
  if (std::exchange(passing_, false)) steering_ = at.x;
  // A shot or dunk carries the player on its own; a pan then would only undo it.
  if (!player.Raised("CanMove") || player.Raised("IsScoring")) return LiftFinger();
  // Settled where the finger put it: the steering is where the player stands. Moves such as
  // a jump shot shift the player without the finger.
  // A player seen late may not show the last pan yet: only a look taken after it says so.
  const bool afterPan = seen.realTime > lastPanTime_;
  if (afterPan && lastX_ && std::abs(at.x - *lastX_) < kSettled) steering_ = facing_ * at.x;
  lastX_ = at.x;

  SteeringPlanner::Court court;
  court.hazards = std::move(hazards_);
  FillCourt(seen, court);
  court.lastChoice = lastChoice_;
  lastChoice_ = SteeringPlanner::GoalX(court);
  hazards_ = std::move(court.hazards);
  // A person's finger settles off the line, but they see the side lines.
  const float aimed = std::clamp(*lastChoice_ + touch_.SteeringError(), -court.edge, court.edge);
  const float wanted = std::clamp(facing_ * aimed, -kSteeringRange, kSteeringRange);
  Pan((wanted - steering_) * PixelsPerUnit());
}

void AutoplayBot::FillCourt(const GameView& seen, SteeringPlanner::Court& court) const {
  const glm::vec2 at = Floor(seen.player->position);
  court.player = at;
  court.facing = facing_;
  court.hazards.clear();
  // A giant knocks down the opponents it touches (a cone still stops it), but its width takes
  // it off the court sooner.
  const bool giant = seen.player->Raised("IsGiant");
  if (giant) court.edge = kGiantEdge;
  const bool holding = HoldsBall(seen);
  float nearestCarrier = 1e9f;
  for (const GameView::Opponent& opponent : seen.opponents) {
    const glm::vec2 where = Floor(opponent.position);
    if (!holding && Carrier(opponent)) {
      const float distance = std::abs(where.y - at.y);
      if (distance < nearestCarrier) {
        nearestCarrier = distance;
        court.goalX = where.x;
        court.goalPull = kCarrierPull;
      }
    } else if (!opponent.down && !giant) {
      // A robbed carrier hurts nobody but still stands in the way.
      court.hazards.push_back({where, kOpponentClearance});
    }
  }
  const float obstacleMargin = kObstacleMargin + (giant ? kGiantWidening : 0.0f);
  for (const GameView::Obstacle& obstacle : seen.obstacles)
    court.hazards.push_back({Floor(obstacle.position), obstacle.halfWidth + obstacleMargin});
  if (holding && seen.hoop) {
    const glm::vec2 hoop = Floor(*seen.hoop);
    if (std::abs(hoop.y - at.y) < kHoopNear) {
      court.goalX = hoop.x;
      court.goalPull = kHoopPull;
    }
  }
}

// Moves the finger sideways; a pan longer than the room left on the screen takes several
// strokes, the rest left for the next looks.
void AutoplayBot::Pan(float pixels) {
  if (std::abs(pixels) < kPanBeginPixels) return;
  const float width = static_cast<float>(engine::Screen::width());
  const auto room = [&] {
    return pixels > 0 ? width * (1 - kFingerMargin) - input_.finger().x
                      : input_.finger().x - width * kFingerMargin;
  };
  if (!input_.pressed() || room() < std::min(std::abs(pixels), width * 0.25f)) PutFingerDown();
  const float stroke = std::copysign(std::min(std::abs(pixels), std::max(room(), 0.0f)), pixels);
  input_.MoveTo(input_.finger() + glm::vec2(stroke, 0));
  steering_ = std::clamp(steering_ + stroke / PixelsPerUnit(), -kSteeringRange, kSteeringRange);
  lastPanTime_ = session_.engine().clock().unscaledTime();
}

void AutoplayBot::UseAbilities(const GameView& seen) {
  // One move at a time: a press shows on the court a moment later.
  const GameView::Player& player = *seen.player;
  if (player.Raised("IsDoingSomething") || seen.time - lastAbilityTime_ < kAbilityGapSeconds)
    return;
  if (UseAbility(seen, Move::SuperDunk) || UseAbility(seen, Move::ShootBasket)) return;
  if (player.Raised("IsGiant")) return;  // nothing on the court can hurt it
  const glm::vec2 at = Floor(player.position);
  float nearest = 1e9f;  // how far ahead the nearest opponent in the player's way is
  float closest = 1e9f;  // the distance to the closest opponent anywhere
  std::optional<float> closestAhead;
  for (const GameView::Opponent& opponent : seen.opponents) {
    if (!Dangerous(opponent)) continue;
    const glm::vec2 where = Floor(opponent.position);
    const float ahead = (where.y - at.y) * facing_;
    const bool inTheWay = std::abs(where.x - at.x) < kThreatSide;
    if (ahead > -0.5f && inTheWay) nearest = std::min(nearest, ahead);
    if (const float distance = glm::distance(where, at); distance < closest) {
      closest = distance;
      closestAhead = inTheWay ? std::optional<float>(ahead) : std::nullopt;
    }
  }
  // The knock-out throw flies at the closest opponent, wherever it stands; it is only worth it
  // when that one is well ahead in the way (thrown at one alongside or behind, the ball is not
  // seen again).
  if (closestAhead && *closestAhead > kThrowNearest && *closestAhead < kThrowFarthest &&
      UseAbility(seen, Move::KillOpponent))
    return;
  if (nearest < kThreatAhead) {
    for (const Move move : {Move::Shock, Move::BehindTheBack, Move::ReverseDribble, Move::Jump})
      if (UseAbility(seen, move)) return;
  }
  if (nearest < kPassAhead && PassChoice::LandsAhead(at, facing_, seen.allies) &&
      UseAbility(seen, Move::PassAlly))
    return;
}

bool AutoplayBot::UseAbility(const GameView& seen, Move move) {
  const std::string& button = ButtonOf(move);
  if (!Interactable(seen, button) || !touch_.Presses(move) || !Press(seen, button)) return false;
  ++attempt_->record.abilities[game::AbilityName(move)];
  lastAbilityTime_ = seen.time;
  lastMoveTime_ = session_.engine().clock().unscaledTime();
  return true;
}

std::optional<float> AutoplayBot::AimError() {
  GameView::ReadFreeThrow(aim_);
  if (!aim_.present || !aim_.canShoot) return std::nullopt;
  return aim_.aimError;
}

// Watches the swaying aim line and throws once its colour says it is on the basket; a person
// times the throw to the line's swing across the basket.
void AutoplayBot::ShootFreeThrow(const GameView::FreeThrow& series) {
  if (!series.canShoot) return;
  if (!touch_.exact()) {
    const Marker aim = [this] { return AimError(); };
    if (PressOnTheSwing(touch_.FreeThrowPress(TapSeconds()), aim, false, "bFreeThrowShoot"))
      ++attempt_->record.abilities["FreeThrow"];
    return;
  }
  const int frames = session_.driver().FramesFor(kAimWatchSeconds);
  for (int i = 0; i < frames; ++i) {
    const std::optional<float> error = AimError();
    if (!error) return;
    if (*error < kAimOnTheBasket) {
      if (input_.Tap("bFreeThrowShoot")) ++attempt_->record.abilities["FreeThrow"];
      return;
    }
    if (!session_.RunFrames(1)) return;
  }
}

void AutoplayBot::StopGauge() {
  LiftFinger();
  const int frames = session_.driver().FramesFor(kGaugeWatchSeconds);
  for (int i = 0; i < frames; ++i) {
    const std::optional<GameView::Gauge> gauge = GameView::ReadGauge();
    if (!gauge || !gauge->isPlaying) return;
    if (gauge->quality == game::QualityShoot::Perfect && input_.Tap("bShoot")) break;
    if (!session_.RunFrames(1)) return;
  }
  if (const std::optional<GameView::Gauge> gauge = GameView::ReadGauge(); attempt_ && gauge)
    NoteShot(*gauge);
}

// A person settles once per showing of the gauge whether and how to press it.
void AutoplayBot::PressGauge(const GameView& seen) {
  if (touch_.exact()) return StopGauge();
  if (gaugePressed_) {
    // The grade shows a moment after the press, while the gauge is still up.
    if (*gaugePressed_) NoteShot(*seen.gauge);
    return;
  }
  if (!Interactable(seen, "bShoot")) return;
  const std::optional<SwingTiming> timing = touch_.GaugePress(TapSeconds());
  const Marker needle = []() -> std::optional<float> {
    const std::optional<GameView::Gauge> now = GameView::ReadGauge();
    if (!now || !now->isPlaying) return std::nullopt;
    return now->angle;
  };
  gaugePressed_ = timing && PressOnTheSwing(*timing, needle, true, "bShoot");
}

void AutoplayBot::NoteShot(const GameView::Gauge& gauge) {
  if (gauge.lastQuality) attempt_->record.shot = engine::EnumName(*gauge.lastQuality);
}

bool AutoplayBot::PressOnTheSwing(SwingTiming timing, const Marker& marker, bool realTime,
                                  const std::string& button) {
  const engine::Clock& clock = session_.engine().clock();
  const int frames = session_.driver().FramesFor(kSwingWatchSeconds);
  for (int i = 0; i < frames; ++i) {
    const std::optional<float> distance = marker();
    if (!distance) return false;
    if (timing.PressNow(*distance, realTime ? clock.unscaledTime() : clock.frameTime()))
      return input_.Tap(button);
    if (!session_.RunFrames(1)) return false;
  }
  return false;
}

double AutoplayBot::TapSeconds() {
  return 2 * session_.driver().frameDelta();
}

bool AutoplayBot::Press(const GameView& seen, const std::string& name) {
  if (!Interactable(seen, name)) return false;
  // One finger: the steering one comes off the court to tap.
  LiftFinger();
  if (!input_.Tap(name)) return false;
  stuckSeconds_ = 0;
  return true;
}

void AutoplayBot::KeepAdvertQueued() {
  using Result = DriverInput::AdvertResult;
  if (DriverInput::QueuedAdverts() > 0) return;
  DriverInput::QueueAdvert(options_.acceptAdverts
                               ? DriverInput::AdvertOutcome{Result::Reward, 1.0f}
                               : DriverInput::AdvertOutcome{Result::CloseEarly, 0.5f});
}

// A pan begins with the finger's first movement, which steers nothing yet.
void AutoplayBot::PutFingerDown() {
  LiftFinger();
  input_.Press(DriverInput::PanStart());
  session_.RunFrames(1);
  input_.MoveTo(DriverInput::PanStart() + glm::vec2(kPanBeginPixels, 0));
  session_.RunFrames(1);
}

// The lift takes a frame to be seen, as a touch that follows it would be lost.
void AutoplayBot::LiftFinger() {
  if (!input_.pressed()) return;
  input_.Release();
  session_.RunFrames(1);
}

}  // namespace app
