#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class GameObject;
class LoadContext;

// Builds object trees from scene and template data:
//   {"name", "tag", "active", "position", "rotation" (Euler degrees), "scale",
//    "template": resource path to copy, "components": [{"type", "enabled", fields...}],
//    "children": [...]}
// A file is one object (a template) or {"objects": [...]} (a scene, roots in order).
class SceneLoader {
 public:
  static std::vector<std::unique_ptr<GameObject>> BuildFile(const nlohmann::json& data,
                                                            LoadContext& ctx);

 private:
  static std::unique_ptr<GameObject> BuildObject(const nlohmann::json& data, LoadContext& ctx,
                                                 const std::string& parentPath);
  static void ReadTransform(GameObject& object, const nlohmann::json& data, LoadContext& ctx);
  static void ReadComponent(Component& component, const nlohmann::json& data, LoadContext& ctx);
};

}  // namespace engine
