#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/frame/Engine.h"

namespace app {

// The active components of a few kinds, found in one walk of the scene: each list in the
// order a search of its kind alone would give (roots in scene order, each tree depth first,
// an object's components in order), at the cost of one walk instead of one a kind. Kept, it
// walks again only once the scene's structure has changed.
template <class... Kinds>
class SceneCensus {
 public:
  SceneCensus() = default;
  explicit SceneCensus(engine::Engine& engine) { Update(engine); }

  // The lists as the scene stands now; true when the scene was walked again for them.
  bool Update(engine::Engine& engine) {
    const std::uint64_t version = engine.scene().lifecycle().structureVersion();
    if (scene_ == &engine.scene() && walkedAt_ == version) return false;
    std::apply([](auto&... lists) { (lists.clear(), ...); }, lists_);
    for (const auto& root : engine.scene().roots()) Visit(*root);
    scene_ = &engine.scene();
    walkedAt_ = version;
    return true;
  }

  template <class T>
  const std::vector<T*>& Of() const {
    return std::get<std::vector<T*>>(lists_);
  }

 private:
  void Visit(const engine::GameObject& node) {
    if (!node.activeInHierarchy()) return;
    for (const auto& component : node.components()) (Add<Kinds>(component.get()), ...);
    for (const auto& child : node.children()) Visit(*child);
  }

  template <class T>
  void Add(engine::Component* component) {
    if (T* match = engine::ComponentCast<T>(component))
      std::get<std::vector<T*>>(lists_).push_back(match);
  }

  std::tuple<std::vector<Kinds*>...> lists_;
  const engine::Scene* scene_ = nullptr;
  std::uint64_t walkedAt_ = 0;
};

}  // namespace app
