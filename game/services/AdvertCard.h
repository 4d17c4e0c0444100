#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vantor::GameUtils {

class SimulatedAdProvider;

// Shows the simulated advert over the game: its title, the seconds left and, once allowed, a
// close button. A full-screen panel under it keeps the game's buttons from taking presses.
class AdvertCard : public engine::Behaviour {
  ENGINE_COMPONENT(AdvertCard, engine::Behaviour);

 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Button> bClose;

  static void Reflect(engine::TypeBuilder<AdvertCard>& t);

  // What its close button does: ends the advert unwatched, once it may be closed.
  void Close();

  void Start() override;
  void LateUpdate() override;

 private:
  SimulatedAdProvider* Provider() const;
};

}  // namespace Vantor::GameUtils
