/*
 * Polls the store on each update and makes the banner match, calling SetActive only when the state
 * differs; without a panel it does nothing.
 */
#include "game/core/SaveWarning.h"

#include "engine/frame/Engine.h"
#include "engine/store/StoreService.h"

namespace game {

void SaveWarning::Reflect(engine::TypeBuilder<SaveWarning>& t) {
  t.Field("panel", &SaveWarning::panel);
}

void SaveWarning::Update() {
  auto* banner = panel.get();
  if (!banner) return;
  const bool notSaving =
      engine::StoreService::Of(gameObject().scene()->engine()).store().notSaving();
  if (banner->activeSelf() != notSaving) banner->SetActive(notSaving);
}

}  // namespace game
