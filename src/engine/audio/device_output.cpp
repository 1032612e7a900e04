/*
 * Plays sounds through OpenAL, with one source for each sound and one buffer for each clip. The
 * device opens on another thread, and until a call to `IsOpen` has collected it, starting a sound
 * does nothing. `Update` deletes the sources that have ended, then the buffers that nothing needs,
 * and puts the device to rest after a quiet spell; the next `Start` wakes it.
 */
#include "engine/audio/device_output.h"

#include <future>
#include <map>
#include <set>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"

namespace zen {
namespace {

/// Waking the device takes a moment, so it stays awake between the sounds of a game in full swing.
constexpr auto kRestAfter = 3s;

// Members are destroyed in reverse order, so the context goes before the device that it was
// created on.
struct OpenDevice {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

OpenDevice Open() {
  OpenDevice opened;
  opened.device.reset(alcOpenDevice(nullptr));
  if (opened.device) opened.context.reset(alcCreateContext(opened.device.get(), nullptr));
  // Paused from the start, to agree with `awake_`, which begins as false.
  if (opened.context) alcDevicePauseSOFT(opened.device.get());
  return opened;
}

void SetMix(ALuint source, AudioOutput::Mix mix) {
  alSourcef(source, AL_GAIN, mix.gain);
  alSourcef(source, AL_PITCH, mix.pitch);
  alSourcei(source, AL_LOOPING, mix.loop);
}

bool IsPlaying(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

class DeviceOutput final : public AudioOutput {
 public:
  ~DeviceOutput() override {
    // Sources and buffers are made only once there is a context, so without one there is nothing
    // to delete.
    if (!opened_.context) return;
    // Sources go first: OpenAL refuses to delete a buffer that is still attached to one.
    Suspend();
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    // The context must no longer be current when `opened_` destroys it.
    alcMakeContextCurrent(nullptr);
  }

  void Start(SoundId sound, const std::shared_ptr<const SoundClip>& clip, Seconds offset, Mix mix) override {
    ALuint source = 0;
    if (IsOpen()) alGenSources(1, &source);
    // Still zero when the device is not open or has no source left to give. The sound then has no
    // entry, and later calls for it find nothing.
    if (source == 0) return;
    sources_[sound] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset.count()));
    SetMix(source, mix);
    if (!std::exchange(awake_, true)) alcDeviceResumeSOFT(opened_.device.get());
    alSourcePlay(source);
    lastBusy_ = std::chrono::steady_clock::now();
  }

  void Adjust(SoundId sound, Mix mix) override {
    if (const auto found = sources_.find(sound); found != sources_.end()) SetMix(found->second, mix);
  }

  void Stop(SoundId sound) override {
    // Only stops the source. The next `Update` finds that it no longer plays, and deletes it.
    if (const auto found = sources_.find(sound); found != sources_.end()) alSourceStop(found->second);
  }

  void Update() override {
    if (!IsOpen() || !awake_) return;
    std::erase_if(sources_, [](const auto& entry) {
      if (IsPlaying(entry.second)) return false;
      alDeleteSources(1, &entry.second);
      return true;
    });
    // Comes after the ended sources are erased, so that a buffer whose last source has just gone
    // can go in the same frame.
    LetGoOfUnusedBuffers();
    const auto now = std::chrono::steady_clock::now();
    if (!sources_.empty()) lastBusy_ = now;
    // While a source is left, `lastBusy_` equals `now`, so this is reached only when nothing has
    // played for more than three seconds.
    if (now - lastBusy_ > kRestAfter) Suspend();
  }

  void Suspend() override {
    // Emptying `sources_` here means that no buffer counts as used in the next step.
    for (const auto& [sound, source] : std::exchange(sources_, {})) alDeleteSources(1, &source);
    if (opened_.context) LetGoOfUnusedBuffers();
    if (std::exchange(awake_, false)) alcDevicePauseSOFT(opened_.device.get());
  }

 private:
  bool IsOpen() {
    // Waiting for zero seconds only asks whether the device is ready, so a frame is not held up.
    // `get` leaves the future invalid, so the result is taken and the warning logged once.
    if (opening_.valid() && opening_.wait_for(0s) == std::future_status::ready) {
      opened_ = opening_.get();
      if (opened_.context) {
        alcMakeContextCurrent(opened_.context.get());
      } else {
        Log::Warning("There is no sound device; the game will be silent");
      }
    }
    return opened_.context != nullptr;
  }

  /// The device keeps a copy of each clip. A clip that nothing else holds any more, such as the music of a game that
  /// was left, is not played again: its copy goes once no sound uses it.
  void LetGoOfUnusedBuffers() {
    std::set<ALuint> used;
    for (const auto& [sound, source] : sources_) {
      ALint buffer = 0;
      alGetSourcei(source, AL_BUFFER, &buffer);
      used.insert(static_cast<ALuint>(buffer));
    }
    std::erase_if(buffers_, [&](const auto& entry) {
      // The key in the map is itself one holder, so a count of 1 means that nobody else has the
      // clip.
      if (entry.first.use_count() > 1 || used.contains(entry.second)) return false;
      alDeleteBuffers(1, &entry.second);
      return true;
    });
  }

  ALuint BufferOf(const std::shared_ptr<const SoundClip>& clip) {
    // A new entry starts as 0, which is not the name of a buffer, so the samples are handed over
    // at the first use and found again later.
    ALuint& buffer = buffers_[clip];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    return buffer;
  }

  std::future<OpenDevice> opening_ = std::async(std::launch::async, Open);
  OpenDevice opened_;
  std::map<std::shared_ptr<const SoundClip>, ALuint> buffers_;
  std::map<SoundId, ALuint> sources_;
  std::chrono::steady_clock::time_point lastBusy_;
  bool awake_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() { return std::make_unique<DeviceOutput>(); }

}  // namespace zen
