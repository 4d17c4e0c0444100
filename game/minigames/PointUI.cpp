#include "game/minigames/PointUI.h"

namespace game {

void PointUI::Reflect(engine::TypeBuilder<PointUI>& t) {
  t.Field("icon", &PointUI::icon);
}

void PointUI::Show(const std::string& sprite) {
  With(icon, [&sprite](engine::Image& image) { image.SetSprite(sprite); });
}

std::string PointUI::Shown() const {
  return icon ? icon->sprite() : std::string();
}

}  // namespace game
