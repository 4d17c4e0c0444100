/*
 * Owns the root objects and puts new trees into the hierarchy. A tree first gets its scene and
 * parent link, then ownership moves to the parent or the root list, and only then does the
 * lifecycle refresh its activity, so that step finds the tree in place.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return Attach(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Scene::Attach(std::unique_ptr<GameObject> tree, GameObject* parent) {
  GameObject* object = tree.get();
  tree->SetSceneRecursive(this);
  tree->LinkParent(parent);
  if (parent) {
    parent->children_.push_back(std::move(tree));
  } else {
    roots_.push_back(std::move(tree));
  }
  engine_.lifecycle().RefreshActivity(*object);
  return object;
}

void Scene::AddRoots(std::vector<std::unique_ptr<GameObject>> trees) {
  std::vector<GameObject*> added;
  for (auto& tree : trees) {
    tree->SetSceneRecursive(this);
    tree->LinkParent(nullptr);
    added.push_back(tree.get());
    roots_.push_back(std::move(tree));
  }
  for (GameObject* object : added)
    if (Object::IsAlive(object->Handle())) engine_.lifecycle().RefreshActivity(*object);
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // Without a slash the head is the whole path, as substr clips npos to the end.
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name != head) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a miss below this one moves on to the next instead of ending the
    // search.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Relies on DestroyNow taking the root out of roots_, or the loop would not end. The list is read
// afresh each turn, so roots added during teardown are destroyed too.
void Scene::DestroyAll() {
  while (!roots_.empty()) engine_.lifecycle().DestroyNow(*roots_.back());
}

}  // namespace engine
