#include "app/PlayerState.h"

#include <cstdio>

namespace app {
namespace {

using nlohmann::json;

std::string Number(const json& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value.is_number() ? value.get<double>() : 0.0);
  return text;
}

std::string Vector(const json& value) {
  if (!value.is_array() || value.size() != 3) return "-";
  return Number(value[0]) + "," + Number(value[1]) + "," + Number(value[2]);
}

// Only the raised flags: the lowered ones are most of them and say little.
std::string Raised(const json& flags) {
  std::string raised;
  if (flags.is_object())
    for (const auto& [name, up] : flags.items())
      if (up.is_boolean() && up.get<bool>()) raised += (raised.empty() ? "" : ",") + name;
  return raised.empty() ? "none" : raised;
}

std::string Ball(const json& ball) {
  if (!ball.is_object()) return "none";
  if (!ball["shown"].get<bool>()) return "hidden";
  return ball["parent"].is_string() ? ball["parent"].get<std::string>() : "loose";
}

}  // namespace

std::string PlayerState::Describe(const json& dump) {
  std::string text = "state " + dump.value("state", std::string("None")) + " timeScale " +
                     Number(dump.value("timeScale", json(0)));
  const json& player = dump.contains("player") ? dump["player"] : json();
  if (!player.is_object()) return text + " player none";
  return text + " player " + Vector(player["position"]) + " forward " + Vector(player["forward"]) +
         " t " + Number(player["t"]) + " life " + std::to_string(player["life"].get<int>()) +
         " speed " + Number(player["speed"]) + " flags " + Raised(player["flags"]) + " ball " +
         Ball(dump.value("ball", json()));
}

}  // namespace app
