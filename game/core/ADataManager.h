#pragma once

#include <string>
#include <string_view>

#include "game/core/VantorBehaviour.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// The persistent store under composed keys: prefix + key + version.
class ADataManager : public VantorBehaviour {
  ENGINE_COMPONENT(ADataManager, VantorBehaviour);

 public:
  explicit ADataManager(std::string p = "", int v = 1);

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

 protected:
  // The integer stored under `key` + `suffix`, read without building a string.
  int GetIntOf(std::string_view key, std::string_view suffix, int defaultValue) const;
  void SetIntOf(std::string_view key, std::string_view suffix, int value);
  // Makes the store's room for `key` + `suffix` now, for a key first written in play.
  void ReserveKeyOf(std::string_view key, std::string_view suffix);

 private:
  static engine::KeyValueStore& Store();
  // prefix + key + suffix + version, in a buffer kept for it: reading a value allocates nothing.
  std::string_view Composed(std::string_view key, std::string_view suffix = {}) const;

  int _version;
  std::string _prefix;
  static constexpr std::size_t kComposedReserve = 64;
  mutable std::string _composed;
};

}  // namespace game
