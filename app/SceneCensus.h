#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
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
// walks again only the root trees whose structure has changed.
template <class... Kinds>
class SceneCensus {
 public:
  SceneCensus() = default;
  explicit SceneCensus(engine::Engine& engine) { Update(engine); }

  // The lists as the scene stands now; true when the scene changed since the last ask.
  bool Update(engine::Engine& engine) {
    const engine::Scene& scene = engine.scene();
    const std::uint64_t version = scene.lifecycle().structureVersion();
    if (scene_ == &scene && walkedAt_ == version) return false;
    if (scene_ != &scene) trees_.clear();
    std::apply([](auto&... lists) { (lists.clear(), ...); }, fresh_);
    freshTrees_.clear();
    for (std::size_t i = 0; i < scene.roots().size(); ++i) {
      const engine::GameObject& root = *scene.roots()[i];
      const Tree tree{&root, root.treeVersion(), Sizes(fresh_)};
      if (i < trees_.size() && trees_[i].root == &root && trees_[i].version == tree.version)
        CopyTree(i);
      else
        Visit(root);
      freshTrees_.push_back(tree);
    }
    std::swap(lists_, fresh_);
    std::swap(trees_, freshTrees_);
    scene_ = &scene;
    walkedAt_ = version;
    return true;
  }

  template <class T>
  const std::vector<T*>& Of() const {
    return std::get<std::vector<T*>>(lists_);
  }

 private:
  using Lists = std::tuple<std::vector<Kinds*>...>;
  using Counts = std::array<std::size_t, sizeof...(Kinds)>;
  // A root's part of the lists: where it starts in each; a root whose tree has not changed
  // since keeps its part without a walk.
  struct Tree {
    const engine::GameObject* root;
    std::uint64_t version;
    Counts start;
  };

  static Counts Sizes(const Lists& lists) {
    return std::apply([](const auto&... list) { return Counts{list.size()...}; }, lists);
  }

  void CopyTree(std::size_t index) {
    const Counts begin = trees_[index].start;
    const Counts end = index + 1 < trees_.size() ? trees_[index + 1].start : Sizes(lists_);
    CopyParts(begin, end, std::index_sequence_for<Kinds...>());
  }

  template <std::size_t... I>
  void CopyParts(const Counts& begin, const Counts& end, std::index_sequence<I...>) {
    (CopyPart(std::get<I>(lists_), std::get<I>(fresh_), begin[I], end[I]), ...);
  }

  template <class T>
  static void CopyPart(const std::vector<T*>& from, std::vector<T*>& to, std::size_t begin,
                       std::size_t end) {
    to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(begin),
              from.begin() + static_cast<std::ptrdiff_t>(end));
  }

  void Visit(const engine::GameObject& node) {
    if (!node.activeInHierarchy()) return;
    for (const auto& component : node.components()) (Add<Kinds>(component.get()), ...);
    for (const auto& child : node.children()) Visit(*child);
  }

  template <class T>
  void Add(engine::Component* component) {
    if (T* match = engine::ComponentCast<T>(component))
      std::get<std::vector<T*>>(fresh_).push_back(match);
  }

  Lists lists_;
  Lists fresh_;
  std::vector<Tree> trees_;
  std::vector<Tree> freshTrees_;
  const engine::Scene* scene_ = nullptr;
  std::uint64_t walkedAt_ = 0;
};

}  // namespace app
