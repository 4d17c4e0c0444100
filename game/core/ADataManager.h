#pragma once

#include <string>

#include "game/core/VantorBehaviour.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// The persistent store under composed keys: prefix + key + version.
class ADataManager : public VantorBehaviour {
  ENGINE_COMPONENT(ADataManager, VantorBehaviour);

 public:
  explicit ADataManager(std::string p = "", int v = 1) : _version(v), _prefix(std::move(p)) {}

  std::string GetKey(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  // Erases every key of the store, of any prefix, but only when forced.
  void DeleteAll(bool forceDeletion = false);
  void ForceSave();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  bool GetBool(const std::string& key, bool defaultValue = false) const;
  void SetBool(const std::string& key, bool value);
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& value = "") const;
  void SetString(const std::string& key, const std::string& value);

 private:
  static engine::KeyValueStore& Store();

  int _version;
  std::string _prefix;
};

}  // namespace game
