#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Routines live only on objects in a scene.
RoutineRunner* RunnerOf(const Behaviour& behaviour) {
  Scene* scene = behaviour.gameObject().scene();
  return scene ? &scene->lifecycle().routines() : nullptr;
}
}  // namespace

Behaviour::RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    // Appended, not "..." + temporary: GCC 12 at -O2 sees a false overflow in that insert.
    std::string message = "'";
    message.append(gameObject().Path()).append("' (").append(typeName());
    Log::Warning(message.append("): StartRoutine on an inactive object; the routine does not run"));
    return 0;
  }
  return RunnerOf(*this)->Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(RoutineId id) {
  // Outside a scene there is no runner, and the call does nothing.
  if (RoutineRunner* runner = RunnerOf(*this); runner && id != 0) runner->Stop(id);
}

void Behaviour::StopAllRoutines() {
  if (RoutineRunner* runner = RunnerOf(*this)) runner->StopOwnedBy(*this);
}

}  // namespace engine
