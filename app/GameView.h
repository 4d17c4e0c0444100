#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ReusedList.h"
#include "game/abilities/AbilityType.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/minigames/QualityShoot.h"
#include "game/opponents/Opponent.h"

namespace app {

class GameSession;

// What a person can see of the game that the autoplay bot acts on: the state and clock, the
// level and map, the buttons, the court (player, ball, hoop, allies, opponents, obstacles), the
// HUD's abilities and gauge, the win screen's minigame and a free-throw series. The state dump
// writes its entries for these from a view, so the two never disagree. Read again into the
// same view, it keeps its room.
struct GameView {
  // Room for the flags a player shows; one more is an error, not a flag dropped.
  static constexpr std::size_t kPlayerFlags = 32;

  struct Map {
    bool present = false;
    game::Map::TypeGame kind = game::Map::TypeGame::Default;
    std::string name;
  };
  struct Button {
    std::string name;
    bool interactable = false;
    std::optional<glm::vec2> screen;  // its centre in whole pixels, when laid out on screen
  };
  struct Flag {
    std::string_view name;
    bool raised = false;
  };
  struct Player {
    std::array<Flag, kPlayerFlags> flags{};  // in name order
    std::size_t flagCount = 0;
    glm::vec3 forward{};
    int life = 0;
    glm::vec3 position{};
    float speed = 0;
    float t = 0;

    // Whether the flag of that name is up; one the player does not show is down.
    bool Raised(std::string_view flag) const;
  };
  struct Ball {
    bool present = false;
    bool held = false;
    bool hasParent = false;
    std::string parent;  // the path of what holds it, when something does
    glm::vec3 position{};
    bool shown = false;
  };
  struct Opponent {
    bool canMove = false;
    bool down = false;
    game::Opponent::TypeDefense kind = game::Opponent::TypeDefense::Dribble;
    std::string name;
    glm::vec3 position{};
    std::string tag;
  };
  // A prop of the level that stops the player, with how far it reaches to either side.
  struct Obstacle {
    float halfWidth = 0;
    std::string name;
    glm::vec3 position{};
  };
  struct AbilityButton {
    std::string icon;
    bool interactable = false;
    bool shown = false;
  };
  struct Ability {
    std::optional<AbilityButton> button;
    bool ready = false;
    game::AbilityType type = game::AbilityType::PassAlly;
    bool unlocked = false;
  };
  struct Gauge {
    float angle = 0;
    bool isPlaying = false;
    std::optional<game::QualityShoot> lastQuality;
    game::QualityShoot quality = game::QualityShoot::Loose;
  };
  // The win screen's unlock bar; the rest only while it is shown.
  struct Minigame {
    bool shown = false;
    float fill = 0;
    float target = 0;
    bool inWindow = false;
  };
  struct FreeThrow {
    bool present = false;  // only on a free-throw level
    int spot = 0;
    std::size_t shots = 0;
    int hits = 0;
    int misses = 0;
    ReusedList<std::string> markers;
    bool aiming = false;
    bool canShoot = false;
    float aimError = 0;  // how far the aim is off the basket
  };

  game::Game::States state = game::Game::States::None;
  float timeScale = 0;  // 0 while paused
  double time = 0;
  double realTime = 0;
  int level = 0;
  Map map;
  ReusedList<Button> buttons;
  std::optional<Player> player;
  Ball ball;
  std::optional<glm::vec3> hoop;
  std::vector<glm::vec3> allies;
  ReusedList<Opponent> opponents;
  ReusedList<Obstacle> obstacles;
  ReusedList<Ability> abilities;
  std::optional<Gauge> gauge;
  Minigame minigame;
  FreeThrow freeThrow;

  // The game as it is now, over what this view held.
  void Read(GameSession& session);
  // The parts a person follows frame by frame while timing a press.
  static std::optional<Gauge> ReadGauge();
  static Minigame ReadMinigame();
  static void ReadFreeThrow(FreeThrow& series);
};

}  // namespace app
