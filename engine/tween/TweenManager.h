#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueAction.h"

namespace engine {

// Runs every tween of one engine in the fixed, frame and late tween slots. A new tween
// only records itself; it reads its start at its first update, which is the next tween
// pass after the one it was made in. A tween whose target is destroyed ends silently.
class TweenManager final : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  static TweenManager& Of(Engine& engine) { return engine.Service<TweenManager>(); }

  // Tweens whatever `getter` reads and `setter` writes to `end`; it ends with `target`.
  template <TweenValue V, class Getter, class Setter>
  Tween To(const Object& target, Getter getter, Setter setter, V end, float duration) {
    return Start<ValueAction<V, Getter, Setter>>(&target, duration, std::move(getter),
                                                 std::move(setter), end);
  }
  // The same tied to no object: the getter and setter must stay valid while it runs.
  template <TweenValue V, class Getter, class Setter>
  Tween To(Getter getter, Setter setter, V end, float duration) {
    return Start<ValueAction<V, Getter, Setter>>(nullptr, duration, std::move(getter),
                                                 std::move(setter), end);
  }
  // Starts a tween with an action of any kind, built in place.
  template <class Action, class... Args>
  Tween Start(const Object* target, float duration, Args&&... args) {
    const std::uint32_t slot = pool_.Acquire();
    try {
      pool_[slot].action.Emplace<Action>(std::forward<Args>(args)...);
    } catch (...) {
      pool_.Release(slot);
      throw;
    }
    return Enlist(slot, target, duration);
  }

  // Both return how many tweens they ended.
  int Kill(const Object& target, bool complete = false);
  int Kill(int id, bool complete = false);
  bool IsTweening(const Object& target) const;
  int activeCount() const { return active_; }

 private:
  friend class Tween;
  // A list slot names a record; only the entry holding the record's current ticket owns it,
  // so entries left behind when a tween changes pass are simply skipped.
  struct Entry {
    TweenRecord* record = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t ticket = 0;
  };

  Tween Enlist(std::uint32_t slot, const Object* target, float duration);
  TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);
  void Reroute(std::uint32_t slot, TweenRecord& record, TweenPass pass);
  void KillRecord(TweenRecord& record, bool complete);

  void RunPass(TweenPass pass);
  void PlaceNewTweens();
  void Fail(TweenRecord& record, std::string_view message);
  void Update(TweenRecord& record, float delta);
  void Begin(TweenRecord& record);
  void Apply(TweenRecord& record);
  void Finish(TweenRecord& record);
  void MarkDead(TweenRecord& record);
  void RunCallback(const TweenRecord& record, const InlineCallback& callback,
                   std::string_view name);
  bool TargetGone(const TweenRecord& record) const;
  static bool Owns(const Entry& entry) { return entry.record->state.ticket == entry.ticket; }
  std::uint32_t NewTicket();
  template <class Visit>
  void ForEachLive(Visit&& visit) const;

  Engine& engine_;
  TweenPool pool_;
  std::array<std::vector<Entry>, 3> passLists_;  // indexed by TweenPass
  std::vector<Entry> newTweens_;
  std::uint32_t lastTicket_ = 0;
  int active_ = 0;
};

}  // namespace engine
