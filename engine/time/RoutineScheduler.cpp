/*
 * Keeps suspended coroutines in a vector and resumes those whose wait is over. Start runs a body
 * up to its first suspension and stores it only if it is still unfinished; RunPass then checks
 * each wait, resumes the routine and stamps its next wait. Ending a routine empties its entry
 * instead of erasing it, so indices hold during a pass, and Compact removes the holes afterwards.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/RoutineFramePool.h"
#include "engine/time/Clock.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {
  // Routines of play start without taking the heap: frames and room are there from the start.
  RoutineFramePool::Prepare();
  entries_.reserve(kReservedEntries);
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_)
    if (entry.handle) entry.handle.destroy();
}

RoutineScheduler::Id RoutineScheduler::Start(Routine routine, Component& owner) {
  Routine::Handle handle = routine.Release();
  // Ids begin at 1, so 0 tells the caller that nothing was left running.
  if (!handle) return 0;
  handle.resume();
  // Failed comes first because the exception lives in the frame destroyed below.
  if (Failed(handle, owner) || handle.done() || !owner.gameObject().activeInHierarchy()) {
    handle.destroy();
    return 0;
  }
  const Id id = ++lastId_;
  entries_.push_back({id, handle, &owner});
  Stamp(handle.promise().wait);
  ++owner.routineCount_;
  return id;
}

void RoutineScheduler::Finish(Entry& entry) {
  if (!entry.handle) return;
  if (entry.id == running_) {
    stopRunning_ = true;  // destroyed once it is back from its resume
    return;
  }
  entry.handle.destroy();
  // The null handle marks the hole; a second Finish returns early, so the owner's count drops just
  // once.
  entry.handle = {};
  --entry.owner->routineCount_;
  ++holes_;
}

bool RoutineScheduler::Failed(Routine::Handle handle, const Component& owner) {
  std::exception_ptr& error = handle.promise().error;
  if (!error) return false;
  Guard::Run(&owner, "routine", [&] { std::rethrow_exception(error); });
  error = nullptr;
  return true;
}

void RoutineScheduler::Stop(Id id) {
  for (Entry& entry : entries_)
    if (entry.id == id) Finish(entry);
  Compact();
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (Entry& entry : entries_)
    if (entry.owner == &owner) Finish(entry);
  Compact();
}

void RoutineScheduler::Stamp(RoutineWait& wait) const {
  wait.startFrame = clock_.frameCount();
  wait.startTime =
      wait.kind == RoutineWait::Kind::RealSeconds ? clock_.unscaledTime() : clock_.frameTime();
}

bool RoutineScheduler::Ready(std::size_t index) {
  const RoutineWait& wait = entries_[index].handle.promise().wait;
  // A wait stamped in frame 10 cannot end before frame 11, even one of zero seconds.
  if (wait.startFrame >= clock_.frameCount()) return false;
  constexpr double kTolerance = 1e-6;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameSeconds:
      // With the tolerance, a 0.5 second wait is over at a measured 0.4999995, where rounding
      // would otherwise cost another frame.
      return clock_.frameTime() - wait.startTime + kTolerance >= wait.seconds;
    case RoutineWait::Kind::RealSeconds:
      return clock_.unscaledTime() - wait.startTime + kTolerance >= wait.seconds;
    case RoutineWait::Kind::Until:
      return ConditionHolds(index);
  }
  return true;
}

bool RoutineScheduler::ConditionHolds(std::size_t index) {
  Entry& entry = entries_[index];
  const RoutineWait& wait = entry.handle.promise().wait;
  if (!wait.condition) return true;
  bool holds = false;
  // Cleared only if the call returns, so it still reads true once Guard has absorbed an exception.
  bool threw = true;
  // Marked running, so that a condition stopping its own routine does not free it mid-call.
  running_ = entry.id;
  stopRunning_ = false;
  Guard::Run(entry.owner, "routine wait", [&] {
    holds = wait.condition();
    threw = false;
  });
  // Reset before the Finish below, which would otherwise merely set the flag and leave the frame
  // alive.
  running_ = 0;
  if (!threw && !stopRunning_) return holds;
  Finish(entries_[index]);  // the condition may have started routines: the vector may have grown
  return false;
}

void RoutineScheduler::RunPass() {
  passing_ = true;
  // Routines started during the pass land beyond this count and are first checked in the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle || !Ready(i)) continue;
    Routine::Handle handle = entries_[i].handle;
    running_ = entries_[i].id;
    stopRunning_ = false;
    handle.resume();
    running_ = 0;
    Entry& entry = entries_[i];  // the vector may have grown during the resume
    if (Failed(handle, *entry.owner)) stopRunning_ = true;
    if (stopRunning_ || handle.done()) {
      Finish(entry);
    } else {
      Stamp(handle.promise().wait);
    }
  }
  passing_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  // Erasing in mid-pass would shift entries under the index that RunPass and ConditionHolds use.
  if (passing_ || holes_ == 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
  holes_ = 0;
}

}  // namespace engine
