/*
 * Forwards typed reads and writes to the key-value store of the current engine, which is looked up
 * again on each call, so nothing is cached here and a current engine must exist first. A getter
 * hands its default on to the store together with the key.
 */
#include "game/core/Module.h"

#include "engine/frame/Engine.h"
#include "engine/store/StoreService.h"

namespace game {

engine::KeyValueStore& Module::Store() {
  return engine::StoreService::Of(engine::Engine::Current()).store();
}

int Module::GetInt(const std::string& name, int def) const {
  return Store().GetInt(name, def);
}
void Module::SetInt(const std::string& name, int value) {
  Store().SetInt(name, value);
}
float Module::GetFloat(const std::string& name, float def) const {
  return Store().GetFloat(name, def);
}
void Module::SetFloat(const std::string& name, float value) {
  Store().SetFloat(name, value);
}
std::string Module::GetString(const std::string& name, const std::string& def) const {
  return Store().GetString(name, def);
}
void Module::SetString(const std::string& name, const std::string& value) {
  Store().SetString(name, value);
}

}  // namespace game
