/*
 * Clones a tree in two passes that share one map from originals to copies. The first builds every
 * object and component and fills the map; the second copies the designer fields, looking
 * references up in the finished map.
 */
#include "engine/core/Cloner.h"

#include "engine/core/CloneMap.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Pair {
  const Component* original;
  Component* copy;
};

std::unique_ptr<GameObject> CopyStructure(const GameObject& original, CloneMap& map,
                                          std::vector<Pair>& pairs) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->tag = original.tag;
  copy->SetActive(original.activeSelf());
  const Transform& from = original.transform();
  Transform& to = copy->transform();
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
  map.Add(&original, copy.get());
  map.Add(&from, &to);
  for (const auto& component : original.components()) {
    // The new object already has its transform, filled in above, so adding this one would
    // duplicate it.
    if (component.get() == &from) continue;
    Component* made = copy->AddComponent(component->type());
    // The copy is in no scene yet, so this sets the flag without telling a lifecycle.
    made->SetEnabled(component->enabled());
    map.Add(component.get(), made);
    pairs.push_back({component.get(), made});
  }
  for (const auto& child : original.children()) copy->AddChild(CopyStructure(*child, map, pairs));
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> Cloner::Clone(const GameObject& original) {
  CloneMap map;
  std::vector<Pair> pairs;
  std::unique_ptr<GameObject> copy = CopyStructure(original, map, pairs);
  // Waits for the whole tree: a field on the root may refer to a child, whose copy enters the map
  // only after the root's components are made.
  for (const Pair& pair : pairs) {
    for (const FieldInfo& field : pair.original->type().fields)
      field.copy(*pair.copy, *pair.original, map);
  }
  return copy;
}

}  // namespace engine
