#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine {

Behaviour::RoutineId Behaviour::StartRoutine(Routine routine) {
  if (routine.done()) {
    Routine::Handle handle = routine.Release();
    if (handle && handle.promise().error) {
      Guard::Run(this, "routine", [&] { std::rethrow_exception(handle.promise().error); });
    }
    if (handle) handle.destroy();
    return 0;
  }
  if (!gameObject().activeInHierarchy()) return 0;
  return Engine::Current().routines().Adopt(std::move(routine), *this);
}

void Behaviour::StopRoutine(RoutineId id) {
  if (id != 0) Engine::Current().routines().Stop(id);
}

void Behaviour::StopAllRoutines() {
  Engine::Current().routines().StopOwnedBy(*this);
}

}  // namespace engine
