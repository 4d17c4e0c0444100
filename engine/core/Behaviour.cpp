#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("'" + gameObject().Path() + "' (" + typeName() +
                 "): StartRoutine on an inactive object; the routine does not run");
    return 0;
  }
  return Engine::Current().routines().Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(RoutineId id) {
  if (id != 0) Engine::Current().routines().Stop(id);
}

void Behaviour::StopAllRoutines() {
  Engine::Current().routines().StopOwnedBy(*this);
}

}  // namespace engine
