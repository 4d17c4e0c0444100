#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/frame/Engine.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The named sprites images draw, read once from UI/Sprites in the assets:
//   {"sprites": {"Coin": {"shapes": [{"kind": "circle", "fill": "#FFC107",
//                                     "outline": "#B8860B", "outlineWidth": 0.08}],
//                         "label": {"text": "$", "color": "#8D5B00", "size": 0.55}}}}
// Shape keys: kind, box [x, y, width, height], fill, outline, outlineWidth, radius, thickness,
// points, innerRatio, rotation, vertices (see SpriteShape). Unknown keys are errors.
class SpriteLibrary : public EngineService {
 public:
  static constexpr const char* kResourcePath = "UI/Sprites";
  using Map = std::map<std::string, Sprite, std::less<>>;

  explicit SpriteLibrary(Engine& engine) : engine_(engine) {}
  static SpriteLibrary& Of(Engine& engine) { return engine.Service<SpriteLibrary>(); }

  // The sprite of that name, or nullptr; the first look-up loads the library. Bad data is an
  // AssetError naming the file, the sprite and the field.
  const Sprite* Find(std::string_view name);
  const Map& sprites();

  // The sprites of a parsed sprite file; `file` names it in errors.
  static Map Parse(const nlohmann::json& data, const std::string& file);

 private:
  void EnsureLoaded();

  Engine& engine_;
  bool loaded_ = false;
  Map sprites_;
};

}  // namespace engine
