/*
 * Opens an SDL playback device and passes sound calls on to the voice mixer under the device lock,
 * because SDL's audio thread pulls samples from that same mixer through Fill. Opening tries the
 * usual driver first and falls back to the dummy one. A device id of 0 means that nothing opened;
 * calls still reach the mixer then, but no callback reads it.
 */
#include "engine/host/AudioMixer.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Uint16 kBufferFrames = 1024;

SDL_AudioDeviceID OpenOn(const char* driver, SDL_AudioSpec& wanted) {
  // Override priority makes this choice win even over an SDL_AUDIODRIVER environment variable.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  // With no allowed changes SDL converts to the wanted format itself, so Fill can count on mono
  // floats.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // Gives the subsystem back on failure, so the destructor owes a quit only for a nonzero device.
  if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

// Asking ALSA for a card that is not there fills the log with its complaints.
bool MaySoundCardExist() {
#ifdef __linux__
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path sessionDir = runtime ? runtime : "";
  return std::filesystem::exists("/dev/snd") ||
         (runtime && (std::filesystem::exists(sessionDir / "pulse" / "native") ||
                      std::filesystem::exists(sessionDir / "pipewire-0")));
#else
  return true;
#endif
}

}  // namespace

// SDL opens a device paused, so the callback starts only with this unpause. mixer_ is declared
// before device_ and is therefore complete when OpenDevice hands out `this`.
AudioMixer::AudioMixer() : device_(OpenDevice()) {
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

void AudioMixer::SetSuspended(bool suspended) {
  if (device_) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

AudioMixer::~AudioMixer() {
  if (!device_) return;
  // Closing ends the callback, which must happen before mixer_ is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::uint32_t AudioMixer::OpenDevice() {
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &AudioMixer::Fill;
  wanted.userdata = this;
  if (!MaySoundCardExist()) {
    Log::Info("no sound card: playing silently");
  } else if (const SDL_AudioDeviceID device = OpenOn(nullptr, wanted)) {
    return device;
  } else {
    Log::Info(std::string("no sound device (") + SDL_GetError() + "): playing silently");
  }
  const SDL_AudioDeviceID device = OpenOn("dummy", wanted);
  if (!device) Log::Warning(std::string("no audio at all: ") + SDL_GetError());
  return device;
}

void AudioMixer::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto& mixer = static_cast<AudioMixer*>(self)->mixer_;
  mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

template <class F>
void AudioMixer::Locked(F&& change) {
  if (device_) SDL_LockAudioDevice(device_);
  change();
  if (device_) SDL_UnlockAudioDevice(device_);
}

void AudioMixer::Play(const std::string&, const SoundClip& clip, float volume, float pitch) {
  Locked([&] { mixer_.Play(clip, volume, pitch); });
}

void AudioMixer::PlayMusic(const std::string&, const SoundClip& clip, float volume) {
  Locked([&] { mixer_.PlayMusic(clip, volume); });
}

void AudioMixer::StopMusic() {
  Locked([&] { mixer_.StopMusic(); });
}

void AudioMixer::PauseMusic(bool paused) {
  Locked([&] { mixer_.PauseMusic(paused); });
}

void AudioMixer::StopAll() {
  Locked([&] { mixer_.StopAll(); });
}

void AudioMixer::SetEffectsEnabled(bool enabled) {
  Locked([&] { mixer_.SetEffectsEnabled(enabled); });
}

}  // namespace engine
