#include "app/PassChoice.h"

#include <gtest/gtest.h>

namespace {

using app::PassChoice;

// The receiver is the ally nearest the player; only one standing well ahead is passed to.
TEST(PassChoiceTest, PassesOnlyToANearestAllyWellAhead) {
  const struct {
    const char* what;
    float facing;
    std::vector<glm::vec3> allies;  // x, height, z
    bool pass;
  } cases[] = {
      {"ahead on the next line", 1, {{1.5f, 0, 13}}, true},
      {"alongside, a step ahead", 1, {{3, 0, 10.7f}}, false},
      {"just behind", 1, {{-2, 0, 8.6f}}, false},
      {"ahead of a player facing back", -1, {{0, 0, 7}}, true},
      {"behind a player facing back", -1, {{0, 0, 13}}, false},
      {"a far one ahead, a near one behind", 1, {{0, 0, 16}, {1, 0, 9}}, false},
      {"a far one behind, a near one ahead", 1, {{0, 0, 4}, {1, 0, 12.5f}}, true},
      {"nobody there", 1, {}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PassChoice::LandsAhead({0, 10}, c.facing, c.allies), c.pass) << c.what;
}

}  // namespace
