/*
 * Plays an engine's tweens in three passes, each started by a phase handler. Enlist puts a tween's
 * hot part among the new ones; the next pass of any kind sorts those into their own lists, then
 * plays and compacts its list. A hot part names its record by slot and the record names it back by
 * place, so code that moves one must update the other. Killing only sets a flag, and the slot
 * returns to the pool later, so a callback stays valid while it runs. Getters, setters and
 * callbacks may start, kill or move tweens, so hot parts are looked up again after them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// The component named when a tween's callback fails: the target itself, or for a game
// object its transform.
const Component* OwnerOf(HandleId target) {
  Object* object = Object::Resolve(target);
  if (auto* component = dynamic_cast<Component*>(object)) return component;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return &gameObject->transform();
  return nullptr;
}
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine.SetPhaseHandler(Phase::FixedTweens, [this] { RunPass(TweenPass::Fixed); });
  engine.SetPhaseHandler(Phase::Tweens, [this] { RunPass(TweenPass::Frame); });
  engine.SetPhaseHandler(Phase::LateTweens, [this] { RunPass(TweenPass::Late); });
}

Tween TweenManager::Enlist(std::uint32_t slot, const Object* target, float duration, TweenRun run) {
  TweenRecord& record = pool_[slot];
  std::vector<TweenHot>& staged = lists_[TweenPlace::kNewList];
  // Set before the push, while the size is still the new entry's index.
  record.place = {TweenPlace::kNewList, staged.size()};
  staged.push_back({.duration = duration,
                    .inverseDuration = duration > 0 ? 1 / duration : 0,
                    .action = record.action.get(),
                    .run = run,
                    .target = target ? target->Handle() : HandleId{},
                    .slot = slot,
                    .flags = TweenHot::kUnstarted});
  ++active_;
  return Tween(this, slot, record.generation);
}

TweenRecord* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
  TweenRecord& record = pool_[slot];
  // The generation is tested first because a released record has a blank place that may index
  // nothing. A killed tween keeps its generation until its slot is released, so the dead flag is
  // tested too.
  return record.generation == generation && !HotOf(record).dead() ? &record : nullptr;
}

void TweenManager::Reroute(TweenRecord& record, TweenPass pass) {
  const bool moves = record.place.list != TweenPlace::kNewList && record.settings.pass != pass;
  record.settings.pass = pass;
  if (!moves) return;
  // It waits among the new tweens; the copy left behind is skipped, then dropped.
  TweenHot& left = HotOf(record);
  std::vector<TweenHot>& staged = lists_[TweenPlace::kNewList];
  // Copied before the flag is set, so only the old entry counts as moved.
  staged.push_back(left);
  left.flags |= TweenHot::kMoved;
  MarkStale(record.place);
  record.place = {TweenPlace::kNewList, staged.size() - 1};
}

template <class Visit>
void TweenManager::ForEachLive(Visit&& visit) const {
  // Callbacks run by `visit` may start tweens; those are left alone. The list may grow
  // meanwhile, so each tween is looked up afresh.
  auto visitList = [&](std::size_t list) {
    const std::size_t count = lists_[list].size();
    for (std::size_t i = 0; i < count; ++i)
      if (!lists_[list][i].ended()) visit(lists_[list][i]);
  };
  // The new tweens go first, so their count is taken before a callback from a pass list can add to
  // them.
  visitList(TweenPlace::kNewList);
  for (std::size_t list = 0; list < TweenPlace::kNewList; ++list) visitList(list);
}

int TweenManager::Kill(const Object& target, bool complete) {
  int killed = 0;
  ForEachLive([&](const TweenHot& hot) {
    if (hot.target != target.Handle()) return;
    KillRecord(pool_[hot.slot], complete);
    ++killed;
  });
  return killed;
}

int TweenManager::Kill(int id, bool complete) {
  int killed = 0;
  ForEachLive([&](const TweenHot& hot) {
    TweenRecord& record = pool_[hot.slot];
    // Ids default to 0, so killing id 0 also ends tweens that were never given one.
    if (record.settings.id != id) return;
    KillRecord(record, complete);
    ++killed;
  });
  return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
  bool found = false;
  ForEachLive([&](const TweenHot& hot) { found = found || hot.target == target.Handle(); });
  return found;
}

void TweenManager::KillRecord(TweenRecord& record, bool complete) {
  const TweenHot& hot = HotOf(record);
  if (hot.dead()) return;
  if (!complete || hot.TargetGone()) return MarkDead(record);
  if (!hot.started()) Begin(record);
  // Looked up again, as the getter may have grown the list. The flag makes Position give the final
  // position: 1, or 0 after an even number of yoyo plays.
  HotOf(record).flags |= TweenHot::kFinished;
  Apply(record);
  Finish(record);
}

void TweenManager::RunPass(TweenPass pass) {
  PlaceNewTweens();
  const TweenDeltas deltas = DeltasOf(pass);
  const auto list = static_cast<std::size_t>(pass);
  // Callbacks only add to the new tweens, so this list stays where it is through the pass.
  TweenHot* const tweens = lists_[list].data();
  const std::size_t count = lists_[list].size();
  for (std::size_t i = 0; i < count;) {
    const std::size_t next = tweens[i].run(*this, tweens, i, count, deltas);
    // If a run from 2 returns 5, tweens 2 to 4 are played and the loop resumes at 5. If it returns
    // 2, the quick path refused that tween, so it gets the full update and the loop moves on to 3.
    if (next == i) UpdateGuarded(tweens[i], deltas[static_cast<std::size_t>(tweens[i].time)]);
    i = std::max(next, i + 1);
  }
  Compact(list);
}

// The pair is indexed by TweenTime, so the game step comes first.
TweenDeltas TweenManager::DeltasOf(TweenPass pass) const {
  const Clock& clock = engine_.clock();
  const float game = clock.deltaTime();
  // A fixed step has one length whatever the clock: the step itself.
  return {game, pass == TweenPass::Fixed ? game : clock.unscaledDeltaTime()};
}

void TweenManager::PlaceNewTweens() {
  std::vector<TweenHot>& staged = lists_[TweenPlace::kNewList];
  for (const TweenHot& hot : staged) {
    if (hot.dead()) {
      pool_.Release(hot.slot);
      continue;
    }
    TweenRecord& record = pool_[hot.slot];
    const auto list = static_cast<std::size_t>(record.settings.pass);
    record.place = {list, lists_[list].size()};
    lists_[list].push_back(hot);
  }
  staged.clear();
}

void TweenManager::UpdateGuarded(TweenHot& hot, float delta) {
  // An earlier tween's callback may have killed or moved this one. A tween that failed in its
  // quick run also arrives here, already dead.
  if (hot.ended()) return;
  TweenRecord& record = pool_[hot.slot];
  try {
    Update(record, hot, delta);
  } catch (...) {
    Fail(record, std::current_exception());
  }
}

void TweenManager::Update(TweenRecord& record, TweenHot& hot, float delta) {
  if (hot.TargetGone()) return MarkDead(record);
  if (!hot.started() && record.settings.delay > 0) {
    delta = record.ConsumeDelay(delta);
    // Still waiting: the start stays unread, so changes to the value during the delay are picked
    // up.
    if (delta < 0) return;
  }
  hot.Advance(delta);
  const bool finished = hot.finished();
  if (!hot.started()) Begin(record);
  // From here on the getter, setter and callbacks may have moved it to another pass.
  Apply(record);
  if (HotOf(record).flags & TweenHot::kHasOnUpdate)
    RunCallback(record, record.onUpdate, "tween OnUpdate");
  // A callback may have killed the tween with completion, which already ran OnComplete; the dead
  // check avoids a second call.
  if (finished && !HotOf(record).dead()) Finish(record);
}

void TweenManager::Begin(TweenRecord& record) {
  // Cleared before the getter runs, so a completing kill from inside it does not begin the action
  // twice.
  HotOf(record).flags &= static_cast<std::uint8_t>(~TweenHot::kUnstarted);
  record.action->Begin(record.settings.relative);
}

void TweenManager::Apply(TweenRecord& record) {
  const TweenHot& hot = HotOf(record);
  // The position is worked out before the setter runs; after that call the hot reference may no
  // longer be valid.
  record.action->Apply(Ease::Evaluate(hot.ease, hot.Position()));
}

void TweenManager::Finish(TweenRecord& record) {
  // Dead before the callback, so code inside it finds the tween gone and cannot finish it again.
  MarkDead(record);
  if (record.onComplete) RunCallback(record, record.onComplete, "tween OnComplete");
}

void TweenManager::MarkDead(TweenRecord& record) {
  TweenHot& hot = HotOf(record);
  // Keeps the active count from dropping twice for one tween.
  if (hot.dead()) return;
  hot.flags |= TweenHot::kDead;
  MarkStale(record.place);
  --active_;
}

void TweenManager::MarkStale(const TweenPlace& place) {
  if (place.list == TweenPlace::kNewList) return;  // placing them sorts those out
  firstStale_[place.list] = std::min(firstStale_[place.list], place.index);
}

// Drops the dead tweens and left-behind copies of one pass, keeping the others in order.
void TweenManager::Compact(std::size_t list) {
  std::vector<TweenHot>& tweens = lists_[list];
  // Entries before the first stale one stay put. With A, dead B, C, moved D and E, work starts at
  // 1: C goes to 1, E to 2, and the size becomes 3.
  std::size_t kept = std::exchange(firstStale_[list], kClean);
  if (kept >= tweens.size()) return;
  for (std::size_t i = kept; i < tweens.size(); ++i) {
    const TweenHot& hot = tweens[i];
    // Tested before the dead flag: the slot belongs to the entry that moved on, so it must not be
    // released here.
    if (hot.flags & TweenHot::kMoved) continue;
    if (hot.dead()) {
      pool_.Release(hot.slot);
      continue;
    }
    pool_[hot.slot].place.index = kept;
    tweens[kept++] = hot;
  }
  tweens.resize(kept);
}

void TweenManager::Fail(TweenRecord& record, const std::exception_ptr& error) {
  // Rethrown inside Guard, which words the report as it does for any callback.
  Guard::Run(OwnerOf(HotOf(record).target), "tween update",
             [&error] { std::rethrow_exception(error); });
  // A failed tween ends without OnComplete.
  MarkDead(record);
}

void TweenManager::RunCallback(TweenRecord& record, const InlineCallback& callback,
                               std::string_view name) {
  Guard::Run(OwnerOf(HotOf(record).target), name, [&callback] { callback(); });
}

}  // namespace engine
