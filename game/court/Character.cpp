/*
 * Drives the player's body: it steers in the fixed step, keeps the ball in the hand or in its
 * knock-out flight each frame, and reacts to game states and collisions. State changes arrive
 * through the listener added in OnEnable; Home resets everything, Playing sets up the kind of map,
 * and Win and Lose start an end animation. Life, speed and permissions live on Player and are
 * shared with the ball and the abilities. Collisions cost life through ChangeLife, which starts
 * the ragdoll and the delayed loss when life reaches zero.
 */
#include "game/court/Character.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Cam.h"
#include "game/core/Map.h"
#include "game/court/Ball.h"
#include "game/court/CourtSound.h"
#include "game/court/Detector.h"
#include "game/court/HitPunch.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/court/RagdollBones.h"
#include "game/minigames/DefenseUI.h"
#include "game/opponents/Opponent.h"

namespace game {

namespace {
constexpr float kEaseRate = 10;
constexpr float kDirXRate = 5;
constexpr float kRunSpeed = 5;
constexpr float kPassThroughSeconds = 1;
constexpr float kLoseDelay = 1;
constexpr float kDuelEndZ = 44;

// The map turns a Versus runner to face back down the court.
bool FacesBack(float yaw) {
  // DeltaAngle takes the shortest way round, so yaws of 180 and -180 both match, within a
  // thousandth of a degree.
  return std::abs(engine::Mathf::DeltaAngle(yaw, 180)) < 1e-3f;
}
}  // namespace

void Character::Reflect(engine::TypeBuilder<Character>& t) {
  t.Field("ChildBall", &Character::ChildBall)
      .Field("HandRight", &Character::HandRight)
      .Field("posBall", &Character::posBall)
      .Field("Hips", &Character::Hips)
      .Field("col", &Character::col)
      .Field("_colRagdoll", &Character::_colRagdoll);
}

void Character::Awake() {
  VantorBehaviour::Awake();
  anim = GetComponentInChildren<engine::Animator>(true);
  // The ball is put in the hand in play, by a pass.
  if (HandRight) HandRight->gameObject().ReserveChildren(1);
  // A wrong bone count is logged but does not stop the setup. Surplus bones are cut off before the
  // loop below, which uses the same index for _initPosHips.
  const int bones = static_cast<int>(_colRagdoll.size());
  if (bones < kMinRagdollBones || bones > kMaxRagdollBones)
    engine::Log::Error(gameObject().Path() + ": Character _colRagdoll holds " +
                       std::to_string(bones) + " bones, expected 7 to 11");
  if (bones > kMaxRagdollBones) _colRagdoll.resize(kMaxRagdollBones);
  // These rest positions are taken before a ragdoll has moved the bones; DoRagdoll puts them back
  // when the body gets up. Empty entries are skipped but keep their index.
  for (std::size_t i = 0; i < _colRagdoll.size(); ++i)
    if (engine::Collider* bone = _colRagdoll[i].get())
      _initPosHips[i] = bone->transform().localPosition();
  RagdollBones::Prepare(_colRagdoll);
}

void Character::OnEnable() {
  Game* flow = game();
  if (!flow) return;
  _stateListener =
      flow->onStateChange().Add([this](Game::States state) { PlayerStateChange(state); });
}

// Each enable adds a listener, so each disable has to remove it, or a state change would be
// handled twice after the next enable.
void Character::OnDisable() {
  if (Game* flow = game()) flow->onStateChange().Remove(_stateListener);
  _stateListener = 0;
}

bool Character::OnFreeThrowSpot() const {
  const Game* flow = game();
  return flow && flow->map && flow->map->minigame == Map::TypeGame::FreeThrow;
}

bool Character::IsVersusOrDefense() const {
  const Game* flow = game();
  if (!flow || !flow->map) return false;
  return flow->map->minigame == Map::TypeGame::Defense ||
         flow->map->minigame == Map::TypeGame::Versus;
}

// A free-throw level keeps the player on its spot: the steering would pull it to the middle.
void Character::FixedUpdate() {
  Player* runner = player();
  if (!runner || !runner->CanMove() || OnFreeThrowSpot()) return;
  Steer(engine::Time::deltaTime());
}

// Needs a player: FixedUpdate has checked it, and it is dereferenced here without a test.
void Character::Steer(float dt) {
  Player& runner = *player();
  engine::Transform& body = transform();
  const glm::vec3 p = body.position();
  const bool back = FacesBack(body.eulerAngles().y);
  // A runner facing back has left and right swapped in world space: t = 2 means x = 2 when facing
  // forward and x = -2 when facing back.
  const float targetX = back ? -runner.t() : runner.t();
  // With a step of 0.02 s this covers 0.02 * 10 = 0.2 of the remaining distance, so the movement
  // slows as it nears the target.
  body.SetPosition({engine::Mathf::Lerp(p.x, targetX, dt * kEaseRate), p.y, p.z});
  if (IsVersusOrDefense() && anim) {
    // The remaining sideways distance as the runner sees it. With t = 2, x = 1.5 facing forward
    // and x = -1.5 facing back both give 0.5 * 5 = 2.5.
    const float dirX = (runner.t() + (back ? p.x : -p.x)) * 5;
    anim->SetFloat("DirX", engine::Mathf::Lerp(anim->GetFloat("DirX"), dirX, dt * kDirXRate));
  }
  if (engine::Rigidbody* rb = runner.Rb()) {
    const glm::vec3 run = runner.transform().forward() * runner.Speed();
    // The vertical speed is carried over, so jumps and gravity still work; the horizontal velocity
    // is replaced by the run.
    rb->SetVelocity(glm::vec3(0, rb->velocity().y, 0) + run);
  }
}

void Character::Update() {
  Player* runner = player();
  Ball* ball = runner ? runner->ball.get() : nullptr;
  if (!ball) return;
  // The ball sits in the hand only when no move, attack or knock-out throw is using it and the
  // player is alive. Preparing a shot counts as held even if these tests fail.
  const bool free = !ball->launchToKill && !runner->IsDoingSomething() && !runner->IsAttacking() &&
                    runner->life() > 0;
  if (free || runner->IsPreparingShoot()) ball->OnHandPlayer();
  // The order matters for a knock-out throw: the ball homes on the opponent while launchToKill is
  // set, and only after the hit clears it does IsKilling bring the ball back.
  if (ball->launchToKill)
    ball->ChargeOpponent();
  else if (runner->IsKilling())
    ball->BackToPlayer();
  if (runner->IsJumping() && anim && runner->Rb())
    anim->SetFloat("VelocityY", runner->Rb()->velocity().y);
}

void Character::PlayerStateChange(Game::States state) {
  switch (state) {
    case Game::States::Home:
      EnterHome();
      break;
    case Game::States::Playing:
      EnterPlaying();
      break;
    case Game::States::Lose:
      EnterEnd("Defeat", "DefeatValue", 3);
      break;
    case Game::States::Win:
      EnterEnd("Victory", "VictoryValue", 5);
      break;
    case Game::States::None:
    case Game::States::Skin:
      break;
  }
}

void Character::EnterHome() {
  Player* runner = player();
  if (!runner) return;
  With(runner->playerFX, [](PlayerFX& fx) { PlayerFX::Show(fx.psSparkle, false); });
  runner->SetCanMove(false);
  // Home gives three lives again; a Versus map lowers this to one when play starts.
  runner->SetLife(3);
  runner->SetSpeed(0);
  runner->SetT(0);
  // The whole player turns back, not only the model: a duel map leaves it facing back.
  runner->transform().SetEulerAngles({0, 0, 0});
  transform().SetEulerAngles({0, 0, 0});
  if (engine::Rigidbody* rb = runner->Rb()) rb->Sleep();
  With(runner->detector, [](Detector& sensor) { sensor.InitAllTransform(); });
  // The reset starts from the animator's initial pose, so a trigger or flag such as Weak from the
  // last level does not carry over.
  if (anim) anim->Rebind();
  With(runner->ball, [](Ball& ball) { ball.InitBall(false); });
  // Puts the collider, gravity, animator and bones back in case the level ended in a fall. It also
  // allows movement again, which the next call undoes.
  DoRagdoll(false, {0, 0, 0});
  // Getting up would let a drag steer the idle player into the court's edge before PLAY.
  runner->SetCanMove(false);
  runner->InitProperties();
}

void Character::EnterPlaying() {
  Player* runner = player();
  Game* flow = game();
  if (!runner || !flow) return;
  With(flow->menuGame, [](MenuGame& hud) { hud.InitPlayMenuGame(); });
  const Map::TypeGame kind = flow->map ? flow->map->minigame : Map::TypeGame::Default;
  switch (kind) {
    // With a single life the first bump brings the player to 0 and ends the duel.
    case Map::TypeGame::Versus:
      runner->SetLife(1);
      if (anim) anim->SetTrigger("Block");
      break;
    // No speed is set for blocking, so the player keeps the 0 from Home and stands still until
    // BlockComplete starts the run.
    case Map::TypeGame::Defense:
      if (anim) anim->SetTrigger("Block");
      break;
    case Map::TypeGame::FreeThrow:
      break;
    case Map::TypeGame::Default:
    case Map::TypeGame::Boss:
      if (anim) anim->SetTrigger("Start");
      runner->SetSpeed(kRunSpeed);
      break;
  }
  runner->SetCanMove(true);
  runner->SetCanDribble(true);
  runner->SetCanJump(true);
  runner->SetCanCharge(true);
  runner->SetCanShock(true);
  With(runner->detector, [](Detector& sensor) { sensor.gameObject().SetActive(true); });
}

// Serves both endings: the trigger starts the animation and the integer picks one of its variants
// at random. The body is turned to yaw 0 first, as a duel may have left it facing back.
void Character::EnterEnd(const char* trigger, const char* variant, int variants) {
  if (Player* runner = player()) runner->SetCanMove(false);
  transform().SetEulerAngles({0, 0, 0});
  if (!anim) return;
  anim->SetTrigger(trigger);
  anim->SetInteger(variant, engine::Random::Range(1, variants + 1));
}

void Character::ChangeLife(int value) {
  Player* runner = player();
  if (!runner) return;
  // The value is added, so damage is negative. From 2 lives, -1 leaves 1 and sets Weak; another -1
  // reaches 0 and goes on to the fall below.
  runner->SetLife(runner->life() + value);
  if (runner->life() == 1 && anim) anim->SetBool("Weak", true);
  if (runner->life() != 0) return;
  DoRagdoll(true, {0, 0, -1});
  // Life is already 0 here, so Update no longer puts the released ball back in the hand.
  With(runner->ball, [](Ball& ball) { ball.InitBall(true); });
  // Real time: a fall during the slow motion of a shot still ends the level a second later.
  InvokeInLevel(
      kLoseDelay, [] { With(GAME, [](Game& flow) { flow.Lose(); }); }, true);
}

// Hands the body over between the animation and the bones. Falling turns off the steering, main
// collider, gravity and animator together, so they do not work against the simulated bones.
// Getting up turns them on again and also allows movement, so a caller that wants the player to
// stay still must forbid it afterwards.
void Character::DoRagdoll(bool isRagdoll, const glm::vec3& distance) {
  Player* runner = player();
  if (runner) runner->SetCanMove(!isRagdoll);
  if (col) col->SetEnabled(!isRagdoll);
  if (engine::Rigidbody* rb = runner ? runner->Rb() : nullptr) {
    rb->useGravity = !isRagdoll;
    rb->isKinematic = isRagdoll;
  }
  if (anim) anim->SetEnabled(!isRagdoll);
  RagdollBones::Switch(_colRagdoll, isRagdoll, distance, transform().position());
  // Only getting up goes on: the simulation has moved the bones, so their recorded local positions
  // are restored.
  if (isRagdoll) return;
  for (std::size_t i = 0; i < _colRagdoll.size(); ++i)
    if (engine::Collider* bone = _colRagdoll[i].get())
      bone->transform().SetLocalPosition(_initPosHips[i]);
}

void Character::HoldBall(bool isActive) {
  if (anim) anim->SetBool("HoldBall", isActive);
  // The scale is set for both values of isActive. While the ball is in the hand, OnHandPlayer
  // replaces it with the scale of posBall.
  if (Player* runner = player())
    With(runner->ball, [](Ball& ball) { ball.transform().SetLocalScale(glm::vec3(0.75f)); });
}

void Character::Die() {
  Player* runner = player();
  if (!runner) return;
  runner->InitProperties();
  // Taking away exactly the current life reaches 0 from any count, for example 3 + (-3), so this
  // follows the same path as a fatal bump.
  ChangeLife(-runner->life());
}

void Character::OnCollisionEnter(const engine::Collision& collision) {
  Player* runner = player();
  if (!runner) return;
  // Landing ends a jump and resumes the run. A scoring move is excluded, so touching the floor
  // during it does not restart the running animation.
  if (collision.tag == "Floor" && runner->IsJumping() && !runner->IsScoring()) {
    runner->SetIsJumping(false);
    if (anim) anim->SetTrigger("Start");
    HoldBall(true);
  }
  engine::Collider* other = collision.collider.get();
  if (other && collision.tag == "Opponent") TouchOpponent(*other, false);
  if (other && collision.tag == "Obstacle") TouchOpponent(*other, true);
  // Outside a knock-out, contact with the ball means nothing here.
  if (collision.tag == "Ball" && runner->IsKilling()) RecoverTheBall();
}

// Relies on OnCollisionEnter having checked the player.
void Character::TouchOpponent(engine::Collider& other, bool isPylon) {
  // Off the level (Home, the end screens) nothing on the court may cost a life.
  if (!Game::IsPlaying()) return;
  Player& runner = *player();
  if (!isPylon) CourtSound::Play("PushSomeone");
  // Comes before the early returns, so attackers and giants get through as well.
  PassThrough(other);
  if (runner.IsAttacking()) return;
  // A giant loses no life: an opponent is knocked down, a pylon only shows the hit effect.
  if (runner.IsGiant()) {
    if (!isPylon)
      if (auto* opponent = other.GetComponent<Opponent>())
        opponent->DoRagdoll(true, {0, 0, 1}, transform());
    With(runner.playerFX, [&other](PlayerFX& fx) { fx.SpawnHit(other.transform().position()); });
    return;
  }
  if (anim) anim->SetTrigger("Stumble");
  CourtSound::PlayVariant("DefeatMan", 3);
  ChangeLife(-1);
}

// What was bumped lets the runner through for a moment, so a cone or an opponent costs its
// bump and the run carries on past it instead of holding the runner in place.
void Character::PassThrough(engine::Collider& other) {
  if (!col) return;
  engine::Physics::IgnoreCollision(*col, other, true);
  // The bumped object may be destroyed within the second; the Ref is then empty and there is no
  // pair left to restore.
  engine::Ref<engine::Collider> touched(other);
  // Not tied to the level attempt, so the collision comes back even if the level ends during the
  // wait.
  InvokeCallback(kPassThroughSeconds, [this, touched] {
    if (col && touched) engine::Physics::IgnoreCollision(*col, *touched, false);
  });
}

void Character::RecoverTheBall() {
  Player& runner = *player();
  // Clearing the flag stops BackToPlayer in Update; the ball then becomes kinematic and moves
  // under the animated model.
  runner.SetIsKilling(false);
  With(runner.ball, [this](Ball& ball) {
    ball.InitBall(false);
    HoldBall(true);
    if (anim) ball.transform().SetParent(&anim->transform());
  });
}

// Loses at once, with the body still standing. Life is set directly and not through ChangeLife,
// which would add a ragdoll and a second, delayed Lose.
void Character::Loose() {
  Player* runner = player();
  if (!runner) return;
  runner->SetSpeed(0);
  runner->SetCanMove(false);
  // Stops the run but leaves the vertical speed, so a player in the air still comes down.
  if (engine::Rigidbody* rb = runner->Rb()) rb->SetVelocity({0, rb->velocity().y, 0});
  HoldBall(false);
  runner->SetLife(0);
  With(runner->ball, [](Ball& ball) { ball.InitBall(true); });
  With(CAM, [](Cam& rig) { rig.CamWin(); });
  With(GAME, [](Game& flow) { flow.Lose(); });
}

// Turns a successful block into an attack: the player takes the ball, gets the ability buttons and
// starts running. The steps follow the shared HUD and ball, and missing parts are skipped one by
// one.
void Character::BlockComplete() {
  Player* runner = player();
  Game* flow = game();
  if (!runner || !flow) return;
  Ball* ball = runner->ball.get();
  if (ball && anim) ball->transform().SetParent(&anim->transform());
  HitPunch::Play(7, 0.25f);
  With(flow->menuGame, [](MenuGame& hud) {
    With(hud.defenseUI, [](DefenseUI& overlay) { overlay.TextSuccessDefense(); });
    With(hud.abilityButtonsContainer, [](engine::GameObject& group) { group.SetActive(true); });
  });
  CourtSound::Play("NiceTiming", 1, false);
  if (anim) anim->SetTrigger("BlockComplete");
  runner->SetSpeed(kRunSpeed);
  if (ball) {
    ball->gameObject().SetActive(true);
    ball->InitBall(false);
  }
  HoldBall(true);
  // The steal ends in a spin past the attacker, without a cooldown.
  With(flow->menuGame, [](MenuGame& hud) {
    // The move is taken from the second button, so a shorter list has none to run.
    if (hud.abilityButtons.size() < 2) return;
    With(hud.abilityButtons[1], [](AbilityButton& button) {
      With(button.ability, [](AbilityBase& move) { move.Ability(); });
    });
  });
  flow->SlowMotion(0.2f);
  // Scheduled without an attempt check, so the speed returns to 1 even if the level has ended by
  // then.
  InvokeCallback(0.1f, [] { With(GAME, [](Game& g) { g.SlowMotion(1); }); });
}

// Carries the runner to z = 44 in two seconds while turning it to yaw 0 in one. Both tweens run in
// the fixed pass, alongside the steering.
void Character::DefenseVersusSuccess() {
  engine::Transform& body = transform();
  // Only z: the steering keeps easing x meanwhile.
  engine::TweenManager::Of(engine::Engine::Current())
      .To(
          body, [&body] { return body.position().z; },
          [&body](float z) {
            // Read again at each step; a position stored at the start would undo the steering's x.
            const glm::vec3 p = body.position();
            body.SetPosition({p.x, p.y, z});
          },
          kDuelEndZ, 2)
      .SetUpdate(engine::TweenPass::Fixed);
  // Once the yaw leaves 180, FacesBack is false and Steer uses t without the sign change: for t =
  // 2 the target x goes from -2 to 2.
  engine::TransformTweens::Rotate(body, {0, 0, 0}, 1).SetUpdate(engine::TweenPass::Fixed);
}

}  // namespace game
