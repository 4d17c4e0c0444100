/*
 * Turns parsed JSON into a tree of game objects, depth first: an object is created or cloned from
 * a template, then its tag, active state, transform, components and children are applied in that
 * order. Absent keys leave what the template or the new object already had, apart from the name.
 * The shared context is moved along with the current object and field so that a failure can name
 * its place, and references are resolved after the last root is built.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/FieldCodec.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Cloner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
const char* const kObjectKeys[] = {"name",  "tag",      "active",     "position", "rotation",
                                   "scale", "template", "components", "children"};

bool IsObjectKey(const std::string& key) {
  for (const char* known : kObjectKeys)
    if (key == known) return true;
  return false;
}

// The component of `type` the data should fill: the one a template brought, else a new one.
Component& ComponentFor(GameObject& object, const ComponentType& type, bool fromTemplate) {
  // Types are compared by address, so a component of a derived type is not taken. With a template,
  // a second entry of the same type fills the same component again; without one, each entry asks
  // for a new component.
  if (fromTemplate) {
    for (const auto& component : object.components())
      if (&component->type() == &type) return *component;
  }
  return *object.AddComponent(type);
}
}  // namespace

std::vector<std::unique_ptr<GameObject>> SceneLoader::BuildFile(const nlohmann::json& data,
                                                                LoadContext& ctx) {
  std::vector<std::unique_ptr<GameObject>> roots;
  // The "objects" key decides the form: data without it is read as one object, and an empty array
  // gives no roots.
  if (data.is_object() && data.contains("objects")) {
    const nlohmann::json& objects = data["objects"];
    if (!objects.is_array()) ctx.Fail("\"objects\" must be an array");
    for (const nlohmann::json& entry : objects) roots.push_back(BuildObject(entry, ctx, ""));
  } else {
    roots.push_back(BuildObject(data, ctx, ""));
  }
  // The path may still name the last object built; pending references carry their own.
  ctx.SetObjectPath("");
  ctx.ResolveReferences(roots);
  return roots;
}

std::unique_ptr<GameObject> SceneLoader::BuildObject(const nlohmann::json& data, LoadContext& ctx,
                                                     const std::string& parentPath) {
  // Clears the field left by the previous object, so that a failure here is not blamed on it.
  ctx.SetField("");
  if (!data.is_object()) {
    ctx.SetObjectPath(parentPath);
    ctx.Fail("expected an object description, got " + data.dump());
  }
  const std::string name = data.value("name", std::string("GameObject"));
  // An entry named "Door" under the parent "Level" gets the path "Level/Door"; a root gets its
  // name alone.
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.SetObjectPath(path);
  // Keys are checked before anything is built, so a misspelt one stops the load instead of being
  // ignored.
  for (const auto& [key, value] : data.items()) {
    if (!IsObjectKey(key)) {
      ctx.SetField(key);
      ctx.Fail("unknown key");
    }
  }

  std::unique_ptr<GameObject> object;
  const bool fromTemplate = data.contains("template");
  if (fromTemplate) {
    ctx.SetField("template");
    if (!data["template"].is_string()) ctx.Fail("expected a resource path");
    object = Cloner::Clone(*ctx.RequireTemplate(data["template"].get<std::string>()));
    // The clone takes the entry's name, or "GameObject" when the entry gives none, and not the
    // template's.
    object->name = name;
  } else {
    object = std::make_unique<GameObject>(name);
  }
  if (data.contains("tag")) {
    ctx.SetField("tag");
    FieldCodec<std::string>::Read(object->tag, data["tag"], ctx);
  }
  if (data.contains("active")) {
    ctx.SetField("active");
    bool active = true;
    FieldCodec<bool>::Read(active, data["active"], ctx);
    object->SetActive(active);
  }
  ReadTransform(*object, data, ctx);

  if (data.contains("components")) {
    if (!data["components"].is_array()) {
      ctx.SetField("components");
      ctx.Fail("expected an array");
    }
    for (const nlohmann::json& entry : data["components"]) {
      ctx.SetObjectPath(path);
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        ctx.SetField("components");
        ctx.Fail("each component needs a \"type\" name");
      }
      const std::string typeName = entry["type"].get<std::string>();
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (!type) {
        ctx.SetField("type");
        ctx.Fail("unknown component type '" + typeName + "'");
      }
      ReadComponent(ComponentFor(*object, *type, fromTemplate), entry, ctx);
    }
  }
  if (data.contains("children")) {
    if (!data["children"].is_array()) {
      ctx.SetField("children");
      ctx.Fail("expected an array");
    }
    // Each child is built with its whole subtree before it is attached. This object's path is
    // passed down explicitly, because the context holds a descendant's path once a child has been
    // built.
    for (const nlohmann::json& child : data["children"])
      object->AddChild(BuildObject(child, ctx, path));
  }
  return object;
}

void SceneLoader::ReadTransform(GameObject& object, const nlohmann::json& data, LoadContext& ctx) {
  Transform& transform = object.transform();
  glm::vec3 value{};
  if (data.contains("position")) {
    ctx.SetField("position");
    FieldCodec<glm::vec3>::Read(value, data["position"], ctx);
    transform.SetLocalPosition(value);
  }
  if (data.contains("rotation")) {
    ctx.SetField("rotation");
    FieldCodec<glm::vec3>::Read(value, data["rotation"], ctx);
    transform.SetLocalEulerAngles(value);
  }
  if (data.contains("scale")) {
    ctx.SetField("scale");
    FieldCodec<glm::vec3>::Read(value, data["scale"], ctx);
    transform.SetLocalScale(value);
  }
}

void SceneLoader::ReadComponent(Component& component, const nlohmann::json& data,
                                LoadContext& ctx) {
  const ComponentType& type = component.type();
  for (const auto& [key, value] : data.items()) {
    // "type" has already picked the component; looked up as a field here, it could fail as
    // unknown.
    if (key == "type") continue;
    ctx.SetField(type.name + "." + key);
    if (key == "enabled") {
      bool enabled = true;
      FieldCodec<bool>::Read(enabled, value, ctx);
      component.SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    // Fail does not return, so the field is not null below.
    if (!field) ctx.Fail("unknown field of " + type.name);
    field->read(component, value, ctx);
  }
}

}  // namespace engine
