/*
 * Sets and reads back the sprite of a marker's icon.
 */
#include "game/minigames/PointUI.h"

namespace game {

void PointUI::Reflect(engine::TypeBuilder<PointUI>& t) {
  t.Field("icon", &PointUI::icon);
}

void PointUI::Show(const std::string& sprite) {
  With(icon, [&sprite](engine::Image& image) { image.SetSprite(sprite); });
}

const std::string& PointUI::Shown() const {
  // Static because the returned reference must outlive the call.
  static const std::string none;
  return icon ? icon->sprite() : none;
}

}  // namespace game
