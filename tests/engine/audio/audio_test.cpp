/*
 * Tests sound on two levels: voices, whose orders to the output are checked as text, and the real
 * device output, run on SDL's dummy driver. In the first group a recording output stands in for
 * the device, and frames drive the voices. In the second the test calls Start, Stop and Update
 * itself and runs frames in between, because the device opens and closes on jobs. What the output
 * has let go of is seen through weak pointers, and whether a device is open through the threads of
 * the process.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/voice.h"
#include "engine/host/device_output.h"
#include "engine/system/outside.h"
#include "engine/system/resources.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

// 1000 samples at 1000 a second on one channel, so exactly one second, or 60 frames of the game.
SoundClip OneSecond() { return {"tone", 1000, 1, std::vector<std::int16_t>(1000, -1234)}; }

// Turns each order into a line of text with one decimal, which absorbs small differences in
// timing: an offset of 29/60 = 0.483 s reads as 0.5. It writes into a list it does not own, so it
// must be uninstalled before that list is destroyed.
struct RecordedOutput : AudioOutput {
  explicit RecordedOutput(std::vector<std::string>& into) : orders(into) {}
  void Start(SoundId, const std::shared_ptr<const SoundClip>&, Seconds offset, Mix mix) override {
    orders.push_back(fmt::format("start at {:.1f} gain {:.1f}", offset.count(), mix.gain));
  }
  void Adjust(SoundId, Mix mix) override { orders.push_back(fmt::format("gain {:.1f}", mix.gain)); }
  void Stop(SoundId) override { orders.push_back("stop"); }
  void Update() override {}
  void Suspend() override {}

  std::vector<std::string>& orders;
};

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    voice_.clip = std::make_shared<SoundClip>(OneSecond());
    Slot<Audio>().InstallOutput(std::make_unique<RecordedOutput>(orders_));
    Slot<OutsideCalls>().Made.Connect(*this, [this] { ++announced_; });
  }
  // The body of a destructor runs before the members are destroyed, so the recorder is removed
  // while orders_ still exists.
  ~AudioTest() override { Slot<Audio>().InstallOutput(nullptr); }

  int FramesUntilSilent() {
    int frames = 0;
    // The limit of 1000 frames ends the wait for a voice that never falls silent; a result of 1000
    // therefore means that it was still playing.
    for (; voice_.IsPlaying() && frames < 1000; ++frames) RunFrames();
    return frames;
  }

  Voice& voice_ = Scene().AddChild("voice").Add<Voice>();
  std::vector<std::string> orders_;
  int announced_ = 0;
};

TEST_F(AudioTest, AVoiceEndsOnTimeWithoutADevice) {
  Slot<Audio>().InstallOutput(nullptr);
  voice_.Play();
  EXPECT_EQ(FramesUntilSilent(), 60);
  voice_.pitch = 2;
  // Here 250 ms is a wait before the sound: 15 frames of waiting and, at double pitch, 30 frames
  // of playing make the 45 below.
  voice_.Play(250ms);
  // Still 1, from the first sound: Play itself announces nothing, and the second call is counted
  // only once frames have run.
  EXPECT_EQ(announced_, 1);
  EXPECT_EQ(FramesUntilSilent(), 45);
  EXPECT_EQ(announced_, 2);
  voice_.loop = true;
  voice_.Play();
  EXPECT_EQ(FramesUntilSilent(), 1000);
}

TEST_F(AudioTest, GoesOnFromWhereItWasAfterAPauseOrTheBackground) {
  voice_.Play();
  RunFrames(29);
  voice_.Pause();
  RunFor(2s);
  voice_.Resume();
  RunFrames(12);
  PauseFor(5s);
  // 29 and 12 of the 60 frames have been played, which leaves 19. The margin of 6 allows for the
  // frames around the trip to the background.
  EXPECT_NEAR(FramesUntilSilent(), 19, 6);
  EXPECT_THAT(orders_, ElementsAre("start at 0.0 gain 1.0", "stop", "start at 0.5 gain 1.0", "stop",
                                   testing::StartsWith("start at 0.")));
  // Going on after a pause or the background is not announced as a new sound.
  EXPECT_EQ(announced_, 1);
}

TEST_F(AudioTest, GoesOnFromWhereItWasAfterTheOutputRestarts) {
  voice_.Play();
  RunFrames(29);
  Slot<Audio>().RestartOutput();
  RunFrames(5);
  // No stop is recorded between the two starts: after a restart the voice is simply started again
  // at its current place, 0.483 s.
  EXPECT_THAT(orders_, ElementsAre("start at 0.0 gain 1.0", "start at 0.5 gain 1.0"));
}

TEST_F(AudioTest, TheMixerSetsTheLoudnessAndASilentGroupIsNotHeard) {
  Mixer mixer;
  voice_.group = mixer.AddGroup("Effects", "EffectsVolume");
  mixer.SetDecibels("EffectsVolume", -80);
  voice_.Play();
  RunFrames(5);
  // At -80 decibels the voice keeps its time but is neither sent to the output nor announced. That
  // is why it later starts at 0.1 and not at 0.
  EXPECT_TRUE(voice_.IsPlaying());
  EXPECT_EQ(announced_, 0);
  // -20 decibels are a gain of 10^(-20/20) = 0.1. Later, 0 decibels with a volume of 0.5 give 0.5,
  // and although three frames run, the order is sent once, as the gain changed once.
  mixer.SetDecibels("EffectsVolume", -20);
  RunFrames();
  mixer.SetDecibels("EffectsVolume", 0);
  voice_.volume = 0.5f;
  RunFrames(3);
  EXPECT_THAT(orders_, ElementsAre("start at 0.1 gain 0.1", "gain 0.5"));
}

TEST_F(AudioTest, WithItsSceneALoopStopsButASingleSoundRingsOut) {
  auto& music = Scene().AddChild("music").Add<Voice>();
  music.clip = voice_.clip;
  music.loop = true;
  music.Play();
  voice_.Play();
  UnloadScene();
  // One stop for two playing voices: the loop's. A loop would never end by itself, while the
  // single sound does.
  EXPECT_EQ(std::ranges::count(orders_, "stop"), 1);
}

TEST_F(AudioTest, ReadsItsOwnFilesAndRefusesEveryCutOne) {
  const std::string file = OneSecond().ToWav();
  Slot<Resources>().Override("sounds/tone.wav", file);
  EXPECT_EQ(SoundClip::Load("tone")->samples, OneSecond().samples);
  EXPECT_EQ(SoundClip::Load("tone")->Length(), 1s);
  // The samples alone take 2000 bytes, so each length from 0 to 59 is a cut file and has to throw,
  // whether the cut falls in the header or later.
  for (std::size_t size = 0; size < 60; ++size) EXPECT_THROW(SoundClip::FromWav("", file.substr(0, size)), SoundError);

  EXPECT_EQ(SoundClip::Load("missing"), nullptr);
  // A second try at the same missing name must not log the failure again.
  SoundClip::Load("missing");
  EXPECT_EQ(CountLogged("Cannot load the sound 'missing'"), 1);
}

TEST_F(AudioTest, AClipIsReadOnceWhileItsSceneLastsAndLongerWhileItIsHeld) {
  auto& resources = Slot<Resources>();
  resources.Override("sounds/tone.wav", OneSecond().ToWav());
  resources.Override("sounds/click.wav", OneSecond().ToWav());
  UnloadScene();
  // Held for the whole test, unlike the click, whose pointer is dropped at the end of each
  // statement.
  const auto held = SoundClip::Load("tone");
  EXPECT_EQ(SoundClip::Load("click")->sampleRate, 1000);

  const SoundClip faster{"click", 2000, 1, OneSecond().samples};
  resources.Override("sounds/tone.wav", faster.ToWav());
  resources.Override("sounds/click.wav", faster.ToWav());
  // The file has changed, but the scene still keeps the clip it read first, even though no one
  // else holds it.
  EXPECT_EQ(SoundClip::Load("click")->sampleRate, 1000);
  UnloadScene();
  // After the unload the held clip is found again as the same object, with its old contents; the
  // click had no holder left and is read anew.
  EXPECT_EQ(SoundClip::Load("tone"), held);
  EXPECT_EQ(SoundClip::Load("click")->sampleRate, 2000);
}

/// SDL's device of the name, as the environment chooses it: "dummy" plays silently in real time, as a sound card would.
class DeviceOutputTest : public AudioTest {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  static void TearDownTestSuite() { unsetenv("SDL_AUDIODRIVER"); }

  /// The threads that SDL runs for open devices, once there are `expected`, or as many as there are after a while: a
  /// new thread takes its name a moment after it starts.
  static int CountDeviceThreads(int expected = 1) {
    int count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      count = 0;
      for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string text;
        std::getline(name, text);
        count += text.starts_with("SDLAudio");
      }
      if (count == expected) break;
      std::this_thread::sleep_for(5ms);
    }
    return count;
  }

  /// Updates the output until the sound has ended and let go of its clip: the moment when it had.
  static std::chrono::steady_clock::time_point PlayToTheEnd(AudioOutput& output, std::weak_ptr<const SoundClip> clip) {
    for (int attempt = 0; attempt < 200 && !clip.expired(); ++attempt) {
      std::this_thread::sleep_for(5ms);
      output.Update();
    }
    EXPECT_TRUE(clip.expired());
    return std::chrono::steady_clock::now();
  }

  /// A tenth of a second.
  std::shared_ptr<const SoundClip> blip_ =
      std::make_shared<const SoundClip>(SoundClip{"blip", 1000, 2, std::vector<std::int16_t>(200, 999)});
};

TEST_F(DeviceOutputTest, LetsGoOfItsCopyOfAClipThatNothingElseHolds) {
  const auto output = OpenDeviceOutput();
  auto clip = std::make_shared<const SoundClip>(OneSecond());
  const std::weak_ptr<const SoundClip> played = clip;
  // The device opens on a job, and the sound waits for it.
  output->Start(1, clip, 0s, {});
  RunFrames();
  output->Update();
  if (CountDeviceThreads() == 0) GTEST_SKIP() << "There is no sound device";

  // From here the output holds the only reference, so the weak pointer shows exactly when it lets
  // go.
  clip.reset();
  output->Update();
  EXPECT_FALSE(played.expired()) << "It is still playing";
  output->Stop(1);
  output->Update();
  EXPECT_TRUE(played.expired());

  const std::weak_ptr<const SoundClip> ended = blip_;
  // The exchange hands over the fixture's own reference; a plain copy would leave blip_ holding
  // the clip, and it would never expire.
  output->Start(2, std::exchange(blip_, nullptr), 0s, {});
  PlayToTheEnd(*output, ended);
}

TEST_F(DeviceOutputTest, ClosesWhileNothingPlaysAndOpensForTheNextSoundWhole) {
  const auto output = OpenDeviceOutput();
  RunFrames();
  output->Update();
  if (CountDeviceThreads() == 0) GTEST_SKIP() << "There is no sound device";
  RunFor(2s);
  output->Update();
  EXPECT_EQ(CountDeviceThreads(), 1) << "It stays open a while";
  // Two idle seconds leave the device open and four close it. The frame and the second Update give
  // the closing time to happen.
  RunFor(2s);
  output->Update();
  RunFrames();
  output->Update();
  EXPECT_EQ(CountDeviceThreads(0), 0);

  // Started while the device is closed, and heard from its start once it is open again.
  const std::weak_ptr<const SoundClip> ended = blip_;
  output->Start(1, std::exchange(blip_, nullptr), 0s, {});
  RunFrames();
  output->Update();
  const auto opened = std::chrono::steady_clock::now();
  EXPECT_EQ(CountDeviceThreads(), 1);
  // The sound lasts 100 ms. Had its start been lost while the device opened, it would end early;
  // 50 ms leaves room for what was played before the clock was read.
  EXPECT_GE(PlayToTheEnd(*output, ended) - opened, 50ms);

  // Going to the background closes it at once; a sound on the way back opens it again.
  output->Suspend();
  RunFrames();
  output->Update();
  EXPECT_EQ(CountDeviceThreads(0), 0);
  output->Start(2, std::make_shared<const SoundClip>(OneSecond()), 0s, {});
  RunFrames();
  output->Update();
  EXPECT_EQ(CountDeviceThreads(), 1);
}

TEST_F(DeviceOutputTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  const auto output = OpenDeviceOutput();
  RunFrames();
  // The driver works again after the failed opening, yet no device thread appears below: the
  // output does not try again for later sounds.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (int sound = 1; sound <= 3; ++sound) {
    output->Start(sound, blip_, 0s, {});
    RunFrames();
    output->Update();
  }
  EXPECT_EQ(CountLogged("There is no sound device; the game will be silent"), 1);
  EXPECT_EQ(CountDeviceThreads(0), 0);
  // Only the fixture still holds the clip, so a silent output does not collect the sounds it
  // cannot play.
  EXPECT_EQ(blip_.use_count(), 1);
}

}  // namespace
}  // namespace zen
