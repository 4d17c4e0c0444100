#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"

namespace engine {

class Engine;
class Lifecycle;

// The live objects: roots in scene order, each owning its subtree. The current scene is the
// one objects instantiated without a parent go to.
class Scene : public CurrentInstance<Scene> {
 public:
  static constexpr const char* kCurrentName = "scene";

  // `engine` owns the scene; the scene only hands it on to components that need a service.
  Scene(Engine& engine, Lifecycle& lifecycle) : engine_(engine), lifecycle_(lifecycle) {}
  ~Scene();

  Engine& engine() const { return engine_; }
  Lifecycle& lifecycle() const { return lifecycle_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // A new empty object, active, under `parent` or as the last root.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Adds trees built outside the scene as roots, all of them before any creation hook runs.
  void AddRoots(std::vector<std::unique_ptr<GameObject>> trees);
  GameObject* Attach(std::unique_ptr<GameObject> tree, GameObject* parent);

  // The object at a slash-separated path from a root ("Game/MapMain"), or nullptr.
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindComponent(bool includeInactive = true) const {
    for (const auto& root : roots_)
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }

  void DestroyAll();

 private:
  friend class GameObject;
  Engine& engine_;
  Lifecycle& lifecycle_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
