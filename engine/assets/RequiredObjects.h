#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
struct ComponentType;

// The single objects a scene cannot run without: each listed component type on exactly one
// object of the file, active with its parents and enabled. Anything else is an AssetError
// naming the file, the object and the type, before the scene starts rather than as a stuck or
// crashing game.
class RequiredObjects {
 public:
  using Types = std::vector<const ComponentType*>;
  static void Check(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& file,
                    const Types& types);
};

}  // namespace engine
