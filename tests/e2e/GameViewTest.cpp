#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/DriverInput.h"
#include "app/GameSession.h"
#include "app/GameView.h"
#include "app/StateDump.h"

namespace {

// The bot reads each look over a view of an earlier moment: nothing of that moment may stay
// behind in the room the view keeps. Read over the home screen, the court and a free-throw
// series in turn, it gives the dump a fresh view gives.
TEST(GameViewTest, AViewReadOverAnEarlierOneHoldsWhatAFreshOneDoes) {
  for (const char* level : {"1", "8"}) {
    const app::CommandLine line = app::CommandLine::Parse(
        {"--autoplay", "1", "--seed", "1", "--level", level, "--assets", HOOPS_ASSET_DIR});
    app::GameSession session(line);
    app::GameView reused;
    const auto expectAFreshOnesDump = [&](const std::string& moment) {
      reused.Read(session);
      EXPECT_EQ(app::StateDump::Capture(session, reused), app::StateDump::Capture(session))
          << "level " << level << ", " << moment;
    };
    session.RunFrames(90);
    expectAFreshOnesDump("home");
    ASSERT_TRUE(app::DriverInput(session).Tap("bPlay|bNoThanks"));
    session.RunFrames(120);
    expectAFreshOnesDump("play begun");
    session.RunFrames(240);
    expectAFreshOnesDump("four seconds on");
  }
}

}  // namespace
