#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/RequiredObjects.h"
#include "engine/frame/Engine.h"

namespace engine {

class GameObject;

// Designer data by resource path, relative to the asset root: "Maps/Map3" is
// <root>/Maps/Map3.json. Templates are built once and kept; scenes are built into the engine.
class Assets : public EngineService {
 public:
  explicit Assets(Engine& engine);
  static Assets& Of(Engine& engine) { return engine.Service<Assets>(); }

  // `assets/` next to the running executable, else `assets/` in the working directory.
  static std::filesystem::path DefaultRoot();
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // The file a resource path names: as written, else with .json, else with .txt.
  std::optional<std::filesystem::path> Locate(const std::string& resourcePath) const;
  bool Exists(const std::string& resourcePath) const { return Locate(resourcePath).has_value(); }
  // The text of a resource, or nothing when there is none; a file that is there but cannot be
  // read is an AssetError naming it.
  std::optional<std::string> LoadText(const std::string& resourcePath) const;
  // Parsed JSON (kept until UnloadUnused); a missing or unreadable file, a syntax error, a
  // number out of range or nesting deeper than DesignerValue::kMaxDepth is an AssetError
  // naming the file.
  const nlohmann::json& LoadJson(const std::string& resourcePath) const;
  // Resource paths of the files directly in a folder, sorted, without extensions.
  std::vector<std::string> List(const std::string& folder) const;

  // The template at a resource path (built on first use), or nullptr when there is none.
  // Bad data is an AssetError, and so is a template whose root does not name its kind
  // ("kind": "Map").
  GameObject* LoadTemplate(const std::string& resourcePath);
  // The same, where a template of another kind than `kind` is an AssetError too.
  GameObject* LoadTemplate(const std::string& resourcePath, const std::string& kind);
  // The kind a loaded template names; empty for one not loaded.
  const std::string& TemplateKind(const std::string& resourcePath) const;
  // The resource paths of every template built so far, sorted.
  std::vector<std::string> templatePaths() const;
  // Builds a scene file and adds its roots to the engine's scene, once the file holds the
  // single objects `required` asks for (see RequiredObjects).
  void LoadScene(const std::string& resourcePath, const RequiredObjects::Types& required = {});
  std::vector<std::unique_ptr<GameObject>> BuildFile(const std::string& resourcePath);
  std::size_t cachedTemplates() const { return templates_.size(); }
  // Drops the parsed data kept for reuse; templates stay, since scene data refers to them.
  void UnloadUnused();
  int unloadCount() const { return unloadCount_; }

 private:
  Engine& engine_;
  std::filesystem::path root_;
  struct Template {
    std::unique_ptr<GameObject> root;
    std::string kind;
  };
  std::map<std::string, Template, std::less<>> templates_;
  std::vector<std::string> loading_;
  mutable std::map<std::string, nlohmann::json, std::less<>> parsed_;
  int unloadCount_ = 0;
};

}  // namespace engine
