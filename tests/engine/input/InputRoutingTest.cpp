/*
 * Pushes pointer events into a scene holding one button and one registered pan, then runs frames
 * and checks which of the two took the press. A press that lands on a clickable button belongs to
 * the button until release, while one that lands elsewhere, or on a button that cannot click,
 * drives the pan. Events wait until a frame runs, so the placing of RunFrames decides what is
 * handled together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/GestureRecognizer.h"
#include "engine/input/PanGesture.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// One button (centre (600, 1000), 400 x 200 reference pixels) and a pan that counts its
// reports.
class InputRoutingTest : public testing::Test, protected uitest::UiTestScene {
 protected:
  void SetUp() override {
    engine::GestureRecognizer::Of(engine).AddGesture(pan);
    pan.SetThreshold(0.0f);
    pan.AddHandler([this](engine::PanGesture&) { ++panReports; });
  }
  // Gives each of the four events its own frame. With a threshold of zero the first move yields
  // Began and Changed, the second Changed and the lift Ended, four reports in all.
  void Drag(glm::vec2 from, glm::vec2 to, int finger = 0) {
    Push(Kind::Down, from, finger);
    driver.RunFrames(1);
    Push(Kind::Move, (from + to) * 0.5f, finger);
    driver.RunFrames(1);
    Push(Kind::Move, to, finger);
    driver.RunFrames(1);
    Push(Kind::Up, to, finger);
    driver.RunFrames(1);
  }

  engine::Button* button = AddButton("Play", {600, 1000}, {400, 200});
  // Members are initialised in declaration order, so the button has to be declared before the
  // counter that receives it.
  uitest::ClickCounter counter{button};
  engine::PanGesture pan;
  int panReports = 0;
};

TEST_F(InputRoutingTest, PressOnButtonClicksOnReleaseAndNeverPans) {
  Push(Kind::Down, {600, 1000});
  driver.RunFrames(1);
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(counter.clicks, 0);
  // Still inside the button, which spans x 400 to 800 and y 900 to 1100.
  Push(Kind::Move, {700, 1050});
  driver.RunFrames(1);
  Push(Kind::Up, {700, 1050});
  driver.RunFrames(1);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(panReports, 0);
  EXPECT_EQ(pan.state(), engine::PanGesture::State::Possible);
}

TEST_F(InputRoutingTest, PressAndReleaseInOneFrameClicks) {
  Push(Kind::Down, {600, 1000});
  Push(Kind::Up, {600, 1000});
  driver.RunFrames(1);
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(InputRoutingTest, ReleasedOffTheButtonDoesNotClickNorPan) {
  Push(Kind::Down, {600, 1000});
  driver.RunFrames(1);
  Push(Kind::Move, {600, 1500});
  driver.RunFrames(1);
  EXPECT_FALSE(button->pressed());
  Push(Kind::Up, {600, 1500});
  driver.RunFrames(1);
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(panReports, 0);
}

TEST_F(InputRoutingTest, DragFromElsewherePansAcrossTheButton) {
  Drag({600, 300}, {600, 1000});
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(panReports, 4);                   // Began, Changed, Changed, Ended
  EXPECT_FLOAT_EQ(pan.DistanceY(), -700.0f);  // window pixels grow downwards
}

TEST_F(InputRoutingTest, ButtonThatCannotClickLeavesThePressToThePan) {
  const std::vector<std::pair<std::string, std::function<void(engine::Button&)>>> cases = {
      {"not interactable", [](engine::Button& b) { b.SetInteractable(false); }},
      {"disabled", [](engine::Button& b) { b.SetEnabled(false); }},
      {"inactive", [](engine::Button& b) { b.gameObject().SetActive(false); }},
      {"inactive parent", [](engine::Button& b) { b.gameObject().parent()->SetActive(false); }},
  };
  for (const auto& [name, disable] : cases) {
    SCOPED_TRACE(name);
    disable(*button);
    // The cases share one fixture, so the count restarts for each. Clicks are not reset, because
    // they must stay at zero throughout.
    panReports = 0;
    Drag({600, 1000}, {650, 1000});
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(panReports, 4);
    button->SetInteractable(true);
    button->SetEnabled(true);
    button->gameObject().SetActive(true);
    // Undoes the inactive parent case; the other three cases are undone by the lines before.
    canvas->SetActive(true);
  }
}

TEST_F(InputRoutingTest, ButtonThatStopsBeingClickableWhileHeldDoesNotClick) {
  Push(Kind::Down, {600, 1000});
  driver.RunFrames(1);
  button->SetInteractable(false);
  Push(Kind::Up, {600, 1000});
  driver.RunFrames(1);
  EXPECT_EQ(counter.clicks, 0);
  EXPECT_EQ(panReports, 0);
}

TEST_F(InputRoutingTest, SecondFingerClicksWhileTheFirstPans) {
  Push(Kind::Down, {100, 100}, 0);
  Push(Kind::Move, {150, 100}, 0);
  Push(Kind::Down, {600, 1000}, 1);
  driver.RunFrames(1);
  Push(Kind::Up, {600, 1000}, 1);
  // The first finger went from x 100 to 200, hence the distance of 100 below; the second finger's
  // press adds nothing to it.
  Push(Kind::Move, {200, 100}, 0);
  driver.RunFrames(1);
  EXPECT_EQ(counter.clicks, 1);
  EXPECT_EQ(pan.state(), engine::PanGesture::State::Changed);
  EXPECT_FLOAT_EQ(pan.DistanceX(), 100.0f);
}

}  // namespace
