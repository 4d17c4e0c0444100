#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "app/GameSession.h"
#include "app/HudDump.h"
#include "app/StateDump.h"
#include "app/SteeringPlanner.h"
#include "engine/core/Screen.h"
#include "engine/frame/HeadlessDriver.h"

namespace app {
namespace {

using nlohmann::json;

// How far a pan of one pixel (on the 2688-pixel reference height) moves the steering value,
// as the bot has learnt by watching the player follow its finger.
constexpr float kSteeringPerPixel = 0.003f;
constexpr float kSteeringRange = 5.0f;
// The finger is lifted and put down again in the middle before it would leave this band.
constexpr float kFingerMargin = 0.08f;
// An opponent this close ahead and this near the player's line is met with an ability.
constexpr float kThreatAhead = 6.5f;
constexpr float kThreatSide = 2.2f;
// The forward z of a player turned right round.
constexpr float kTurnedRound = -0.999999f;
// Moves are pressed at least this far apart in game time.
constexpr double kAbilityGapSeconds = 0.6;
// The first movement of a pan, which only begins it.
constexpr float kPanBeginPixels = 2.0f;
// Sideways movement between two looks under which the player is taken to stand settled.
constexpr float kSettled = 0.005f;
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
// After a rewarded skip is tapped, how long the lose screen may stay before it counts as lost.
constexpr float kSkipWaitSeconds = 5.0f;

glm::vec2 Floor(const json& position) {
  return {position[0].get<float>(), position[2].get<float>()};
}

bool Interactable(const json& seen, const std::string& name) {
  for (const json& button : seen["buttons"])
    if (button["name"] == name) return button["interactable"].get<bool>();
  return false;
}

bool HoldsBall(const json& seen) {
  const json& ball = seen["ball"];
  if (!ball.is_object() || !ball["shown"].get<bool>() || !ball["parent"].is_string()) return false;
  return ball["parent"].get<std::string>().rfind("Game/Player", 0) == 0;
}

// A standing opponent that can hurt the player (a duel's carrier only once robbed).
bool Dangerous(const json& opponent) {
  return !opponent["down"].get<bool>() && opponent["tag"] == "Opponent";
}

bool Carrier(const json& opponent) {
  return !opponent["down"].get<bool>() &&
         (opponent["kind"] == "Attack" || opponent["kind"] == "Versus");
}

float PixelsPerUnit() {
  return static_cast<float>(engine::Screen::height()) / 2688.0f / kSteeringPerPixel;
}

}  // namespace

AutoplayBot::AutoplayBot(GameSession& session, Options options, std::ostream& out)
    : session_(session), options_(options), input_(session), report_(out) {}

bool AutoplayBot::Run() {
  while (report_.played() < options_.levels) {
    const json seen = StateDump::Capture(session_);
    StateDump::ForgetSounds(session_.engine());
    Look(seen);
    if (stuckSeconds_ > kStuckSeconds) return false;
    session_.driver().RunFrames(kFramesPerLook);
    stuckSeconds_ += kFramesPerLook * session_.driver().frameDelta();
  }
  LiftFinger();
  return true;
}

int AutoplayBot::StoredLevel() {
  return StateDump::Capture(session_)["level"].get<int>();
}

void AutoplayBot::Look(const json& seen) {
  KeepAdvertQueued();
  const std::string state = seen["state"];
  // An advert covers the screen and stops the clock: there is nothing to do but watch it.
  if (seen["timeScale"].get<float>() == 0) return;
  if (state == "Playing") return OnPlaying(seen);
  LiftFinger();
  if (state == "Home") return OnHome(seen);
  if (state == "Win") return OnOver(seen, true);
  if (state == "Lose") return OnOver(seen, false);
}

void AutoplayBot::OnHome(const json& seen) {
  if (attempt_) EndLevel(seen, "gave up");
  if (options_.acceptAdverts)
    for (const json& button : seen["buttons"])
      if (button["name"] == "bActivate" && Press(seen, "bActivate")) return;
  if (Press(seen, "bNoThanks")) return;
  Press(seen, "bPlay");
}

void AutoplayBot::OnOver(const json& seen, bool won) {
  if (attempt_) {
    if (won) return EndLevel(seen, skipping_ ? "skipped" : "won");
    if (!skipping_ && Skip(seen)) return;
    // A skip whose advert paid nothing leaves the lose screen up.
    if (skipping_ && stuckSeconds_ < kSkipWaitSeconds) return;
    EndLevel(seen, "lost");
  }
  if (report_.played() >= options_.levels) return;
  Press(seen, won ? "bNext" : "bRetry");
}

bool AutoplayBot::Skip(const json& seen) {
  skipping_ = options_.acceptAdverts && Press(seen, "bSkip");
  return skipping_;
}

void AutoplayBot::BeginLevel(const json& seen) {
  Attempt attempt;
  attempt.record.level = seen["level"];
  attempt.record.map = seen["map"].is_object() ? seen["map"]["name"].get<std::string>() : "-";
  attempt.record.kind = seen["map"].is_object() ? seen["map"]["kind"].get<std::string>() : "-";
  attempt.startTime = seen["time"];
  attempt_ = attempt;
  steering_ = 0;
  lastX_.reset();
  lastChoice_.reset();
  lastAbilityTime_ = -1e9;
  facing_ = 1;
  skipping_ = false;
}

void AutoplayBot::EndLevel(const json& seen, const std::string& result) {
  LevelReport::Level record = attempt_->record;
  record.result = result;
  record.seconds = seen["time"].get<double>() - attempt_->startTime;
  record.lives = seen["player"].is_object() ? seen["player"]["life"].get<int>() : 0;
  attempt_.reset();
  skipping_ = false;
  report_.Add(record);
}

void AutoplayBot::OnPlaying(const json& seen) {
  stuckSeconds_ = 0;
  if (!attempt_) BeginLevel(seen);
  if (seen["gauge"].is_object() && seen["gauge"]["isPlaying"].get<bool>()) return StopGauge();
  if (!Playable(seen) && !skipping_ && !Skip(seen)) {
    Press(seen, "bBack");
    return;
  }
  if (seen["time"].get<double>() - attempt_->startTime > kLevelLimitSeconds) {
    LiftFinger();
    Press(seen, "bBack");
    return;
  }
  if (!seen["player"].is_object()) return;
  Steer(seen);
  UseAbilities(seen);
}

// A free-throw level shows its own aim and shoot button; a game without them cannot be
// played here, only skipped or left.
bool AutoplayBot::Playable(const json& seen) {
  return seen["map"].is_object() &&
         (seen["map"]["kind"] != "FreeThrow" || seen.contains("freeThrow"));
}

void AutoplayBot::Steer(const json& seen) {
  const json& player = seen["player"];
  const glm::vec2 at = Floor(player["position"]);
  // Turned right round, the player is seen from the other side: a pan to the right runs to
  // -x. Half turned (in a spin) it is not.
  facing_ = player["forward"][2].get<float>() < kTurnedRound ? -1.0f : 1.0f;
  const json& flags = player["flags"];
  // A shot or dunk carries the player on its own; a pan then would only undo it.
  if (!flags["CanMove"].get<bool>() || flags["IsScoring"].get<bool>()) return LiftFinger();
  // Settled where the finger put it: the steering is where the player stands. Moves such as
  // a jump shot shift the player without the finger.
  if (lastX_ && std::abs(at.x - *lastX_) < kSettled && !flags["IsDoingSomething"].get<bool>())
    steering_ = facing_ * at.x;
  lastX_ = at.x;

  SteeringPlanner::Court court;
  court.player = at;
  court.facing = facing_;
  const bool holding = HoldsBall(seen);
  float nearestCarrier = 1e9f;
  for (const json& opponent : seen["opponents"]) {
    const glm::vec2 where = Floor(opponent["position"]);
    if (!holding && Carrier(opponent)) {
      const float distance = std::abs(where.y - at.y);
      if (distance < nearestCarrier) {
        nearestCarrier = distance;
        court.goalX = where.x;
        court.goalPull = kCarrierPull;
      }
    } else if (!opponent["down"].get<bool>()) {
      // A robbed carrier hurts nobody but still stands in the way.
      court.hazards.push_back({where, kOpponentClearance});
    }
  }
  for (const json& obstacle : seen["obstacles"])
    court.hazards.push_back(
        {Floor(obstacle["position"]), obstacle["halfWidth"].get<float>() + kObstacleMargin});
  if (holding && seen["hoop"].is_object()) {
    const glm::vec2 hoop = Floor(seen["hoop"]["position"]);
    if (std::abs(hoop.y - at.y) < kHoopNear) {
      court.goalX = hoop.x;
      court.goalPull = kHoopPull;
    }
  }

  court.lastChoice = lastChoice_;
  lastChoice_ = SteeringPlanner::GoalX(court);
  const float wanted = std::clamp(facing_ * *lastChoice_, -kSteeringRange, kSteeringRange);
  Pan((wanted - steering_) * PixelsPerUnit());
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
}

void AutoplayBot::UseAbilities(const json& seen) {
  // One move at a time: a press shows on the court a moment later.
  const json& flags = seen["player"]["flags"];
  if (flags["IsDoingSomething"].get<bool>() ||
      seen["time"].get<double>() - lastAbilityTime_ < kAbilityGapSeconds)
    return;
  if (UseAbility(seen, "SuperDunk") || UseAbility(seen, "ShootBasket")) return;
  const glm::vec2 at = Floor(seen["player"]["position"]);
  float nearest = 1e9f;
  for (const json& opponent : seen["opponents"]) {
    if (!Dangerous(opponent)) continue;
    const glm::vec2 where = Floor(opponent["position"]);
    const float ahead = (where.y - at.y) * facing_;
    if (ahead > -0.5f && std::abs(where.x - at.x) < kThreatSide) nearest = std::min(nearest, ahead);
  }
  if (nearest < kThreatAhead) {
    for (const char* type : {"KillOpponent", "Shock", "BehindTheBack", "ReverseDribble", "Jump"})
      if (UseAbility(seen, type)) return;
  }
  if (nearest < kPassAhead && UseAbility(seen, "PassAlly")) return;
}

bool AutoplayBot::UseAbility(const json& seen, const std::string& type) {
  if (!Press(seen, "BAbility" + type)) return false;
  ++attempt_->record.abilities[type];
  lastAbilityTime_ = seen["time"].get<double>();
  return true;
}

void AutoplayBot::StopGauge() {
  LiftFinger();
  engine::HeadlessDriver& driver = session_.driver();
  const int frames = driver.FramesFor(kGaugeWatchSeconds);
  for (int i = 0; i < frames; ++i) {
    const json gauge = HudDump::Gauge();
    if (!gauge.is_object() || !gauge["isPlaying"].get<bool>()) return;
    if (gauge["quality"] == "Perfect" && input_.Tap("bShoot")) break;
    driver.RunFrames(1);
  }
  const json gauge = HudDump::Gauge();
  if (attempt_ && gauge.is_object() && gauge["lastQuality"].is_string())
    attempt_->record.shot = gauge["lastQuality"];
}

bool AutoplayBot::Press(const json& seen, const std::string& name) {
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
  session_.driver().RunFrames(1);
  input_.MoveTo(DriverInput::PanStart() + glm::vec2(kPanBeginPixels, 0));
  session_.driver().RunFrames(1);
}

// The lift takes a frame to be seen, as a touch that follows it would be lost.
void AutoplayBot::LiftFinger() {
  if (!input_.pressed()) return;
  input_.Release();
  session_.driver().RunFrames(1);
}

}  // namespace app
