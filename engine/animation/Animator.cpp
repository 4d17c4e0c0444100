/*
 * Plays a controller's states on one object: each step may take a transition, then moves the
 * state's clip forward, poses the object and fires the events passed over. Binding to the
 * controller happens on first use and fills one parameter value per parameter and one set of curve
 * bindings per state, both looked up by index. Enter resets the playback position and counts
 * entries, which is how event firing notices that a handler changed the state. When the camera
 * does not see the animator, time and events go on but only activity curves are applied, until
 * PoseIfSeen catches up.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/frame/ViewService.h"

namespace engine {
namespace {

// A clip far shorter than a frame still fires its events once per pass, up to this many.
constexpr int kMaxPassesPerStep = 64;

std::string KindName(AnimatorParameterKind kind) {
  return std::string(kParameterKindNames[static_cast<std::size_t>(kind)]);
}

std::string NameOf(int hash, std::string_view name) {
  if (name.empty()) return "with hash " + std::to_string(hash);
  std::string quoted(1, '\'');
  return quoted.append(name).append(1, '\'');
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::controller)
      .Field("updateMode", &Animator::updateMode)
      .Field("speed", &Animator::speed)
      .Field("cullingMode", &Animator::cullingMode)
      .Field("cullingCentre", &Animator::cullingCentre)
      .Field("cullingRadius", &Animator::cullingRadius);
}

void Animator::OnEnable() {
  Engine& engine = gameObject().scene()->engine();
  AnimationSystem::Of(engine).Add(*this);
  view_ = &ViewService::Of(engine);
  // With the path unchanged, the binding, state and time survive a disable and playback resumes
  // where it stopped; a changed path binds afresh on the next use.
  if (bound_ && boundPath_ != controller) bound_ = false;
  PreloadController();
}

// Binding waits for the first use, when the children it animates are all there.
void Animator::PreloadController() {
  Scene* scene = gameObject().scene();
  if (bound_ || controller.empty() || !scene) return;
  // Only warms the library's cache. An error can be dropped because a failed read is not cached,
  // so binding meets it again and logs it.
  try {
    AnimationLibrary::Of(scene->engine()).Controller(controller);
  } catch (const AssetError&) {
  }
}

void Animator::OnDisable() {
  AnimationSystem::Of(gameObject().scene()->engine()).Remove(*this);
  view_ = nullptr;
}

Animator::HandlerToken Animator::AddEventHandler(std::string_view name, EventHandler handler) {
  return handlers_.Add(name, std::move(handler));
}

AnimatorValue* Animator::Parameter(int hash, std::string_view name, AnimatorParameterKind kind) {
  const int index = EnsureBound() ? controller_->FindParameter(hash) : -1;
  if (index < 0) {
    log_.Debug(OnceLog::Topic::Parameter, hash,
               [&] { return Describe() + ": no parameter " + NameOf(hash, name); });
    return nullptr;
  }
  const AnimatorParameterKind actual =
      controller_->parameters[static_cast<std::size_t>(index)].kind;
  // A Bool request also accepts a Trigger; a Trigger request does not accept a Bool.
  const bool suits = actual == kind || (kind == Kind::Bool && actual == Kind::Trigger);
  if (!suits) {
    log_.Debug(OnceLog::Topic::Parameter, hash, [&] {
      return Describe() + ": parameter " + NameOf(hash, name) + " is a " + KindName(actual) +
             ", not a " + KindName(kind);
    });
    return nullptr;
  }
  // Points into values_, so it must not be kept across a rebind, which refills them.
  return &values_[static_cast<std::size_t>(index)];
}

bool Animator::EnsureBound() {
  if (!bound_) Bind();
  return controller_ != nullptr;
}

void Animator::Rebind() {
  Bind();
}

void Animator::Bind() {
  // Set even if loading fails, so a missing or bad controller is not read again every frame;
  // Rebind, or enabling with a different path, tries again.
  bound_ = true;
  boundPath_ = controller;
  controller_ = LoadController();
  values_.clear();
  // Bindings are bound again in place: a rebind in play (a catch) allocates nothing.
  if (!controller_) {
    bindings_.clear();
    return;
  }
  values_.reserve(controller_->parameters.size());
  for (const AnimatorParameter& parameter : controller_->parameters)
    values_.push_back(parameter.defaultValue);
  // Index i belongs to state i; states without a clip keep an unbound entry so that the indices
  // still match.
  bindings_.resize(controller_->states.size());
  const auto missing = [this](const std::string& path) {
    log_.Debug(OnceLog::Topic::Path, NameHash(path),
               [&] { return Describe() + ": no child '" + path + "' to animate"; });
  };
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (const auto& clip = controller_->states[i].clip)
      bindings_[i].Bind(*clip, gameObject(), missing);
    else
      bindings_[i].Unbind();
  }
  Enter(controller_->defaultState);
}

const AnimatorController* Animator::LoadController() {
  const int hash = NameHash(controller);
  Scene* scene = gameObject().scene();
  if (controller.empty() || !scene) {
    log_.Debug(OnceLog::Topic::Controller, hash, [&] { return Describe() + ": no controller"; });
    return nullptr;
  }
  try {
    const AnimatorController* loaded = AnimationLibrary::Of(scene->engine()).Controller(controller);
    if (!loaded)
      log_.Debug(OnceLog::Topic::Controller, hash,
                 [&] { return Describe() + ": no controller at '" + controller + "'"; });
    return loaded;
  } catch (const AssetError& error) {
    // Bad data is the designer's to fix: said loudly, and the object carries on unanimated.
    Log::Error(Describe() + ": " + error.what());
    return nullptr;
  }
}

std::string Animator::Describe() const {
  return "animator on '" + gameObject().Path() + "'";
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return controller_ ? currentState().name : none;
}

// Whole loops plus the fraction of the current one: 2 loops and 0.5 s into a 2 s clip give 2.25. A
// state without a clip counts as finished at 1, so exit times up to 1 pass at once.
float Animator::normalizedTime() const {
  if (!controller_) return 0;
  const AnimationClip* clip = currentState().clip.get();
  return clip ? static_cast<float>(loops_) + time_ / clip->length() : 1.0f;
}

// Needs a bound controller: callers check controller_ or EnsureBound first.
const AnimatorState& Animator::currentState() const {
  return controller_->states[static_cast<std::size_t>(state_)];
}

void Animator::Step(float deltaTime) {
  if (!EnsureBound()) return;
  // At most one transition is taken per step, and the state it enters already advances by this
  // frame's time.
  TakeTransition();
  const AnimatorState& state = currentState();
  if (!state.clip) return;
  // Clamped at zero, so a negative speed holds the clip still instead of running it backwards.
  const float step = std::max(0.0f, deltaTime * speed * state.speed);
  if (state.loop)
    AdvanceLooping(*state.clip, step);
  else
    AdvanceOnce(*state.clip, step);
}

bool Animator::TakeTransition() {
  // Without exit times the outcome depends on parameters alone, so once nothing was ready the
  // lists are not searched again until the flag is cleared.
  if (transitionsSettled_ && !timedTransitions_) return false;
  // Set before the search, because a taken transition clears it again through Enter and the new
  // state's transitions then get checked on the next step.
  transitionsSettled_ = true;
  return TakeFirst(controller_->anyStateTransitions, true) ||
         TakeFirst(currentState().transitions, false);
}

bool Animator::HasTimedTransition() const {
  const auto timed = [](const AnimatorTransition& transition) { return transition.hasExitTime; };
  return std::any_of(controller_->anyStateTransitions.begin(),
                     controller_->anyStateTransitions.end(), timed) ||
         std::any_of(currentState().transitions.begin(), currentState().transitions.end(), timed);
}

// The first ready transition in list order wins, and only its own triggers are consumed; triggers
// of transitions not taken stay set.
bool Animator::TakeFirst(const std::vector<AnimatorTransition>& transitions, bool fromAny) {
  for (const AnimatorTransition& transition : transitions) {
    if (fromAny && transition.to == state_ && !transition.canTransitionToSelf) continue;
    if (!Ready(transition)) continue;
    ConsumeTriggers(transition);
    Enter(transition.to);
    return true;
  }
  return false;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions)
    if (condition.mode == ConditionMode::TriggerSet)
      values_[static_cast<std::size_t>(condition.parameter)].flag = false;
}

// Every condition must hold; with none, the exit time alone decides, and without that either it is
// ready at once.
bool Animator::Ready(const AnimatorTransition& transition) const {
  if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
  for (const AnimatorCondition& condition : transition.conditions)
    if (!condition.Holds(values_[static_cast<std::size_t>(condition.parameter)])) return false;
  return true;
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  loops_ = 0;
  // Counts re-entering the same state too, which comparing state_ could not show.
  ++entries_;
  transitionsSettled_ = false;
  // Reads the current state's transitions, so state_ must already be the new one.
  timedTransitions_ = HasTimedTransition();
}

bool Animator::Seen() const {
  if (cullingMode == AnimatorCullingMode::AlwaysAnimate || !view_) return true;
  const Transform& own = transform();
  const glm::vec3 scale = glm::abs(own.lossyScale());
  // The largest axis scales the sphere, so it still covers a stretched object: radius 2 at scale
  // (1, -3, 1) tests with 6.
  const float reach = std::max({scale.x, scale.y, scale.z});
  return view_->Sees(own.TransformPoint(cullingCentre), cullingRadius * reach);
}

void Animator::Pose(const AnimationClip& clip) {
  // Remembered so that PoseIfSeen can apply the remaining channels if the placed camera turns out
  // to see it.
  unposed_ = !Seen();
  bindings_[static_cast<std::size_t>(state_)].Apply(
      clip, time_, unposed_ ? CurveBindings::Channels::ActivityOnly : CurveBindings::Channels::All);
}

// Applies the pose at the time already reached; it neither advances the clip nor fires events.
void Animator::PoseIfSeen() {
  if (!unposed_ || !controller_) return;
  if (const AnimationClip* clip = currentState().clip.get()) Pose(*clip);
}

void Animator::AdvanceOnce(const AnimationClip& clip, float step) {
  const float from = time_;
  // Stops at the end: at 0.75 s of a 1 s clip, a 0.5 s step lands on 1 and fires the events from
  // 0.75 up to and including 1.
  time_ = std::min(from + step, clip.length());
  Pose(clip);
  // A clip held at its end fires nothing more.
  if (time_ > from) FireEvents(clip, from, time_, time_ >= clip.length());
}

void Animator::AdvanceLooping(const AnimationClip& clip, float step) {
  const float length = clip.length();
  const float from = time_;
  const float end = from + step;
  if (end < length) {
    time_ = end;
    Pose(clip);
    FireEvents(clip, from, end, false);
    return;
  }
  // For a 2 s clip at 1.5 s and a 5 s step, end is 6.5: wholePasses is 2, time_ becomes 0.5 and
  // loops_ grows by 3. Events then fire for 1.5 to 2, twice for 0 to 2, and for 0 up to but
  // excluding 0.5.
  const int wholePasses = static_cast<int>((end - length) / length);
  // Time, loops and pose are settled before any event fires, so handlers see the final position
  // and a state they enter is not overwritten here.
  time_ = std::fmod(end - length, length);
  loops_ += 1 + wholePasses;
  Pose(clip);
  if (!FireEvents(clip, from, length, true)) return;
  for (int pass = 0; pass < std::min(wholePasses, kMaxPassesPerStep); ++pass)
    if (!FireEvents(clip, 0, length, true)) return;
  FireEvents(clip, 0, time_, false);
}

// False as soon as a handler has entered a state or disabled the animator; the rest of the old
// clip's events are then dropped, and callers must stop too.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd) {
  const std::uint32_t entry = entries_;
  for (const AnimationEvent& event : clip.EventsBetween(from, to, includeEnd)) {
    if (!handlers_.Dispatch(event, this))
      log_.Debug(OnceLog::Topic::Event, event.nameHash,
                 [&] { return Describe() + ": no handler for event '" + event.name + "'"; });
    if (entries_ != entry || !isActiveAndEnabled()) return false;
  }
  return true;
}

}  // namespace engine
