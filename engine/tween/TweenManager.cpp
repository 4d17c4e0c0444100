#include "engine/tween/TweenManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// The component named when a tween's callback fails: the target itself, or for a game
// object its transform.
const Component* OwnerOf(const TweenRecord& record) {
  Object* target = record.hasTarget ? Object::Resolve(record.target) : nullptr;
  if (auto* component = dynamic_cast<Component*>(target)) return component;
  if (auto* object = dynamic_cast<GameObject*>(target)) return &object->transform();
  return nullptr;
}
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine.AddPhaseHandler(Phase::FixedTweens, [this] { RunPass(TweenPass::Fixed); });
  engine.AddPhaseHandler(Phase::Tweens, [this] { RunPass(TweenPass::Frame); });
  engine.AddPhaseHandler(Phase::LateTweens, [this] { RunPass(TweenPass::Late); });
}

Tween TweenManager::Enlist(std::uint32_t slot, const Object* target, float duration) {
  TweenRecord& record = pool_[slot];
  record.SetDuration(duration);
  record.hasTarget = target != nullptr;
  if (target) record.target = target->Handle();
  record.state.ticket = NewTicket();
  newTweens_.push_back({&record, slot, record.state.ticket});
  ++active_;
  return Tween(this, slot, record.generation);
}

std::uint32_t TweenManager::NewTicket() {
  if (++lastTicket_ == 0) ++lastTicket_;  // 0 marks a record in no list
  return lastTicket_;
}

TweenRecord* TweenManager::Find(std::uint32_t slot, std::uint32_t generation) {
  TweenRecord& record = pool_[slot];
  return record.generation == generation && !record.state.dead ? &record : nullptr;
}

void TweenManager::Reroute(std::uint32_t slot, TweenRecord& record, TweenPass pass) {
  const bool moves = record.state.placed && record.settings.pass != pass;
  record.settings.pass = pass;
  if (!moves) return;
  record.state.placed = false;
  record.state.ticket = NewTicket();
  newTweens_.push_back({&record, slot, record.state.ticket});
}

template <class Visit>
void TweenManager::ForEachLive(Visit&& visit) const {
  // Callbacks run by `visit` may start tweens; those are left alone.
  auto visitList = [&](const std::vector<Entry>& list) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Entry entry = list[i];
      if (Owns(entry) && !entry.record->state.dead) visit(*entry.record);
    }
  };
  visitList(newTweens_);
  for (const std::vector<Entry>& list : passLists_) visitList(list);
}

int TweenManager::Kill(const Object& target, bool complete) {
  int killed = 0;
  ForEachLive([&](TweenRecord& record) {
    if (record.state.dead || !record.hasTarget || record.target != target.Handle()) return;
    KillRecord(record, complete);
    ++killed;
  });
  return killed;
}

int TweenManager::Kill(int id, bool complete) {
  int killed = 0;
  ForEachLive([&](TweenRecord& record) {
    if (record.state.dead || record.settings.id != id) return;
    KillRecord(record, complete);
    ++killed;
  });
  return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
  bool found = false;
  ForEachLive([&](const TweenRecord& record) {
    found = found || (record.hasTarget && record.target == target.Handle());
  });
  return found;
}

void TweenManager::KillRecord(TweenRecord& record, bool complete) {
  if (record.state.dead) return;
  if (!complete || TargetGone(record)) return MarkDead(record);
  if (!record.state.started) Begin(record);
  record.JumpToEnd();
  Apply(record);
  Finish(record);
}

void TweenManager::Apply(TweenRecord& record) {
  record.action->Apply(Ease::Evaluate(record.settings.ease, record.PlayPosition()));
}

// Inline: it is the body of the per-tween loop.
inline void TweenManager::Update(TweenRecord& record, float delta) {
  if (TargetGone(record)) return MarkDead(record);
  const TweenStep step = record.Advance(delta);
  if (step == TweenStep::Waiting) return;
  if (!record.state.started) Begin(record);
  Apply(record);
  if (record.state.hasOnUpdate) RunCallback(record, record.onUpdate, "tween OnUpdate");
  if (step == TweenStep::Finished && !record.state.dead) Finish(record);
}

void TweenManager::RunPass(TweenPass pass) {
  PlaceNewTweens();
  const Clock& clock = engine_.clock();
  const float gameDelta = clock.deltaTime();
  // A fixed step has one length whatever the clock: the step itself.
  const float realDelta = pass == TweenPass::Fixed ? gameDelta : clock.unscaledDeltaTime();
  std::vector<Entry>& list = passLists_[static_cast<std::size_t>(pass)];
  std::size_t kept = 0;
  auto visit = [&](const Entry& entry) {
    if (!Owns(entry)) return;
    TweenRecord& record = *entry.record;
    if (!record.state.dead)
      Update(record, record.settings.time == TweenTime::Real ? realDelta : gameDelta);
    if (!Owns(entry)) return;  // a callback moved it to another pass
    if (record.state.dead) return pool_.Release(entry.slot);
    list[kept++] = entry;
  };
  // Callbacks only add to the new tweens, so this list keeps its length through the pass.
  const std::size_t count = list.size();
  std::size_t next = 0;
  while (next < count) {
    // A failing getter or setter ends its own tween; the pass goes on with it dead.
    try {
      for (; next < count; ++next) visit(list[next]);
    } catch (const std::exception& error) {
      Fail(*list[next].record, error.what());
    } catch (...) {
      Fail(*list[next].record, "unknown exception");
    }
  }
  list.resize(kept);
}

void TweenManager::PlaceNewTweens() {
  for (const Entry& entry : newTweens_) {
    if (!Owns(entry)) continue;
    if (entry.record->state.dead) {
      pool_.Release(entry.slot);
      continue;
    }
    entry.record->state.placed = true;
    passLists_[static_cast<std::size_t>(entry.record->settings.pass)].push_back(entry);
  }
  newTweens_.clear();
}

void TweenManager::Fail(TweenRecord& record, std::string_view message) {
  Guard::Report(OwnerOf(record), "tween update", message);
  MarkDead(record);
}

void TweenManager::Begin(TweenRecord& record) {
  record.state.started = true;
  record.action->Begin(record.settings.relative);
}

void TweenManager::Finish(TweenRecord& record) {
  MarkDead(record);
  if (record.onComplete) RunCallback(record, record.onComplete, "tween OnComplete");
}

void TweenManager::MarkDead(TweenRecord& record) {
  if (record.state.dead) return;
  record.state.dead = true;
  --active_;
}

void TweenManager::RunCallback(const TweenRecord& record, const InlineCallback& callback,
                               std::string_view name) {
  Guard::Run(OwnerOf(record), name, [&callback] { callback(); });
}

bool TweenManager::TargetGone(const TweenRecord& record) const {
  return record.hasTarget && !Object::IsAlive(record.target);
}

}  // namespace engine
