/*
 * Turns resource paths into typed references, collections or parsed JSON, using the current
 * engine's assets. Load is the base step: it finds a template and picks the wanted part from it,
 * and the series and folder loaders call it once per path. A failed load yields an empty
 * reference, which ends a series but is merely skipped in a folder.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/frame/Engine.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// Loading by resource path: one template, a numbered series, a whole folder or JSON text,
// with optional logging and a deferred unloading of unused resources.
class AResourcesManager : public VantorBehaviour {
  ENGINE_COMPONENT(AResourcesManager, VantorBehaviour);

 public:
  // The component T on the template at `path`, or none.
  template <class T>
  engine::Ref<T> Load(const std::string& path) const;
  template <class T>
  std::vector<engine::Ref<T>> LoadIterator(const std::string& path, int startIndex = 0) const;
  template <class T>
  std::map<std::string, engine::Ref<T>> LoadDictionary(const std::string& path) const;
  template <class T>
  std::optional<T> LoadJson(const std::string& file) const;

  // The unloading runs once, on the next frame, however often it is asked for.
  void UnloadUnusedAssets() { _needUnload = true; }
  void Update() override;

 protected:
  void DebugLog(const std::string& message) const;

 private:
  // Looked up on each call, so no reference to one engine's assets is kept after the current
  // engine changes.
  static engine::Assets& Assets() { return engine::Assets::Of(engine::Engine::Current()); }
  static std::string LoadedMessage(const std::string& path, std::size_t count,
                                   const char* typeName);

  bool _needUnload = false;
};

template <class T>
engine::Ref<T> AResourcesManager::Load(const std::string& path) const {
  engine::GameObject* found = nullptr;
  // A throwing load is logged and then treated like a template that was not found: found stays
  // null.
  try {
    found = Assets().LoadTemplate(path);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
  // A GameObject is the template itself, not a component on it, so it is returned directly; the
  // GetComponent branch is not instantiated for that type.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return found;
  } else {
    return found ? found->GetComponent<T>() : nullptr;
  }
}

template <class T>
std::vector<engine::Ref<T>> AResourcesManager::LoadIterator(const std::string& path,
                                                            int startIndex) const {
  std::vector<engine::Ref<T>> loaded;
  // The series has no stored length: with files 0, 1 and 3 and a start of 0, it returns two
  // entries and never tries 3. A template that lacks a T ends it too.
  for (int i = startIndex;; ++i) {
    engine::Ref<T> next = Load<T>(path + std::to_string(i));
    if (!next) break;
    loaded.push_back(next);
  }
  DebugLog(LoadedMessage(path, loaded.size(), typeid(T).name()));
  return loaded;
}

template <class T>
std::map<std::string, engine::Ref<T>> AResourcesManager::LoadDictionary(
    const std::string& path) const {
  std::map<std::string, engine::Ref<T>> loaded;
  for (const std::string& resource : Assets().List(path)) {
    engine::Ref<T> next = Load<T>(resource);
    // Keyed by the object's name, not its path. Of two resources with the same name the later one
    // listed wins, and the logged count then falls below the number of resources.
    if (next) loaded[next->name()] = next;
  }
  DebugLog(LoadedMessage(path, loaded.size(), typeid(T).name()));
  return loaded;
}

template <class T>
std::optional<T> AResourcesManager::LoadJson(const std::string& file) const {
  if (!Assets().Exists(file)) {
    DebugLog("[JSON]: " + file + " not found !");
    return std::nullopt;
  }
  try {
    return Assets().LoadJson(file).get<T>();
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error(file + ": " + error.what());
    return std::nullopt;
  }
}

}  // namespace game
