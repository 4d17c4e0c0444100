/*
 * Builds, searches and rearranges the object tree. A node in a scene reports added components,
 * activity changes and destruction to that scene's lifecycle, while a node without one only
 * changes its own data. Changes of parent go through LinkParent, which keeps the transform's
 * parent in step with the object's. Destroy only queues, and Lifecycle unlinks and frees the
 * object later.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Cloner.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
  // Must come first: Attach takes the first component as transform_, and Lifecycle refuses to
  // destroy the component in slot 0.
  Attach(std::make_unique<Transform>(), ComponentRegistry::Instance().TypeOf<Transform>());
}

GameObject::~GameObject() {
  // Children first, then components in reverse, so nothing outlives what it points at.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component* raw = component.get();
  ComponentRegistry::Stamp(*raw, type);
  raw->gameObject_ = this;
  if (!transform_) transform_ = static_cast<Transform*>(raw);
  components_.push_back(std::move(component));
  // Comes last because it can run Awake and OnEnable at once, and these need the type, the owner
  // and the component's place in the list.
  if (scene_) scene_->lifecycle().OnComponentAdded(*raw);
  return raw;
}

Component* GameObject::AddComponent(const ComponentType& type) {
  return Attach(type.create(), type);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
  if (scene_) return scene_->Attach(std::move(child), this);
  GameObject* raw = child.get();
  child->LinkParent(this);
  children_.push_back(std::move(child));
  return raw;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (scene_) scene_->lifecycle().RefreshActivity(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name: if the first "Body" has no "HandRight", the search goes on to the
    // next "Body".
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path;
  WritePath(path);
  return path;
}

void GameObject::WritePath(std::string& path) const {
  if (!parent_) {
    path.assign(name);
    return;
  }
  parent_->WritePath(path);
  path.append("/").append(name);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* node = this; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

// The list whose unique_ptr holds this object. A template without a parent gets a shared empty
// list, so a search for it there finds nothing.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
  if (parent_) return parent_->children_;
  static std::vector<std::unique_ptr<GameObject>> none;
  return scene_ ? scene_->roots_ : none;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::LinkParent(GameObject* parent) {
  parent_ = parent;
  transform_->parent_ = parent ? parent->transform_ : nullptr;
  transform_->MarkStale();
}

void GameObject::Reparent(GameObject* newParent) {
  // A move under itself or a descendant would close a cycle; IsChildOf counts the object itself
  // too.
  if (newParent == parent_ || (newParent && newParent->IsChildOf(*this))) return;
  if (!newParent && !scene_) return;  // a template has no root list to move to
  // The tree it leaves changes too.
  if (scene_) scene_->lifecycle().MarkChanged(*this);
  // Fetched before LinkParent, because OwnerList goes by parent_ and would then name the new list.
  auto& from = OwnerList();
  std::unique_ptr<GameObject> self;
  for (auto& slot : from)
    if (slot.get() == this) self = std::move(slot);
  std::erase(from, nullptr);
  if (!self) return;
  LinkParent(newParent);
  if (newParent) {
    if (newParent->scene_ != scene_) SetSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  // Stamps the root it now belongs to, then wakes or hides the subtree to suit the new parent.
  if (scene_) scene_->lifecycle().RefreshActivity(*this);
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  std::unique_ptr<GameObject> copy = Cloner::Clone(original);
  Scene& scene = parent && parent->scene_ ? *parent->scene_ : Scene::Current();
  return scene.Attach(std::move(copy), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object && object->scene_) object->scene_->lifecycle().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component && component->gameObject().scene_)
    component->gameObject().scene_->lifecycle().QueueDestroy(*component);
}

}  // namespace engine
