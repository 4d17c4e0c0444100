#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_e2e {

// A copy of the shipped designer data in a temporary folder, whose files can be changed one
// value at a time and put back.
class AssetCopy {
 public:
  explicit AssetCopy(const std::string& name)
      : root_(std::filesystem::temp_directory_path() / ("hoops-assetcopy-" + name)) {
    std::filesystem::remove_all(root_);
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
  // The value at the JSON pointer `at` becomes the raw JSON text `raw` (which may be text no
  // JSON value prints as, like 1e400); an empty `raw` removes the value.
  void Replace(const std::string& resourcePath, const std::string& at, const std::string& raw) {
    Replace(resourcePath, nlohmann::json::parse(Original(resourcePath)), at, raw);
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
    text.replace(text.find("\"" + std::string(kMark) + "\""), std::string(kMark).size() + 2, raw);
    Write(resourcePath, text);
  }
  void Restore(const std::string& resourcePath) { Write(resourcePath, Original(resourcePath)); }

 private:
  static constexpr const char* kMark = "@replaced@";

  std::filesystem::path root_;
  std::map<std::string, std::string> originals_;
};

}  // namespace testing_e2e
