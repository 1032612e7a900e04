#include "engine/host/device_output.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

#include <SDL.h>

#include "engine/core/log.h"

namespace zen {
namespace {

/// Waking the device takes a moment, so it stays awake between the sounds of a game in full swing.
constexpr auto kRestAfter = 3s;
constexpr int kRate = 48'000, kFramesPerBlock = 1024;

/// The device as SDL gives it: two channels of floats, filled on SDL's own thread by `Fill`.
struct OpenDevice {
  SDL_AudioDeviceID id = 0;
  int rate = kRate;
};

/// A sound as the device plays it. The clip is shared, not copied: the device holds no samples of its own.
struct Playing {
  std::shared_ptr<const SoundClip> clip;
  /// In the clip's frames.
  double position = 0;
  AudioOutput::Mix mix;
  bool ended = false;
};

float SampleAt(const SoundClip& clip, std::size_t frame, int channel) {
  return clip.samples[frame * clip.channels + std::min(channel, clip.channels - 1)] / 32768.0f;
}

/// Adds the sound to two channels of `frames` frames, at the device's rate, and moves it on.
void MixInto(Playing& sound, float* out, int frames, int rate) {
  const SoundClip& clip = *sound.clip;
  const std::size_t length = clip.samples.size() / clip.channels;
  if (length == 0) {
    sound.ended = true;
    return;
  }
  const double step = static_cast<double>(clip.sampleRate) * sound.mix.pitch / rate;
  for (int frame = 0; frame < frames; ++frame) {
    if (sound.position >= static_cast<double>(length)) {
      if (!sound.mix.loop) {
        sound.ended = true;
        return;
      }
      sound.position = std::fmod(sound.position, static_cast<double>(length));
    }
    const auto at = static_cast<std::size_t>(sound.position);
    const std::size_t next = at + 1 < length ? at + 1 : (sound.mix.loop ? 0 : at);
    const auto blend = static_cast<float>(sound.position - static_cast<double>(at));
    for (int channel = 0; channel < 2; ++channel) {
      const float sample = SampleAt(clip, at, channel) * (1 - blend) + SampleAt(clip, next, channel) * blend;
      out[frame * 2 + channel] += sample * sound.mix.gain;
    }
    sound.position += step;
  }
}

class DeviceOutput final : public AudioOutput {
 public:
  ~DeviceOutput() override {
    if (opening_.valid()) opened_ = opening_.get();
    if (opened_.id != 0) SDL_CloseAudioDevice(opened_.id);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(SoundId sound, const std::shared_ptr<const SoundClip>& clip, Seconds offset, Mix mix) override {
    if (!IsOpen() || !clip || clip->samples.empty()) return;
    {
      const Lock lock(opened_.id);
      sounds_[sound] = {clip, offset.count() * clip->sampleRate, mix};
    }
    if (!std::exchange(awake_, true)) SDL_PauseAudioDevice(opened_.id, 0);
    lastBusy_ = std::chrono::steady_clock::now();
  }

  void Adjust(SoundId sound, Mix mix) override {
    if (!IsOpen()) return;
    const Lock lock(opened_.id);
    if (const auto found = sounds_.find(sound); found != sounds_.end()) found->second.mix = mix;
  }

  void Stop(SoundId sound) override {
    if (!IsOpen()) return;
    std::shared_ptr<const SoundClip> released;
    const Lock lock(opened_.id);
    if (const auto found = sounds_.find(sound); found != sounds_.end()) {
      // Let go of outside the lock: the last hold of a clip frees its samples.
      released = std::move(found->second.clip);
      sounds_.erase(found);
    }
  }

  void Update() override {
    if (!IsOpen() || !awake_) return;
    std::vector<std::shared_ptr<const SoundClip>> released;
    {
      const Lock lock(opened_.id);
      std::erase_if(sounds_, [&](auto& entry) {
        if (!entry.second.ended) return false;
        released.push_back(std::move(entry.second.clip));
        return true;
      });
    }
    const auto now = std::chrono::steady_clock::now();
    if (!sounds_.empty()) lastBusy_ = now;
    if (now - lastBusy_ > kRestAfter) Suspend();
  }

  void Suspend() override {
    if (!IsOpen()) return;
    std::map<SoundId, Playing> released;
    {
      const Lock lock(opened_.id);
      released = std::exchange(sounds_, {});
    }
    if (std::exchange(awake_, false)) SDL_PauseAudioDevice(opened_.id, 1);
  }

 private:
  /// Keeps SDL's thread out of `sounds_`.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
    ~Lock() { SDL_UnlockAudioDevice(id_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID id_;
  };

  static void Fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<DeviceOutput*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::fill_n(out, frames * 2, 0.0f);
    for (auto& [sound, playing] : output.sounds_) {
      if (!playing.ended) MixInto(playing, out, frames, output.opened_.rate);
    }
    for (int index = 0; index < frames * 2; ++index) out[index] = std::clamp(out[index], -1.0f, 1.0f);
  }

  OpenDevice OpenOnItsThread() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      SDL_TLSCleanup();
      return {};
    }
    initialised_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kFramesPerBlock;
    wanted.callback = &DeviceOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // Paused until the first sound.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // SDL keeps its error text for each thread; this one is not SDL's own, so SDL would not free it.
    SDL_TLSCleanup();
    return {id, got.freq > 0 ? got.freq : kRate};
  }

  bool IsOpen() {
    if (opening_.valid() && opening_.wait_for(0s) == std::future_status::ready) {
      opened_ = opening_.get();
      if (opened_.id == 0) Log::Warning("There is no sound device; the game will be silent");
    }
    return opened_.id != 0;
  }

  std::future<OpenDevice> opening_ = std::async(std::launch::async, [this] { return OpenOnItsThread(); });
  OpenDevice opened_;
  bool initialised_ = false;
  /// Read and moved on by SDL's thread under the lock.
  std::map<SoundId, Playing> sounds_;
  std::chrono::steady_clock::time_point lastBusy_;
  bool awake_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() { return std::make_unique<DeviceOutput>(); }

}  // namespace zen
