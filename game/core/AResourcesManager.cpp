/*
 * Holds the loader's untemplated part: log lines that appear only when the toolkit exists and is
 * set to log resources, and the unloading that Update carries out on request.
 */
#include "game/core/AResourcesManager.h"

#include "game/services/VantorManager.h"

namespace game {

std::string AResourcesManager::LoadedMessage(const std::string& path, std::size_t count,
                                             const char* typeName) {
  return "[" + path + "] : " + std::to_string(count) + " " + typeName + " load !";
}

void AResourcesManager::DebugLog(const std::string& message) const {
  const auto* toolkit = Vantor::GameUtils::VantorManager::instance.get();
  if (toolkit && toolkit->logSetting == Vantor::GameUtils::VantorManager::kLogResources)
    engine::Log::Debug("[GameUtils - Ressource Loader] " + message);
}

void AResourcesManager::Update() {
  if (!_needUnload) return;
  // Cleared before the call, so a request made while unloading is kept for the next Update.
  _needUnload = false;
  Assets().UnloadUnused();
}

}  // namespace game
