/*
 * Prints a line for each level as it is added and keeps the totals for the closing summary.
 * Results are matched by their exact words.
 */
#include "app/LevelReport.h"

#include <cstdio>

namespace app {
namespace {

// Names come out in the map's order: dash 2 and pass 1 give "dashx2,pass".
std::string Abilities(const std::map<std::string, int>& used) {
  std::string text;
  for (const auto& [name, count] : used) {
    // Appended, not "..." + temporary: GCC 12 at -O2 sees a false overflow in that insert.
    if (!text.empty()) text += ',';
    text += name;
    if (count > 1) text.append("x").append(std::to_string(count));
  }
  return text.empty() ? "-" : text;
}

}  // namespace

std::string LevelReport::Line(const Level& level) {
  char line[320];
  // A text over 319 characters is cut to fit the buffer; the state is joined afterwards and keeps
  // its full length.
  std::snprintf(line, sizeof line,
                "level %3d  %-9s %-9s %-8s %6.1f s  lives %d  abilities %s  shot %s", level.level,
                level.map.c_str(), level.kind.c_str(), level.result.c_str(), level.seconds,
                level.lives, Abilities(level.abilities).c_str(), level.shot.c_str());
  return level.state.empty() ? line : line + ("  " + level.state);
}

void LevelReport::Add(const Level& level) {
  out_ << Line(level) << std::endl;
  ++played_;
  if (level.result == "won") ++wins_;
  if (level.result == "skipped") ++skips_;
  if (level.result == "stuck") ++stuck_;
  seconds_ += level.seconds;
  if (level.shot != "-") ++shots_[level.shot];
}

void LevelReport::PrintSummary(int startLevel, int storedLevel) const {
  // Lost is what remains, so "gave up" counts there too: 10 played, 6 won, 1 skipped and 1 stuck
  // leave 2.
  out_ << "autoplay: " << played_ << " levels played from level " << startLevel << ": " << wins_
       << " won, " << skips_ << " skipped, " << stuck_ << " stuck, "
       << played_ - wins_ - skips_ - stuck_ << " lost; " << static_cast<int>(seconds_)
       << " s of play; shots";
  for (const auto& [grade, count] : shots_) out_ << " " << grade << " " << count;
  if (shots_.empty()) out_ << " none";
  out_ << "; stored level now " << storedLevel << std::endl;
}

}  // namespace app
