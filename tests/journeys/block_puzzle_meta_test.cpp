/*
 * Walks through the screens around the block puzzle's game, starting from the real lobby. Each
 * test opens the home screen by its tile, presses named controls, and judges by the name of the
 * top screen or by what has been stored. Where something has to outlast the session, the app is
 * restarted and the home opened again before the check.
 */
#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/screens/meta/side_screens.h"
#include "support/app/journey_test.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

/// The block puzzle's settings, daily calendar and collections, from the real lobby.
class BlockPuzzleMetaJourney : public JourneyTest {
 protected:
  // 99 is the state that a finished tutorial leaves, so the tile leads to the home screen and not
  // into the tutorial.
  void Prepare() override { Slot<Preferences>().SetInt("tutorial_state", 99); }

  void OpenHome() {
    AwaitLobby();
    Settle();
    Press("tile/block_puzzle");
  }

  static bool SoundStored() { return KerrowaApplication::Settings().GameOptions.Value()->SoundsEnable; }
};

TEST_F(BlockPuzzleMetaJourney, SoundOffSurvivesARestartAndClosedSettingsHearNoMore) {
  OpenHome();
  ASSERT_EQ(TopScreen(), "HomeScreen");
  // Opening and closing several times would pile up listeners if a closed screen kept its own; the
  // sound press below would then log a duplicate.
  for (int visit = 0; visit < 3; ++visit) {
    Press("settings");
    ASSERT_EQ(TopScreen(), "SettingsScreen");
    PressBack();
  }
  Press("settings");
  Press("sound");
  EXPECT_FALSE(SoundStored());
  EXPECT_FALSE(Logged("Duplicate OptionsUpdate Process"));
  PressBack();
  // A change made elsewhere reaches no settings screen that has gone.
  CachedValueObservedStatic::ChangeValue(
      KerrowaApplication::Settings().GameOptions, [](GameOptionsData& data) { data.MusicEnable = false; }, true);
  Settle();
  Restart();
  OpenHome();
  EXPECT_FALSE(SoundStored());
  Press("settings");
  // The switch is looked up afresh, since the restart has replaced the whole scene.
  const Node* sound = Slot<Stage>().Scene().Find("sound");
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->GetInChildren<style::VantorToggle>(Search::All)->IsOn());
}

TEST_F(BlockPuzzleMetaJourney, SevenTapsOnTheVersionOpenTheTestersPage) {
  OpenHome();
  Press("settings");
  // Six taps must change nothing; the seventh opens the page.
  for (int tap = 0; tap < 6; ++tap) Play().Tap("version");
  Settle();
  EXPECT_EQ(TopScreen(), "SettingsScreen");
  Press("version");
  EXPECT_EQ(TopScreen(), "DebugInfoScreen");
}

TEST_F(BlockPuzzleMetaJourney, AMonthWithAGemOpensTheCalendarWhosePlayStartsTodaysChallenge) {
  OpenHome();
  EXPECT_FALSE(Shows("calendar"));
  KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today())
      .ChangeDataValue(
          [](MonthChallengeProgress& month) {
            month.Collected = 3;
            month.Gems = 1;
          },
          false);
  // The home screen is left and entered again, because the calendar button is looked for on a
  // newly opened one.
  PressBack();
  Press("tile/block_puzzle");
  ASSERT_TRUE(Shows("calendar"));
  Press("collections");
  EXPECT_EQ(TopScreen(), "PopupCollectionsScreen");
  PressBack();
  Press("calendar");
  ASSERT_EQ(TopScreen(), "DailyCalendarScreen");
  Press("play");
  Play().Wait(3s);
  EXPECT_EQ(TopScreen(), "GameDailyScreen");
}

TEST_F(BlockPuzzleMetaJourney, RateUsWaitsADayAsksOnceAndRemembersAYes) {
  OpenHome();
  // On the first day the request is refused even with no delay.
  TryToShowRateUs(0);
  Settle();
  EXPECT_EQ(TopScreen(), "HomeScreen");
  // Moves 23 hours on, after which the same request is granted.
  Restart(23h);
  OpenHome();
  TryToShowRateUs(0.5f);
  Play().Wait(2s);
  ASSERT_EQ(TopScreen(), "RateUsScreen");
  Press("yes");
  EXPECT_EQ(TopScreen(), "HomeScreen");
  EXPECT_EQ(Slot<Preferences>().GetInt("RateUsSuccess"), 1);
  // The stored yes makes a further request do nothing.
  TryToShowRateUs(0);
  Play().Wait(2s);
  EXPECT_EQ(TopScreen(), "HomeScreen");
}

}  // namespace
}  // namespace zen::BlockPuzzle
