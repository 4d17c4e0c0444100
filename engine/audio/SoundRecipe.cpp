#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/assets/AssetError.h"

namespace engine {
namespace {

// Reads the keys of one JSON object into typed values, failing with the place when a key
// is unknown or a value is out of range.
class RecipeReader {
 public:
  RecipeReader(const nlohmann::json& data, std::string file, std::string place)
      : data_(data), file_(std::move(file)), place_(std::move(place)) {
    if (!data_.is_object()) Fail("", "expected an object, got " + data_.dump());
  }

  [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
    throw AssetError(file_, place_, field, message);
  }

  void Number(const char* key, float& value, float min, float max) {
    known_.insert(key);
    if (!data_.contains(key)) return;
    const auto& item = data_[key];
    if (!item.is_number()) Fail(key, "expected a number, got " + item.dump());
    value = item.get<float>();
    if (!(value >= min && value <= max))
      Fail(key, item.dump() + " is outside " + Format(min) + " .. " + Format(max));
  }

  void Whole(const char* key, int& value, int min, int max) {
    float number = static_cast<float>(value);
    Number(key, number, static_cast<float>(min), static_cast<float>(max));
    if (std::floor(number) != number) Fail(key, "expected a whole number");
    value = static_cast<int>(number);
  }

  template <class E, std::size_t N>
  void Choice(const char* key, E& value, const std::array<const char*, N>& names) {
    known_.insert(key);
    if (!data_.contains(key)) return;
    const auto& item = data_[key];
    for (std::size_t i = 0; i < N; ++i) {
      if (item.is_string() && item.get<std::string>() == names[i]) {
        value = static_cast<E>(i);
        return;
      }
    }
    std::string expected;
    for (const char* name : names) expected += (expected.empty() ? "" : ", ") + std::string(name);
    Fail(key, "unknown value " + item.dump() + " (expected one of " + expected + ")");
  }

  const nlohmann::json* Child(const char* key) {
    known_.insert(key);
    return data_.contains(key) ? &data_[key] : nullptr;
  }

  void RejectUnknownKeys() const {
    for (const auto& [key, value] : data_.items())
      if (!known_.count(key)) Fail(key, "unknown key '" + key + "'");
  }

  const std::string& place() const { return place_; }

 private:
  static std::string Format(float number) {
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  const nlohmann::json& data_;
  std::string file_;
  std::string place_;
  std::set<std::string, std::less<>> known_;
};

constexpr std::array<const char*, 5> kWaveNames = {"sine", "square", "saw", "triangle", "noise"};
constexpr std::array<const char*, 4> kFilterNames = {"none", "lowpass", "highpass", "bandpass"};
constexpr float kMaxFrequency = 20000;

SoundLayer ReadLayer(const nlohmann::json& data, const std::string& file,
                     const std::string& place) {
  RecipeReader reader(data, file, place);
  SoundLayer layer;
  reader.Choice("wave", layer.wave, kWaveNames);
  if (layer.wave == Waveform::Noise) layer.frequency = layer.frequencyEnd = 44100;
  reader.Number("frequency", layer.frequency, 1, 44100);
  layer.frequencyEnd = layer.frequency;
  reader.Number("frequencyEnd", layer.frequencyEnd, 1, 44100);
  reader.Number("start", layer.start, 0, 30);
  if (!data.contains("length")) reader.Fail("length", "a layer needs a length in seconds");
  reader.Number("length", layer.length, 0.001f, 30);
  reader.Number("gain", layer.gain, 0.001f, 4);
  reader.Number("attack", layer.attack, 0, 30);
  reader.Number("decay", layer.decay, 0, 30);
  reader.Number("sustain", layer.sustain, 0, 1);
  reader.Number("release", layer.release, 0, 30);
  reader.Choice("filter", layer.filter, kFilterNames);
  reader.Number("cutoff", layer.cutoff, 10, kMaxFrequency);
  layer.cutoffEnd = layer.cutoff;
  reader.Number("cutoffEnd", layer.cutoffEnd, 10, kMaxFrequency);
  reader.Number("resonance", layer.resonance, 0, 0.95f);
  reader.Number("vibratoRate", layer.vibratoRate, 0, 100);
  reader.Number("vibratoDepth", layer.vibratoDepth, 0, 12);
  reader.Number("tremoloRate", layer.tremoloRate, 0, 100);
  reader.Number("tremoloDepth", layer.tremoloDepth, 0, 1);
  reader.RejectUnknownKeys();
  return layer;
}

}  // namespace

SoundRecipe SoundRecipe::FromJson(const std::string& name, const nlohmann::json& data,
                                  const std::string& file) {
  const std::string place = "sounds/" + name;
  RecipeReader reader(data, file, place);
  SoundRecipe recipe;
  recipe.name = name;
  reader.Number("peak", recipe.peak, 0.05f, 1);
  reader.Whole("variants", recipe.variants, 0, 99);
  reader.Number("variation", recipe.variation, 0, 12);
  if (const nlohmann::json* delay = reader.Child("delay")) {
    RecipeReader echo(*delay, file, place + "/delay");
    echo.Number("time", recipe.delay.time, 0, 2);
    echo.Number("feedback", recipe.delay.feedback, 0, 0.9f);
    echo.Number("mix", recipe.delay.mix, 0, 1);
    echo.RejectUnknownKeys();
  }
  const nlohmann::json* layers = reader.Child("layers");
  if (!layers || !layers->is_array() || layers->empty())
    reader.Fail("layers", "a sound needs a non-empty array of layers");
  for (std::size_t i = 0; i < layers->size(); ++i)
    recipe.layers.push_back(
        ReadLayer((*layers)[i], file, place + "/layers[" + std::to_string(i) + "]"));
  reader.RejectUnknownKeys();
  return recipe;
}

float SoundRecipe::Duration() const {
  float end = 0;
  for (const SoundLayer& layer : layers) end = std::max(end, layer.start + layer.length);
  if (delay.time <= 0 || delay.mix <= 0) return end;
  // Echoes until they fall under 5% of the first.
  const int echoes =
      delay.feedback > 0 ? 1 + static_cast<int>(std::log(0.05f) / std::log(delay.feedback)) : 1;
  return end + std::min(delay.time * static_cast<float>(echoes), 2.0f);
}

}  // namespace engine
