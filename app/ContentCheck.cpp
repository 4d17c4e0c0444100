/*
 * Loads the game's designer data once at start, so that a fault ends the launch with an
 * engine::AssetError instead of showing up in play. Run takes maps, animators, sprites, palette
 * and sounds in turn, and the first fault stops it. A check passes by returning; what it loads is
 * otherwise thrown away or left in the engine's own services. Absent only words the message for a
 * map or sound bank that could not be read.
 */
#include "app/ContentCheck.h"

#include <filesystem>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"

namespace app {
namespace {

constexpr const char* kPaletteResource = "Textures/Palette";

void CheckAnimatorsUnder(engine::Engine& engine, const engine::GameObject& root,
                         const std::string& file) {
  engine::AnimationLibrary& library = engine::AnimationLibrary::Of(engine);
  for (const engine::Animator* animator : root.GetComponentsInChildren<engine::Animator>(true)) {
    // An animator that names no controller passes; one that names a controller passes only if the
    // library can give it.
    if (animator->controller.empty() || library.Controller(animator->controller)) continue;
    throw engine::AssetError(file, animator->gameObject().Path(), "Animator.controller",
                             "no controller at '" + animator->controller + "'");
  }
}

}  // namespace

void ContentCheck::Run(engine::Engine& engine, const std::string& scene) {
  CheckMaps(engine);
  CheckAnimators(engine, scene);
  // The result is dropped: the call is made so that a fault in the sprite data throws here.
  engine::SpriteLibrary::Of(engine).sprites();
  engine::Assets& assets = engine::Assets::Of(engine);
  engine::Palette::FromJson(assets.LoadJson(kPaletteResource),
                            assets.Locate(kPaletteResource)->string());
  CheckSoundBank(engine);
  // The parsed text has served; the built templates stay for the levels that copy them.
  assets.UnloadUnused();
}

void ContentCheck::CheckMaps(engine::Engine& engine) {
  engine::Assets& assets = engine::Assets::Of(engine);
  const auto* catalogue = engine.scene().FindComponent<game::ResourcesManager>();
  // Without a catalogue in the scene no map is checked. Numbering starts at 0 and may have no gap:
  // with numberMaps 3 the files asked for end in Map0, Map1 and Map2.
  for (int i = 0; catalogue && i < catalogue->numberMaps; ++i) {
    const std::string path =
        std::string(game::ResourcesManager::PATH_MAP) + "Map" + std::to_string(i);
    const engine::GameObject* map = assets.LoadTemplate(path, kMapKind);
    if (!map)
      throw engine::AssetError(Absent(engine, path), "", "",
                               "the catalogue counts " + std::to_string(catalogue->numberMaps) +
                                   " maps (ResourcesManager.numberMaps), but this one " +
                                   "cannot be read");
    if (!map->GetComponent<game::Map>())
      throw engine::AssetError(assets.Locate(path)->string(), map->name, "components",
                               "a map template needs a Map component");
  }
}

void ContentCheck::CheckAnimators(engine::Engine& engine, const std::string& scene) {
  engine::Assets& assets = engine::Assets::Of(engine);
  for (const std::string& path : assets.templatePaths())
    CheckAnimatorsUnder(engine, *assets.LoadTemplate(path), assets.Locate(path)->string());
  // Objects placed in the scene itself are checked too, and their errors name the scene's file.
  for (const auto& root : engine.scene().roots())
    CheckAnimatorsUnder(engine, *root, assets.Locate(scene)->string());
}

void ContentCheck::CheckSoundBank(engine::Engine& engine) {
  const char* bank = engine::AudioService::kBankResource;
  if (!engine::Assets::Of(engine).Exists(bank))
    throw engine::AssetError(Absent(engine, bank), "", "",
                             "the game's sounds are made from this bank, and it cannot be read");
  engine::AudioService::Of(engine).bank();
}

std::string ContentCheck::Absent(engine::Engine& engine, const std::string& resourcePath) {
  namespace fs = std::filesystem;
  const fs::path file = engine::Assets::Of(engine).root() / (resourcePath + ".json");
  std::error_code error;
  // symlink_status looks at the link itself, so a link whose target is gone is told apart from a
  // missing file. With the error code passed in, a missing file does not throw and the text stays
  // "(missing)".
  const fs::file_status link = fs::symlink_status(file, error);
  std::string what = " (missing)";
  // exists is also true of links and folders, so it has to be asked last.
  if (fs::is_symlink(link))
    what = " (a link to " + fs::read_symlink(file, error).string() + ", which is no file)";
  else if (fs::is_directory(link))
    what = " (a folder)";
  else if (fs::exists(link))
    what = " (not a regular file)";
  return file.string() + what;
}

}  // namespace app
