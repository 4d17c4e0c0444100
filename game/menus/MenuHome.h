#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/AMenu.h"

namespace game {

class CurrentLevelUnlock;

// The home screen: play (after an interstitial), settings and skins.
class MenuHome : public AMenu {
  ENGINE_COMPONENT(MenuHome, AMenu);

 public:
  engine::Ref<engine::Button> bPlay;
  engine::Ref<engine::Button> bSetting;
  engine::Ref<engine::Button> bSkin;
  engine::Ref<CurrentLevelUnlock> currentLevelUnlock;
  // Says which level PLAY starts ("LEVEL 3").
  engine::Ref<engine::Text> tLevel;

  static void Reflect(engine::TypeBuilder<MenuHome>& t);

  void Start() override;
  // The level number and the bar toward the next special level follow the level just built.
  void OnLevelBuilt() override;
  // The offline banner follows the connection, except while an advert shows.
  void LateUpdate() override;
};

}  // namespace game
