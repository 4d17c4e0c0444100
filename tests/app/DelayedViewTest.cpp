#include "app/DelayedView.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using app::DelayedView;
using app::GameView;

void TakeAt(DelayedView& view, double realTime) {
  view.Take([realTime](GameView& now) { now.realTime = realTime; });
}

// Looks every 0.1 s: with no delay the player sees the latest view; with one, the newest view
// at least that old, and nothing until a view is.
TEST(DelayedViewTest, ThePlayerSeesTheNewestViewAtLeastTheDelayOld) {
  const struct {
    double delay;
    double takenLast;
    std::optional<double> seen;  // the realTime of the view seen, none for none
  } cases[] = {
      {0.0, 0.0, 0.0},  {0.0, 0.5, 0.5},  {0.25, 0.2, std::nullopt},
      {0.25, 0.3, 0.0}, {0.25, 0.5, 0.2}, {0.15, 0.5, 0.3},
  };
  for (const auto& c : cases) {
    DelayedView view(c.delay);
    for (int look = 0; look * 0.1 <= c.takenLast + 1e-9; ++look) TakeAt(view, look * 0.1);
    EXPECT_NEAR(view.latest().realTime, c.takenLast, 1e-9);
    const GameView* seen = view.seen();
    if (!c.seen) {
      EXPECT_EQ(seen, nullptr) << "delay " << c.delay << " at " << c.takenLast;
      continue;
    }
    ASSERT_NE(seen, nullptr) << "delay " << c.delay << " at " << c.takenLast;
    EXPECT_NEAR(seen->realTime, *c.seen, 1e-9) << "delay " << c.delay << " at " << c.takenLast;
  }
}

// A long pause between looks (a menu, an advert) shows the last view taken before it at once.
TEST(DelayedViewTest, AfterAPauseTheViewBeforeItIsSeen) {
  DelayedView view(0.25);
  TakeAt(view, 1.0);
  TakeAt(view, 5.0);
  ASSERT_NE(view.seen(), nullptr);
  EXPECT_EQ(view.seen()->realTime, 1.0);
  TakeAt(view, 5.3);
  EXPECT_EQ(view.seen()->realTime, 5.0);
}

// Views are read over the ones let go: in steady looks the ring stops growing, and a view
// still in sight is never written over while it grows.
TEST(DelayedViewTest, TheRingReusesItsSlotsAndKeepsTheViewsInSight) {
  DelayedView view(0.25);
  const GameView* slots[64] = {};
  for (int look = 0; look < 64; ++look) {
    TakeAt(view, look * 0.1);
    slots[look] = &view.latest();
    if (look < 3) continue;
    ASSERT_NE(view.seen(), nullptr) << look;
    EXPECT_NEAR(view.seen()->realTime, (look - 3) * 0.1, 1e-9) << look;
  }
  EXPECT_EQ(slots[63], slots[58]) << "four views kept and the one being read";
}

}  // namespace
