#include "game/abilities/ScoringMove.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"
#include "game/minigames/UIMinigame.h"

namespace game {

void ScoringMove::StartGauge() const {
  Game* flow = game();
  // The level may have ended since the move began (a skip): no slow motion on the screens.
  if (!flow || flow->state() != Game::States::Playing) return;
  flow->SlowMotion(kShotSlowMotion);
  With(flow->menuGame, [](MenuGame& hud) {
    With(hud.miniGameScoring, [](UIMinigame& gauge) {
      gauge.BeginUnlock();
      gauge.gameObject().SetActive(true);
    });
  });
}

engine::Animator* ScoringMove::ScoringAnim() const {
  engine::Animator* anim = BodyAnim();
  if (!anim) return nullptr;
  anim->ResetTrigger("Start");
  anim->ResetTrigger("Stumble");
  return anim;
}

}  // namespace game
