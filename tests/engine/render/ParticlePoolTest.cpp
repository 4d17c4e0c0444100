#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/render/ParticlePool.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/RenderWorld.h"

namespace {

// A level with two copies of a hidden hit effect made ahead, as the game makes them.
class RenderParticlePool : public testing::Test {
 protected:
  RenderParticlePool() {
    auto* object = engine.scene().CreateObject("Hit");
    object->SetActive(false);
    original = object->AddComponent<engine::ParticleSystem>();
    original->preset.name = "Hit";
    level = engine.scene().CreateObject("Level");
    pool.Fill(*original, level, 2);
  }

  engine::ParticleSystem& Show(float x) { return pool.Show(*original, level, {x, 1, 0}); }

  // A shown copy plays as a fresh copy would: at its place, from its burst, to its end.
  void ExpectPlaysFromTheStart(engine::ParticleSystem& copy, float x) {
    EXPECT_EQ(copy.gameObject().parent(), level);
    EXPECT_EQ(copy.transform().position(), glm::vec3(x, 1, 0));
    EXPECT_TRUE(copy.isPlaying());
    driver.RunFrames(1);
    EXPECT_EQ(copy.particleCount(), copy.burstCount);
    for (const auto& particle : copy.particles())
      EXPECT_LT(glm::distance(particle.position, glm::vec3(x, 1, 0)), 1.0f);
  }

  std::size_t Shown() const {
    std::size_t shown = 0;
    for (const auto& child : level->children()) shown += child->activeSelf();
    return shown;
  }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::ParticleSystem* original = nullptr;
  engine::GameObject* level = nullptr;
  engine::ParticlePool pool;
};

TEST_F(RenderParticlePool, CopiesAreMadeHiddenWithTheirStorage) {
  ASSERT_EQ(level->children().size(), 2u);
  EXPECT_EQ(Shown(), 0u);
  for (const auto& child : level->children()) {
    auto* copy = child->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(copy->burstCount, engine::ParticlePresets::Find("Hit")->burstCount) << "preset taken";
  }
  EXPECT_TRUE(engine::RenderWorld::Of(engine).All<engine::ParticleSystem>().empty());
}

struct ReuseCase {
  const char* name;
  // What happens to the first copy shown before the second show.
  std::function<void(engine::ParticleSystem&, engine::HeadlessDriver&)> between;
  bool sameCopy;  // the second show takes the first copy again
};

class RenderParticlePoolReuse : public RenderParticlePool,
                                public testing::WithParamInterface<ReuseCase> {};

TEST_P(RenderParticlePoolReuse, TheNextShowPlaysAsAFreshCopy) {
  const ReuseCase& c = GetParam();
  engine::ParticleSystem& first = Show(-2);
  ExpectPlaysFromTheStart(first, -2);
  c.between(first, driver);
  engine::ParticleSystem& second = Show(3);
  EXPECT_EQ(&second == &first, c.sameCopy);
  ExpectPlaysFromTheStart(second, 3);
  EXPECT_EQ(Shown(), c.sameCopy ? 1u : 2u);
  EXPECT_EQ(level->children().size(), 2u) << "nothing instantiated";
}

INSTANTIATE_TEST_SUITE_P(
    Render, RenderParticlePoolReuse,
    testing::Values(ReuseCase{"PutBack",
                              [](engine::ParticleSystem& copy, engine::HeadlessDriver&) {
                                engine::ParticlePool::Hide(copy);
                              },
                              true},
                    ReuseCase{"PlayEnded",
                              [](engine::ParticleSystem& copy, engine::HeadlessDriver& driver) {
                                driver.RunFor(copy.duration + copy.lifetime + 0.1f);
                                ASSERT_FALSE(copy.isPlaying());
                              },
                              true},
                    ReuseCase{"StillPlaying",
                              [](engine::ParticleSystem&, engine::HeadlessDriver&) {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderParticlePool, EveryCopyPlayingAddsOneToThePool) {
  for (float x : {0.0f, 1.0f, 2.0f}) Show(x);
  EXPECT_EQ(pool.size(), 3u);
  EXPECT_EQ(Shown(), 3u);
}

// A level built again (a restart while an effect plays) gets copies of its own; the old copy
// goes with the old level and putting it back then does nothing.
TEST_F(RenderParticlePool, ANewLevelTakesOnlyItsOwnCopies) {
  const engine::Ref<engine::ParticleSystem> old(Show(0));
  engine::GameObject::Destroy(level);
  level = engine.scene().CreateObject("Level");
  pool.Fill(*original, level, 2);
  driver.RunFrames(1);
  EXPECT_FALSE(old);
  engine::ParticlePool::Hide(old);
  ExpectPlaysFromTheStart(Show(1), 1);
  EXPECT_EQ(level->children().size(), 2u);
}

}  // namespace
