#pragma once

#include "engine/frame/Engine.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/AbilityType.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"
#include "game/court/Player.h"
#include "game/minigames/UIScoring.h"

#include "bench/ShippedScene.h"

namespace bench {

// The first map played into the scoring zone along its free lane, with every move unlocked so
// that all the buttons are evaluated.
inline void ToTheScoringZone(engine::Engine& engine, float frame) {
  LoadShippedScene(engine);
  for (int i = 0; i < 3; ++i) engine.Step(frame);
  game::Player& runner = *game::VantorBehaviour::PLAYER;
  for (const auto& ability : runner.abilityManager->abilities) ability->isUnlocked = true;
  game::VantorBehaviour::GAME->SetState(game::Game::States::Playing);
  runner.SetT(-1.2f);
  for (float t = 0; t < 30 && !runner.CanScore(); t += frame) engine.Step(frame);
}

// The jump shot pressed and played until its gauge swings; the gauge, or null if it never did.
inline const game::UIScoring* SwingTheGauge(engine::Engine& engine, float frame) {
  game::Player& runner = *game::VantorBehaviour::PLAYER;
  const auto shot = static_cast<std::size_t>(game::AbilityType::ShootBasket);
  runner.abilityManager->abilities[shot]->TriggerAbility();
  const game::UIScoring& gauge = *game::VantorBehaviour::GAME->menuGame->uiScoring;
  for (int i = 0; i < 600 && !gauge.isPlaying; ++i) engine.Step(frame);
  return gauge.isPlaying ? &gauge : nullptr;
}

}  // namespace bench
