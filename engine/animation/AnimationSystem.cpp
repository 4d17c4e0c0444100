/*
 * Keeps a flat list of the enabled animators and steps each one in the engine's animation phase.
 * An animator stores its own slot in the list, which makes adding and removing constant-time but
 * means that whoever moves an entry must update its slot. While a pass runs, removal only empties
 * the slot, and the list is closed up afterwards.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Guard.h"
#include "engine/frame/ViewService.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) {
  // Room for every figure of a busy level, so that one switched on in play allocates nothing.
  animators_.reserve(kReservedAnimators);
  engine.SetPhaseHandler(Phase::Animation, [this, &engine] {
    Advance(engine.clock().deltaTime(), engine.clock().unscaledDeltaTime());
  });
  ViewService::Of(engine).placed().Add([this] { PoseSeen(); });
}

void AnimationSystem::Add(Animator& animator) {
  if (animator.systemSlot_ >= 0) return;
  animator.systemSlot_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  const int slot = animator.systemSlot_;
  if (slot < 0) return;
  // A pass is walking the list by index, so moving the last entry here could make it miss its
  // step.
  if (advancing_) {
    animators_[static_cast<std::size_t>(slot)] = nullptr;
    holes_ = true;
  } else {
    Animator* last = animators_.back();
    animators_[static_cast<std::size_t>(slot)] = last;
    last->systemSlot_ = slot;
    animators_.pop_back();
  }
  // Must come last: when the animator is itself the final entry, the swap above has just written
  // its slot again.
  animator.systemSlot_ = -1;
}

void AnimationSystem::Advance(float deltaTime, float unscaledDeltaTime) {
  advancing_ = true;
  // Fixed before the loop, so animators enabled by a step are left for the next pass; indexing
  // also survives a reallocation that their Add may cause.
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i];
    if (!animator) continue;
    const float delta =
        animator->updateMode == AnimatorUpdateMode::Normal ? deltaTime : unscaledDeltaTime;
    Guard::Run(animator, "Animator", [&] { animator->Step(delta); });
  }
  advancing_ = false;
  if (holes_) Compact();
}

void AnimationSystem::PoseSeen() {
  for (Animator* animator : animators_)
    if (animator && animator->unposed_ && animator->Seen())
      Guard::Run(animator, "Animator", [animator] { animator->PoseIfSeen(); });
}

void AnimationSystem::Compact() {
  std::erase(animators_, nullptr);
  for (std::size_t i = 0; i < animators_.size(); ++i)
    animators_[i]->systemSlot_ = static_cast<int>(i);
  holes_ = false;
}

}  // namespace engine
