#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Assets;
class GameObject;

// Where a load is (file, object path, field) and the references it resolves once the whole
// file is built.
class LoadContext {
 public:
  LoadContext(std::string file, Assets* assets) : file_(std::move(file)), assets_(assets) {}

  const std::string& file() const { return file_; }
  Assets* assets() const { return assets_; }
  void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
  const std::string& objectPath() const { return objectPath_; }
  void SetField(std::string field) { field_ = std::move(field); }

  [[noreturn]] void Fail(const std::string& message) const;

  // `bind` gets the object at `path` among the file's roots; it returns an error message, or
  // an empty string when it took the object.
  using Binder = std::function<std::string(GameObject*)>;
  void DeferReference(std::string path, Binder bind);
  void ResolveReferences(const std::vector<std::unique_ptr<GameObject>>& roots);

  // The template at a resource path, loaded through the assets; fails the load if it is absent
  // or of another kind than `kind`.
  GameObject* RequireTemplate(const std::string& resourcePath, const std::string& kind) const;

 private:
  struct Pending {
    std::string path;
    std::string objectPath;
    std::string field;
    Binder bind;
  };
  std::string file_;
  Assets* assets_;
  std::string objectPath_;
  std::string field_;
  std::vector<Pending> pending_;
};

}  // namespace engine
