/*
 * Reads a sound recipe from JSON with a range for every number, and works out how long the
 * finished sound lasts. FromJson checks the sound's own fields, then passes the delay and each
 * layer to a reader along with a DataPlace for that spot in the data. The synthesiser divides by
 * some of these values and takes logarithms and powers of others, so it relies on the ranges set
 * here.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/DataPlace.h"

namespace engine {
namespace {

// The names stand in the order of the Waveform enumerators, as the filter names do for FilterKind;
// a new enumerator needs its name at the same position.
constexpr std::array<const char*, 5> kWaveNames = {"sine", "square", "saw", "triangle", "noise"};
constexpr std::array<const char*, 4> kFilterNames = {"none", "lowpass", "highpass", "bandpass"};
constexpr float kMaxFrequency = 20000;

SoundLayer ReadLayer(const nlohmann::json& data, const DataPlace& place) {
  place.ExpectObject(
      data, {"wave", "frequency", "frequencyEnd", "start", "length", "gain", "attack", "decay",
             "sustain", "release", "filter", "cutoff", "cutoffEnd", "resonance", "vibratoRate",
             "vibratoDepth", "tremoloRate", "tremoloDepth"});
  SoundLayer layer;
  layer.wave = place.Choice(data, "wave", kWaveNames, layer.wave);
  // Noise defaults to a new random value for every output sample. This has to be set before the
  // next line, which uses it as the fallback.
  if (layer.wave == Waveform::Noise) layer.frequency = 44100;
  // The lower bound of 1 keeps the ratio in Sweep finite and positive.
  layer.frequency = place.Number(data, "frequency", layer.frequency, 1, 44100);
  // Falls back to the start frequency just read, not to the struct's 440, so a layer that gives
  // only a frequency holds its pitch. The cutoff pair works the same way.
  layer.frequencyEnd = place.Number(data, "frequencyEnd", layer.frequency, 1, 44100);
  layer.start = place.Number(data, "start", layer.start, 0, 30);
  if (!data.contains("length")) place.Fail("length", "a layer needs a length in seconds");
  // Never zero, since RenderLayer divides by the length to get its progress.
  layer.length = place.Number(data, "length", layer.length, 0.001f, 30);
  layer.gain = place.Number(data, "gain", layer.gain, 0.001f, 4);
  layer.attack = place.Number(data, "attack", layer.attack, 0, 30);
  layer.decay = place.Number(data, "decay", layer.decay, 0, 30);
  layer.sustain = place.Number(data, "sustain", layer.sustain, 0, 1);
  layer.release = place.Number(data, "release", layer.release, 0, 30);
  layer.filter = place.Choice(data, "filter", kFilterNames, layer.filter);
  layer.cutoff = place.Number(data, "cutoff", layer.cutoff, 10, kMaxFrequency);
  layer.cutoffEnd = place.Number(data, "cutoffEnd", layer.cutoff, 10, kMaxFrequency);
  // Staying below 1 leaves the filter some damping: 0.95 gives 2 - 2 * 0.95 = 0.1.
  layer.resonance = place.Number(data, "resonance", layer.resonance, 0, 0.95f);
  layer.vibratoRate = place.Number(data, "vibratoRate", layer.vibratoRate, 0, 100);
  layer.vibratoDepth = place.Number(data, "vibratoDepth", layer.vibratoDepth, 0, 12);
  layer.tremoloRate = place.Number(data, "tremoloRate", layer.tremoloRate, 0, 100);
  layer.tremoloDepth = place.Number(data, "tremoloDepth", layer.tremoloDepth, 0, 1);
  return layer;
}

SoundDelay ReadDelay(const nlohmann::json& data, const DataPlace& place) {
  place.ExpectObject(data, {"time", "feedback", "mix"});
  SoundDelay delay;
  delay.time = place.Number(data, "time", delay.time, 0, 2);
  // Below 1, so that repeats fade and the logarithm in Duration is negative rather than zero.
  delay.feedback = place.Number(data, "feedback", delay.feedback, 0, 0.9f);
  delay.mix = place.Number(data, "mix", delay.mix, 0, 1);
  return delay;
}

}  // namespace

SoundRecipe SoundRecipe::FromJson(const std::string& name, const nlohmann::json& data,
                                  const std::string& file) {
  const DataPlace place = DataPlace(file).Entry("sounds", name);
  place.ExpectObject(data, {"peak", "variants", "variation", "delay", "layers"});
  SoundRecipe recipe;
  recipe.name = name;
  recipe.peak = place.Number(data, "peak", recipe.peak, 0.05f, 1);
  recipe.variants = place.Integer(data, "variants", recipe.variants, 0, 99);
  recipe.variation = place.Number(data, "variation", recipe.variation, 0, 12);
  if (data.contains("delay")) recipe.delay = ReadDelay(data["delay"], place.Member("delay"));
  const nlohmann::json& layers = place.Array(data, "layers");
  if (layers.empty()) place.Fail("layers", "a sound needs a non-empty array of layers");
  for (std::size_t i = 0; i < layers.size(); ++i)
    recipe.layers.push_back(ReadLayer(layers[i], place.Element("layers", i)));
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
