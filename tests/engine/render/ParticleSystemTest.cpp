/*
 * Plays particle effects in a headless engine and checks their whole life: waking from a preset,
 * bursting or looping, ageing out, and leaving the render world when hidden. A test makes an
 * effect, adjusts its fields if needed, runs frames through the driver, then reads the live
 * particles. Several tests also compare the address of the particle storage before and after, to
 * show that play does not reallocate it.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace {

class RenderParticles : public testing::Test {
 protected:
  engine::ParticleSystem& Make(const char* preset) {
    auto* object = engine.scene().CreateObject("Effect");
    // Hidden before the component is added, so that the preset's name is already set when
    // SetActive(true) wakes the effect.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->preset.name = preset;
    object->SetActive(true);
    return *system;
  }
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
};

TEST_F(RenderParticles, BurstFadesOutAndTheEffectEnds) {
  engine::ParticleSystem& hit = Make("Hit");
  ASSERT_TRUE(hit.isPlaying());
  driver.RunFrames(1);
  EXPECT_EQ(hit.particleCount(), hit.burstCount);
  for (const auto& particle : hit.particles()) {
    EXPECT_GT(hit.ColorOf(particle).w, 0.0f);
    EXPECT_LT(hit.SizeOf(particle), hit.startSize);  // it shrinks over its life
  }
  // The burst's particles are born together, so one lifetime outlasts them all; the extra 0.1 s
  // keeps the check off the exact frame of their end.
  driver.RunFor(hit.lifetime + 0.1f);
  EXPECT_EQ(hit.particleCount(), 0);
  EXPECT_FALSE(hit.isPlaying());
}

TEST_F(RenderParticles, LoopingEffectStaysWithinCapacityUntilStopped) {
  engine::ParticleSystem& tornado = Make("Tornado");
  // 5000 a second for 2 s asks for up to 10000 particles, so it is maxParticles that has to hold
  // the count, not the rate.
  tornado.emissionRate = 5000;
  // The same address after the run shows that filling up to capacity never moved the particles.
  const auto* storage = tornado.particles().data();
  driver.RunFor(2);
  EXPECT_TRUE(tornado.isPlaying());
  EXPECT_EQ(tornado.particleCount(), tornado.maxParticles);
  EXPECT_EQ(tornado.particles().data(), storage);
  // Stop() ends the emission at once but lets live particles age out, so the count reaches 0 only
  // after a further lifetime.
  tornado.Stop();
  EXPECT_FALSE(tornado.isPlaying());
  driver.RunFor(tornado.lifetime + 0.1f);
  EXPECT_EQ(tornado.particleCount(), 0);
}

// An effect readied before its first wake (first shown in play) wakes on that storage.
TEST_F(RenderParticles, APreparedEffectWakesOnTheStorageItWasGiven) {
  auto* object = engine.scene().CreateObject("Effect");
  object->SetActive(false);
  auto* tornado = object->AddComponent<engine::ParticleSystem>();
  tornado->preset.name = "Tornado";
  tornado->Prepare();
  const auto* storage = tornado->particles().data();
  ASSERT_NE(storage, nullptr);
  object->SetActive(true);
  EXPECT_EQ(tornado->particles().data(), storage);
  driver.RunFrames(1);
  EXPECT_GT(tornado->particleCount(), 0);
}

TEST_F(RenderParticles, ParticlesLeaveAlongTheConeAndGravityPullsThemDown) {
  engine::ParticleSystem& jet = Make("");
  jet.Stop(true);
  jet.transform().SetEulerAngles({0, 90, 0});  // forward is +x
  jet.angle = 0;
  jet.radius = 0;
  jet.gravity = 1;
  jet.lifetime = 5;
  // With angle and radius 0 this one particle starts on the axis and leaves straight along +x. Its
  // 5 s lifetime keeps it alive through the run, so index 0 still holds it.
  jet.Emit(1);
  driver.RunFrames(30);
  const auto& particle = jet.particles()[0];
  EXPECT_GT(particle.position.x, 2.0f);
  EXPECT_NEAR(particle.position.z, 0.0f, 1e-3f);
  EXPECT_LT(particle.velocity.y, -4.0f);
}

TEST_F(RenderParticles, HiddenEffectIsClearedAndLeavesTheWorld) {
  engine::ParticleSystem& confetti = Make("Confetti");
  driver.RunFrames(2);
  EXPECT_GT(confetti.particleCount(), 0);
  // Held by reference, so the last check reads the same list again after the hide and needs no new
  // lookup.
  const auto& listed = engine::RenderWorld::Of(engine).All<engine::ParticleSystem>();
  EXPECT_EQ(listed.size(), 1u);
  confetti.gameObject().SetActive(false);
  EXPECT_EQ(confetti.particleCount(), 0);
  EXPECT_TRUE(listed.empty());
}

}  // namespace
