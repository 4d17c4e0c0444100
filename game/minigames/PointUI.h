#pragma once

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// One marker of the free-throw scoreboard; its icon's sprite is its look.
class PointUI : public VantorBehaviour {
  ENGINE_COMPONENT(PointUI, VantorBehaviour);

 public:
  engine::Ref<engine::Image> icon;

  static void Reflect(engine::TypeBuilder<PointUI>& t);

  void Show(const std::string& sprite);
  // The sprite shown, empty without an icon.
  const std::string& Shown() const;
};

}  // namespace game
