#include "engine/time/RoutineScheduler.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/time/Clock.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_)
    if (entry.handle) entry.handle.destroy();
}

RoutineScheduler::Id RoutineScheduler::Start(Routine routine, Component& owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  handle.resume();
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
  entry.handle = {};
  --entry.owner->routineCount_;
  ++holes_;
}

bool RoutineScheduler::Failed(Routine::Handle handle, const Component& owner) {
  std::exception_ptr error = std::exchange(handle.promise().error, nullptr);
  if (!error) return false;
  Guard::Run(&owner, "routine", [&] { std::rethrow_exception(error); });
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

bool RoutineScheduler::Ready(const RoutineWait& wait) const {
  if (wait.startFrame >= clock_.frameCount()) return false;
  constexpr double kTolerance = 1e-6;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameSeconds:
      return clock_.frameTime() - wait.startTime + kTolerance >= wait.seconds;
    case RoutineWait::Kind::RealSeconds:
      return clock_.unscaledTime() - wait.startTime + kTolerance >= wait.seconds;
    case RoutineWait::Kind::Until:
      return !wait.condition || wait.condition();
  }
  return true;
}

void RoutineScheduler::RunPass() {
  passing_ = true;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].handle) continue;
    Routine::Handle handle = entries_[i].handle;
    bool ready = false;
    bool threw = true;
    Guard::Run(entries_[i].owner, "routine wait", [&] {
      ready = Ready(handle.promise().wait);
      threw = false;
    });
    // The condition may have started routines (the vector may have grown) or stopped this one.
    if (threw) Finish(entries_[i]);
    if (!ready || !entries_[i].handle) continue;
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
  if (passing_ || holes_ == 0) return;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
  holes_ = 0;
}

}  // namespace engine
