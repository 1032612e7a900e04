/*
 * Checks the kit's sound manager under each game policy: loops that start by themselves, the
 * on/off switch, delayed one-shots and button sounds. Nothing is listened to; the tests count the
 * child nodes, named "sound_" plus the id, that stand for sounds in progress. Games either keep
 * sound flags of their own or follow the app's switch, and OwnFlags() tells which. BuildSounds
 * comes first in each test and runs frames, so loops that may start have done so when it returns.
 */
#include <memory>
#include <string>

#include "engine/canvas/button.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/sound_manager.h"
#include "ui/sound/sound_manager.h"

namespace zen::levelpack {
namespace {

// Makes silence, since resize fills the samples with zeros. Their number is length times sample
// rate, with any fraction dropped, so 0.1 s gives a tenth of a second's samples.
std::shared_ptr<const SoundClip> Clip(Seconds length) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = "test";
  clip->samples.resize(static_cast<std::size_t>(length.count() * clip->sampleRate));
  return clip;
}

class SoundTest : public KitMenusTest {
 protected:
  /// A looping background, music that loops, and a click.
  SoundManager& BuildSounds() {
    BuildMenus();
    appSounds = &Scene().AddChild("app sounds").Add<Vantor::Sound::SoundManager>();
    std::vector<SoundInfo> sounds{
        {.id = "ambience", .audioClip = Clip(1s), .playAndLoopOnStart = true},
        {.id = "music", .audioClip = Clip(1s), .type = SoundType::Music, .playAndLoopOnStart = true},
        {.id = "click", .audioClip = Clip(0.1s)},
    };
    sound = &Scene().AddChild("sounds").Add<SoundManager>(Policy(), std::move(sounds));
    RunFrames();
    return *sound;
  }

  int Named(std::string_view name) const {
    int count = 0;
    // A node marked for destruction can still be among the children, so it is left out of the
    // count.
    for (const auto& child : sound->GetNode().Children()) count += child->Name() == name && !child->IsDoomed();
    return count;
  }
  bool OwnFlags() const { return Policy().soundSwitch == KitPolicy::SoundSwitch::OwnFlags; }

  SoundManager* sound = nullptr;
  // The app's manager, a different class from the kit's SoundManager above despite the shared
  // name.
  Vantor::Sound::SoundManager* appSounds = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Games, SoundTest, kAllGames, GameName);

TEST_P(SoundTest, TheSwitchStopsTheLoopsAndStartsThemAnew) {
  BuildSounds();
  // Rolling balls takes its effects switch from the app; dot connect waits for its game to set its flags.
  const bool startsLooping = Policy().soundFlagsSetBy == KitPolicy::SoundFlagsSetBy::AppSoundService || !OwnFlags();
  EXPECT_EQ(Named("sound_ambience"), startsLooping ? 1 : 0);
  // With flags of its own a game starts with music off, even where its effects are already on.
  EXPECT_EQ(Named("sound_music"), OwnFlags() ? 0 : 1);

  sound->SetSoundTypeOnOff(false);
  RunFrames();
  EXPECT_EQ(Named("sound_ambience"), 0);
  // Hexagon blocks switches only its effects; music is no effect.
  EXPECT_EQ(Named("sound_music"), Policy().soundSwitch == KitPolicy::SoundSwitch::ShellEffectsOnly ? 1 : 0);
  // The switch also reaches beyond the kit: to the app's sound manager for games with their own
  // flags, to the shell for the others.
  if (OwnFlags()) {
    EXPECT_FALSE(appSounds->SoundEnabled());
  } else {
    EXPECT_FALSE(Shell::Instance()->SoundEnabled());
  }

  sound->SetSoundTypeOnOff(true);
  sound->SetSoundTypeOnOff(true);
  RunFrames();
  // Switched on twice, a game with flags of its own starts each loop twice.
  EXPECT_EQ(Named("sound_ambience"), OwnFlags() ? 2 : 1);
  EXPECT_TRUE(OwnFlags() ? sound->IsSoundEffectsOn() : Shell::Instance()->SoundEnabled());
}

TEST_P(SoundTest, MusicHasItsOwnFlagInTheGamesThatKeepFlags) {
  BuildSounds();
  if (!OwnFlags()) GTEST_SKIP() << "The app's switch covers music";
  sound->SetSoundTypeOnOff(SoundType::Music, true);
  EXPECT_TRUE(sound->IsMusicOn());
  // No frame has run since the flag was set, so switching music on must start its loop within the
  // call.
  EXPECT_EQ(Named("sound_music"), 1);
  sound->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  sound->SetSoundTypeOnOff(SoundType::Music, false);
  RunFrames();
  EXPECT_EQ(sound->LoopingCount(), 0);
}

TEST_P(SoundTest, AOneShotWaitsForItsDelayAndIsClearedAwayWhenItEnds) {
  BuildSounds();
  sound->SetSoundTypeOnOff(true);
  // The clip lasts 0.1 s and starts after 0.5 s, so it ends at 0.6 s. At 400 ms it is still
  // waiting, with its node already there, and at 800 ms it is over.
  sound->Play("click", false, 0.5f);
  EXPECT_EQ(Named("sound_click"), 1);
  RunFor(400ms);
  EXPECT_EQ(Named("sound_click"), 1);
  RunFor(400ms);
  EXPECT_EQ(Named("sound_click"), 0);
  EXPECT_EQ(sound->PlayingCount(), 0);
}

TEST_P(SoundTest, AButtonPlaysItsSoundAndAnUnknownIdIsLoggedAtEachClick) {
  BuildSounds();
  // Needed for games whose own flags are still off after the start, where a click would otherwise
  // make no sound.
  sound->SetSoundTypeOnOff(true);
  Node& node = Scene().AddChild("play");
  auto& button = node.Add<Button>();
  node.Add<ButtonSound>("click");
  Node& other = Scene().AddChild("mute");
  auto& silent = other.Add<Button>();
  other.Add<ButtonSound>("whistle");
  button.Clicked.Raise();
  EXPECT_EQ(Named("sound_click"), 1);
  silent.Clicked.Raise();
  silent.Clicked.Raise();
  EXPECT_EQ(CountLogged("[SoundManager] There is no Sound Info with the given id: whistle"), 2);
}

}  // namespace
}  // namespace zen::levelpack
