/*
 * Feeds hand-built SDL events to HostInput and checks what the engine passes on. Events wait until
 * the engine is stepped, so the tests send a whole sequence first and then look at the result
 * through Delivered or through key and back callbacks. The Recorder stands in as the UI handler
 * and keeps the pointer events in order of arrival.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "engine/frame/Engine.h"
#include "engine/host/HostInput.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerHandler.h"

namespace {

// Takes every finger, so the test sees exactly what reached the engine.
class Recorder : public engine::PointerHandler {
 public:
  bool PointerDown(const engine::PointerEvent& event) override {
    events.push_back(event);
    // Returning true claims the finger, which is what routes its later moves, release or cancel to
    // PointerCaptured.
    return true;
  }
  void PointerCaptured(const engine::PointerEvent& event) override { events.push_back(event); }
  std::vector<engine::PointerEvent> events;
};

class HostInputTest : public testing::Test {
 protected:
  HostInputTest() {
    engine::InputSystem::Of(engine).SetUiHandler(&recorder);
    input.SetWindowSize({100, 200}, {200, 400});  // a high-DPI window: 2 pixels per unit
  }
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      // SDL_Event is a union, so assigning the whole motion struct overwrites the type set above;
      // it is therefore repeated as the first field.
      event.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
    } else {
      event.button.type = type;
      event.button.which = which;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    input.Handle(event);
  }
  // SDL gives touch positions as fractions of the window from 0 to 1, unlike the mouse, which uses
  // window units.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    input.Handle(event);
  }
  const std::vector<engine::PointerEvent>& Delivered() {
    // One step runs the input phase once. The returned list belongs to the recorder and grows if
    // the engine is stepped again.
    engine.Step(1.0f / 60);
    return recorder.events;
  }

  // Must be declared before input, which is built from this engine's InputSystem.
  engine::Engine engine;
  Recorder recorder;
  engine::HostInput input{engine::InputSystem::Of(engine)};
};

using Kind = engine::PointerEvent::Kind;

TEST_F(HostInputTest, MouseDragIsFingerZeroInPixels) {
  // The helper sets the left-button mask on this motion too, so it is dropped for lack of an
  // earlier press and not for its button state.
  Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering is nothing
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Mouse(SDL_MOUSEMOTION, 30, 40);
  Mouse(SDL_MOUSEBUTTONUP, 30, 50);
  const auto& events = Delivered();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::Down);
  // Window units are doubled to pixels: (10, 20) becomes (20, 40).
  EXPECT_EQ(events[0].position, glm::vec2(20, 40));
  EXPECT_EQ(events[1].kind, Kind::Move);
  EXPECT_EQ(events[2].kind, Kind::Up);
  EXPECT_EQ(events[2].position, glm::vec2(60, 100));
  EXPECT_EQ(events[2].finger, 0);
}

TEST_F(HostInputTest, TouchArrivesOnceAndOnlyTheFirstFingerCounts) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
  // Finger 7 is still down, so finger 8 is ignored, both its press and its move, and only three
  // events remain.
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  Mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID);
  const auto& events = Delivered();
  ASSERT_EQ(events.size(), 3u);
  // The fractions are scaled by the pixel size: 0.5 of 200 and 0.25 of 400 both give 100.
  EXPECT_EQ(events[0].position, glm::vec2(100, 100));
  EXPECT_EQ(events[1].kind, Kind::Move);
  EXPECT_EQ(events[1].position, glm::vec2(100, 200));
  EXPECT_EQ(events[2].kind, Kind::Up);
}

TEST_F(HostInputTest, LosingFocusCancelsThePress) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.Handle(focus);
  // The cancel has already ended the press, so this late release must not add a third event.
  Mouse(SDL_MOUSEBUTTONUP, 10, 10);
  const auto& events = Delivered();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, Kind::Cancel);
  EXPECT_TRUE(engine::InputSystem::Of(engine).touches().empty());
}

TEST_F(HostInputTest, PrintableKeysAndTheBackButtonArriveOnceInTheInputPhase) {
  std::vector<char> keys;
  int backs = 0;
  engine::InputSystem::Of(engine).keyPressed().Add([&](char key) { keys.push_back(key); });
  engine::InputSystem::Of(engine).backPressed().Add([&] { ++backs; });
  auto press = [&](SDL_Keycode code, Uint8 repeat) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.repeat = repeat;
    event.key.keysym.sym = code;
    input.Handle(event);
  };
  // Of these presses only w and l arrive as characters. The repeats are dropped, F1 has no
  // character, and space is not passed on although it is printable. Escape and the Android back
  // key each count as one back press.
  press(SDLK_w, 0);
  press(SDLK_w, 1);  // held down: the system repeats it
  press(SDLK_F1, 0);
  press(SDLK_SPACE, 0);
  press(SDLK_l, 0);
  press(SDLK_ESCAPE, 0);
  press(SDLK_ESCAPE, 1);
  press(SDLK_AC_BACK, 0);
  // Nothing may reach the listeners while events are still being handled; they are called only
  // once the engine steps.
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(backs, 0);
  Delivered();
  EXPECT_EQ(keys, (std::vector<char>{'w', 'l'}));
  EXPECT_EQ(backs, 2);
}

}  // namespace
