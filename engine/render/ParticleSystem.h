#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/FieldCodec.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/RenderComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A preset name checked when data is loaded; empty means none.
struct ParticlePresetName {
  std::string name;
};

template <>
struct FieldCodec<ParticlePresetName> {
  static void Read(ParticlePresetName& value, const nlohmann::json& j, LoadContext& ctx);
  static void Copy(ParticlePresetName& to, const ParticlePresetName& from, const CloneMap&) {
    to = from;
  }
};

// A simple particle effect: bursts and a steady rate per cycle, particles in world space with
// gravity, drag, an orbit and colour and size over their life. The storage is fixed at
// maxParticles, so a running effect allocates nothing. It moves with the normal tweens, in
// game time, with or without a window.
class ParticleSystem final : public RenderComponent<ParticleSystem>, public ParticleSettings {
  ENGINE_COMPONENT(ParticleSystem, RenderComponent<ParticleSystem>);

 public:
  struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    glm::vec4 tint{1};
    float age = 0;
    float lifetime = 1;
    float size = 1;
  };

  // When set, the preset replaces every setting at Awake.
  ParticlePresetName preset;

  static void Reflect(TypeBuilder<ParticleSystem>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Starts a cycle from the beginning (with its burst); live particles stay.
  void Play();
  // Ends emission; the live particles fade out unless `clear`.
  void Stop(bool clear = false);
  void Clear() { alive_ = 0; }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // False for an unknown name.
  bool ApplyPreset(std::string_view name);
  // Takes the preset and makes room for its particles: done at Awake, or earlier for an effect
  // first shown in play, whose wake should then allocate nothing.
  void Prepare();

  // From Play until Stop, or until a cycle that does not loop has ended and its particles
  // have died.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return alive_; }
  std::span<const Particle> particles() const {
    return {particles_.data(), static_cast<std::size_t>(alive_)};
  }
  glm::vec4 ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  void Simulate(float deltaTime);

 private:
  void EnsureCapacity();
  void AgeAndMove(float deltaTime);
  void EmitDuringCycle(float deltaTime);
  void EmitOne(const glm::vec3& origin, const glm::quat& rotation, float scale);
  float NextUnit();

  std::vector<Particle> particles_;
  int alive_ = 0;
  float cycleTime_ = 0;
  float emissionDebt_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDue_ = false;
  std::uint32_t randomState_ = 0x2545F491u;
};

}  // namespace engine
