/*
 * Keeps a team-mate turned towards the player each frame and listens for state changes while
 * enabled, moving it back to its recorded spot on Home.
 */
#include "game/court/Ally.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "game/court/Player.h"

namespace game {

void Ally::Awake() {
  VantorBehaviour::Awake();
  // Recorded before a pass can move the ally, and in local space to match the SetLocalPosition
  // that restores it.
  _startPosition = transform().localPosition();
}

void Ally::OnEnable() {
  if (Game* flow = game())
    _stateListener =
        flow->onStateChange().Add([this](Game::States state) { OnStateChange(state); });
}

void Ally::OnDisable() {
  if (Game* flow = game()) flow->onStateChange().Remove(_stateListener);
  _stateListener = 0;
}

void Ally::OnStateChange(Game::States state) {
  if (state == Game::States::Home) transform().SetLocalPosition(_startPosition);
}

void Ally::Start() {
  _anim = GetComponentInChildren<engine::Animator>();
  With(_anim, [](engine::Animator& animator) { animator.SetTrigger("Sign"); });
}

void Ally::Update() {
  const Player* runner = player();
  if (!runner) return;
  glm::vec3 d = runner->transform().position() - transform().position();
  // Without the height difference the ally turns only about the vertical axis and does not tilt
  // when the player jumps.
  d.y = 0;
  // A zero vector has no direction to normalize.
  if (glm::length(d) <= 0) return;
  transform().SetRotation(engine::Rotation::Look(glm::normalize(d), {0, 1, 0}));
}

}  // namespace game
