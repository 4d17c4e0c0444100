#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

// The game's sound effects, made from recipes instead of audio files. Each effect is
// synthesised the first time it is asked for and kept; Get may be called from several threads
// (a background preload and the game).
class SoundBank {
 public:
  SoundBank() = default;
  // {"sounds": {"Name": recipe, ...}}; bad data is an AssetError naming `file`, the sound and
  // the field.
  static SoundBank FromJson(const nlohmann::json& data, const std::string& file);

  bool Has(std::string_view name) const { return effects_.find(name) != effects_.end(); }
  // The samples of an effect, or nullptr for a name the bank does not hold.
  const SoundClip* Get(std::string_view name) const;
  // Every effect name, variants spelled out, sorted.
  std::vector<std::string> names() const;
  // Synthesises every effect now, so that none costs time when first played.
  void Preload() const;

 private:
  struct Effect {
    Effect(const SoundRecipe* recipe, int variant) : recipe(recipe), variant(variant) {}
    const SoundRecipe* recipe;
    int variant;
    mutable std::once_flag made;
    mutable std::unique_ptr<SoundClip> clip;
  };
  void Add(std::string name, const SoundRecipe& recipe, int variant, const std::string& file);

  std::vector<std::unique_ptr<SoundRecipe>> recipes_;
  std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace engine
