#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"

namespace game {

// A pet that rides on an anchor of the player: its model follows the anchor every frame,
// faces forward again and celebrates or mourns with the level's end, and starts afresh on
// the home screen. Hidden, it hears no state change.
class RidingPet : public VantorBehaviour {
 public:
  static constexpr int loseTrigger = engine::Animator::StringToHash("Lose");
  static constexpr int winTrigger = engine::Animator::StringToHash("Win");

  engine::Ref<engine::Animator> anim;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 protected:
  // The pet's model, read by Start, Update and each state change to place it; null while it
  // has none.
  virtual engine::Transform* Model() const = 0;
  // The player's anchor the model rides on (one per pet kind), read with Model; null when
  // there is no player.
  virtual engine::Transform* Anchor() const = 0;
  void OnState(Game::States states);

 private:
  engine::Ref<Game> _listenedGame;
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game
