/*
 * Decides when component hooks run and which components take part in the frame passes. Activation
 * walks down the tree, giving a component Awake once and then OnEnable, which also queues its
 * Start. RunPass empties the start queue before it calls its own hook. Destruction waits in a
 * queue of handles until FlushDestroyed sends OnDisable and OnDestroy through the subtree and
 * frees it. Hooks may change the tree or the lists under a running walk, so the walks go by index
 * or over a swapped batch, and flags are set before the hook they describe.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Both tables are indexed by the Pass value cast to int, as are lists_, holes_ and iterating_, so
// their order must match that enumeration.
constexpr std::uint8_t kPassBits[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
constexpr const char* kPassNames[3] = {"FixedUpdate", "Update", "LateUpdate"};
using Hook = void (Component::*)();

// The hook is a template argument so that each call is a plain virtual call.
template <Hook kHook>
void CallEach(const std::vector<Component*>& members, std::size_t count, const char* name) {
  // Reads members[i] afresh on each turn: a hook may append, which can move the vector's storage,
  // or null a slot still to come.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = members[i];
    if (component) Guard::Run(component, name, [component] { (component->*kHook)(); });
  }
}

// A root has no parent to ask, so being in a scene stands in for one; the root of a template
// therefore stays inactive.
bool ParentActive(const GameObject& object) {
  return object.parent() ? object.parent()->activeInHierarchy() : object.scene() != nullptr;
}
}  // namespace

Lifecycle::Lifecycle(RoutineRunner& routines) : routines_(routines) {
  // The queues swap with their batches each pass, so both get room: an object shown or
  // destroyed in play then takes no heap.
  for (auto* queue : {&pendingStarts_, &startBatch_, &destroyQueue_, &destroyBatch_})
    queue->reserve(kReservedQueue);
  // Likewise the pass lists: the HUD shown when play starts joins them without growing one.
  for (auto& members : lists_) members.reserve(kReservedMembers);
}

void Lifecycle::RefreshActivity(GameObject& object) {
  MarkChanged(object);  // also a move under another parent, which changes no activity
  const bool shouldBeActive = object.activeSelf() && ParentActive(object);
  if (shouldBeActive && !object.activeInHierarchy()) Activate(object);
  if (!shouldBeActive && object.activeInHierarchy()) Deactivate(object);
}

void Lifecycle::MarkChanged(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  // One counter serves all the trees, so a later change always gets a higher number, whichever
  // root it lands on.
  root->treeVersion_ = ++structureVersion_;
}

void Lifecycle::Activate(GameObject& object) {
  // A child that is switched off itself stops the walk here, so everything below it stays asleep
  // too.
  if (!object.activeSelf() || object.activeInHierarchy() || object.destroyQueued_) return;
  // Set before the hooks, since Wake enables a component only when its object is already active. A
  // component that a hook adds is woken at once, and when the loop reaches it Wake finds nothing
  // left to do.
  object.activeInHierarchy_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Wake(*object.components_[i]);
    if (!object.activeInHierarchy_) return;  // a hook hid the object again
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    Activate(*object.children_[i]);
    if (!object.activeInHierarchy_) return;
  }
}

void Lifecycle::Deactivate(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  // Cleared first, so a nested call returns at once, and an Activate still running for this object
  // sees the change and stops.
  object.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    routines_.StopOwnedBy(component);
    if (component.enabledActive_) Disable(component);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) Deactivate(*object.children_[i]);
}

void Lifecycle::Wake(Component& component) {
  if (!component.awoken_) {
    component.awoken_ = true;
    Guard::Run(&component, "Awake", [&] { component.Awake(); });
  }
  // Checked after Awake, which may have hidden the object, switched the component off, or already
  // enabled it through a nested call.
  if (component.enabled_ && !component.enabledActive_ && component.gameObject().activeInHierarchy())
    Enable(component);
}

void Lifecycle::Enable(Component& component) {
  component.enabledActive_ = true;
  // Joins the lists before OnEnable, so that a component which switches itself off in that hook
  // has slots to give up.
  AddToLists(component);
  Guard::Run(&component, "OnEnable", [&] { component.OnEnable(); });
  // The flag keeps a component toggled off and on before its Start from being queued twice. A
  // handle is stored because the component may be gone by the time the queue runs.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    pendingStarts_.push_back(component.Handle());
  }
}

void Lifecycle::Disable(Component& component) {
  component.enabledActive_ = false;
  RemoveFromLists(component);
  Guard::Run(&component, "OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::SetComponentEnabled(Component& component, bool enabled) {
  // Until the component has awoken in an active object there is nothing to switch; Wake goes by
  // enabled_ when that time comes.
  if (!component.awoken_ || !component.gameObject().activeInHierarchy()) return;
  if (enabled && !component.enabledActive_) Enable(component);
  if (!enabled && component.enabledActive_) Disable(component);
}

void Lifecycle::OnComponentAdded(Component& component) {
  MarkChanged(component.gameObject());
  if (component.gameObject().activeInHierarchy()) Wake(component);
}

void Lifecycle::RunPendingStarts() {
  // A Start may enable further components. Their handles land in the emptied pendingStarts_ and
  // are handled in the next round, still before the pass begins.
  while (!pendingStarts_.empty()) {
    startBatch_.swap(pendingStarts_);
    for (HandleId id : startBatch_) {
      auto* component = static_cast<Component*>(Object::Resolve(id));
      if (!component) continue;
      // Cleared before the checks: a component that is off now is dropped from the queue, and its
      // next Enable can queue it again.
      component->startQueued_ = false;
      if (component->started_ || !component->enabledActive_) continue;
      component->started_ = true;
      Guard::Run(component, "Start", [&] { component->Start(); });
    }
    startBatch_.clear();
  }
}

void Lifecycle::RunPass(Pass pass) {
  const int list = static_cast<int>(pass);
  RunPendingStarts();
  const std::vector<Component*>& members = lists_[list];
  // While this is set Compact leaves the list alone, so removals only null their slots and no
  // component is skipped or called twice by a shift.
  iterating_[list] = true;
  // Components added meanwhile wait for the next pass.
  const std::size_t count = members.size();
  switch (pass) {
    case Pass::Fixed:
      CallEach<&Component::FixedUpdate>(members, count, kPassNames[list]);
      break;
    case Pass::Update:
      CallEach<&Component::Update>(members, count, kPassNames[list]);
      break;
    case Pass::Late:
      CallEach<&Component::LateUpdate>(members, count, kPassNames[list]);
      break;
  }
  iterating_[list] = false;
  Compact(list);
}

void Lifecycle::AddToLists(Component& component) {
  for (int list = 0; list < 3; ++list) {
    if (!(component.hookMask_ & kPassBits[list])) continue;
    // The remembered slot lets RemoveFromLists null the entry without a search; -1 means not in
    // the list.
    component.listSlot_[list] = static_cast<std::int32_t>(lists_[list].size());
    lists_[list].push_back(&component);
  }
}

void Lifecycle::RemoveFromLists(Component& component) {
  for (int list = 0; list < 3; ++list) {
    const std::int32_t slot = component.listSlot_[list];
    if (slot < 0) continue;
    lists_[list][static_cast<std::size_t>(slot)] = nullptr;
    component.listSlot_[list] = -1;
    ++holes_[list];
  }
  for (int list = 0; list < 3; ++list) Compact(list);
}

// Closes the holes in place and keeps the order: [A, null, B] becomes [A, B], with B's slot
// changed from 2 to 1. Writing into the vector being read works because kept never passes the read
// position.
void Lifecycle::Compact(int list) {
  if (iterating_[list] || holes_[list] == 0) return;
  std::vector<Component*>& members = lists_[list];
  std::size_t kept = 0;
  for (Component* component : members) {
    if (!component) continue;
    component->listSlot_[list] = static_cast<std::int32_t>(kept);
    members[kept++] = component;
  }
  members.resize(kept);
  holes_[list] = 0;
}

// The flag makes repeated calls queue one handle only. On a game object it also stops Activate
// from waking it while it waits.
void Lifecycle::QueueDestroy(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    if (gameObject->destroyQueued_) return;
    gameObject->destroyQueued_ = true;
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (component->destroyQueued_) return;
    component->destroyQueued_ = true;
  }
  destroyQueue_.push_back(object.Handle());
}

void Lifecycle::FlushDestroyed() {
  while (!destroyQueue_.empty()) {
    destroyBatch_.swap(destroyQueue_);
    for (HandleId id : destroyBatch_) {
      // An object may have gone with its parent earlier in the batch. A null result passes both
      // casts as null and is skipped.
      Object* object = Object::Resolve(id);
      if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*gameObject);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
      }
    }
    destroyBatch_.clear();
  }
}

void Lifecycle::SendDestroy(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // Deactivate returns early for an object that was already inactive, and OnDisable may have
    // started a routine, so they are stopped here as well.
    routines_.StopOwnedBy(component);
    if (component.awoken_) Guard::Run(&component, "OnDestroy", [&] { component.OnDestroy(); });
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) SendDestroy(*object.children_[i]);
}

void Lifecycle::DestroyNow(GameObject& object) {
  // Done while the parent links still lead up to the root that loses this tree.
  MarkChanged(object);
  object.destroyQueued_ = true;
  Deactivate(object);
  SendDestroy(object);
  auto& owners = object.OwnerList();
  // Holds the object until the function ends, so its destructors run only after the owner list has
  // been walked and its gap closed.
  std::unique_ptr<GameObject> doomed;
  for (auto& slot : owners) {
    if (slot.get() == &object) doomed = std::move(slot);
  }
  std::erase(owners, nullptr);
}

void Lifecycle::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  if (&component == object.components_.front().get()) return;  // the transform stays
  MarkChanged(object);
  routines_.StopOwnedBy(component);
  if (component.enabledActive_) Disable(component);
  if (component.awoken_) Guard::Run(&component, "OnDestroy", [&] { component.OnDestroy(); });
  std::unique_ptr<Component> doomed;
  for (auto& slot : object.components_) {
    if (slot.get() == &component) doomed = std::move(slot);
  }
  std::erase(object.components_, nullptr);
}

// Goes by awoken_ rather than by activity, so components that have woken once are told even if
// their object is now hidden, parents before children.
void Lifecycle::SendApplicationQuit(GameObject& root) {
  for (std::size_t i = 0; i < root.components_.size(); ++i) {
    Component& component = *root.components_[i];
    if (component.awoken_)
      Guard::Run(&component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
  }
  for (std::size_t i = 0; i < root.children_.size(); ++i) SendApplicationQuit(*root.children_[i]);
}

}  // namespace engine
