#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"

namespace game {

// The lose screen: retry the same map, or skip the level with a rewarded advert.
class MenuLose : public AMenu {
  ENGINE_COMPONENT(MenuLose, AMenu);

 public:
  engine::Ref<engine::Button> bRetry;
  engine::Ref<engine::Button> bSkip;

  static void Reflect(engine::TypeBuilder<MenuLose>& t);

  void Start() override;
};

}  // namespace game
