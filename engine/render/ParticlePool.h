#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

class GameObject;

// Copies of one hidden effect made ahead under a parent (a level), so that an effect shown in
// play instantiates nothing. A copy shown is taken again once hidden or once its play has
// ended; when every copy is still playing, a new one joins the pool.
class ParticlePool {
 public:
  // `count` hidden copies of `original` under `parent`, their storage ready; the copies of
  // an earlier fill are forgotten (they go with their own parent).
  void Fill(const ParticleSystem& original, GameObject* parent, std::size_t count);
  // A copy at `position`, unrotated, shown and playing from its start, as a fresh copy of
  // `original` under `parent` would be.
  ParticleSystem& Show(const ParticleSystem& original, GameObject* parent,
                       const glm::vec3& position);
  // Puts a shown copy back, its particles gone; nothing for a copy already gone.
  static void Hide(const Ref<ParticleSystem>& copy);

  std::size_t size() const { return copies_.size(); }

 private:
  static ParticleSystem& MakeCopy(const ParticleSystem& original, GameObject* parent);
  ParticleSystem* Reusable(const GameObject* parent);

  std::vector<Ref<ParticleSystem>> copies_;
};

}  // namespace engine
