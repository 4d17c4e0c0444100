#pragma once

#include <array>
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityType.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class AbilityButton;
class MenuGame;

// Teaches one thing at a time, the moment it is first needed, in the game's own words: a
// bubble over a move's button ("TAP SHOOT!") the first time the move can be used, the game
// slowed while the first shot waits for its press, and how to steal on the first defence. A
// lesson is stored once the player has done what it taught, so each is taught once; one the
// player let pass comes back at the next chance.
class Coach : public VantorBehaviour {
 public:
  static constexpr const char* kStealLesson = "Steal";

  engine::Ref<MenuGame> hud;
  engine::Ref<engine::GameObject> bubble;  // hung over the button being taught
  engine::Ref<engine::Text> bubbleText;
  engine::Ref<engine::GameObject> stealHint;  // shown until the first steal
  // The game's speed while a shot waits for its first press, and how long (real seconds) a
  // move's bubble waits for its press.
  float shotTimeScale = 0.25f;
  float bubbleSeconds = 4;

  static void Reflect(engine::TypeBuilder<Coach>& t);

  void Update() override;

  // The lesson on screen now (a move's name, or kStealLesson), empty when none is.
  const std::string& lesson() const { return _lesson; }

 private:
  AbilityButton* NextLesson() const;
  bool Taught(const std::string& lesson) const;
  void NewAttempt(int attempt);
  void Begin(AbilityButton& button);
  void Follow();
  void End(bool learned);
  void TeachSteal();
  bool IsShot() const;
  void ShowBubbleOver(AbilityButton& button);

  engine::Ref<AbilityButton> _taught;
  std::string _lesson;
  // Moves taught for good or let pass in this attempt: read from the store once an attempt.
  std::array<bool, kAbilityTypeCount> _settled{};
  bool _stealTaught = false;
  float _shownSeconds = 0;
  bool _slowed = false;
  int _attempt = -1;
};

}  // namespace game
