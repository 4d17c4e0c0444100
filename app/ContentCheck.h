#pragma once

#include <string>

#include "engine/frame/Engine.h"

namespace app {

// Reads, before the first frame, every piece of designer data a level can reach: every map
// template of the catalogue (and the characters they copy), every controller and clip an
// animator names, the sprite sheet, the palette and the sound bank. The same loaders read them
// as in play, so bad content is the same engine::AssetError naming file and place, found at
// start whatever level the store is at rather than when a player gets there.
class ContentCheck {
 public:
  static constexpr const char* kMapKind = "Map";

  // After the scene at `scene` is loaded; throws engine::AssetError.
  static void Run(engine::Engine& engine, const std::string& scene);

 private:
  static void CheckMaps(engine::Engine& engine);
  static void CheckAnimators(engine::Engine& engine, const std::string& scene);
  static void CheckSoundBank(engine::Engine& engine);
  // What stands at a resource's file where none can be read, for the message.
  static std::string Absent(engine::Engine& engine, const std::string& resourcePath);
};

}  // namespace app
