#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "game/core/VantorBehaviour.h"
#include "game/minigames/PointUI.h"

namespace game {

class FreeThrow;

// The free-throw overlay: the shoot button and the scoreboard of five markers. The fourth and
// fifth start locked and open as misses make those shots necessary.
class FreeThrowUI : public VantorBehaviour {
  ENGINE_COMPONENT(FreeThrowUI, VantorBehaviour);

 public:
  static constexpr int kMarkers = 5;
  static constexpr float kResetDelay = 0.5f;

  engine::Ref<engine::Button> bShoot;
  std::vector<engine::Ref<PointUI>> pointUis;
  int currentIndex = 0;
  std::string success;
  std::string failure;
  std::string locked;
  std::string empty;

  static void Reflect(engine::TypeBuilder<FreeThrowUI>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateUI(bool lastResult, int nbSuccess, int nbFails);
  void ShowShootButton(bool shown);
  bool ShootButtonShown() const;
  // "success", "failure", "locked" or "empty": which of the four looks marker `index` shows.
  std::string MarkerState(int index) const;

 private:
  void Init();
  void ButtonJuice();
  void Mark(int index, const std::string& sprite);
  FreeThrow* MapFreeThrow() const;

  engine::Event<>::Token _throwListener = 0;
  engine::Event<>::Token _juiceListener = 0;
  bool _bound = false;
};

}  // namespace game
