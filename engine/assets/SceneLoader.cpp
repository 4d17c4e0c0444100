/*
 * Turns parsed scene or template JSON into GameObject trees, depth first: a fresh object or a
 * template's copy, then its tag, active flag, transform, components and children. The LoadContext
 * passed down carries the current object path and field; the steps set them before reading, so
 * that a failure names the right place. References wait until the last root is built, since a path
 * may lead to an object further on in the file. Checks lean on LoadContext::Fail never returning,
 * so the code after one can take the value as good.
 */
#include "engine/assets/SceneLoader.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/DesignerValue.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Cloner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Has to list each key that BuildObject, ReadKind and ReadTransform look up: a key left out here
// fails the load as unknown before it is read.
const char* const kObjectKeys[] = {"name",  "tag",  "active",   "position",   "rotation",
                                   "scale", "kind", "template", "components", "children"};

bool IsObjectKey(const std::string& key) {
  for (const char* known : kObjectKeys)
    if (key == known) return true;
  return false;
}

// Types are compared by address, so `type` must be the very entry the component reports, not an
// equal copy. The first match wins.
Component* Existing(const GameObject& object, const ComponentType& type) {
  for (const auto& component : object.components())
    if (&component->type() == &type) return component.get();
  return nullptr;
}

// The component of `type` the data should fill: the one a template brought, else a new one.
// A type listed twice on one object is a mistake: references and lookups would only ever see
// the first.
Component& ComponentFor(GameObject& object, const ComponentType& type, bool fromTemplate,
                        std::vector<const ComponentType*>& listed, LoadContext& ctx) {
  if (std::find(listed.begin(), listed.end(), &type) != listed.end())
    ctx.Fail("a second " + type.name + " on one object");
  // Holds what the data lists, not what a template brought: naming a template's component once
  // fills that component, naming it twice fails.
  listed.push_back(&type);
  if (fromTemplate)
    if (Component* brought = Existing(object, type)) return *brought;
  return *object.AddComponent(type);
}
// Objects, components and children keep the bound of every list: ten thousand children would
// load, then cost a minute a level.
void ExpectBounded(const nlohmann::json& list, LoadContext& ctx) {
  if (const std::string problem = DesignerValue::ListProblem(list); !problem.empty())
    ctx.Fail(problem);
}

// The kind an object names: a copy of a template names the kind it expects, and a file's root
// may name the kind it is (a template must: Assets::LoadTemplate checks it). Empty when none.
std::string ReadKind(const nlohmann::json& data, bool fromTemplate, bool root, LoadContext& ctx) {
  ctx.SetField("kind");
  const auto found = data.find("kind");
  if (found == data.end()) {
    if (fromTemplate) ctx.Fail("a copy of a template names the kind of template it expects");
    return {};
  }
  if (!fromTemplate && !root) ctx.Fail("only a template or a copy of one has a kind");
  // The order matters: get<std::string>() throws on a value that is not a string, so is_string()
  // has to be asked first.
  if (!found->is_string() || found->get<std::string>().empty())
    ctx.Fail("expected the name of a kind of template, got " + AssetError::Shown(*found));
  return found->get<std::string>();
}
}  // namespace

// Data without "objects", even a bare number, goes to BuildObject as a single root and is rejected
// there if it is no object. An empty "objects" array gives no roots.
std::vector<std::unique_ptr<GameObject>> SceneLoader::BuildFile(const nlohmann::json& data,
                                                                LoadContext& ctx) {
  std::vector<std::unique_ptr<GameObject>> roots;
  if (data.is_object() && data.contains("objects")) {
    const nlohmann::json& objects = data["objects"];
    if (!objects.is_array()) ctx.Fail("\"objects\" must be an array");
    ExpectBounded(objects, ctx);
    for (const nlohmann::json& entry : objects) roots.push_back(BuildObject(entry, ctx, ""));
  } else {
    roots.push_back(BuildObject(data, ctx, ""));
  }
  // The path still names the last object built, which has nothing to do with the references; each
  // pending one keeps its own path and field.
  ctx.SetObjectPath("");
  ctx.ResolveReferences(roots);
  return roots;
}

// Builds one object and, by recursion, everything below it. An empty `parentPath` marks a root;
// otherwise names are joined, so "Door" under "Level/House" gets the path "Level/House/Door".
std::unique_ptr<GameObject> SceneLoader::BuildObject(const nlohmann::json& data, LoadContext& ctx,
                                                     const std::string& parentPath) {
  ctx.SetField("");
  if (!data.is_object()) {
    // There is no name to report yet, so the failure is placed at the parent; a bad "name" value
    // below is handled the same way.
    ctx.SetObjectPath(parentPath);
    ctx.Fail("expected an object description, got " + AssetError::Shown(data));
  }
  std::string name = "GameObject";
  if (data.contains("name")) {
    ctx.SetObjectPath(parentPath);
    ctx.SetField("name");
    FieldCodec<std::string>::Read(name, data["name"], ctx);
    ctx.SetField("");
  }
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.SetObjectPath(path);
  // Runs before any template is fetched or object made, so a misspelt key such as "postion" stops
  // the load instead of being silently skipped.
  for (const auto& [key, value] : data.items()) {
    if (!IsObjectKey(key)) {
      ctx.SetField(key);
      ctx.Fail("unknown key");
    }
  }

  const bool fromTemplate = data.contains("template");
  const std::string kind = ReadKind(data, fromTemplate, parentPath.empty(), ctx);
  std::unique_ptr<GameObject> object;
  if (fromTemplate) {
    ctx.SetField("template");
    if (!data["template"].is_string()) ctx.Fail("expected a resource path");
    // The data is laid over a copy, so the template itself is not changed by this object's values.
    object = Cloner::Clone(*ctx.RequireTemplate(data["template"].get<std::string>(), kind));
    // A copy whose data gives no name is called "GameObject", not after its template.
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
    ctx.SetField("components");
    if (!data["components"].is_array()) ctx.Fail("expected an array");
    ExpectBounded(data["components"], ctx);
    std::vector<const ComponentType*> listed;
    for (const nlohmann::json& entry : data["components"]) {
      ctx.SetObjectPath(path);
      // Each test guards the next: operator[] on const JSON must not be given a key that is
      // absent.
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
      // Set before ComponentFor, so that a type listed twice is reported under its own name.
      ctx.SetField(typeName);
      ReadComponent(ComponentFor(*object, *type, fromTemplate, listed, ctx), entry, ctx);
    }
  }
  if (data.contains("children")) {
    ctx.SetField("children");
    if (!data["children"].is_array()) ctx.Fail("expected an array");
    ExpectBounded(data["children"], ctx);
    // Building a child moves the context's path and field to that child and nothing moves them
    // back, so children come last: a failure in a later step would name the wrong object.
    for (const nlohmann::json& child : data["children"])
      object->AddChild(BuildObject(child, ctx, path));
  }
  return object;
}

// A key that is absent leaves that part of the transform as it was, so a copy can be moved without
// restating its rotation or scale. The object has no parent yet, which is why the local setters
// are used.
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

// Fills a component from its entry; fields the data does not name keep their values. The reported
// field is the type and key together, as in "Camera.farClip".
void SceneLoader::ReadComponent(Component& component, const nlohmann::json& data,
                                LoadContext& ctx) {
  const ComponentType& type = component.type();
  for (const auto& [key, value] : data.items()) {
    if (key == "type") continue;
    ctx.SetField(type.name + "." + key);
    // Handled ahead of FindField, so a field registered under the name "enabled" would not be
    // reached from data.
    if (key == "enabled") {
      bool enabled = true;
      FieldCodec<bool>::Read(enabled, value, ctx);
      component.SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    if (!field) ctx.Fail("unknown field of " + type.name);
    // The reader casts the component to the class it was registered for, so the field must come
    // from this component's own type.
    field->read(component, value, ctx);
  }
}

}  // namespace engine
