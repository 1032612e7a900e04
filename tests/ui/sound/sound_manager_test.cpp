/*
 * Plays short silent clips through the sound manager and checks which voices sound, how loudly,
 * and what reaches the device. Sounds of one group compete by priority and behaviour, while voices
 * are reused as clips end, so many tests turn on what happens some milliseconds after a call.
 * Later tests cover the players that trigger sounds from nodes and controls, the shipped sound
 * files and the haptics. The two records to read are the list of playing voices and the values of
 * outside calls.
 */
#include "ui/sound/sound_manager.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/system/outside.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "support/engine/gestures.h"
#include "support/platform/platform_test.h"
#include "ui/sound/haptic_feedback.h"
#include "ui/sound/sound_effect_player.h"

namespace zen {
namespace {

using testing::ElementsAre;
using Vantor::Sound::SoundManager;
using enum SoundEffect::Behaviour;

// All effects made here share one group, so they compete; by default they have equal priority and
// interrupt.
SoundEffect InGroup(std::string clip, int priority = 0, SoundEffect::Behaviour behaviour = Interrupt) {
  return {
      .AudioClip = clip, .GroupId = "group", .PriorityInGroup = priority, .BehaviourOnPriorityCollision = behaviour};
}

class SoundTest : public PlatformTest {
 protected:
  SoundTest() {
    for (const auto& [name, milliseconds] : {std::pair{"short", 500}, {"long", 5000}, {"other", 5000}}) {
      // At 1000 samples a second one sample lasts a millisecond, so the sample count is the
      // length: 500 samples make half a second.
      const SoundClip clip{name, 1000, 1, std::vector<std::int16_t>(milliseconds)};
      Slot<Resources>().Override(fmt::format("sounds/{}.wav", name), clip.ToWav());
    }
    // Notes the value of any outside call whatever its kind, so clip names and haptic constants
    // land in the same list.
    Slot<OutsideCalls>().Made.Connect(*this, [this](const OutsideCall& call) { heard_.push_back(call.value); });
  }

  /// The clip and the volume of each playing voice.
  static std::vector<std::string> Playing() {
    std::vector<std::string> playing;
    for (const Voice* voice : Scene().GetAllInChildren<Voice>()) {
      // A voice can outlive its sound, so idle ones are skipped. Muted ones still count as playing
      // and show volume 0.
      if (voice->IsPlaying()) playing.push_back(fmt::format("{} {}", voice->clip->name, voice->volume));
    }
    return playing;
  }

  SoundManager& manager_ = Scene().AddChild("sound").Add<SoundManager>();
  std::vector<std::string> heard_;
};

TEST_F(SoundTest, AnInterruptedSoundIsMutedAndComesBack) {
  PlaySound(InGroup("long", 1));
  PlaySound(InGroup("short", 1));
  // At 200 ms the 500 ms clip still runs and holds the long one at volume 0. At 800 ms it has
  // ended, and the long one, which kept running, is audible again.
  RunFor(200ms);
  EXPECT_THAT(Playing(), ElementsAre("long 0", "short 1"));
  RunFor(600ms);
  EXPECT_THAT(Playing(), ElementsAre("long 1"));
}

// The first short has priority 1 against 2 and is dropped; the second outranks with 3, but its
// behaviour forbids playing over another. The other clip overlaps at equal priority. The last
// short interrupts at equal priority and mutes the newer of the two, leaving the long one at full
// volume.
TEST_F(SoundTest, PriorityAndBehaviourDecideWhatPlays) {
  PlaySound(InGroup("long", 2));
  PlaySound(InGroup("short", 1, Overlap));
  PlaySound(InGroup("short", 3, DoNotPlay));
  PlaySound(InGroup("other", 2, Overlap));
  PlaySound(InGroup("short", 2));
  RunFor(200ms);
  EXPECT_THAT(Playing(), ElementsAre("long 1", "other 0", "short 1"));
}

// At priority 0 the choice is the reverse of the one among prioritised sounds: the long clip,
// which began first, is muted and the newer one plays on.
TEST_F(SoundTest, WithoutPrioritiesTheOldestIsInterrupted) {
  PlaySound(InGroup("long"));
  PlaySound(InGroup("other", 0, Overlap));
  PlaySound(InGroup("short"));
  RunFor(200ms);
  EXPECT_THAT(Playing(), ElementsAre("long 0", "other 1", "short 1"));
}

TEST_F(SoundTest, OnlyALoopOrASoundOfAGroupCanBeStopped) {
  PlaySound({"long"});
  PlaySound({"short"}, {.Loop = true, .FadeInDuration = 1s, .FadeOutDuration = 1s});
  EXPECT_THAT(Playing(), ElementsAre("long 1", "short 0"));
  RunFor(1100ms);
  // This has no effect: the long clip neither loops nor belongs to a group, so it plays on to its
  // end.
  manager_.StopSoundEffect({"long"});
  manager_.StopSoundEffect({"short"});
  RunFor(500ms);
  // Halfway through the one second fade the volume is already below 0.3 rather than at 0.5, so the
  // fade is not linear. Matching the beginning of the number leaves room for frame timing.
  EXPECT_THAT(Playing(), ElementsAre("long 1", testing::StartsWith("short 0.2")));
  RunFor(600ms);
  EXPECT_THAT(Playing(), ElementsAre("long 1"));
}

TEST_F(SoundTest, AReusedVoiceIsFreeOfItsLastSoundsEventAndFade) {
  PlaySound(InGroup("short", 5), {.FadeOutDuration = 2s});
  manager_.StopSoundEffect(InGroup("short"));
  // The clip ends at 500 ms, in the middle of its two second fade. If the fade or the end event
  // stayed with the voice, the next sound on it would be turned down or cut off during the
  // following two seconds.
  RunFor(600ms);
  PlaySound(InGroup("long", 5));
  RunFor(2s);
  EXPECT_THAT(Playing(), ElementsAre("long 1"));

  manager_.PauseSoundEffect(InGroup("long"));
  PlaySound({"other"});
  // The paused long clip has priority 5. Once it is stopped it no longer holds back a sound of
  // priority 0 in the same group.
  manager_.StopSoundEffect(InGroup("long"));
  PlaySound(InGroup("short"));
  EXPECT_THAT(Playing(), ElementsAre("other 1", "short 1"));
}

TEST_F(SoundTest, ALoopThatIsFadingOutStopsWhateverItsGroupDoes) {
  PlaySound(InGroup("long"), {.Loop = true, .FadeOutDuration = 1s});
  manager_.StopSoundEffect(InGroup("long"));
  PlaySound(InGroup("short"));
  // The short clip ends at 500 ms, when an interrupted sound would come back, but the fade runs
  // until 1000 ms. The return must not undo the stop.
  RunFor(1100ms);
  EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(SoundTest, TheSwitchesSilenceTheirGroupsAndAreKept) {
  manager_.SetSoundEnabled(false);
  PlaySound({"short"});
  PlaySound({.AudioClip = "other", .MixerGroup = "Unknown"});
  PlaySound({.AudioClip = "long", .MixerGroup = std::string(kMusicGroup)});
  PlaySound({"missing"});
  // Switched off sounds still occupy voices, so three play; the missing clip gets none.
  EXPECT_EQ(Playing().size(), 3u);
  // Only the music is heard outside. A mixer group that is not known follows the sound switch,
  // like an effect without a group name.
  EXPECT_THAT(heard_, ElementsAre("long"));

  Restart();
  // A new manager without a mixer reads the switches as they were left before the restart. With no
  // mixer to mute it, a switched off sound does not play at all.
  auto& withoutMixer = Scene().AddChild("sound").Add<SoundManager>(nullptr);
  EXPECT_FALSE(withoutMixer.SoundEnabled());
  EXPECT_TRUE(withoutMixer.MusicEnabled());
  PlaySound({"common/click"});
  EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(SoundTest, PlayersWithOneIdShareTheirSequence) {
  const SoundEffectPlayer::Settings settings{.soundEffects = {{"short"}, {"long"}, {}},
                                             .playOrder = SoundEffectPlayer::Order::Sequential,
                                             .staticId = "combo"};
  auto& first = Scene().AddChild("first").Add<SoundEffectPlayer>(settings);
  auto& second = Scene().AddChild("second").Add<SoundEffectPlayer>(settings);
  // The shared index walks short, long, the empty slot, then wraps to short. The empty slot falls
  // to the first player, is logged under its node's name with slots counted from 0, and makes no
  // sound.
  for (auto* player : {&first, &second, &first, &second}) player->Play();
  // Resetting through one player moves the other back too, so the last sound is short again and
  // not long.
  first.ResetIndex();
  second.Play();
  EXPECT_THAT(heard_, ElementsAre("short", "long", "short", "short"));
  EXPECT_TRUE(Logged("Invalid Sound Effect in slot 2 of first's Sound Effect Player."));
}

TEST_F(SoundTest, APlayerFollowsItsNode) {
  using enum SoundEffectPlayer::Occurrence;
  Node& node = Scene().AddChild("hum");
  node.Add<SoundEffectPlayer>(SoundEffectPlayer::Settings{
      .soundEffects = {{"short"}}, .playOn = {Enable}, .stopOn = {Disable}, .data = {.Loop = true}});
  // Twice the length of the clip, so it still plays only because it loops.
  RunFor(1s);
  EXPECT_THAT(Playing(), ElementsAre("short 1"));
  node.SetActive(false);
  EXPECT_THAT(Playing(), ElementsAre());
  // The loop runs again when the scene is unloaded; the test asks only that the teardown gets
  // through.
  node.SetActive(true);
  UnloadScene();
}

TEST_F(SoundTest, APlayerFollowsThePressesOfItsControlWhileThatIsInteractable) {
  using enum SoundEffectPlayer::Occurrence;
  Node& node = Scene().AddChild("canvas").Add<Canvas>().GetNode().AddChild("horn");
  auto& button = node.Add<Button>();
  node.Add<SoundEffectPlayer>(SoundEffectPlayer::Settings{
      .soundEffects = {{"short"}}, .playOn = {Down}, .stopOn = {Release}, .data = {.Loop = true}});
  RunFrames();
  for (const bool interactable : {true, false}) {
    button.SetInteractable(interactable);
    gestures::Press(node.WorldPosition());
    EXPECT_EQ(Playing().size(), interactable ? 1u : 0u);
    gestures::Release();
    EXPECT_THAT(Playing(), ElementsAre());
  }
}

/// Effects are short; music, which loops, may be long.
TEST_F(SoundTest, EveryShippedSoundIsShortSoftAndBeginsAndEndsInSilence) {
  const auto& resources = Slot<Resources>();
  // Without this an empty listing would let the loops below pass without checking a single file.
  ASSERT_THAT(resources.List("sounds"), testing::Contains("common"));
  for (const auto& folder : resources.List("sounds")) {
    for (const auto& file : resources.List("sounds/" + folder)) {
      const auto clip = SoundClip::FromWav(file, resources.Require(fmt::format("sounds/{}/{}", folder, file)));
      // The signs in the next check turn both 16 bit values into int, which gives max one type and
      // keeps the negation of -32768 from overflowing.
      const auto [lowest, highest] = std::ranges::minmax(clip.samples);
      EXPECT_LT(std::max(-lowest, +highest), 24'000) << file;
      // A jump from silence to a loud first sample, or from a loud last one, is heard as a click.
      EXPECT_LT(std::abs(clip.samples.front()) + std::abs(clip.samples.back()), 20) << file;
      EXPECT_LT(clip.Length(), file == "music.wav" ? 60s : 2500ms) << file;
    }
  }
}

TEST_F(SoundTest, HapticsReachTheViewWhileTheirSwitchIsOn) {
  using enum HapticFeedbackType;
  auto& haptics = Scene().AddChild("haptics").Add<HapticFeedback>();
  haptics.SetHapticFeedbackEnabled(true);
  // Turning on what is on already stores nothing.
  EXPECT_FALSE(Slot<Preferences>().HasKey(HapticFeedback::HapticFeedbackEnabledPrefsKey));
  for (const auto type : {ImpactHeavy, ImpactMedium, Warning}) haptics.Trigger(type);
  haptics.SetHapticFeedbackEnabled(false);
  // The switch is shared through what is stored: a component added after it was turned off is
  // silent too, so its trigger adds no fourth entry.
  Scene().AddChild("later").Add<HapticFeedback>().Trigger(Failure);
  EXPECT_THAT(heard_, ElementsAre("KEYBOARD_TAP", "LONG_PRESS", "VIRTUAL_KEY"));
}

}  // namespace
}  // namespace zen
