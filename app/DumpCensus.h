#pragma once

#include "app/SceneCensus.h"

namespace engine {
class BoxCollider;
class Button;
class Text;
}  // namespace engine

namespace game {
class Ally;
class AMenu;
class BonusButton;
class Coach;
class Opponent;
class TutoGame;
}  // namespace game

namespace app {

// The active components the state dump lists, kept by the session from one dump to the next.
using DumpCensus =
    SceneCensus<engine::Button, engine::Text, game::Ally, game::Opponent, game::Coach,
                game::TutoGame, game::BonusButton, game::AMenu, engine::BoxCollider>;

}  // namespace app
