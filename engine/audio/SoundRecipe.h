#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// One oscillator of a sound: its wave, a pitch sweep, an ADSR envelope, an optional filter
// sweep, vibrato and tremolo. Noise takes `frequency` as the rate of new random values, so
// low rates rumble.
struct SoundLayer {
  Waveform wave = Waveform::Sine;
  float frequency = 440;     // Hz at the start
  float frequencyEnd = 440;  // Hz at the end; the sweep is even in pitch
  float start = 0;           // seconds into the sound
  float length = 0.1f;       // seconds
  float gain = 1;
  float attack = 0.002f;
  float decay = 0;
  float sustain = 1;  // level after the decay, 0..1
  float release = 0.02f;
  FilterKind filter = FilterKind::None;
  float cutoff = 1000;  // Hz at the start
  float cutoffEnd = 1000;
  float resonance = 0;     // 0..0.95
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  float tremoloRate = 0;   // Hz
  float tremoloDepth = 0;  // 0..1
};

// Echoes added to the whole sound.
struct SoundDelay {
  float time = 0;  // seconds between echoes; 0 is none
  float feedback = 0.3f;
  float mix = 0.3f;
};

// How to make one named sound, or a family of variants ("Punch" with 3 variants is Punch1,
// Punch2, Punch3): the variants share the recipe, each shifted in pitch within `variation`
// semitones and with its own noise and layer balance.
struct SoundRecipe {
  std::string name;
  std::vector<SoundLayer> layers;
  SoundDelay delay;
  float peak = 0.8f;  // loudest sample, as a share of full scale
  int variants = 0;   // 0: a single sound under `name`
  float variation = 1.5f;

  // Bad data is an AssetError naming `file`, the sound and the field.
  static SoundRecipe FromJson(const std::string& name, const nlohmann::json& data,
                              const std::string& file);
  // Seconds from the first layer's start to the end of the last echo.
  float Duration() const;
};

}  // namespace engine
