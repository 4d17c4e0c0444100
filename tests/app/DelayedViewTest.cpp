#include "app/DelayedView.h"

#include <gtest/gtest.h>

namespace {

using app::DelayedView;
using nlohmann::json;

json Taken(double realTime) {
  return {{"realTime", realTime}};
}

// Looks every 0.1 s: with no delay the player sees the latest dump; with one, the newest dump
// at least that old, and nothing until a dump is.
TEST(DelayedViewTest, ThePlayerSeesTheNewestDumpAtLeastTheDelayOld) {
  const struct {
    double delay;
    double takenLast;
    json seen;  // the realTime of the dump seen, null for none
  } cases[] = {
      {0.0, 0.0, 0.0},  {0.0, 0.5, 0.5},  {0.25, 0.2, nullptr},
      {0.25, 0.3, 0.0}, {0.25, 0.5, 0.2}, {0.15, 0.5, 0.3},
  };
  for (const auto& c : cases) {
    DelayedView view(c.delay);
    for (int look = 0; look * 0.1 <= c.takenLast + 1e-9; ++look) view.Take(Taken(look * 0.1));
    EXPECT_NEAR(view.latest()["realTime"].get<double>(), c.takenLast, 1e-9);
    const json& seen = view.seen();
    if (c.seen.is_null())
      EXPECT_TRUE(seen.is_null()) << "delay " << c.delay << " at " << c.takenLast;
    else
      EXPECT_NEAR(seen["realTime"].get<double>(), c.seen.get<double>(), 1e-9)
          << "delay " << c.delay << " at " << c.takenLast;
  }
}

// A long pause between looks (a menu, an advert) shows the last dump taken before it at once.
TEST(DelayedViewTest, AfterAPauseTheDumpBeforeItIsSeen) {
  DelayedView view(0.25);
  view.Take(Taken(1.0));
  view.Take(Taken(5.0));
  EXPECT_EQ(view.seen()["realTime"], 1.0);
  view.Take(Taken(5.3));
  EXPECT_EQ(view.seen()["realTime"], 5.0);
}

}  // namespace
