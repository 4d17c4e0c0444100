/*
 * Reports load errors with their place and connects references between objects. Paths found while
 * fields are read are queued by DeferReference, and ResolveReferences looks them up once the
 * file's objects exist, since a path may name an object built later. Templates are fetched at once
 * through Assets.
 */
#include "engine/assets/LoadContext.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

void LoadContext::Fail(const std::string& message) const {
  throw AssetError(file_, objectPath_, field_, message);
}

// The object path and field are stored with the request, so that a failure found later still names
// the field that holds the reference.
void LoadContext::DeferReference(std::string path, Binder bind) {
  pending_.push_back({std::move(path), objectPath_, field_, std::move(bind)});
}

namespace {
using Objects = std::vector<std::unique_ptr<GameObject>>;

// The one object called `name` among `objects`: a name two of them share is ambiguous, since a
// path would silently pick whichever came first.
GameObject* Named(const Objects& objects, std::string_view name, const std::string& path,
                  std::string& error) {
  GameObject* found = nullptr;
  for (const auto& object : objects) {
    if (object->name != name) continue;
    // The scan goes on after the first match just to find a second one.
    if (found) {
      const GameObject* parent = found->parent();
      error = "path '" + path + "' is ambiguous: two objects named '" + std::string(name) + "' " +
              (parent ? "under '" + parent->Path() + "'" : std::string("at the top of the file"));
      return nullptr;
    }
    found = object.get();
  }
  if (!found) error = "no object at path '" + path + "'";
  return found;
}

// The object at `path` among the roots, or nothing with the reason in `error`.
GameObject* FindAmong(const Objects& roots, const std::string& path, std::string& error) {
  const Objects* level = &roots;
  GameObject* found = nullptr;
  std::size_t start = 0;
  // For "Game/Player", of size 11, start is 0, then 5, then 12, which ends the loop. Because of
  // <=, "Game/" still looks for a child with an empty name instead of settling for "Game".
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    found = Named(*level, std::string_view(path).substr(start, slash - start), path, error);
    if (!found) return nullptr;
    level = &found->children();
    start = slash + 1;
  }
  return found;
}
}  // namespace

void LoadContext::ResolveReferences(const std::vector<std::unique_ptr<GameObject>>& roots) {
  for (Pending& reference : pending_) {
    std::string error;
    // The error comes from the search or, when that succeeds, from the binder, for instance for a
    // lacking component.
    if (GameObject* target = FindAmong(roots, reference.path, error))
      error = reference.bind(target);
    if (!error.empty()) throw AssetError(file_, reference.objectPath, reference.field, error);
  }
  pending_.clear();
}

GameObject* LoadContext::RequireTemplate(const std::string& resourcePath,
                                         const std::string& kind) const {
  GameObject* found = assets_ ? assets_->LoadTemplate(resourcePath) : nullptr;
  if (!found) Fail("no template at resource path '" + resourcePath + "'");
  // Fail does not return, so assets_ and found are both set from here on.
  const std::string& made = assets_->TemplateKind(resourcePath);
  if (made != kind)
    Fail("'" + resourcePath + "' is a template of kind '" + made + "', not '" + kind + "'");
  return found;
}

}  // namespace engine
