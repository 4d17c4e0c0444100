/*
 * Shows a rotating needle by swapping pre-drawn sprites. The names are built once; after that
 * LateUpdate turns the arrow's angle into an index and touches the image only when the name
 * changes.
 */
#include "game/minigames/GaugeNeedle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kReach = 90;
}  // namespace

void GaugeNeedle::Reflect(engine::TypeBuilder<GaugeNeedle>& t) {
  t.Field("arrow", &GaugeNeedle::arrow)
      .Field("image", &GaugeNeedle::image)
      .Field("spritePrefix", &GaugeNeedle::spritePrefix)
      .Field("step", &GaugeNeedle::step);
}

void GaugeNeedle::Awake() {
  VantorBehaviour::Awake();
  PrepareSprites();
}

void GaugeNeedle::PrepareSprites() {
  if (!_sprites.empty()) return;
  step = std::max(step, 1);
  // A step of 3 gives 180 / 3 + 1 = 61 names, both ends included.
  const int count = static_cast<int>(2 * kReach) / step + 1;
  _sprites.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) _sprites.push_back(spritePrefix + std::to_string(i));
}

const std::string& GaugeNeedle::SpriteFor(float degrees) const {
  const float signedDegrees = std::remainder(degrees, 360.0f);  // (-180, 180]
  const float clamped = std::clamp(signedDegrees, -kReach, kReach);
  const auto index = static_cast<std::size_t>(std::lround((clamped + kReach) / step));
  // A step of 7 makes 26 names, yet 90 degrees rounds to index 26, so the last one is used.
  return _sprites[std::min(index, _sprites.size() - 1)];
}

void GaugeNeedle::LateUpdate() {
  if (!arrow || !image || _sprites.empty()) return;
  const std::string& wanted = SpriteFor(arrow->localEulerAngles().z);
  if (image->sprite() != wanted) image->SetSprite(wanted);
}

}  // namespace game
