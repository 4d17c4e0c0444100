#include "engine/render/ParticlePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticlePool::Fill(const ParticleSystem& original, GameObject* parent, std::size_t count) {
  copies_.clear();
  copies_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) copies_.emplace_back(MakeCopy(original, parent));
}

ParticleSystem& ParticlePool::Show(const ParticleSystem& original, GameObject* parent,
                                   const glm::vec3& position) {
  ParticleSystem* copy = Reusable(parent);
  if (!copy) {
    copy = &MakeCopy(original, parent);
    copies_.emplace_back(*copy);
  }
  GameObject& object = copy->gameObject();
  // One whose play has ended is hidden first, so that showing it starts it over.
  object.SetActive(false);
  object.transform().SetPosition(position);
  object.transform().SetRotation(glm::quat(1, 0, 0, 0));
  object.SetActive(true);
  return *copy;
}

void ParticlePool::Hide(const Ref<ParticleSystem>& copy) {
  if (ParticleSystem* shown = copy.get()) shown->gameObject().SetActive(false);
}

ParticleSystem& ParticlePool::MakeCopy(const ParticleSystem& original, GameObject* parent) {
  GameObject* object = GameObject::Instantiate(original.gameObject(), parent);
  object->SetActive(false);
  auto* copy = object->GetComponent<ParticleSystem>();
  // Woken in play, it then finds its preset taken and its particles' room made.
  copy->Prepare();
  return *copy;
}

// A copy under `parent` that is hidden or done playing; copies of another level are not
// taken, as they go with it.
ParticleSystem* ParticlePool::Reusable(const GameObject* parent) {
  for (const Ref<ParticleSystem>& entry : copies_) {
    ParticleSystem* copy = entry.get();
    if (!copy || copy->gameObject().parent() != parent) continue;
    if (!copy->gameObject().activeSelf() || !copy->isPlaying()) return copy;
  }
  return nullptr;
}

}  // namespace engine
