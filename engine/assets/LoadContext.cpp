#include "engine/assets/LoadContext.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

void LoadContext::Fail(const std::string& message) const {
  throw AssetError(file_, objectPath_, field_, message);
}

void LoadContext::DeferReference(std::string path, Binder bind) {
  pending_.push_back({std::move(path), objectPath_, field_, std::move(bind)});
}

namespace {
GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& roots,
                      const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& root : roots) {
    if (root->name != head) continue;
    if (slash == std::string::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}
}  // namespace

void LoadContext::ResolveReferences(const std::vector<std::unique_ptr<GameObject>>& roots) {
  for (Pending& reference : pending_) {
    GameObject* target = FindAmong(roots, reference.path);
    if (!target)
      throw AssetError(file_, reference.objectPath, reference.field,
                       "no object at path '" + reference.path + "'");
    const std::string error = reference.bind(target);
    if (!error.empty()) throw AssetError(file_, reference.objectPath, reference.field, error);
  }
  pending_.clear();
}

GameObject* LoadContext::RequireTemplate(const std::string& resourcePath) const {
  GameObject* found = assets_ ? assets_->LoadTemplate(resourcePath) : nullptr;
  if (!found) Fail("no template at resource path '" + resourcePath + "'");
  return found;
}

}  // namespace engine
