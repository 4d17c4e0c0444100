/*
 * Sits a pet's model on the player's anchor and, through a listener held only while enabled, turns
 * the game's state changes into poses and animator triggers.
 */
#include "game/bonuses/RidingPet.h"

namespace game {

void RidingPet::OnEnable() {
  if (Game* flow = game()) {
    // OnDisable must hand the token back to the game that issued it, so that game is kept here
    // instead of being looked up again.
    _listenedGame = flow;
    _stateListener = flow->onStateChange().Add([this](Game::States s) { OnState(s); });
  }
}

void RidingPet::OnDisable() {
  With(_listenedGame, [this](Game& flow) { flow.onStateChange().Remove(_stateListener); });
  _listenedGame = nullptr;
}

void RidingPet::Start() {
  engine::Transform* model = Model();
  const engine::Transform* anchor = Anchor();
  if (model && anchor) model->SetPosition(anchor->position());
}

void RidingPet::LateUpdate() {
  engine::Transform* model = Model();
  const engine::Transform* anchor = Anchor();
  if (!model || !anchor) return;
  model->SetPosition(anchor->position());
  model->SetRotation(anchor->rotation());
}

void RidingPet::OnState(Game::States states) {
  engine::Transform* model = Model();
  const engine::Transform* anchor = Anchor();
  switch (states) {
    case Game::States::Home:
      if (model && anchor) model->SetPosition(anchor->position());
      // Home and the two endings drop the rotation copied from the anchor: this quaternion has w =
      // 1, which is no rotation.
      if (model) model->SetRotation(glm::quat(1, 0, 0, 0));
      With(anim, [](engine::Animator& a) { a.Rebind(); });
      break;
    case Game::States::Lose:
    case Game::States::Win:
      if (model) model->SetRotation(glm::quat(1, 0, 0, 0));
      With(anim, [states](engine::Animator& a) {
        a.SetTrigger(states == Game::States::Win ? winTrigger : loseTrigger);
      });
      break;
    case Game::States::None:
    case Game::States::Playing:
    case Game::States::Skin:
      break;
  }
}

}  // namespace game
