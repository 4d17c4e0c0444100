/*
 * Answers questions about a component from its game object and type entry, and passes changes of
 * the enabled flag on to the scene's lifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name;
}
const std::string& Component::tag() const {
  return gameObject_->tag;
}
bool Component::CompareTag(const std::string& other) const {
  return gameObject_->tag == other;
}

const std::string& Component::typeName() const {
  static const std::string unknown = "Component";
  // The type is null until the registry stamps the component, for example inside its constructor.
  return type_ ? type_->name : unknown;
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again stops here, so the lifecycle hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (Scene* scene = gameObject_->scene()) scene->lifecycle().SetComponentEnabled(*this, enabled);
}

}  // namespace engine
