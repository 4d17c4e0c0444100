/*
 * Turns resource paths into files under the asset root, parses them and builds game objects from
 * them. Templates and scenes both go through BuildFile, which gets its data from LoadJson and
 * hands it to SceneLoader; a finished template is kept in templates_, while a scene's roots move
 * into the engine. A build can come back here for a template it refers to, so loading_ holds the
 * paths now being built. Parsed data is lent out by reference, so UnloadUnused must not run during
 * a build.
 */
#include "engine/assets/Assets.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"

namespace engine {

Assets::Assets(Engine& engine) : engine_(engine), root_(DefaultRoot()) {}

std::filesystem::path Assets::DefaultRoot() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, error)) return beside;
  }
  return std::filesystem::current_path(error) / "assets";
}

void Assets::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
}

std::optional<std::filesystem::path> Assets::Locate(const std::string& resourcePath) const {
  // Resource paths stay inside the asset root.
  const std::filesystem::path relative(resourcePath);
  // Joining an absolute path to root_ would replace the root altogether, so it is refused first.
  if (relative.is_absolute()) return std::nullopt;
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  std::error_code error;
  for (const char* extension : {"", ".json", ".txt"}) {
    // The extension is appended, not substituted: "Maps/Map3.v2" tries that name, then
    // "Maps/Map3.v2.json", then "Maps/Map3.v2.txt".
    std::filesystem::path candidate = root_ / (resourcePath + extension);
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad())
    throw AssetError(file.string(), "", "", std::string("cannot read: ") + std::strerror(errno));
  return text.str();
}

}  // namespace

std::optional<std::string> Assets::LoadText(const std::string& resourcePath) const {
  const auto file = Locate(resourcePath);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

const nlohmann::json& Assets::LoadJson(const std::string& resourcePath) const {
  auto cached = parsed_.find(resourcePath);
  if (cached != parsed_.end()) return cached->second;
  const auto file = Locate(resourcePath);
  if (!file) throw AssetError(resourcePath, "", "", "no such resource under " + root_.string());
  // The right side runs first, so a file that fails to parse leaves no entry behind. A map keeps
  // its elements in place, so references handed out earlier survive the insertion.
  return parsed_[resourcePath] = JsonText::Parse(ReadFile(*file), file->string());
}

void Assets::UnloadUnused() {
  parsed_.clear();
  ++unloadCount_;
}

std::vector<std::string> Assets::List(const std::string& folder) const {
  std::vector<std::string> found;
  std::error_code error;
  const std::filesystem::path directory = root_ / folder;
  if (!std::filesystem::is_directory(directory, error)) return found;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (!entry.is_regular_file()) continue;
    // Only the last extension goes: "Map3.json" in "Maps" gives "Maps/Map3", and a "Map3.txt"
    // beside it gives the same path a second time.
    std::filesystem::path relative = std::filesystem::path(folder) / entry.path().stem();
    found.push_back(relative.generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::unique_ptr<GameObject>> Assets::BuildFile(const std::string& resourcePath) {
  const nlohmann::json& data = LoadJson(resourcePath);
  const std::string file = Locate(resourcePath)->string();
  // A template enters templates_ only once it is finished, so a request for one still being built
  // arrives here again. If A refers to B and B to A, loading_ is {A, B} when A comes back.
  if (std::find(loading_.begin(), loading_.end(), resourcePath) != loading_.end())
    throw AssetError(file, "", "template", "the template includes itself");
  loading_.push_back(resourcePath);
  // Takes the path off on every way out, exceptions included; a path left behind would make the
  // next try look like a cycle.
  struct Pop {
    std::vector<std::string>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{loading_};
  LoadContext ctx(file, this);
  try {
    return SceneLoader::BuildFile(data, ctx);
  } catch (const nlohmann::json::exception& error) {
    throw AssetError(file, ctx.objectPath(), "", error.what());
  }
}

GameObject* Assets::LoadTemplate(const std::string& resourcePath) {
  auto cached = templates_.find(resourcePath);
  if (cached != templates_.end()) return cached->second.root.get();
  if (!Exists(resourcePath)) return nullptr;
  std::vector<std::unique_ptr<GameObject>> roots = BuildFile(resourcePath);
  const std::string file = Locate(resourcePath)->string();
  if (roots.size() != 1) throw AssetError(file, "", "", "a template has exactly one root");
  // The loader has checked that a kind, when there is one, is a name.
  const nlohmann::json& data = LoadJson(resourcePath);
  // This check has to come first: operator[] on a const json is undefined for a missing key.
  if (!data.contains("kind"))
    throw AssetError(file, roots.front()->name, "kind",
                     "a template names its kind (\"kind\": \"Map\")");
  // Taken before the move empties roots.front(). The object itself stays where it is, so the
  // pointer lasts as long as the map entry.
  GameObject* made = roots.front().get();
  templates_[resourcePath] = {std::move(roots.front()), data["kind"].get<std::string>()};
  return made;
}

GameObject* Assets::LoadTemplate(const std::string& resourcePath, const std::string& kind) {
  GameObject* found = LoadTemplate(resourcePath);
  if (found && TemplateKind(resourcePath) != kind)
    throw AssetError(Locate(resourcePath)->string(), found->name, "kind",
                     "a template of kind '" + TemplateKind(resourcePath) + "' where a '" + kind +
                         "' is expected");
  return found;
}

const std::string& Assets::TemplateKind(const std::string& resourcePath) const {
  static const std::string none;
  const auto found = templates_.find(resourcePath);
  return found == templates_.end() ? none : found->second.kind;
}

std::vector<std::string> Assets::templatePaths() const {
  std::vector<std::string> all;
  all.reserve(templates_.size());
  for (const auto& [path, made] : templates_) all.push_back(path);
  return all;
}

void Assets::LoadScene(const std::string& resourcePath, const RequiredObjects::Types& required) {
  std::vector<std::unique_ptr<GameObject>> roots = BuildFile(resourcePath);
  // A failed check throws before anything reaches the engine, so its scene stays as it was and the
  // new roots are destroyed.
  RequiredObjects::Check(roots, Locate(resourcePath)->string(), required);
  engine_.scene().AddRoots(std::move(roots));
}

}  // namespace engine
