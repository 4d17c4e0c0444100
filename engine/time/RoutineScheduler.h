#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace engine {

class Clock;
class Component;

// Runs the suspended routines once per frame, after Update. A routine is destroyed without
// resuming when its owner's object is deactivated or destroyed, and ends (logged once) when
// its body or its wait's condition throws.
class RoutineScheduler final : public RoutineRunner {
 public:
  explicit RoutineScheduler(const Clock& clock);
  ~RoutineScheduler();

  // A body that throws is logged; one whose owner went inactive meanwhile is dropped.
  Id Start(Routine routine, Component& owner) override;
  void Stop(Id id) override;
  void StopOwnedBy(const Component& owner) override;
  void RunPass();
  std::size_t size() const { return entries_.size(); }
  void Reserve(std::size_t count) { entries_.reserve(count); }

 private:
  struct Entry {
    Id id;
    Routine::Handle handle;
    Component* owner;
  };
  // The frame and clock time a routine's new wait began at.
  void Stamp(RoutineWait& wait) const;
  // Whether the wait of the routine at `index` is over; a condition that throws or stops its
  // own routine ends it.
  bool Ready(std::size_t index);
  bool ConditionHolds(std::size_t index);
  void Finish(Entry& entry);
  // Logs the exception the routine ended with, if any; true when there was one.
  static bool Failed(Routine::Handle handle, const Component& owner);
  void Compact();

  static constexpr std::size_t kReservedEntries = 128;
  const Clock& clock_;
  std::vector<Entry> entries_;
  Id lastId_ = 0;
  std::size_t holes_ = 0;
  Id running_ = 0;
  bool stopRunning_ = false;
  bool passing_ = false;
};

}  // namespace engine
