#pragma once

#include "engine/assets/TypeBuilder.h"
#include "game/bonuses/BonusMenu.h"

namespace game {

// The home screen's bonus offer: up to two bonuses not owned yet, each for a rewarded
// advert. Nothing is offered on the first level or while a bonus is still on.
class BMReward : public BonusMenu {
  ENGINE_COMPONENT(BMReward, BonusMenu);

 public:
  // How many levels a bonus taken here lasts (-1: for ever).
  int persistence = 2;

  static void Reflect(engine::TypeBuilder<BMReward>& t);

  void Display() override;
  void Hide() override;

 protected:
  void SetupUI() override;

 private:
  static constexpr int kOffers = 2;
  static constexpr float kDeclineFadeSeconds = 0.5f;

  void Offer(Bonus* bonus);
  void OnClickBonus();
  static void ShowPlay(bool shown);
  void ShowDecline();
};

}  // namespace game
