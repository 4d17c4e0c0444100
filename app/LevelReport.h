#pragma once

#include <map>
#include <ostream>
#include <string>

namespace app {

// The autoplay bot's account of its run: one record a level played, printed as a line when
// the level ends, and a summary at the end.
class LevelReport {
 public:
  struct Level {
    int level = 0;
    std::string map;
    std::string kind;
    // "won", "lost", "skipped" (lost, then skipped by an advert), "gave up", "stuck" (still
    // playing at the watchdog's limit)
    std::string result;
    double seconds = 0;  // game time from the start of play to the end
    int lives = 0;
    std::map<std::string, int> abilities;  // the buttons pressed, by ability
    std::string shot = "-";                // the grade of the last shot stopped on the gauge
    std::string state;                     // how the player stood when it got stuck
  };

  explicit LevelReport(std::ostream& out) : out_(out) {}

  // Prints the level's line and counts it in the summary.
  void Add(const Level& level);
  void PrintSummary(int startLevel, int storedLevel) const;

  int played() const { return played_; }
  int wins() const { return wins_; }
  int skips() const { return skips_; }
  int stuck() const { return stuck_; }

  static std::string Line(const Level& level);

 private:
  std::ostream& out_;
  int played_ = 0;
  int wins_ = 0;
  int skips_ = 0;
  int stuck_ = 0;
  double seconds_ = 0;
  std::map<std::string, int> shots_;
};

}  // namespace app
