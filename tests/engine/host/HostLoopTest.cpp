/*
 * Drives an Engine through a HostLoop over a hidden SDL window and checks how quitting, frame
 * counts and window focus reach the engine. Events are pushed onto SDL's queue and take effect
 * when the loop next runs, so each push comes before the call whose result is checked. Engine and
 * window are declared before the loop and therefore outlive it. Each test skips when no GL context
 * can be made.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "GlContext.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Screen.h"
#include "engine/frame/Engine.h"
#include "engine/host/AudioMixer.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Window.h"

namespace {

class QuitWatcher : public engine::Behaviour {
  ENGINE_COMPONENT(QuitWatcher, engine::Behaviour);

 public:
  void OnApplicationQuit() override { ++quits; }
  // Static so that the count can still be read after quitting has emptied the scene; a test must
  // reset it before use.
  static inline int quits = 0;
};

// A hidden offscreen window; the screen size the loop sets is put back when it goes.
struct HiddenWindow {
  static engine::WindowOptions Options() {
    engine::WindowOptions options;
    options.visible = false;
    options.offscreen = true;
    return options;
  }
  ~HiddenWindow() { engine::Screen::SetSize(width, height); }
  // Members initialise in this order, so the size is saved after the window is made but before a
  // loop, declared later, changes it.
  engine::Window window{Options()};
  int width = engine::Screen::width();
  int height = engine::Screen::height();
};

engine::HostLoopOptions Silent() {
  engine::HostLoopOptions options;
  options.sound = false;
  return options;
}

TEST(HostLoop, ClosingTheWindowQuitsTheEngineCleanly) {
  if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  engine::Engine engine;
  engine.scene().CreateObject("Watcher")->AddComponent<QuitWatcher>();
  QuitWatcher::quits = 0;
  engine::WindowOptions options;
  options.visible = false;
  options.offscreen = true;
  auto window = std::make_unique<engine::Window>(options);
  const int screenWidth = engine::Screen::width(), screenHeight = engine::Screen::height();
  {
    engine::HostLoop loop(engine, *window);
    EXPECT_EQ(engine::Screen::width(), 585);
    EXPECT_EQ(engine::Screen::height(), 1260);
    ASSERT_NE(loop.mixer(), nullptr);
    EXPECT_TRUE(loop.mixer()->open());  // the dummy driver at worst
    // The loop takes the recording away while it lives; the check after the block shows that
    // destroying the loop brings it back.
    EXPECT_EQ(engine::AudioService::Of(engine).recording(), nullptr);

    EXPECT_TRUE(loop.RunFrame(1.0f / 60));
    EXPECT_EQ(engine.clock().frameCount(), 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before Run so that Run ends at once: the frame count stays at 1, and the engine still
    // gets its quit.
    SDL_PushEvent(&quit);
    loop.Run();
    EXPECT_EQ(engine.clock().frameCount(), 1);
    EXPECT_EQ(QuitWatcher::quits, 1);
    EXPECT_TRUE(engine.scene().roots().empty());
  }
  EXPECT_NE(engine::AudioService::Of(engine).recording(), nullptr);
  engine::Screen::SetSize(screenWidth, screenHeight);
}

// The watched bot paces its own frames; they still count in the frame times the loop reports.
TEST(HostLoop, FramesPacedByTheCallerCountInTheFrameTimes) {
  if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  engine::Engine engine;
  HiddenWindow hidden;
  engine::HostLoop loop(engine, hidden.window, Silent());
  // Three measured frames and one plain one leave 3 in the stats but 4 on the engine's clock.
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(loop.RunMeasuredFrame(1.0f / 60));
  EXPECT_TRUE(loop.RunFrame(1.0f / 60));  // an unmeasured one, as a test steps
  EXPECT_EQ(loop.stats().frames(), 3u);
  EXPECT_GT(loop.stats().Percentile(0.5), 0);
  EXPECT_EQ(engine.clock().frameCount(), 4);
}

void PushWindowEvent(const engine::Window& window, Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window.id();
  event.window.event = kind;
  SDL_PushEvent(&event);
}

// Focus and minimising both count: the game runs only with the focus on a shown window.
TEST(HostLoop, FocusAndMinimisingSuspendTheEngine) {
  if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  engine::Engine engine;
  HiddenWindow hidden;
  engine::HostLoop loop(engine, hidden.window, Silent());
  struct Step {
    Uint8 event;
    bool focused;
  };
  // The steps build on each other. In the fourth, focus returns while the window is still
  // minimised, so the engine stays unfocused until the restore in the fifth.
  const Step steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false},
                        {SDL_WINDOWEVENT_FOCUS_GAINED, true},
                        {SDL_WINDOWEVENT_MINIMIZED, false},
                        {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                        {SDL_WINDOWEVENT_RESTORED, true}};
  for (const Step& step : steps) {
    PushWindowEvent(hidden.window, step.event);
    EXPECT_TRUE(loop.RunFrame(0.1f));
    // The cast makes a failure print the event as a number, since a Uint8 would be streamed as a
    // character.
    EXPECT_EQ(engine.focused(), step.focused) << static_cast<int>(step.event);
  }
}

}  // namespace
