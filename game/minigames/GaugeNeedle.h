#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// Draws the gauge's needle at the arrow's z rotation. UI images are laid out unrotated, so the
// needle is a series of sprites drawn at `step`-degree angles from -90 to 90 ("GaugeNeedle0"
// leans furthest right), and the nearest one shows.
class GaugeNeedle : public VantorBehaviour {
  ENGINE_COMPONENT(GaugeNeedle, VantorBehaviour);

 public:
  engine::Ref<engine::Transform> arrow;
  engine::Ref<engine::Image> image;
  std::string spritePrefix = "GaugeNeedle";
  int step = 3;

  static void Reflect(engine::TypeBuilder<GaugeNeedle>& t);

  void Awake() override;
  // Names the needle's sprites, once: at Awake, or earlier when the HUD is built.
  void PrepareSprites();
  void LateUpdate() override;

  // The sprite that draws the needle `degrees` about z (counter-clockwise, upright at 0).
  const std::string& SpriteFor(float degrees) const;

 private:
  std::vector<std::string> _sprites;
};

}  // namespace game
