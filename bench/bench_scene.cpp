// Reads the game does many times a frame: transform poses and component lookups.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"

namespace {

// The deepest of a chain of `depth` objects below a root, each offset, turned and scaled.
engine::Transform& Chain(engine::Engine& engine, int depth) {
  engine::GameObject* node = engine.scene().CreateObject("root");
  for (int i = 0; i < depth; ++i) {
    node = engine.scene().CreateObject("link", node);
    node->transform().SetLocalPosition({1, 0.5f, 2});
    node->transform().SetLocalEulerAngles({0, 15, 5});
    node->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
  }
  return node->transform();
}

void BM_LocalPositionRead(benchmark::State& state) {
  engine::Engine engine;
  engine::Transform& leaf = Chain(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(leaf.localPosition());
}
BENCHMARK(BM_LocalPositionRead)->Arg(8);

// Goal: an unchanged world position at depth 8 reads within 3x of a local one.
void BM_WorldPositionRead(benchmark::State& state) {
  engine::Engine engine;
  engine::Transform& leaf = Chain(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(leaf.position());
}
BENCHMARK(BM_WorldPositionRead)->Arg(1)->Arg(4)->Arg(8);

void BM_WorldRotationRead(benchmark::State& state) {
  engine::Engine engine;
  engine::Transform& leaf = Chain(engine, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(leaf.rotation());
}
BENCHMARK(BM_WorldRotationRead)->Arg(8);

// The root moves every time, so each read pays the walk down the chain.
void BM_WorldPositionReadAfterRootMove(benchmark::State& state) {
  engine::Engine engine;
  engine::Transform& leaf = Chain(engine, static_cast<int>(state.range(0)));
  engine::Transform& root = engine.scene().roots().front()->transform();
  float x = 0;
  for (auto _ : state) {
    root.SetLocalPosition({x += 0.01f, 0, 0});
    benchmark::DoNotOptimize(leaf.position());
  }
}
BENCHMARK(BM_WorldPositionReadAfterRootMove)->Arg(8);

// The write alone: it marks the chain below for recomputing.
void BM_RootMove(benchmark::State& state) {
  engine::Engine engine;
  Chain(engine, static_cast<int>(state.range(0)));
  engine::Transform& root = engine.scene().roots().front()->transform();
  float x = 0;
  for (auto _ : state) {
    root.SetLocalPosition({x += 0.01f, 0, 0});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RootMove)->Arg(8);

class First : public engine::Behaviour {
  ENGINE_COMPONENT(First, engine::Behaviour);
};
class Second : public engine::Behaviour {
  ENGINE_COMPONENT(Second, engine::Behaviour);
};
class Third : public engine::Behaviour {
  ENGINE_COMPONENT(Third, engine::Behaviour);
};
class Fourth : public engine::Behaviour {
  ENGINE_COMPONENT(Fourth, engine::Behaviour);
};
class Missing : public engine::Behaviour {
  ENGINE_COMPONENT(Missing, engine::Behaviour);
};
class Base : public engine::Behaviour {
  ENGINE_COMPONENT(Base, engine::Behaviour);
};
class Derived final : public Base {
  ENGINE_COMPONENT(Derived, Base);
};

// Five components: the transform, four behaviours; the last one derives from Base.
engine::GameObject& FiveComponents(engine::Engine& engine) {
  engine::GameObject* object = engine.scene().CreateObject("five");
  object->AddComponent<First>();
  object->AddComponent<Second>();
  object->AddComponent<Third>();
  object->AddComponent<Derived>();
  return *object;
}

// Goal: a lookup walks the components comparing class ids, with no runtime cast.
void BM_GetComponentHitFirst(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject& object = FiveComponents(engine);
  for (auto _ : state) benchmark::DoNotOptimize(object.GetComponent<First>());
}
BENCHMARK(BM_GetComponentHitFirst);

void BM_GetComponentHitLastByBase(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject& object = FiveComponents(engine);
  for (auto _ : state) benchmark::DoNotOptimize(object.GetComponent<Base>());
}
BENCHMARK(BM_GetComponentHitLastByBase);

void BM_GetComponentMiss(benchmark::State& state) {
  engine::Engine engine;
  engine::GameObject& object = FiveComponents(engine);
  for (auto _ : state) benchmark::DoNotOptimize(object.GetComponent<Missing>());
}
BENCHMARK(BM_GetComponentMiss);

}  // namespace
