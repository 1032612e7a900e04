/*
 * Starts the shell with chosen ad settings and checks when an interstitial is let through and when
 * it is held back. A test opens a game, reports rounds begun and an ad shown, and then asks for an
 * ad and looks in the log for a refusal. The order matters: the caps count from the last ad shown,
 * and a game's first round gets no ad.
 */
#include "shell/zentile_ad_manager.h"

#include "support/app/shell_test.h"
#include "support/platform/fake_game_server.h"

namespace zen {
namespace {

class AdCapsTest : public ShellTest {
 protected:
  /// The provider shows at once, and no placement is restricted: only the gate decides.
  void Start(std::string_view values) {
    // The values are pasted in as members of the outer object, so they come without braces around
    // them.
    Configure(fmt::format(R"({{"ads_mediation": "test", "ad_remote_config": {{}}, {}}})", values));
    ReachLobby();
    Play().Wait(20s);
  }

  static void StartGames(int count) {
    for (int game = 0; game < count; ++game) Shell::Instance()->ReportGameStart();
  }

  // A refusal is read from the log, which is cleared first so that an earlier one does not count.
  // Skipped or shown, the request must complete exactly once, or the caller would wait forever or
  // go on twice.
  bool Passes() {
    int completions = 0;
    log_.clear();
    SDK::Ads().ShowInterstitial("anywhere", [&] { ++completions; });
    Play().Wait(5s);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ZentileAdManager::Instance()->AdShowingInProgress());
    return !Logged("Show Interstitial skipped: Frequency exceeded");
  }

  // Reports an ad as shown without asking for one, so the caps start here whatever the gate would
  // say.
  static void ShowOne() { SDK::Ads().AdProvider_InterstitialAdShown({}); }
};

TEST_F(AdCapsTest, TheModeJoinsTheTimeCapAndTheGameCap) {
  struct Case {
    const char* mode;
    Seconds wait;
    int games;
    bool passes;
  };
  // With "Or" one cap met is enough: 3 rounds of 3 pass after 60 of 120 seconds. "And" refuses the
  // same numbers until the time is up too. The lowercase "and" is not taken for "And" and acts as
  // "Or".
  for (const auto& [mode, wait, games, passes] : {Case{"Or", 60s, 3, true},
                                                  {"Or", 60s, 1, false},
                                                  {"Or", 120s, 0, true},
                                                  {"And", 60s, 3, false},
                                                  {"And", 120s, 3, true},
                                                  {"and", 60s, 3, true}}) {
    Start(fmt::format(R"("ads_config": {{"a": {{"frequency_cap": 120, "level_cap": 3, "mode": "{}"}}}})", mode));
    Open("a");
    // Two rounds, so that the rule about the first round does not decide the outcome.
    StartGames(2);
    ShowOne();
    Play().Pause(wait);
    StartGames(games);
    EXPECT_EQ(Passes(), passes) << mode << " " << wait.count() << " " << games;
    Quit();
  }
}

TEST_F(AdCapsTest, AModeThatIsNoTextKeepsTheCaps) {
  Start(R"("ads_config": {"a": {"frequency_cap": 120, "level_cap": 3, "mode": 7}})");
  Open("a");
  StartGames(2);
  ShowOne();
  EXPECT_FALSE(Passes());
  // Far fewer than 120 seconds have gone by, so the rounds alone open the gate, as with "Or".
  StartGames(3);
  EXPECT_TRUE(Passes());
}

TEST_F(AdCapsTest, NoneComesInAGamesFirstRoundOrSoonAfterTheInstallButTheLobbyHasNoGate) {
  Start(R"("ads_config": null, "ads_interstitial_cooldown_after_install": 100)");
  Open("a");
  StartGames(2);
  EXPECT_FALSE(Passes());
  Leave();
  // The install is still recent here, yet the ad passes, because no game is open.
  EXPECT_TRUE(Passes());
  Play().Pause(100s);
  Open("b");
  StartGames(1);
  EXPECT_FALSE(Passes());
  StartGames(1);
  EXPECT_TRUE(Passes());
}

// Game a would hold ads back for 9999 seconds and 99 rounds; b is opened without a stop in the
// lobby and must not inherit that.
TEST_F(AdCapsTest, ADirectSwitchDropsTheCapsOfTheGameBefore) {
  Start(R"("ads_config": {"a": {"frequency_cap": 9999, "level_cap": 99}, "b": null})");
  Open("a");
  ShowOne();
  Shell::Instance()->OpenSubGame("b", SubgameTrigger::kGameSelectPopup);
  Settle();
  StartGames(2);
  EXPECT_TRUE(Passes());
}

TEST_F(AdCapsTest, GamesOpenedWhileTheAdsStillStartNeitherLoseTheManagerNorEscapeTheGate) {
  ReachLobby();
  // Held from before the games open, so that the check below is made on this same manager.
  const auto manager = ZentileAdManager::Instance();
  Open("a");
  Leave();
  Open("b");
  StartGames(1);
  ASSERT_FALSE(SDK::Ads().Initialized());
  Play().Wait(20s);
  EXPECT_TRUE(manager && manager->Initialized());
  EXPECT_FALSE(Passes());
}

TEST_F(AdCapsTest, TheCapsAndTheTilesFollowTheServersAnswerAndABadTileTakesNoOtherWithIt) {
  FakeGameServer server;
  options_.server = server.Address();
  server.AnswerInitWith(R"({"settings": {"ads_config": {"b": {"frequency_cap": 9999, "level_cap": 0, "mode": "And"}},
      "lobby_config": {"cells": [{"game": "c", "size": "small", "tags": "new"}, 7, {"game": "a", "size": 5},
                                 {"game": "b", "size": "small", "tags": ["new"]}, {"game": "d"}]}}})");
  Start(R"("ads_config": {})");
  Restart();
  ReachLobby();
  Play().Wait(20s);
  for (const char* game : {"c", "d"}) EXPECT_FALSE(Shows("tile/" + std::string(game))) << game;
  EXPECT_TRUE(Shows("tile/a")) << "A damaged tile takes the shipped one of its game";
  Open("b");
  StartGames(2);
  EXPECT_TRUE(Passes());
  ShowOne();
  // The rounds meet a cap of 0 at once, but "And" also waits for the 9999 seconds.
  StartGames(3);
  EXPECT_FALSE(Passes());
}

}  // namespace
}  // namespace zen
