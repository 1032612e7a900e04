/*
 * Checks the menu and the screens behind it: settings, statistics, languages, rules, help, debug
 * information and cheats. The fixture opens a row through the menu and reads the shown state from
 * the stage, which the tests compare with the stored settings or with the running session.
 * Settings and session are kept apart on purpose, since a game may follow rules that differ from
 * the player's own choice.
 */
#include "ads/push/remote_push_notifications.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "engine/system/resources.h"
#include "games/sudoku/screens/debug_info_activator.h"
#include "shell/debug/debug_info_screen.h"
#include "support/app/sudoku_journey_test.h"

namespace zen::Sudoku {
namespace {

using testing::ElementsAre;

class SudokuMenuTest : public SudokuJourneyTest {
 protected:
  // The player's stored choices. The rules in force for the current game are read from Session()
  // instead.
  static GameSettings& Settings() { return SudokuApplication::GameSettings(); }

  /// In a window so tall that no list scrolls.
  void OpenMenu() {
    Play().Resize({360, 1200});
    Press("menu");
  }

  void OpenFromMenu(std::string_view row) {
    OpenMenu();
    Press(row);
  }

  /// "on" or "off", and " locked" when the player cannot change it.
  static std::string StateOf(std::string_view name) {
    // The named switch must be on the stage, so its screen has to be open.
    const auto& toggle = Slot<Stage>().Root().Find(name)->Require<Toggle>();
    return fmt::format("{}{}", toggle.IsOn() ? "on" : "off", toggle.Interactable() ? "" : " locked");
  }

  // The mistake limit comes first and the automatic check second; the expectations rely on this
  // order.
  static Names MistakeSwitches() { return {StateOf("switch/MistakeLimit"), StateOf("switch/AutoCheck")}; }

  Names Figures() { return {TextOf("played"), TextOf("won"), TextOf("ratio"), TextOf("longest streak")}; }

  Names TakeAddresses() {
    Names addresses;
    // Taking the calls empties the list, so calls of other kinds are dropped here as well.
    for (const OutsideCall& call : Play().TakeCalls()) {
      if (call.kind == "url") addresses.push_back(call.value);
    }
    return addresses;
  }
};

TEST_F(SudokuMenuTest, TheClockStandsWhileTheMenuOrTheChoiceOfDifficultyCoversTheBoard) {
  StartGame(GameDifficulty::Easy);
  Settle();
  for (const char* button : {"menu", "new game"}) {
    Press(button);
    const float time = Session().GameTime();
    Play().Wait(5s);
    // Exact equality is meant: a standing clock must not gain even a fraction.
    EXPECT_EQ(Session().GameTime(), time) << button;
    PressBack();
    Play().Wait(2s);
    EXPECT_GT(Session().GameTime(), time) << button;
  }
}

TEST_F(SudokuMenuTest, EachPlainSwitchChangesItsOwnSettingAndShowsItAgain) {
  // Pairs a switch with the getter of its setting, so that one loop can flip it and another can
  // compare the two.
  const std::vector<std::pair<std::string, bool (GameSettings::*)() const>> switches{
      {"switch/Sound", &GameSettings::SoundEnabled},
      {"switch/Timer", &GameSettings::TimerEnabled},
      {"switch/KeepAwake", &GameSettings::DisableScreenDimming},
      {"switch/NumberFirst", &GameSettings::NumberFirstInput},
      {"switch/HighlightDuplicates", &GameSettings::HighlightDuplicate},
      {"switch/HighlightIdentical", &GameSettings::HighlightIdenticalNumbers},
      {"switch/AutoRemoveNotes", &GameSettings::AutoRemoveNotes},
      {"switch/AutoFillNotes", &GameSettings::AutoFillNotes}};
  StartGame(GameDifficulty::Easy);
  OpenFromMenu("settings");
  for (const auto& [name, setting] : switches) {
    const bool before = (Settings().*setting)();
    Play().Tap(name);
    EXPECT_NE((Settings().*setting)(), before) << name;
  }
  // The loop flipped KeepAwake once, which turned it on and reached the device at once.
  EXPECT_EQ(Slot<Device>().sleepTimeout, SleepTimeout::Never);

  PressBack();
  // Discards what the toggling logged. The empty prefix below matches any event, so Settings_Open
  // standing alone proves that building the screen again does not report the switches as changed.
  Play().TakeEvents();
  Press("settings");
  EXPECT_THAT(TakeEvents(""), ElementsAre("Settings_Open"));
  // StateOf would add " locked", so this also checks that the switches can be changed.
  for (const auto& [name, setting] : switches) EXPECT_EQ(StateOf(name), (Settings().*setting)() ? "on" : "off") << name;
}

TEST_F(SudokuMenuTest, TheMistakeLimitEndsAtOnceButBeginsOnlyWithTheNextGame) {
  StartGame(GameDifficulty::Medium);
  OpenFromMenu("settings");
  EXPECT_THAT(MistakeSwitches(), ElementsAre("on", "on locked"));

  // The limit goes first, because the automatic check is locked on while the limit holds.
  Press("switch/MistakeLimit");
  Press("switch/AutoCheck");
  EXPECT_THAT(MistakeSwitches(), ElementsAre("off", "off"));
  EXPECT_FALSE(Session().MistakeLimitMode());
  EXPECT_FALSE(Session().AutocheckForMistakes());

  Press("switch/MistakeLimit");
  EXPECT_TRUE(ShowsText("This change applies from your next game."));
  // The message just informs; yes is its one answer.
  EXPECT_FALSE(Shows("no"));
  Press("yes");
  EXPECT_THAT(MistakeSwitches(), ElementsAre("on", "on locked"));
  EXPECT_TRUE(Settings().MistakeLimitMode() && Settings().AutocheckForMistakes());
  // Settings now hold the limit for the next game, while the running session stays without it.
  EXPECT_FALSE(Session().MistakeLimitMode());
}

TEST_F(SudokuMenuTest, AnEasyGameAndAChallengeShowTheirOwnRulesAndLeaveTheSettingsAlone) {
  StartGame(GameDifficulty::Easy);
  OpenFromMenu("settings");
  // An easy game shows the limit as off and locked although the setting is on; the automatic check
  // stays free to change.
  EXPECT_THAT(MistakeSwitches(), ElementsAre("off locked", "on"));
  EXPECT_TRUE(Settings().MistakeLimitMode());

  Press("switch/AutoCheck");
  // Set directly, since the switch for it is locked in this game. With both settings off, the two
  // "on locked" below can come only from the challenge's rules.
  Settings().SetMistakeLimitMode(false);
  // Back from the settings, the menu and the board, which ends in the lobby.
  for (int screen = 0; screen < 3; ++screen) PressBack();
  Press("daily");
  OpenFromMenu("settings");
  EXPECT_THAT(MistakeSwitches(), ElementsAre("on locked", "on locked"));
  EXPECT_FALSE(Settings().MistakeLimitMode() || Settings().AutocheckForMistakes());
}

TEST_F(SudokuMenuTest, TheMenuTheSettingsAndTheStatisticsNeedNoGame) {
  OpenSudoku();
  // Pushed by hand, because the usual way to the menu starts from a board.
  SudokuApplication::Navigation()->Push<MainMenuScreen>();
  Settle();
  Press("settings");
  // Off, off, then the limit on again, which brings the automatic check with it. With no game
  // running, the change needs no message to confirm.
  for (const char* name : {"switch/MistakeLimit", "switch/AutoCheck", "switch/MistakeLimit"}) Press(name);
  EXPECT_THAT(MistakeSwitches(), ElementsAre("on", "on locked"));
  PressBack();
  Press("statistics");
  EXPECT_EQ(StateOf("tab/Easy"), "on");
  PressBack();
  PressBack();
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
}

TEST_F(SudokuMenuTest, TheStatisticsOpenOnTheGamesDifficultyAndAreResetOnlyAfterAYes) {
  StartGame(GameDifficulty::Hard);
  auto& stats = SudokuApplication::GameStats();
  // Wins after 100 and 200 seconds, then a loss marked by 0. That gives 3 played, 2 won, 67%, a
  // best time of 01:40, an average of 150 seconds or 02:30, and a current streak broken to 0 while
  // the longest stays 2. The game still open on the board is not counted.
  for (const float time : {100.0f, 200.0f, 0.0f}) {
    stats.IncrementGamesPlayedCounter(GameDifficulty::Hard);
    stats.SaveStatsForGame(GameDifficulty::Hard, time, time > 0);
  }
  OpenFromMenu("statistics");
  EXPECT_THAT(Figures(), ElementsAre("3", "2", "67%", "2"));
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_THAT((Names{TextOf("best time"), TextOf("average time"), TextOf("streak")}),
              ElementsAre("01 : 40", "02 : 30", "0"));
  Press("tab/Easy");
  EXPECT_THAT(Figures(), ElementsAre("0", "0", "0%", "0"));

  Press("tab/Hard");
  Press("reset");
  Press("no");
  EXPECT_EQ(TextOf("played"), "3");
  Press("reset");
  Press("yes");
  EXPECT_THAT(Figures(), ElementsAre("0", "0", "0%", "0"));
  EXPECT_EQ(TextOf("best time"), "--:--");
}

TEST_F(SudokuMenuTest, TheStatisticsOpenOnEasyDuringAChallenge) {
  OpenSudoku();
  Press("daily");
  // Without this, Easy could be chosen simply because the challenge was easy, and the test would
  // prove nothing.
  ASSERT_NE(Session().Difficulty(), GameDifficulty::Easy);
  OpenFromMenu("statistics");
  EXPECT_EQ(StateOf("tab/Easy"), "on");
}

TEST_F(SudokuMenuTest, AChosenLanguageReachesTheOpenScreensAndLastsUntilSudokuIsLeft) {
  StartGame(GameDifficulty::Medium);
  OpenFromMenu("language");
  EXPECT_FALSE(Shows("language/Italian"));
  Play().TapText("Deutsch");
  // Each text belongs to the screen uncovered by the previous back: the language list, the menu,
  // the board. The third back reaches the lobby.
  for (const char* text : {"Sprache", "Einstellungen", "Fehler: 0/3"}) {
    EXPECT_TRUE(ShowsText(text)) << text;
    PressBack();
  }
  EXPECT_EQ(TextOf("daily/label"), "15. März spielen");
  // The clock ran for a moment between the steps, so any time below ten seconds will do.
  EXPECT_THAT(TextOf("continue/detail"), testing::MatchesRegex("Mittel · 00:0[0-9]"));

  PressBack();
  OpenSudoku();
  EXPECT_EQ(TextOf("daily/label"), "Play March 15");
}

TEST_F(SudokuMenuTest, ALanguageWithoutANameOfItsOwnIsListedByItsIdentifier) {
  // Starts the app so that its resources exist; the files must be replaced before Sudoku reads
  // them.
  Play();
  Slot<Resources>().Override("languages/sudoku/fr.json", "{}");
  // One file lacks the name and the other still carries the English one. Both languages must fall
  // back to their identifiers, or two rows would read English.
  Slot<Resources>().Override("languages/sudoku/es.json", R"({"Text/Language": "English"})");
  StartGame(GameDifficulty::Easy);
  OpenFromMenu("language");
  for (const char* name : {"English", "Deutsch", "Spanish", "French"}) EXPECT_TRUE(ShowsText(name)) << name;
}

TEST_F(SudokuMenuTest, TheRulesReportEachPageOnceEverAndKeepTheirPageAtATurn) {
  returningPlayer_ = false;
  OpenSudoku();
  // On a first start back does not leave the rules, so the arrows below still work.
  PressBack();
  // Visits pages 2, 3, 2 and 3 again; the repeated ones log nothing.
  for (const char* arrow : {"next", "next", "previous", "next"}) Press(arrow);
  EXPECT_THAT(TakeEvents("Tutorial_"), ElementsAre("Tutorial_Page_Opened_2", "Tutorial_Page_Opened_3"));

  Play().Resize({720, 360});
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("HowToPlayScreen"));
  EXPECT_TRUE(ShowsText("Take notes"));
  Press("close");
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));

  Restart();
  StartGame(GameDifficulty::Easy);
  OpenFromMenu("how to play");
  EXPECT_FALSE(Shows("play"));
  // Passes pages 2, 3 and 4. The first two were reported before the restart, so page 4 alone is
  // new.
  for (int page = 0; page < 3; ++page) Press("next");
  EXPECT_THAT(TakeEvents("Tutorial_"), ElementsAre("Tutorial_Page_Opened_4"));
  PressBack();
  EXPECT_EQ(TopScreen(), "MainMenuScreen");
}

TEST_F(SudokuMenuTest, LostPreferencesOpenOnTheHomeScreenWhenAGameIsInProgress) {
  StartGame(GameDifficulty::Easy);
  EnterRight(FirstEmptyCell());
  const std::size_t empty = EmptyBlocks(Session().SavedGame()).size();
  Quit();
  // Removed after Quit, when the running app can no longer write it. The saved game must not
  // depend on this file, and its presence must outweigh looking like a new player.
  std::filesystem::remove(options_.dataFolder / Preferences::kFileName);
  returningPlayer_ = false;

  OpenSudoku();
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen")) << "the rules' Play would replace the game";
  Press("continue");
  EXPECT_EQ(TopScreen(), "SudokuMainScreen");
  EXPECT_EQ(EmptyBlocks(Session().SavedGame()).size(), empty);
}

TEST_F(SudokuMenuTest, TheHelpRowsLeadToTheSiteAndToSupport) {
  StartGame(GameDifficulty::Easy);
  OpenMenu();
  for (const char* row : {"terms", "privacy", "faq", "support"}) Press(row);
  EXPECT_THAT(TakeAddresses(),
              ElementsAre("https://zentile.example/tos", "https://zentile.example/privacy",
                          "https://zentile.example/sudoku-faq", testing::HasSubstr("subject=Sudoku%20Support")));
}

TEST_F(SudokuMenuTest, WithoutDebugModeOnlyTapsOnTheTitleOpenTheDebugInformation) {
  StartGame(GameDifficulty::Easy);
  OpenMenu();
  EXPECT_FALSE(Shows("cheats"));
  // Stops one tap short of the threshold; the next tap, in the loop below, reaches it.
  for (int tap = 1; tap < DebugInfoActivator::kActivationThreshold; ++tap) Play().TapText("Menu");
  EXPECT_EQ(TopScreen(), "MainMenuScreen");
  // On the second visit a single tap is enough, so the activation outlasts the menu being closed
  // and reopened.
  for (int visit = 0; visit < 2; ++visit) {
    Play().TapText("Menu");
    Settle();
    EXPECT_EQ(TopScreen(), "DebugInfoScreen");
    PressBack();
    PressBack();
    Press("menu");
  }
}

TEST_F(SudokuMenuTest, TheDebugInformationMasksThePushTokenAndCopiesItWhole) {
  OpenSudoku();
  Slot<Preferences>().SetString(AndroidRemotePushNotifications::PushTokenPrefsKey, "secret-1234");
  SudokuApplication::Navigation()->Push<DebugInfoScreen>();
  Settle();
  // Drops earlier calls, so the token found below comes from this tap.
  Play().TakeCalls();
  // Of the 11 characters the last four stay readable and seven become stars, while the copy holds
  // the full value.
  Play().TapText("Push token:\n*******1234");
  EXPECT_THAT(Play().TakeCalls(), testing::Contains(testing::Field(&OutsideCall::value, "secret-1234")));
}

TEST_F(SudokuMenuTest, TheCheatsReturnToTheGameAndTheLastWipesEverything) {
  SetRemoteConfig(R"({"debug": {"enabled": true}})");
  StartGame(GameDifficulty::Hard);
  // Opens the menu anew, so the board must be on top whenever this is called.
  const auto cheat = [this](std::string_view row) {
    OpenFromMenu("cheats");
    Press(row);
  };
  cheat("add hints");
  // The cheat adds 100 to the single starting hint.
  EXPECT_EQ(SudokuApplication::Hints(), 101);
  cheat("solve");
  EXPECT_THAT(Screens(), ElementsAre("SudokuMainScreen"));
  // One of the 81 cells is left open, so the game is not yet won.
  EXPECT_EQ(Session().BlocksSolved(), 80);
  EXPECT_FALSE(Session().IsGamePaused());

  cheat("all languages");
  Press("language");
  EXPECT_TRUE(ShowsText("Italiano"));
  PressBack();
  PressBack();

  Settings().SetTimerEnabled(false);
  cheat("clear data");
  EXPECT_THAT(Screens(), ElementsAre("SudokuLobbyScreen"));
  EXPECT_FALSE(Shows("continue"));
  EXPECT_TRUE(Settings().TimerEnabled());
  // Timer and hints are back at their defaults, which shows that the wipe covers settings and
  // hints as well as the game.
  EXPECT_EQ(SudokuApplication::Hints(), 1);
}

}  // namespace
}  // namespace zen::Sudoku
