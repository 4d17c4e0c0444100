/*
 * Writes a view as one line of labels and values in a fixed order. It reads nothing but the view,
 * so the line agrees with whatever else is made from the same read. Without a player it ends at
 * "player none", and the ball is left out too.
 */
#include "app/PlayerState.h"

#include <cstdio>

namespace app {
namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Vector(const glm::vec3& value) {
  std::string text = Number(value.x);
  return text.append(",").append(Number(value.y)).append(",").append(Number(value.z));
}

// Only the raised flags: the lowered ones are most of them and say little.
std::string Raised(const GameView::Player& player) {
  std::string raised;
  // Entries from flagCount on are spare room in the array, not flags.
  for (std::size_t i = 0; i < player.flagCount; ++i) {
    if (!player.flags[i].raised) continue;
    if (!raised.empty()) raised.append(",");
    raised.append(player.flags[i].name);
  }
  return raised.empty() ? "none" : raised;
}

// The order of the tests matters: a ball that is not shown reads "hidden" even while something
// holds it.
std::string Ball(const GameView::Ball& ball) {
  if (!ball.present) return "none";
  if (!ball.shown) return "hidden";
  return ball.hasParent ? ball.parent : "loose";
}

}  // namespace

std::string PlayerState::Describe(const GameView& view) {
  std::string text = "state ";
  text.append(engine::EnumName(view.state)).append(" timeScale ").append(Number(view.timeScale));
  if (!view.player) return text.append(" player none");
  const GameView::Player& player = *view.player;
  return text.append(" player ")
      .append(Vector(player.position))
      .append(" forward ")
      .append(Vector(player.forward))
      .append(" t ")
      .append(Number(player.t))
      .append(" life ")
      .append(std::to_string(player.life))
      .append(" speed ")
      .append(Number(player.speed))
      .append(" flags ")
      .append(Raised(player))
      .append(" ball ")
      .append(Ball(view.ball));
}

}  // namespace app
