#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RoutineRunner;

// The hooks of every component: creation, enabling, starts, the per-frame lists, deferred
// destruction and quitting, in the order the frame loop documents.
class Lifecycle {
 public:
  enum class Pass { Fixed = 0, Update = 1, Late = 2 };

  explicit Lifecycle(RoutineRunner& routines);

  RoutineRunner& routines() const { return routines_; }

  // `object` is in the scene and may have become active in the hierarchy.
  void RefreshActivity(GameObject& object);
  void SetComponentEnabled(Component& component, bool enabled);
  void OnComponentAdded(Component& component);

  void RunPendingStarts();
  void RunPass(Pass pass);

  void QueueDestroy(Object& object);
  void FlushDestroyed();
  // Removes `object` and its subtree now, with OnDisable and OnDestroy.
  void DestroyNow(GameObject& object);
  void SendApplicationQuit(GameObject& root);

  std::size_t passSize(Pass pass) const { return lists_[static_cast<int>(pass)].size(); }
  // Moves on with every change to what a search of the scene finds (an object shown, hidden,
  // added, moved or destroyed, a component added or destroyed): a search's answer kept while
  // it stands is still the answer.
  std::uint64_t structureVersion() const { return structureVersion_; }
  // Moves the structure version on for a change within `object`'s tree, and stamps its root.
  void MarkChanged(GameObject& object);

 private:
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void DestroyComponentNow(Component& component);
  void SendDestroy(GameObject& object);
  void AddToLists(Component& component);
  void RemoveFromLists(Component& component);
  void Compact(int list);

  RoutineRunner& routines_;
  std::array<std::vector<Component*>, 3> lists_;
  std::array<std::size_t, 3> holes_{};
  std::array<bool, 3> iterating_{};
  static constexpr std::size_t kReservedQueue = 256;
  static constexpr std::size_t kReservedMembers = 1024;
  std::vector<HandleId> pendingStarts_;
  std::vector<HandleId> startBatch_;
  std::vector<HandleId> destroyQueue_;
  std::vector<HandleId> destroyBatch_;
  std::uint64_t structureVersion_ = 0;
};

}  // namespace engine
