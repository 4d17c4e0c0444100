#pragma once

#include <optional>
#include <vector>

#include "app/SceneCensus.h"

namespace engine {
class BoxCollider;
class Button;
class Engine;
class Text;
}  // namespace engine

namespace game {
class Ally;
class AMenu;
class BonusButton;
class Coach;
class Opponent;
class TutoGame;
class UI_BossProgress;
}  // namespace game

namespace app {

// The active components the state dump lists and the driver taps, kept by the session from
// one look to the next. Its walk is made in one place, where every kind is known.
class DumpCensus {
 public:
  // The lists as the scene stands now.
  void Update(engine::Engine& engine);

  template <class T>
  const std::vector<T*>& Of() const {
    return kinds_.Of<T>();
  }
  // The first level progress display of the scene, shown or hidden, or null; searched for
  // once the structure has changed, at the first ask.
  const game::UI_BossProgress* progressDisplay(engine::Engine& engine);

 private:
  SceneCensus<engine::Button, engine::Text, game::Ally, game::Opponent, game::Coach, game::TutoGame,
              game::BonusButton, game::AMenu, engine::BoxCollider>
      kinds_;
  std::optional<const game::UI_BossProgress*> progressDisplay_;
};

}  // namespace app
