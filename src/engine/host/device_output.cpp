#include "engine/host/device_output.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/core/clock.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace zen {
namespace {

/// Opening the device takes a moment, so it stays open between the sounds of a game in full swing.
constexpr auto kRestAfter = 3s;
constexpr int kRate = 48'000, kFramesPerBlock = 1024;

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

/// The state that SDL's thread mixes from, and the device that it is mixed for. The jobs that open and close the device
/// share it, so that a device still open when the last of them lets go is closed then.
struct Mixing {
  Mixing() = default;
  Mixing(const Mixing&) = delete;
  Mixing& operator=(const Mixing&) = delete;
  ~Mixing() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// These three are written by a job, and read on the main thread once it has ended.
  SDL_AudioDeviceID device = 0;
  int rate = kRate;
  bool initialised = false;
  /// Read and moved on by SDL's thread, under the device's lock, while the device plays.
  std::map<AudioOutput::SoundId, Playing> sounds;
};

void Fill(void* data, Uint8* stream, int bytes) {
  auto& mixing = *static_cast<Mixing*>(data);
  auto* out = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  std::fill_n(out, frames * 2, 0.0f);
  for (auto& [sound, playing] : mixing.sounds) {
    if (!playing.ended) MixInto(playing, out, frames, mixing.rate);
  }
  for (int index = 0; index < frames * 2; ++index) out[index] = std::clamp(out[index], -1.0f, 1.0f);
}

/// A job: opens the device, paused, which may take a while on the first time, when the sound system starts.
void OpenDevice(JobContext&, const std::shared_ptr<Mixing>& mixing) {
  if (!mixing->initialised) mixing->initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (mixing->initialised) {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kFramesPerBlock;
    wanted.callback = &Fill;
    wanted.userdata = mixing.get();
    SDL_AudioSpec got{};
    mixing->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    mixing->rate = got.freq > 0 ? got.freq : kRate;
  }
  // SDL keeps its error text for each thread; this one is not SDL's own, so SDL would not free it.
  SDL_TLSCleanup();
}

/// A job: closes the paused device, which waits for SDL's thread to end.
void CloseDevice(JobContext&, const std::shared_ptr<Mixing>& mixing) {
  SDL_CloseAudioDevice(std::exchange(mixing->device, 0));
  SDL_TLSCleanup();
}

/// SDL's thread goes on filling silence while its device is paused, so the device is closed while nothing plays and
/// opened again for the next sound, which starts from its beginning once it is open. Both happen on jobs, so that
/// neither holds up a frame.
class DeviceOutput final : public AudioOutput, public Object {
 public:
  DeviceOutput() { Open(); }

  ~DeviceOutput() override {
    // Its device is then in `mixing_`, which closes it as it goes.
    if (job_) job_->Cancel();
  }

  void Start(SoundId sound, const std::shared_ptr<const SoundClip>& clip, Seconds offset, Mix mix) override {
    if (state_ == State::Silent || !clip || clip->samples.empty()) return;
    {
      const Lock lock(*this);
      mixing_->sounds[sound] = {clip, offset.count() * clip->sampleRate, mix};
    }
    lastBusy_ = Slot<Clock>().RealTime();
    if (state_ == State::Closed) Open();
    if (state_ == State::Open && std::exchange(paused_, false)) SDL_PauseAudioDevice(mixing_->device, 0);
  }

  void Adjust(SoundId sound, Mix mix) override {
    const Lock lock(*this);
    if (const auto found = mixing_->sounds.find(sound); found != mixing_->sounds.end()) found->second.mix = mix;
  }

  void Stop(SoundId sound) override {
    std::shared_ptr<const SoundClip> released;
    const Lock lock(*this);
    if (const auto found = mixing_->sounds.find(sound); found != mixing_->sounds.end()) {
      // Let go of outside the lock: the last hold of a clip frees its samples.
      released = std::move(found->second.clip);
      mixing_->sounds.erase(found);
    }
  }

  void Update() override {
    TakeJobEnd();
    if (state_ != State::Open) return;
    std::vector<std::shared_ptr<const SoundClip>> released;
    {
      const Lock lock(*this);
      std::erase_if(mixing_->sounds, [&](auto& entry) {
        if (!entry.second.ended) return false;
        released.push_back(std::move(entry.second.clip));
        return true;
      });
    }
    const Seconds now = Slot<Clock>().RealTime();
    if (!mixing_->sounds.empty()) lastBusy_ = now;
    if (now - lastBusy_ > kRestAfter) Close();
  }

  void Suspend() override {
    std::map<SoundId, Playing> released;
    {
      const Lock lock(*this);
      released = std::exchange(mixing_->sounds, {});
    }
    if (state_ == State::Open) Close();
  }

 private:
  enum class State { Opening, Open, Closing, Closed, Silent };

  /// Keeps SDL's thread out of `mixing_` while the device is open.
  class Lock {
   public:
    explicit Lock(const DeviceOutput& output) : id_(output.state_ == State::Open ? output.mixing_->device : 0) {
      if (id_ != 0) SDL_LockAudioDevice(id_);
    }
    ~Lock() {
      if (id_ != 0) SDL_UnlockAudioDevice(id_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID id_;
  };

  void Open() {
    state_ = State::Opening;
    job_.emplace(Slot<Jobs>().Start(*this, &OpenDevice, mixing_));
  }

  void Close() {
    // Paused first: from then on SDL's thread leaves the sounds alone, and the job only ends it.
    if (!std::exchange(paused_, true)) SDL_PauseAudioDevice(mixing_->device, 1);
    state_ = State::Closing;
    job_.emplace(Slot<Jobs>().Start(*this, &CloseDevice, mixing_));
  }

  /// What the job did, once it has ended. One that found no thread to run on did nothing.
  void TakeJobEnd() {
    if (!job_ || !job_->IsDone()) return;
    job_.reset();
    if (state_ == State::Closing) {
      if (mixing_->device != 0) SDL_CloseAudioDevice(std::exchange(mixing_->device, 0));
      state_ = State::Closed;
      // A sound that started meanwhile.
      if (!mixing_->sounds.empty()) Open();
      return;
    }
    if (mixing_->device == 0) {
      Log::Warning("There is no sound device; the game will be silent");
      state_ = State::Silent;
      mixing_->sounds.clear();
      return;
    }
    state_ = State::Open;
    lastBusy_ = Slot<Clock>().RealTime();
    if (!mixing_->sounds.empty() && std::exchange(paused_, false)) SDL_PauseAudioDevice(mixing_->device, 0);
  }

  std::shared_ptr<Mixing> mixing_ = std::make_shared<Mixing>();
  std::optional<Job<>> job_;
  State state_ = State::Closed;
  /// As SDL opens a device.
  bool paused_ = true;
  Seconds lastBusy_{0};
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() { return std::make_unique<DeviceOutput>(); }

}  // namespace zen
