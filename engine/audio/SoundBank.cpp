/*
 * Turns parsed JSON into a table of named effects and renders each clip on demand. FromJson stores
 * every recipe once and adds one table entry for it, or one per variant, each pointing back at the
 * shared recipe. Get renders on the first request and hands out the stored clip from then on;
 * Preload just runs Get over the whole table.
 */
#include "engine/audio/SoundBank.h"

#include <mutex>

#include "engine/assets/DataPlace.h"
#include "engine/audio/SoundSynth.h"

namespace engine {

SoundBank SoundBank::FromJson(const nlohmann::json& data, const std::string& file) {
  if (!data.is_object() || !data.contains("sounds") || !data["sounds"].is_object())
    DataPlace(file).Fail("sounds", "a sound bank needs a \"sounds\" object");
  SoundBank bank;
  for (const auto& [name, recipeData] : data["sounds"].items()) {
    // Each recipe has its own heap block, so the raw pointers held by the effects survive growth
    // of this vector and a move of the bank.
    auto& recipe = *bank.recipes_.emplace_back(
        std::make_unique<SoundRecipe>(SoundRecipe::FromJson(name, recipeData, file)));
    if (recipe.variants == 0) {
      bank.Add(name, recipe, 0, file);
      continue;
    }
    for (int variant = 1; variant <= recipe.variants; ++variant)
      bank.Add(name + std::to_string(variant), recipe, variant, file);
  }
  return bank;
}

void SoundBank::Add(std::string name, const SoundRecipe& recipe, int variant,
                    const std::string& file) {
  if (effects_.count(name))
    DataPlace(file)
        .Entry("sounds", recipe.name)
        .Fail("variants", "the effect name '" + name + "' is made twice");
  // Built in place in its map node, because a once_flag can be neither copied nor moved.
  effects_.try_emplace(std::move(name), &recipe, variant);
}

const SoundClip* SoundBank::Get(std::string_view name) const {
  const auto found = effects_.find(name);
  if (found == effects_.end()) return nullptr;
  const Effect& effect = found->second;
  // Threads asking for the same effect wait for one render. If that render throws, the flag stays
  // unset and the next Get tries again.
  std::call_once(effect.made, [&effect] {
    effect.clip = std::make_unique<SoundClip>(
        SoundClip{SoundSynth::Render(*effect.recipe, effect.variant), SoundSynth::kSampleRate});
  });
  return effect.clip.get();
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> all;
  all.reserve(effects_.size());
  for (const auto& [name, effect] : effects_) all.push_back(name);
  return all;
}

void SoundBank::Preload() const {
  for (const auto& [name, effect] : effects_) Get(name);
}

}  // namespace engine
