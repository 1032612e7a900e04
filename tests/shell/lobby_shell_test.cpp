/*
 * Plays the app through the shell, mostly with two games called a and b, and checks what it keeps
 * and logs about them. The tests open and leave games as a player would, then read the stored
 * values or take the logged events.
 */
#include "shell/lobby_shell.h"

#include "engine/core/text.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "shell/single_screen_tutorial_controller.h"
#include "support/app/shell_test.h"
#include "ui/sound/sound_manager.h"

namespace zen {
namespace {

using testing::ElementsAre;

TEST_F(ShellTest, EachGameKeepsItsOwnFilesAndPreferencesEvenWhenItSavesAsItEnds) {
  ReachLobby();
  Open("a");
  Shell::Instance()->OpenSubGame("b", SubgameTrigger::kGameSelectPopup);
  Settle();
  EXPECT_EQ(Shell::Instance()->CurrentSubgameTrigger, "GameSelectPopup");
  Leave();
  Open("a");
  Restart();
  ReachLobby();

  // Game a was opened twice and b once, straight from a. The bare key still gives its default of
  // 0, so the visits went only under the games' own names.
  const auto& files = ZentileSimpleStorage::Instance();
  EXPECT_EQ(files.Load("a/visits", 0), 2);
  EXPECT_EQ(files.Load("b/visits", 0), 1);
  EXPECT_EQ(files.Load("visits", 0), 0);
  EXPECT_EQ(Slot<Preferences>().GetInt("avisits"), 2);
  EXPECT_EQ(Slot<Preferences>().GetInt("bvisits"), 1);
}

TEST_F(ShellTest, OpeningAndLeavingAreLoggedOnceAndTimedFromTheLastOpening) {
  ReachLobby();
  Open("a");
  Shell::Instance()->OpenSubGame("b", SubgameTrigger::kGameSelectPopup);
  Play().Wait(2.5s);
  Shell::Instance()->GoToLobby();
  Leave();

  const auto events = TakeEvents("SubGame_");
  // Two openings and one closing, although Leave follows GoToLobby.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].subgame, "a");
  EXPECT_EQ(events[1].name, "SubGame_Open");
  EXPECT_EQ(events[2].name, "SubGame_Close");
  // The time is in milliseconds and runs from the opening of b, since the wait of 2.5 seconds
  // comes after it.
  EXPECT_NEAR(ParseNumber<double>(events[2].payload.at("time").get<std::string>()).value(), 2500, 20);
  EXPECT_EQ(SDK::Analytics().Subgame(), "b");
  EXPECT_THAT(Play().Look().screens, ElementsAre("LobbyScreen"));

  // A name that belongs to no game leaves the player in the lobby.
  Shell::Instance()->OpenSubGame("unknown", SubgameTrigger::kLobby);
  Settle();
  EXPECT_EQ(Play().Look().scene, "LobbyScene");
}

TEST_F(ShellTest, GameStartsAreCountedAndTheirMilestonesLoggedOnce) {
  ReachLobby();
  Shell::Instance()->ReportGameStart();
  for (const char* game : {"b", "a"}) {
    Open(game);
    for (int start = 0; start < 8; ++start) Shell::Instance()->ReportGameStart();
    Leave();
  }
  // The start reported in the lobby is not counted, so 17 reports make 16. The total reaches 15 at
  // the seventh start of a, after the eight of b.
  EXPECT_THAT(TakeEventNames("Game_Start_"), ElementsAre("Game_Start_Premium_5", "Game_Start_Any_15"));
  EXPECT_EQ(LobbyShell::GetGamesStartedAll(), 16);
  EXPECT_EQ(LobbyShell::GetGamesStartedPremium(), 8);
  EXPECT_EQ(LobbyShell::GetGamesStarted("b"), 8);
}

TEST_F(ShellTest, TheSoundSwitchHoldsInAGameAndAfterAKill) {
  ReachLobby();
  Press("settings");
  Play().Tap("sound");
  // The run ends as in a kill, so the switch must have been stored before this.
  RestartAsIfKilled();
  ReachLobby();
  Open("a");
  EXPECT_FALSE(Shell::Instance()->SoundEnabled());
  EXPECT_FALSE(Vantor::Sound::SoundManager::Instance()->SoundEnabled());
}

TEST_F(ShellTest, OnlyAReadableEntrySwitchesATutorialOff) {
  // In the first table the bad entry of b must not spoil the good one of a. In the others a has no
  // object to read, and its tutorial stays on.
  const std::pair<const char*, bool> cases[] = {{R"({"a": {"enable": false}, "b": 7})", false},
                                                {R"({"b": {"enable": false}})", true},
                                                {R"({"a": null})", true},
                                                {R"({"a": "no"})", true},
                                                {"[1]", true},
                                                {"null", true}};
  for (const auto& [table, shown] : cases) {
    Configure(fmt::format(R"({{"single_screen_tutorial_config": {}}})", table));
    Play().Wait(2s);
    Open("a");
    EXPECT_EQ(SingleScreenTutorialController::ShowTutorial(), shown) << table;
    Quit();
  }
}

}  // namespace
}  // namespace zen
