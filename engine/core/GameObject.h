#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

// A named node of the scene with a tag, an active flag, a transform and components. It owns
// its children; the scene owns the roots. Objects outside any scene are templates.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Room for `extra` more children, for an object that takes one in during play.
  void ReserveChildren(std::size_t extra) { children_.reserve(children_.size() + extra); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // On a root: the lifecycle's structure version at the last change within its tree, so a
  // search kept per root can redo only the trees that changed.
  std::uint64_t treeVersion() const { return treeVersion_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view other) const { return tag == other; }

  template <class T>
  T* AddComponent();
  Component* AddComponent(const ComponentType& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // The same into `found`, emptied first: a caller in play keeps its room.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Appends a tree built outside the scene as the last child.
  GameObject* AddChild(std::unique_ptr<GameObject> child);

  // Child by slash-separated path of names ("Body/HandRight"), or nullptr.
  GameObject* Find(std::string_view path) const;
  // Slash-separated names from the root down to this object.
  std::string Path() const;
  // Path() in place of what `path` held, in its room: a reader many times a second allocates
  // nothing.
  void WritePath(std::string& path) const;
  bool IsChildOf(const GameObject& ancestor) const;

  // Copies `original` (a template or a scene object) under `parent`, or as a root when
  // parent is null; the original's transform is taken as local to the parent.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Queues destruction at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Transform;

  template <class T>
  static void Collect(const GameObject& node, bool includeInactive, std::vector<T*>& out);
  template <class T>
  static T* FindFirst(const GameObject& node, bool includeInactive);
  Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
  // Moves ownership under `newParent` (nullptr: the scene roots) and updates activity.
  void Reparent(GameObject* newParent);
  // Every change of parent goes through here: the world pose below it goes stale.
  void LinkParent(GameObject* parent);
  std::vector<std::unique_ptr<GameObject>>& OwnerList();
  void SetSceneRecursive(Scene* scene);
  // Inactive for searches: in a scene, not active in the hierarchy; in a template, switched
  // off itself (the recursion prunes below it).
  bool Hidden() const { return scene_ ? !activeInHierarchy_ : !active_; }

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  std::uint64_t treeVersion_ = 0;
};

template <class T>
T* GameObject::AddComponent() {
  const ComponentType& type = ComponentRegistry::Instance().TypeOf<T>();
  return static_cast<T*>(Attach(std::make_unique<T>(), type));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_)
    if (T* match = ComponentCast<T>(component.get())) return match;
  return nullptr;
}

template <class T>
T* GameObject::FindFirst(const GameObject& node, bool includeInactive) {
  if (!includeInactive && node.Hidden()) return nullptr;
  if (T* match = node.GetComponent<T>()) return match;
  for (const auto& child : node.children_)
    if (T* match = FindFirst<T>(*child, includeInactive)) return match;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FindFirst<T>(*this, includeInactive);
}

template <class T>
void GameObject::Collect(const GameObject& node, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && node.Hidden()) return;
  for (const auto& component : node.components_)
    if (T* match = ComponentCast<T>(component.get())) out.push_back(match);
  for (const auto& child : node.children_) Collect<T>(*child, includeInactive, out);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  GetComponentsInChildren(found, includeInactive);
  return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& found, bool includeInactive) const {
  found.clear();
  Collect<T>(*this, includeInactive, found);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* node = this; node; node = node->parent_)
    if (T* match = node->GetComponent<T>()) return match;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
