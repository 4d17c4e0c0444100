#include <gtest/gtest.h>

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/DriverInput.h"
#include "app/GameSession.h"
#include "app/StateDump.h"

namespace {

// A reader that asks for a few entries (the bot, many times a second) gets them as the whole
// dump has them, and no others: on the home screen and on the court.
TEST(StateDumpTest, EntriesAskedForAreTheWholeDumpsOwn) {
  const app::CommandLine line =
      app::CommandLine::Parse({"--autoplay", "1", "--seed", "1", "--assets", HOOPS_ASSET_DIR});
  app::GameSession session(line);
  constexpr std::string_view kKeys[] = {"state",     "buttons",  "opponents", "obstacles",
                                        "abilities", "progress", "player",    "freeThrow",
                                        "texts",     "noSuchKey"};
  const auto expectTheWholeDumps = [&session, &kKeys] {
    const nlohmann::json whole = app::StateDump::Capture(session);
    const nlohmann::json some = app::StateDump::Capture(session, kKeys);
    std::size_t present = 0;
    for (std::string_view key : kKeys) {
      const std::string name(key);
      EXPECT_EQ(some.contains(name), whole.contains(name)) << name;
      if (!whole.contains(name)) continue;
      ++present;
      EXPECT_EQ(some[name], whole[name]) << name;
    }
    EXPECT_EQ(some.size(), present);
  };
  session.RunFrames(90);
  expectTheWholeDumps();
  ASSERT_TRUE(app::DriverInput(session).Tap("bPlay"));
  session.RunFrames(120);
  EXPECT_EQ(app::StateDump::Capture(session)["state"], "Playing");
  expectTheWholeDumps();
}

}  // namespace
