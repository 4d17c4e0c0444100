#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"

namespace testing_e2e {

// A copy of the shipped designer data in a temporary folder, whose files can be changed one
// value at a time and put back.
class AssetCopy {
 public:
  explicit AssetCopy(const std::string& name)
      : root_(testing_support::MakeTempFolder("hoops-assetcopy-" + name)) {
    std::filesystem::copy(HOOPS_ASSET_DIR, root_, std::filesystem::copy_options::recursive);
  }
  ~AssetCopy() { std::filesystem::remove_all(root_); }
  AssetCopy(const AssetCopy&) = delete;
  AssetCopy& operator=(const AssetCopy&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path FileOf(const std::string& resourcePath) const {
    return root_ / (resourcePath + ".json");
  }

  std::string Original(const std::string& resourcePath) {
    auto found = originals_.find(resourcePath);
    if (found != originals_.end()) return found->second;
    std::ostringstream text;
    text << std::ifstream(FileOf(resourcePath)).rdbuf();
    return originals_[resourcePath] = text.str();
  }
  void Write(const std::string& resourcePath, const std::string& text) {
    Original(resourcePath);
    std::ofstream(FileOf(resourcePath), std::ios::trunc) << text;
  }
  // A JSON pointer into a scene file written by names, "Canvas/LevelProgress#UI_BossProgress:
  // /_levelCount": the object's path, a component type on it (optional), then the pointer
  // below that; a plain pointer ("/objects/-") stays as it is. Cases written so hold when
  // objects are added to the scene.
  std::string Pointer(const std::string& resourcePath, const std::string& at) {
    if (at.empty() || at[0] == '/') return at;
    const std::size_t colon = at.find(':');
    const std::string place = at.substr(0, colon);
    const std::string below = colon == std::string::npos ? "" : at.substr(colon + 1);
    const std::size_t hash = place.find('#');
    const std::string path = place.substr(0, hash);
    const nlohmann::json data = nlohmann::json::parse(Original(resourcePath));
    std::string pointer;
    const nlohmann::json* list = &data["objects"];
    std::string listPointer = "/objects";
    for (std::size_t start = 0; start <= path.size();) {
      const std::size_t slash = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, slash - start);
      std::size_t i = 0;
      while (i < list->size() && (*list)[i].value("name", "") != name) ++i;
      if (i == list->size()) throw std::runtime_error("no object " + path);
      pointer = listPointer + "/" + std::to_string(i);
      listPointer = pointer + "/children";
      const nlohmann::json& object = (*list)[i];
      start = slash + 1;
      if (start <= path.size()) list = &object["children"];
      if (slash == path.size() && hash != std::string::npos) {
        const std::string type = place.substr(hash + 1);
        const nlohmann::json& components = object["components"];
        std::size_t c = 0;
        while (c < components.size() && components[c].value("type", "") != type) ++c;
        if (c == components.size()) throw std::runtime_error("no " + type + " on " + path);
        pointer += "/components/" + std::to_string(c);
      }
      if (slash == path.size()) break;
    }
    return pointer + below;
  }

  // The value at the JSON pointer `at` becomes the raw JSON text `raw` (which may be text no
  // JSON value prints as, like 1e400); an empty `raw` removes the value.
  void Replace(const std::string& resourcePath, const std::string& at, const std::string& raw) {
    Replace(resourcePath, nlohmann::json::parse(Original(resourcePath)), Pointer(resourcePath, at),
            raw);
  }
  // The same on the file's data already parsed.
  void Replace(const std::string& resourcePath, nlohmann::json data, const std::string& at,
               const std::string& raw) {
    const nlohmann::json::json_pointer pointer(at);
    if (raw.empty()) {
      nlohmann::json& parent = data[pointer.parent_pointer()];
      if (parent.is_object())
        parent.erase(pointer.back());
      else
        parent.erase(std::stoul(pointer.back()));
      return Write(resourcePath, data.dump(1));
    }
    data[pointer] = kMark;
    std::string text = data.dump(1);
    // Appended, not "..." + temporary: GCC 12 at -O2 sees a false overflow in that insert.
    const std::string mark = std::string("\"").append(kMark).append("\"");
    text.replace(text.find(mark), mark.size(), raw);
    Write(resourcePath, text);
  }
  void Restore(const std::string& resourcePath) { Write(resourcePath, Original(resourcePath)); }

 private:
  static constexpr const char* kMark = "@replaced@";

  std::filesystem::path root_;
  std::map<std::string, std::string> originals_;
};

}  // namespace testing_e2e
