#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PanGesture.h"

namespace {

using engine::PanGesture;
using Kind = engine::PointerEvent::Kind;
using State = PanGesture::State;

// Indexes by the enum's numeric value, so the names must stand in the same order as the State
// values, starting at zero.
const char* Name(State state) {
  static const char* const names[] = {"Possible", "Began", "Changed", "Ended", "Failed"};
  return names[static_cast<int>(state)];
}

// A registered pan whose handler writes each report as "State(dx,dy)".
class PanGestureTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::GestureRecognizer::Of(engine).AddGesture(pan);
    pan.AddHandler([this](PanGesture& gesture) {
      std::ostringstream line;
      line << Name(gesture.state()) << "(" << gesture.DeltaX() << "," << gesture.DeltaY() << ")";
      reports.push_back(line.str());
    });
  }
  void Push(Kind kind, float x, float y, int finger = 0) {
    engine::InputSystem::Of(engine).Push({kind, {x, y}, finger});
  }

  // The engine is declared before the pan, so the pan is destroyed first, while the engine it is
  // registered with still exists.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  PanGesture pan;
  std::vector<std::string> reports;
};

struct Touch {
  Kind kind;
  float x, y;
  int finger = 0;
};

// One row of the table: the touches queued before a single frame, and what must be seen after it.
// The distances run from the down point, while the deltas inside the reports cover only the latest
// movement.
struct Frame {
  std::vector<Touch> touches;
  std::string reports;  // this frame's reports, space-separated
  State state;          // read after the frame
  float distanceX, distanceY;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // The separator goes in only once there is text, so an empty list gives an empty string, which
  // is what a frame without reports is compared with.
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST_F(PanGestureTest, FrameByFrameStates) {
  pan.SetThreshold(10.0f);
  // The rows run in order on one gesture, so each starts from the state the row before left, and
  // inserting or moving one changes those after it. In the two-finger row the first finger goes
  // from (120,100) to (125,140), giving a delta of (5,40), and stands (25,40) from its down point
  // at (100,100).
  const std::vector<Frame> frames = {
      {{{Kind::Down, 100, 100}}, "", State::Possible, 0, 0},
      {{{Kind::Move, 106, 100}}, "", State::Possible, 6, 0},  // inside the threshold
      // Crossing the threshold reports the whole movement from the down point.
      {{{Kind::Move, 120, 100}}, "Began(0,0) Changed(20,0)", State::Changed, 20, 0},
      {{}, "", State::Changed, 20, 0},  // no movement, no report
      // A second finger is ignored while the first drags; a frame's moves add up.
      {{{Kind::Down, 500, 500, 1},
        {Kind::Move, 120, 130},
        {Kind::Move, 125, 140},
        {Kind::Move, 600, 600, 1}},
       "Changed(5,40)",
       State::Changed,
       25,
       40},
      {{{Kind::Up, 125, 140}}, "Ended(0,0)", State::Ended, 25, 40},
      {{{Kind::Up, 600, 600, 1}}, "", State::Possible, 25, 40},
      // A tap fails, even within one frame.
      {{{Kind::Down, 10, 10}, {Kind::Up, 12, 10}}, "Failed(0,0)", State::Failed, 2, 0},
      // A whole drag within one frame reports each step, the lift after the movement.
      {{{Kind::Down, 0, 0}, {Kind::Move, 30, 0}, {Kind::Up, 40, -5}},
       "Began(0,0) Changed(40,-5) Ended(0,0)",
       State::Ended,
       40,
       -5},
      // The system taking the finger away ends a begun pan like a lift.
      {{{Kind::Down, 0, 0, 2}, {Kind::Move, 0, 50, 2}},
       "Began(0,0) Changed(0,50)",
       State::Changed,
       0,
       50},
      {{{Kind::Cancel, 0, 50, 2}}, "Ended(0,0)", State::Ended, 0, 50},
      {{}, "", State::Possible, 0, 50},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& frame = frames[i];
    SCOPED_TRACE("frame " + std::to_string(i));
    // Cleared for every frame, so a row lists only its own reports.
    reports.clear();
    for (const Touch& touch : frame.touches) Push(touch.kind, touch.x, touch.y, touch.finger);
    driver.RunFrames(1);
    EXPECT_EQ(Joined(reports), frame.reports);
    // Compares names instead of enum values, so a failure prints readable states. The std::string
    // on one side makes it compare characters, not pointers.
    EXPECT_EQ(Name(pan.state()), std::string(Name(frame.state)));
    EXPECT_FLOAT_EQ(pan.DistanceX(), frame.distanceX);
    EXPECT_FLOAT_EQ(pan.DistanceY(), frame.distanceY);
  }
}

// The pan begins only once the finger is strictly farther than the threshold from where it
// went down: a move of exactly the threshold waits, and at threshold 0 (the game's) a press
// that has not moved is no pan yet, so a tap still fails.
TEST_F(PanGestureTest, BeginsOnlyPastTheThreshold) {
  struct Case {
    const char* name;
    float threshold;
    std::vector<Touch> touches;  // all in one frame, after a press at (100, 100)
    std::string reports;
  };
  const std::vector<Case> cases = {
      {"exactly the threshold", 10, {{Kind::Move, 110, 100}}, ""},
      {"exactly the threshold on a slant", 10, {{Kind::Move, 106, 108}}, ""},
      {"just past the threshold", 10, {{Kind::Move, 110.5f, 100}}, "Began(0,0) Changed(10.5,0)"},
      {"a press without movement at 0", 0, {}, ""},
      {"a tap without movement at 0", 0, {{Kind::Up, 100, 100}}, "Failed(0,0)"},
      {"any movement at 0", 0, {{Kind::Move, 101, 100}}, "Began(0,0) Changed(1,0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pan.SetThreshold(c.threshold);
    reports.clear();
    Push(Kind::Down, 100, 100);
    for (const Touch& touch : c.touches) Push(touch.kind, touch.x, touch.y);
    driver.RunFrames(1);
    EXPECT_EQ(Joined(reports), c.reports);
    Push(Kind::Cancel, 100, 100);  // lift the finger before the next case
    driver.RunFrames(2);
  }
}

TEST_F(PanGestureTest, ThirtyPixelDragInOneUpdateReportsThirty) {
  engine::Screen::SetSize(1248, 2688);  // the headless default, 2688 pixels high
  pan.SetThreshold(0.0f);
  Push(Kind::Down, 600, 2000);
  driver.RunFrames(1);
  // The whole drag arrives in one frame, so it must show up as a single Changed of 30 in the same
  // pixels that were pushed.
  Push(Kind::Move, 630, 2000);
  driver.RunFrames(1);
  EXPECT_FLOAT_EQ(pan.ScreenX(), 630.0f);
  Push(Kind::Up, 630, 2000);
  driver.RunFrames(1);
  EXPECT_EQ(Joined(reports), "Began(0,0) Changed(30,0) Ended(0,0)");
}

TEST_F(PanGestureTest, HandlersMayRemoveThemselvesAndTheGesture) {
  pan.SetThreshold(0.0f);
  std::vector<std::string> once;
  // Declared ahead of the handler because the lambda captures it by reference and reads it only
  // when called, after the assignment has stored the real token.
  PanGesture::Handlers::Token token = 0;
  token = pan.AddHandler([&](PanGesture& gesture) {
    once.push_back(Name(gesture.state()));
    gesture.RemoveHandler(token);
  });
  Push(Kind::Down, 0, 0);
  Push(Kind::Move, 5, 0);
  driver.RunFrames(1);
  // Began and Changed come in the same frame. The handler removed itself during Began and so
  // misses Changed, while the fixture's handler still gets both.
  EXPECT_EQ(once, std::vector<std::string>{"Began"});
  EXPECT_EQ(Joined(reports), "Began(0,0) Changed(5,0)");

  // Takes the gesture out of the recognizer from inside its own report. The move from 5 to 9 is
  // still reported as 4, and the later move to 20 is not.
  pan.AddHandler(
      [&](PanGesture& gesture) { engine::GestureRecognizer::Of(engine).RemoveGesture(gesture); });
  reports.clear();
  Push(Kind::Move, 9, 0);
  driver.RunFrames(1);
  Push(Kind::Move, 20, 0);
  driver.RunFrames(1);
  EXPECT_EQ(Joined(reports), "Changed(4,0)");
  EXPECT_TRUE(engine::GestureRecognizer::Of(engine).gestures().empty());
}

TEST(PanRecognizer, DestroyedGestureLeavesTheRegistry) {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  auto& recognizer = engine::GestureRecognizer::Of(engine);
  auto kept = std::make_unique<PanGesture>();
  {
    PanGesture shortLived;
    recognizer.AddGesture(shortLived);
    recognizer.AddGesture(*kept);
    recognizer.AddGesture(shortLived);  // no double entry
    EXPECT_EQ(recognizer.gestures().size(), 2u);
  }
  // Leaving the block destroyed shortLived, which must take itself off the list. This is an ASSERT
  // because the next line reads element 0.
  ASSERT_EQ(recognizer.gestures().size(), 1u);
  EXPECT_EQ(recognizer.gestures()[0], kept.get());
  engine::InputSystem::Of(engine).Push({Kind::Down, {0, 0}, 0});
  engine::InputSystem::Of(engine).Push({Kind::Move, {0, 40}, 0});
  driver.RunFrames(1);
  // The remaining gesture still receives touches after its neighbour has gone.
  EXPECT_EQ(kept->state(), State::Changed);
}

}  // namespace
