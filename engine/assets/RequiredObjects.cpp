/*
 * Checks a built object tree for component types that must each occur exactly once. For each type
 * the whole tree is searched first, then the single match is tested for being active along with
 * its parents, and for being enabled. The first failed test throws, so later types are not looked
 * at.
 */
#include "engine/assets/RequiredObjects.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Pairs the last lineage entry with its index, so a lineage of three gives index 2. The lineage
// must not be empty.
TypeKey Key(const ComponentType& type) {
  return {type.lineage.back(), static_cast<std::uint32_t>(type.lineage.size() - 1)};
}

void Collect(const GameObject& object, const ComponentType& type,
             std::vector<const Component*>& found) {
  // Inactive objects and disabled components are gathered too, so an active match plus an inactive
  // one counts as two and fails.
  for (const auto& component : object.components())
    if (component->type().IsA(Key(type))) found.push_back(component.get());
  for (const auto& child : object.children()) Collect(*child, type, found);
}

// The objects are not in a scene yet, so "active in hierarchy" is read from the parents.
bool ActiveWithParents(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent())
    if (!at->activeSelf()) return false;
  return true;
}

void CheckOne(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& file,
              const ComponentType& type) {
  std::vector<const Component*> found;
  for (const auto& root : roots) Collect(*root, type, found);
  if (found.empty())
    throw AssetError(file, "", "", "no object has a " + type.name + ", which the game needs");
  // front() relies on the empty case having thrown above.
  const GameObject& holder = found.front()->gameObject();
  if (found.size() > 1)
    throw AssetError(file, "", "",
                     "two objects have a " + type.name + " ('" + holder.Path() + "' and '" +
                         found[1]->gameObject().Path() + "'); the game needs exactly one");
  if (!ActiveWithParents(holder))
    throw AssetError(file, holder.Path(), type.name,
                     "the game needs this object active, with its parents");
  if (!found.front()->enabled())
    throw AssetError(file, holder.Path(), type.name, "the game needs this component enabled");
}

}  // namespace

void RequiredObjects::Check(const std::vector<std::unique_ptr<GameObject>>& roots,
                            const std::string& file, const Types& types) {
  for (const ComponentType* type : types) CheckOne(roots, file, *type);
}

}  // namespace engine
