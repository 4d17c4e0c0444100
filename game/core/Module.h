#pragma once

#include <string>

#include "game/core/VantorBehaviour.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// Typed access to the persistent store under raw keys (no prefix, no version). Writes reach
// the disk on the store's own schedule.
class Module : public VantorBehaviour {
  ENGINE_COMPONENT(Module, VantorBehaviour);

 protected:
  int GetInt(const std::string& name, int def = 0) const;
  void SetInt(const std::string& name, int value);
  float GetFloat(const std::string& name, float def = 0) const;
  void SetFloat(const std::string& name, float value);
  std::string GetString(const std::string& name, const std::string& def = "") const;
  void SetString(const std::string& name, const std::string& value);

 private:
  static engine::KeyValueStore& Store();
};

}  // namespace game
