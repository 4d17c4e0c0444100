#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueAction.h"
#include "engine/tween/detail/TweenHot.h"
#include "engine/tween/detail/TweenPool.h"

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
      pool_[slot].action.Emplace<Action>(pool_.ActionSpace(slot), std::forward<Args>(args)...);
    } catch (...) {
      pool_.Release(slot);
      throw;
    }
    return Enlist(slot, target, duration, &PlayRun<Action>);
  }

  // Both return how many tweens they ended.
  int Kill(const Object& target, bool complete = false);
  int Kill(int id, bool complete = false);
  bool IsTweening(const Object& target) const;
  int activeCount() const { return active_; }

 private:
  friend class Tween;
  static constexpr std::size_t kClean = std::numeric_limits<std::size_t>::max();

  // Plays tweens from `first` on while each has the action kind `Action` and can take the
  // quick path, calling the action directly rather than through its virtual table. Returns
  // the index of the first it left for the full update. A failing setter ends its own tween
  // and the run.
  template <class Action>
  static std::size_t PlayRun(TweenManager& manager, TweenHot* tweens, std::size_t first,
                             std::size_t end, const TweenDeltas& deltas) {
    std::size_t i = first;
    try {
      for (; i < end; ++i) {
        TweenHot& hot = tweens[i];
        if (hot.run != &PlayRun<Action> || !hot.AdvanceQuickly(deltas)) break;
        static_cast<Action*>(hot.action)
            ->Action::Apply(Ease::Evaluate(hot.ease, hot.PlayPosition()));
      }
    } catch (...) {
      manager.Fail(manager.pool_[tweens[i].slot], std::current_exception());
    }
    return i;
  }

  Tween Enlist(std::uint32_t slot, const Object* target, float duration, TweenRun run);
  TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);
  TweenHot& HotOf(const TweenRecord& record) {
    return lists_[record.place.list][record.place.index];
  }
  void Reroute(TweenRecord& record, TweenPass pass);
  void KillRecord(TweenRecord& record, bool complete);

  void RunPass(TweenPass pass);
  TweenDeltas DeltasOf(TweenPass pass) const;
  void PlaceNewTweens();
  void UpdateGuarded(TweenHot& hot, float delta);
  void Update(TweenRecord& record, TweenHot& hot, float delta);
  void Begin(TweenRecord& record);
  void Apply(TweenRecord& record);
  void Finish(TweenRecord& record);
  void MarkDead(TweenRecord& record);
  void MarkStale(const TweenPlace& place);
  void Compact(std::size_t list);
  void Fail(TweenRecord& record, const std::exception_ptr& error);
  void RunCallback(TweenRecord& record, const InlineCallback& callback, std::string_view name);
  template <class Visit>
  void ForEachLive(Visit&& visit) const;

  Engine& engine_;
  TweenPool pool_;
  // The hot parts: one list per pass, indexed by TweenPass, then the new tweens.
  std::array<std::vector<TweenHot>, TweenPlace::kNewList + 1> lists_;
  // Per pass, the first place holding a dead tween or a left-behind copy.
  std::array<std::size_t, TweenPlace::kNewList> firstStale_{kClean, kClean, kClean};
  int active_ = 0;
};

}  // namespace engine
