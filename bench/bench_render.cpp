// Frame time of the window renderer on a court: 30 spectators, 12 players with blob shadows,
// a ball with a trail, confetti and a small HUD, at the default 585 x 1260 window; and the
// shipped game playing its busiest level, every opponent running at the player, as the
// window draws it. Without a display it renders offscreen; under Xvfb it renders into a real
// (virtual) X window.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "bench/AllocationCounter.h"
#include "bench/ScoringZone.h"
#include "bench/ShippedCourt.h"

namespace {

using engine::PrimitiveType;

// Assembles a court from primitive meshes, then measures whole frames of stepping, drawing and
// presenting it. Solid makes one coloured mesh placed relative to its parent, Figure joins two of
// them into a person, and BuildCourt adds the effects, light, camera and HUD around them. The
// benchmark and AddAdvertCard find the ball and the canvas by name, so BuildCourt must run first
// and those names must stay as they are. Warm-up frames run before the allocation count is taken.
engine::GameObject* Solid(engine::Engine& engine, PrimitiveType type, glm::vec3 position,
                          glm::vec3 scale, glm::vec4 color, engine::GameObject* parent = nullptr) {
  auto* object = engine.scene().CreateObject("Part", parent);
  object->transform().SetLocalPosition(position);
  object->transform().SetLocalScale(scale);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = type;
  renderer->material().color = color;
  return object;
}

// A figure about 1.8 m tall standing on the ground at `feet`.
engine::GameObject* Figure(engine::Engine& engine, glm::vec3 feet, glm::vec4 shirt, bool shadow) {
  auto* root = engine.scene().CreateObject("Figure");
  // The root sits at the feet without any scale, so the offsets and sizes of the parts below are
  // in world units.
  root->transform().SetPosition(feet);
  auto* body =
      Solid(engine, PrimitiveType::Capsule, {0, 0.65f, 0}, {0.55f, 0.65f, 0.55f}, shirt, root);
  body->GetComponent<engine::MeshRenderer>()->castShadow = shadow;
  Solid(engine, PrimitiveType::Sphere, {0, 1.55f, 0}, glm::vec3(0.4f), {0.95f, 0.8f, 0.65f, 1},
        root);
  return root;
}

void BuildCourt(engine::Engine& engine) {
  Solid(engine, PrimitiveType::Plane, {0, 0, 15}, {2, 1, 4}, {0.85f, 0.6f, 0.35f, 1});
  // Each line is 0.01 thick and centred at 0.005, so its top lies just above the ground plane
  // instead of in it, where the two would flicker.
  for (float z : {0.0f, 14.0f, 28.0f})
    Solid(engine, PrimitiveType::Box, {0, 0.005f, z}, {14, 0.01f, 0.1f}, {1, 1, 1, 1});
  Solid(engine, PrimitiveType::Cylinder, {0, 1.6f, 30}, {0.15f, 1.6f, 0.15f},
        {0.3f, 0.3f, 0.3f, 1});
  Solid(engine, PrimitiveType::Box, {0, 3.6f, 29.6f}, {1.8f, 1.05f, 0.05f}, {1, 1, 1, 1});
  Solid(engine, PrimitiveType::Torus, {0, 3.05f, 29.1f}, {0.6f, 0.6f, 0.6f}, {1, 0.35f, 0, 1});
  // Stands on both sides, three rows of five spectators each.
  for (float side : {-1.0f, 1.0f}) {
    for (int row = 0; row < 3; ++row) {
      // Rows stand at 6.5, 7.5 and 8.5 from the middle, with heights of 0.4, 0.9 and 1.4. Centring
      // each box at half its height rests it on the ground, and the spectators' feet go on its
      // top.
      const float x = side * (6.5f + static_cast<float>(row));
      const float step = 0.4f + 0.5f * static_cast<float>(row);
      Solid(engine, PrimitiveType::Box, {x, step * 0.5f, 15}, {1, step, 30},
            {0.4f, 0.45f, 0.55f, 1});
      for (int seat = 0; seat < 5; ++seat) {
        // Runs through 0, 0.2, 0.4, 0.6 and 0.8 along a row and starts one place further in each
        // row behind.
        const float hue = static_cast<float>((seat + row) % 5) / 5;
        Figure(engine, {x, step, 6 + 4.0f * static_cast<float>(seat)}, {hue, 0.4f, 1 - hue, 1},
               false);
      }
    }
  }
  // Three rows of four: i % 4 picks x from -5 to 4.9, and the integer division i / 4 picks z = 4,
  // 11 or 18. The first six get red shirts, the others blue.
  for (int i = 0; i < 12; ++i)
    Figure(engine, {-5 + static_cast<float>(i % 4) * 3.3f, 0, 4 + static_cast<float>(i / 4) * 7},
           i < 6 ? glm::vec4(0.9f, 0.2f, 0.2f, 1) : glm::vec4(0.2f, 0.3f, 0.9f, 1), true);

  auto* ball =
      Solid(engine, PrimitiveType::Sphere, {0, 2, 6}, glm::vec3(0.24f), {1, 0.5f, 0.1f, 1});
  // Replaces the name "Part" that Solid gives, since the benchmark looks the ball up by this name.
  ball->name = "Ball";
  ball->AddComponent<engine::TrailRenderer>();
  auto* confetti = engine.scene().CreateObject("Confetti");
  confetti->transform().SetPosition({0, 3, 20});
  confetti->transform().SetEulerAngles({-90, 0, 0});
  auto* particles = confetti->AddComponent<engine::ParticleSystem>();
  particles->ApplyPreset("Confetti");
  // Set after the preset so that this value stands, keeping confetti in the air for the whole
  // measurement.
  particles->loop = true;

  auto* sun = engine.scene().CreateObject("Sun");
  sun->transform().SetEulerAngles({50, 30, 0});
  sun->AddComponent<engine::Light>();
  auto* eye = engine.scene().CreateObject("Camera");
  eye->transform().SetPosition({0, 7, -6});
  eye->transform().SetEulerAngles({25, 0, 0});
  eye->AddComponent<engine::Camera>();

  auto* canvas = engine.scene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (int i = 0; i < 3; ++i) {
    auto* badge = engine.scene().CreateObject("Badge", canvas);
    auto* rect = badge->AddComponent<engine::RectTransform>();
    // Both anchors sit on the parent's top left corner, so the offsets count from there. Steps of
    // 420 with a width of 360 leave gaps of 60 between badges.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetAnchoredPosition({200 + 420.0f * static_cast<float>(i), -150});
    rect->SetSizeDelta({360, 160});
    badge->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    auto* text = engine.scene().CreateObject("Score", badge);
    text->AddComponent<engine::RectTransform>()->SetSizeDelta({360, 160});
    text->AddComponent<engine::Text>()->SetText("SCORE 1234");
  }
}

// An advert over the court: a full-screen shade (see-through, or opaque so that the scene
// under it is left out) and the card with its texts.
void AddAdvertCard(engine::Engine& engine, float shadeAlpha) {
  engine::GameObject* canvas = engine.scene().Find("Canvas");
  auto* shade = engine.scene().CreateObject("Shade", canvas);
  auto* shadeRect = shade->AddComponent<engine::RectTransform>();
  // Anchors on opposite corners with a zero size delta stretch the shade over the whole canvas,
  // whatever its size.
  shadeRect->SetAnchorMin({0, 0});
  shadeRect->SetAnchorMax({1, 1});
  shadeRect->SetSizeDelta({0, 0});
  shade->AddComponent<engine::Image>()->SetColor({0.06f, 0.09f, 0.15f, shadeAlpha});
  auto* card = engine.scene().CreateObject("Card", canvas);
  card->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 1400});
  card->AddComponent<engine::Image>()->SetColor({0.96f, 0.95f, 0.92f, 1});
  auto* title = engine.scene().CreateObject("Title", card);
  title->AddComponent<engine::RectTransform>()->SetSizeDelta({900, 400});
  title->AddComponent<engine::Text>()->SetText("Advert 5 s");
}

engine::WindowOptions UnpacedWindow() {
  engine::WindowOptions options;
  options.vsync = false;
  return options;
}

// Draws one frame and waits for it, so that the time is the renderer's whole cost.
void Draw(engine::Renderer& renderer, engine::Engine& engine, engine::Window& window,
          glm::ivec2 pixels) {
  renderer.Render(engine, pixels.x, pixels.y);
  window.Swap();
  glFinish();
}

void ReportFrame(benchmark::State& state, const engine::Renderer& renderer, glm::ivec2 pixels,
                 long long allocations) {
  state.counters["meshes"] = static_cast<double>(renderer.meshCount());
  state.counters["effectVertices"] = static_cast<double>(renderer.effectVertexCount());
  state.counters["uiQuads"] = static_cast<double>(renderer.uiQuadCount());
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", " +
                 std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                 (std::getenv("DISPLAY") ? ", X window" : ", offscreen"));
}

// Arg: 0 the court alone, 1 under a see-through advert shade, 2 under an opaque one.
void BM_CourtFrame(benchmark::State& state) {
  engine::Window window(UnpacedWindow());
  const glm::ivec2 pixels = window.drawableSize();
  engine::Screen::SetSize(pixels.x, pixels.y);
  engine::Engine engine;
  BuildCourt(engine);
  if (state.range(0) > 0) AddAdvertCard(engine, state.range(0) == 1 ? 0.8f : 1.0f);
  engine::Renderer renderer;
  engine::Transform& ball = engine.scene().Find("Ball")->transform();
  float time = 0;
  const auto step = [&] {
    time += 1.0f / 60;
    ball.SetPosition(
        {3 * std::sin(time * 2), 2 + std::abs(std::sin(time * 5)), 8 + 3 * std::cos(time * 2)});
    engine.Step(1.0f / 60);
  };
  for (int warm = 0; warm < 30; ++warm) {
    step();
    Draw(renderer, engine, window, pixels);
  }
  const long long before = bench::allocations.load();
  for (auto _ : state) {
    step();
    Draw(renderer, engine, window, pixels);
  }
  ReportFrame(state, renderer, pixels, bench::allocations.load() - before);
}
BENCHMARK(BM_CourtFrame)
    ->ArgName("advert")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

// The shipped game on its busiest level in the window, every opponent running at the player:
// the game's frame and the renderer's.
void BM_ShippedCourtFrame(benchmark::State& state) {
  engine::Window window(UnpacedWindow());
  const glm::ivec2 pixels = window.drawableSize();
  bench::ShippedCourt court("hoops-bench-render.db");
  engine::Screen::SetSize(pixels.x, pixels.y);
  court.StartEveryOpponent();
  engine::Renderer renderer;
  for (int warm = 0; warm < 30; ++warm) {
    court.driver.RunFrames(1);
    Draw(renderer, court.engine, window, pixels);
  }
  const long long before = bench::allocations.load();
  for (auto _ : state) {
    court.driver.RunFrames(1);
    Draw(renderer, court.engine, window, pixels);
  }
  ReportFrame(state, renderer, pixels, bench::allocations.load() - before);
}
// Four seconds of play: the chasers are still on their way.
BENCHMARK(BM_ShippedCourtFrame)->Iterations(240)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shipped game's jump shot in the window: the court in slow motion under the timing gauge,
// its dial and swinging needle, the frames a player sees at every shot.
void BM_GaugeFrame(benchmark::State& state) {
  engine::Window window(UnpacedWindow());
  const glm::ivec2 pixels = window.drawableSize();
  engine::Screen::SetSize(pixels.x, pixels.y);
  engine::Engine engine;
  bench::ToTheScoringZone(engine, bench::kFrame);
  const game::UIScoring* gauge = bench::SwingTheGauge(engine, bench::kFrame);
  engine::Renderer renderer;
  for (int warm = 0; warm < 30; ++warm) {
    engine.Step(bench::kFrame);
    Draw(renderer, engine, window, pixels);
  }
  const long long before = bench::allocations.load();
  for (auto _ : state) {
    engine.Step(bench::kFrame);
    Draw(renderer, engine, window, pixels);
  }
  ReportFrame(state, renderer, pixels, bench::allocations.load() - before);
  state.counters["gauge_playing"] = gauge && gauge->isPlaying ? 1 : 0;
}
// Two seconds of the swing.
BENCHMARK(BM_GaugeFrame)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
