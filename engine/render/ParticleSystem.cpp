/*
 * Runs one particle effect from settings to per-particle motion. Waking or preparing loads the
 * preset and sizes the storage; Play arms a cycle, and Simulate then advances it, emitting first
 * and ageing and moving afterwards. Live particles fill the front of a fixed array, with alive_
 * marking where they end, so emission writes at that mark and death pulls it back. Particles live
 * in world space: the emitter's pose shapes them at birth, and later only its position and up axis
 * matter, for the orbit.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticlePresets.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// Steps a shared counter so that each system starts from a different point. Setting the lowest bit
// keeps the seed from being zero, a state NextUnit's shifts and xors could never leave.
std::uint32_t NextSeed() {
  static std::uint32_t counter = 0x9E3779B9u;
  counter = counter * 1664525u + 1013904223u;
  return counter | 1u;
}

glm::vec3 Rotate(const glm::vec3& offset, const glm::vec3& axis, float radians) {
  return glm::angleAxis(radians, axis) * offset;
}

}  // namespace

void FieldCodec<ParticlePresetName>::Read(ParticlePresetName& value, const nlohmann::json& j,
                                          LoadContext& ctx) {
  FieldCodec<std::string>::Read(value.name, j, ctx);
  if (!value.name.empty() && !ParticlePresets::Find(value.name))
    ctx.Fail("unknown particle preset '" + value.name +
             "' (expected Confetti, Hit, Explosion, Sparkles, Wind or Tornado)");
}

namespace {
// A fixed capacity is allocated up front: a typo must not reserve gigabytes.
constexpr int kMaxParticles = 10000;
}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.Field("preset", &ParticleSystem::preset)
      .Field("duration", &ParticleSettings::duration)
      .Field("loop", &ParticleSettings::loop)
      .Field("playOnAwake", &ParticleSettings::playOnAwake)
      .Field("burstCount", &ParticleSettings::burstCount, 0, kMaxParticles)
      .Field("emissionRate", &ParticleSettings::emissionRate)
      .Field("lifetime", &ParticleSettings::lifetime)
      .Field("startSpeed", &ParticleSettings::startSpeed)
      .Field("startSize", &ParticleSettings::startSize)
      .Field("gravity", &ParticleSettings::gravity)
      .Field("drag", &ParticleSettings::drag)
      .Field("orbitalSpeed", &ParticleSettings::orbitalSpeed)
      .Field("colorStart", &ParticleSettings::colorStart)
      .Field("colorEnd", &ParticleSettings::colorEnd)
      .Field("sizeEnd", &ParticleSettings::sizeEnd)
      .Field("shape", &ParticleSettings::shape)
      .Field("angle", &ParticleSettings::angle)
      .Field("radius", &ParticleSettings::radius)
      .Field("colors", &ParticleSettings::colors)
      .Field("maxParticles", &ParticleSettings::maxParticles, 1, kMaxParticles);
}

void ParticleSystem::Awake() {
  randomState_ = NextSeed();
  Prepare();
}

void ParticleSystem::Prepare() {
  // The preset overwrites settings loaded from data. An unknown name changes nothing, and the
  // capacity is still made from the current settings.
  if (!preset.name.empty()) ApplyPreset(preset.name);
  EnsureCapacity();
}

void ParticleSystem::OnEnable() {
  RenderComponent::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
  RenderComponent::OnDisable();
}

bool ParticleSystem::ApplyPreset(std::string_view name) {
  const ParticleSettings* settings = ParticlePresets::Find(name);
  if (!settings) return false;
  // Assigns only the settings part of the object, playOnAwake and maxParticles included; live
  // particles and cycle state stay, which is why the capacity is checked next.
  static_cast<ParticleSettings&>(*this) = *settings;
  EnsureCapacity();
  return true;
}

// Resizes only when maxParticles has changed, so repeated calls cost nothing. Shrinking drops the
// live particles past the new end.
void ParticleSystem::EnsureCapacity() {
  const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
  if (particles_.size() == capacity) return;
  particles_.resize(capacity);
  alive_ = std::min(alive_, static_cast<int>(capacity));
}

void ParticleSystem::Play() {
  EnsureCapacity();
  playing_ = true;
  emitting_ = true;
  burstDue_ = true;
  cycleTime_ = 0;
  emissionDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  burstDue_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  EnsureCapacity();
  const Transform& emitter = transform();
  const glm::vec3 origin = emitter.position();
  const glm::quat rotation = emitter.rotation();
  const float scale = emitter.lossyScale().x;
  for (int i = 0; i < count && alive_ < static_cast<int>(particles_.size()); ++i)
    EmitOne(origin, rotation, scale);
}

// Needs a free slot at alive_; Emit checks this before each call.
void ParticleSystem::EmitOne(const glm::vec3& origin, const glm::quat& rotation, float scale) {
  const float around = NextUnit() * glm::two_pi<float>();
  glm::vec3 direction;
  glm::vec3 offset;
  if (shape == ParticleShape::Cone) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone's
    // cap. With angle 25 the cosine runs from 1 down to about 0.906, so a draw of 0.5 gives 0.953,
    // about 17.6 degrees off axis.
    const float cosSpread = 1 - NextUnit() * (1 - std::cos(glm::radians(angle)));
    const float sinSpread = std::sqrt(std::max(0.0f, 1 - cosSpread * cosSpread));
    direction = {sinSpread * std::cos(around), sinSpread * std::sin(around), cosSpread};
    // The square root spreads starts evenly over the disc instead of crowding its centre. Reusing
    // `around` makes particles lean outward from where they start.
    const float reach = radius * std::sqrt(NextUnit());
    offset = {reach * std::cos(around), reach * std::sin(around), 0};
  } else {
    const float z = NextUnit() * 2 - 1;
    const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    direction = {ring * std::cos(around), ring * std::sin(around), z};
    // The cube root does the same for the ball's volume.
    offset = direction * (radius * std::cbrt(NextUnit()));
  }
  Particle& particle = particles_[static_cast<std::size_t>(alive_++)];
  particle.position = origin + rotation * (offset * scale);
  particle.velocity = rotation * direction * (startSpeed * scale);
  particle.age = 0;
  // Kept above zero because ColorOf and SizeOf divide by it.
  particle.lifetime = std::max(lifetime, 1e-3f);
  particle.size = startSize * scale;
  particle.tint = colors.empty()
                      ? glm::vec4(1)
                      : colors[std::min(colors.size() - 1,
                                        static_cast<std::size_t>(NextUnit() * colors.size()))];
}

void ParticleSystem::Simulate(float deltaTime) {
  if (deltaTime <= 0) return;
  if (emitting_) EmitDuringCycle(deltaTime);
  AgeAndMove(deltaTime);
  if (playing_ && !emitting_ && alive_ == 0) playing_ = false;
}

void ParticleSystem::AgeAndMove(float deltaTime) {
  const glm::vec3 pull(0, -kGravity * gravity * deltaTime, 0);
  // Clamped so that a long step or strong drag stops a particle rather than reversing it: drag 2
  // over 0.1 s keeps 0.8, over 1 s keeps 0.
  const float keep = std::max(0.0f, 1 - drag * deltaTime);
  const glm::vec3 centre = transform().position();
  const glm::vec3 axis = transform().up();
  const float turn = glm::radians(orbitalSpeed) * deltaTime;
  int i = 0;
  while (i < alive_) {
    Particle& particle = particles_[static_cast<std::size_t>(i)];
    particle.age += deltaTime;
    if (particle.age >= particle.lifetime) {
      // The last live particle fills the gap, and `i` stays put so that it is aged in this step
      // too. Order is not preserved.
      particle = particles_[static_cast<std::size_t>(--alive_)];
      continue;
    }
    particle.velocity = particle.velocity * keep + pull;
    particle.position += particle.velocity * deltaTime;
    // Turns the position only; the velocity keeps its world direction.
    if (turn != 0) particle.position = centre + Rotate(particle.position - centre, axis, turn);
    ++i;
  }
}

void ParticleSystem::EmitDuringCycle(float deltaTime) {
  if (burstDue_) {
    burstDue_ = false;
    Emit(burstCount);
  }
  // Carries the fraction between steps: rate 10 over 0.25 s gives 2.5, so 2 are emitted and 0.5
  // waits. Particles that find no room are not owed later.
  emissionDebt_ += std::max(emissionRate, 0.0f) * deltaTime;
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  Emit(due);
  cycleTime_ += deltaTime;
  if (cycleTime_ < duration) return;
  if (loop) {
    // Keeps the overshoot so that cycles hold their rhythm. A step spanning several cycles still
    // arms one burst: duration 1 and time 2.3 leave 0.3. The floor avoids fmod by zero, which
    // yields NaN.
    cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
    burstDue_ = true;
  } else {
    emitting_ = false;
  }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.tint * glm::mix(colorStart, colorEnd, particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * glm::mix(1.0f, sizeEnd, particle.age / particle.lifetime);
}

// A xorshift step whose top 24 bits, which a float holds exactly, are divided by 2^24, so the
// result is at least 0 and always below 1.
float ParticleSystem::NextUnit() {
  randomState_ ^= randomState_ << 13;
  randomState_ ^= randomState_ >> 17;
  randomState_ ^= randomState_ << 5;
  return static_cast<float>(randomState_ >> 8) / 16777216.0f;
}

}  // namespace engine
