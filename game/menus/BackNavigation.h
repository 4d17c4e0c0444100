#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "game/core/VantorBehaviour.h"

namespace Vantor::GameUtils {
class AdvertCard;
}

namespace game {

// The back button (a phone's back key, Escape on a keyboard) steps back from the topmost
// thing on screen: an advert card closes when its close button would, the settings panel
// closes, the skin screen returns home. Anywhere else, the home screen among them, it does
// nothing and asks nothing.
class BackNavigation : public VantorBehaviour {
  ENGINE_COMPONENT(BackNavigation, VantorBehaviour);

 public:
  engine::Ref<Vantor::GameUtils::AdvertCard> advertCard;

  static void Reflect(engine::TypeBuilder<BackNavigation>& t);

  void OnEnable() override;
  void OnDisable() override;
  void Back();

 private:
  engine::Event<>& BackPresses() const;

  engine::Event<>::Token token_ = 0;
};

}  // namespace game
