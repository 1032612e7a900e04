/*
 * Checks the lobby as a player meets it: the splash, the tiles and their pages, the settings, the
 * invitations and the popups. LobbyTest feeds tiles in through the configuration and reads back
 * which ones can be tapped. ServedLobbyTest adds a fake server, whose settings take effect a run
 * after they are learned, so its tests restart the app before they look. Addresses, clipboard
 * texts and shares are recorded as calls, and the tests take them from there to see where a tap
 * led.
 */
#include <set>

#include "engine/canvas/input.h"
#include "engine/core/text.h"
#include "engine/system/preferences.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "platform/device/support_config.h"
#include "shell/lobby/lobby_links.h"
#include "shell/popups/lobby_rate_us.h"
#include "support/app/shell_test.h"
#include "support/platform/fake_game_server.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class LobbyTest : public ShellTest {
 protected:
  // Takes the inside of a JSON array, without its brackets. The doubled braces are how fmt writes
  // single ones.
  void OfferTiles(std::string_view cells) { Configure(fmt::format(R"({{"lobby_config": {{"cells": [{}]}}}})", cells)); }

  // Joins the names of the tappable tiles in the order of the nodes, without their "tile/":
  // "tile/b" and "tile/d" give "bd". This reads well because the games here have names of one
  // letter.
  std::string ReachableTiles() {
    std::string games;
    for (const auto& node : Play().Look().nodes) {
      if (node.name.starts_with("tile/") && node.tappable) games += node.name.substr(5);
    }
    return games;
  }
};

TEST_F(LobbyTest, AFreshStartShowsTheSplashThenTheLobbyAndTheBackKeyAsksBeforeQuitting) {
  EXPECT_EQ(TopScreen(), "LobbySplashScreen");
  Play().Wait(1s);
  EXPECT_THAT(Play().Look().screens, ElementsAre("LobbyScreen"));
  PressBack();
  PressBack();
  // Two presses end on the lobby again; only the third leaves the question standing.
  EXPECT_EQ(TopScreen(), "LobbyScreen");
  PressBack();
  EXPECT_TRUE(ShowsText("You are about to leave Zentile..."));
  Play().TapText("YES");
  EXPECT_TRUE(Play().HasQuitByItself());
}

TEST_F(LobbyTest, TheBackKeyOnTheSplashLeadsToTheLobbyAndNoFurther) {
  // The splash is gone after a second, so the press has to come sooner. It must not count twice,
  // once for the splash and once for leaving the lobby.
  Play().Wait(0.6s);
  PressBack();
  EXPECT_THAT(Play().Look().screens, ElementsAre("LobbyScreen"));
}

TEST_F(LobbyTest, SmallTilesGoSixToAPageAndBadEntriesAreLeftOut) {
  OfferTiles(R"({"game": "b", "size": "small"}, {"game": "a", "size": "large", "tags": ["new", "popular"]},
      null, 3, {"game": "k", "size": "huge"}, {"game": "l"}, {"game": "nothing", "size": "small"},
      {"game": "j", "size": "small", "tags": 4}, {"game": "c", "size": "small", "tags": null},
      {"game": "d", "size": "small"}, {"game": "e", "size": "small"}, {"game": "f", "size": "small"},
      {"game": "g", "size": "small"}, {"game": "h", "size": "small"})");
  ReachLobby();
  // Nine entries name a known size and game, but j is dropped for tags that are not a list, while
  // the null tags of c do no harm. Seven small tiles remain: b to g fill the first page, and h is
  // left for the second.
  EXPECT_EQ(ReachableTiles(), "abcdefg");
  EXPECT_TRUE(ShowsText("NEW") && ShowsText("POPULAR") && !ShowsText("FOR YOU"));
  Play().Drag(Play().Look().Named("tile/d")->Center(), Play().Look().Named("tile/b")->Center());
  Settle();
  // The large tile is on both pages, and only the small ones turn.
  EXPECT_EQ(ReachableTiles(), "ah");
  // A turn of the wheel over the pages turns them back.
  Slot<Input>().PointerMove(0, Play().Look().Named("tile/h")->Center());
  // The wheel acts where the pointer is, so the pointer was moved over the pages first.
  Slot<Input>().Wheel({0, 1});
  Settle();
  EXPECT_EQ(ReachableTiles(), "abcdefg");
}

// The five games of today and the twelve of tomorrow, with two large tiles and the rest coming soon.
TEST_F(LobbyTest, FiveTilesAndTwelveFitTheScreenWithoutTouching) {
  for (const PixelSize size : {PixelSize{360, 640}, PixelSize{412, 915}, PixelSize{768, 1024}}) {
    for (const std::string_view games : {"abcde", "abcdefghijkl"}) {
      std::string cells;
      for (const char game : games) {
        // The five have one large tile, a; the twelve have two, a and f. Of the twelve, g to l are
        // marked as coming soon.
        const bool large = game == 'a' || (games.size() > 5 && game == 'f');
        cells += fmt::format(R"({}{{"game": "{}", "size": "{}", "tags": [{}]}})", cells.empty() ? "" : ",", game,
                             large ? "large" : "small", game > 'e' && game != 'f' ? R"("coming_soon")" : "");
      }
      // The size must be set before the app starts, and the Quit at the end of each pass lets the
      // next one start with its own.
      options_.size = size;
      OfferTiles(cells);
      ReachLobby();
      SCOPED_TRACE(fmt::format("{} tiles at {}x{}", games.size(), size.x, size.y));
      std::vector<std::array<float, 4>> tiles;
      for (const auto& node : Play().Look().nodes) {
        if (!node.name.starts_with("tile/")) continue;
        const auto [left, top, width, height] = node.rect;
        EXPECT_GE(left, 0) << node.name;
        EXPECT_GE(top, 0) << node.name;
        EXPECT_LE(left + width, size.x) << node.name;
        EXPECT_LE(top + height, size.y) << node.name;
        for (const auto& [otherLeft, otherTop, otherWidth, otherHeight] : tiles) {
          // Two tiles are apart when one axis separates them. A shared edge passes: a tile from 0
          // to 100 and one that starts at 100 do not overlap.
          const bool apart = left >= otherLeft + otherWidth || otherLeft >= left + width ||
                             top >= otherTop + otherHeight || otherTop >= top + height;
          EXPECT_TRUE(apart) << node.name;
        }
        tiles.push_back(node.rect);
      }
      // Twelve games show two large tiles and the first six of ten small ones, which makes 8.
      EXPECT_EQ(tiles.size(), games.size() > 5 ? 8u : 5u);
      Quit();
    }
  }
}

TEST_F(LobbyTest, AGameThatIsYetToComeShowsANoteWhileItIsHeldAndDoesNotOpen) {
  OfferTiles(R"({"game": "b", "size": "small", "tags": ["coming_soon"]})");
  ReachLobby();
  for (const Seconds hold : {1s, 4s}) {
    Play().Down(Play().Look().Named("tile/b")->Center());
    Play().Wait(hold);
    // The note goes away by itself while the finger is still down: it is up after one second and
    // gone after four. The 3 only tells the two cases apart.
    EXPECT_EQ(ShowsText("Coming soon!"), hold < 3s);
    Play().Up();
    Settle();
    EXPECT_FALSE(ShowsText("Coming soon!"));
    EXPECT_EQ(Play().Look().scene, "LobbyScene");
  }
}

TEST_F(LobbyTest, EachInvitationGoesItsWayAndIsLogged) {
  ReachLobby();
  Press("settings");
  Press("invite");
  for (const char* way : {"messenger", "message", "whatsapp", "email"}) Press(way);
  // The Messenger address carries the link percent-encoded, so its from%3Dapp is the from=app of
  // the plain link that is copied below.
  EXPECT_THAT(TakeCalls("url"),
              ElementsAre(EndsWith("from%3Dapp%26af_force_deeplink%3Dtrue&app_id=0"), StartsWith("sms:?body=I%20have"),
                          StartsWith("whatsapp://send?text=I%20"), StartsWith("mailto:?subject=Play%20Zentile")));
  Press("copy");
  EXPECT_THAT(TakeCalls("clipboard"), ElementsAre("https://zentile.example.com/invite?from=app"));
  Press("more");
  EXPECT_THAT(TakeCalls("share"), ElementsAre(EndsWith("!\nhttps://zentile.example.com/invite?from=app")));
  EXPECT_THAT(TakeEventNames("Invite_"), ElementsAre("Invite_Facebook_Messenger", "Invite_Message", "Invite_WhatsApp",
                                                     "Invite_Mail", "Invite_Pasteboard", "Invite_Other"));
}

TEST_F(LobbyTest, TheSettingsShowTheVersionAndLeadToSupportAndTheLegalPages) {
  ReachLobby();
  Press("settings");
  // The whole text has to match, as "1.2.3 (45)" would: digits and dots, then digits in brackets.
  EXPECT_THAT(Play().Look().Named("version")->text, testing::MatchesRegex(R"([0-9.]+ \([0-9]+\))"));
  for (const char* row : {"support", "terms", "privacy"}) Press(row);
  const auto& support = SupportConfig::Instance();
  EXPECT_THAT(TakeCalls("url"), ElementsAre(StartsWith("mailto:"), StartsWith(support.TermsAndConditionsUrl),
                                            StartsWith(support.PrivacyPolicyUrl)));
}

TEST_F(LobbyTest, EachOfTheOtherAppsOpensItsAddress) {
  ReachLobby();
  Press("more_games");
  const auto apps = LobbyLinks::Load().moreGames;
  // With no apps the loop would check nothing and the test would pass.
  ASSERT_FALSE(apps.empty());
  for (const auto& app : apps) {
    Press("app/" + app.name);
    EXPECT_THAT(TakeCalls("url"), ElementsAre(app.url));
  }
}

class ServedLobbyTest : public LobbyTest {
 protected:
  // The address must be in the options before the app starts. The server is a member, so it is
  // already there when this body runs.
  ServedLobbyTest() { options_.server = server_.Address(); }

  /// The first run learns the settings, and the second has them from its start.
  void StartSecondRun(std::string_view answer) {
    // The answer must be in place before the first run asks for it.
    server_.AnswerInitWith(answer);
    ReachLobby();
    Restart();
    ReachLobby();
  }

  FakeGameServer server_;
};

TEST_F(ServedLobbyTest, TheHiddenDebugScreenMasksTheTokenAndClearsTheStores) {
  ReachLobby();
  // The visit puts something into both stores, so that the checks at the end can tell that they
  // were cleared.
  Open("a");
  Leave();
  Press("settings");
  // Six taps are not enough; the seventh, by Press, opens the hidden screen.
  for (int tap = 0; tap < 6; ++tap) Play().Tap("version");
  EXPECT_EQ(TopScreen(), "LobbySettingsScreen");
  Press("version");

  // The label shows only the last four characters of the token, but a tap on it copies the token
  // whole.
  Play().TapText("Token:\n************rver");
  EXPECT_THAT(TakeCalls("clipboard"), ElementsAre(FakeGameServer::kToken));
  Play().TapText("Test Exception");
  EXPECT_THAT(Play().TakeExceptions(), ElementsAre("Test Exception"));
  Play().TapText("Clear stored data");
  Settle();
  Press("yes");
  EXPECT_FALSE(std::filesystem::exists(ZentileSimpleStorage::Instance().SavePath()));
  EXPECT_FALSE(Slot<Preferences>().HasKey("avisits"));
}

TEST_F(ServedLobbyTest, ADamagedTileTakesTheShippedOneOfItsGameAndAListWithoutAGameGivesWayToTheShippedOne) {
  // These four tiles are the shipped ones that the cases below fall back on.
  Configure(R"({"lobby_config": {"cells": [{"game": "a", "size": "large"}, {"game": "b", "size": "small"},
      {"game": "c", "size": "small"}, {"game": "d", "size": "small"}]}})");
  // In the first row only sizes and tags are damaged, and all four games still show. The row with
  // d and b is sound and stands as it is, without a and c. A list whose one game is still to come
  // leaves nothing to open, and gives way like an empty one.
  const std::pair<const char*, const char*> kCases[] = {
      {R"([{"game": "a", "size": "gigantic"}, {"game": "b", "size": ""}, {"game": "c", "size": 3},
          {"game": "d", "size": "small", "tags": [5]}])",
       "abcd"},
      {R"([null, {"game": "b", "size": "small"}, {"game": "unknown", "size": "small"}, {"game": "d"}])", "abcd"},
      {R"([{"game": "b", "size": "small"}, {"game": "unknown", "size": "small"}, {"game": 3, "size": "small"}])", "bc"},
      {R"([{"game": "d", "size": "small"}, {"game": "b", "size": "large", "tags": ["new"]}])", "bd"},
      {R"([])", "abcd"},
      {R"([null])", "abcd"},
      {R"([{"game": "c", "size": "small", "tags": ["coming_soon"]}])", "abcd"},
  };
  for (const auto& [cells, tiles] : kCases) {
    // The run after the one that learns them has them from its start.
    server_.AnswerInitWith(fmt::format(R"({{"settings": {{"lobby_config": {{"cells": {}}}}}}})", cells));
    Restart();
    ReachLobby();
    Restart();
    ReachLobby();
    std::string reachable = ReachableTiles();
    // The order of the tiles is not checked here, only which games can be reached.
    std::ranges::sort(reachable);
    EXPECT_EQ(reachable, tiles) << cells;
  }
  EXPECT_TRUE(Logged("gives way to the shipped tiles"));
}

TEST_F(ServedLobbyTest, ARefusedVersionIsSentToTheStoreEvenWithoutTiles) {
  Configure(R"({"lobby_config": "broken"})");
  server_.Once(FakeGameServer::kInstallInit, FakeGameServer::Refusal(3001));
  ReachLobby();
  Restart();
  Play().Wait(1s);
  // The update screen must stay: the back key neither closes it nor leads to the lobby beneath.
  Play().PressKey(Key::Back);
  EXPECT_THAT(Play().Look().screens, ElementsAre("LobbyScreen", "ForceUpdateScreen"));
  Play().Tap("update");
  EXPECT_THAT(TakeCalls("url"), ElementsAre("https://zentile.example.com/update"));
  EXPECT_TRUE(Play().HasQuitByItself());
}

// Both popups have conditions that hold for the same starts, so both can be due in one run, and
// the order puts GDPR first.
constexpr std::string_view kConsentThenRating = R"({"data_regulations": {"gdpr": true}, "settings": {"popups": {
    "order": ["GDPR", "Rate_Us"],
    "triggers": {"GDPR": {"conditions": [{"app_starts": [1, 2], "game_starts": [0, 1]}]},
                 "Rate_Us": {"conditions": [{"app_starts": [1, 2, 3], "game_starts": [0, 1]}]}}}}})";

TEST_F(ServedLobbyTest, TheConsentNoticeHoldsBackTheNextPopupAndOnlyAcceptingStoresConsent) {
  StartSecondRun(kConsentThenRating);
  EXPECT_EQ(TopScreen(), "LobbyGDPRPopup");
  // The rating would open the store page, so an empty list shows that it is still waiting.
  EXPECT_THAT(TakeCalls("url"), ElementsAre());
  // Its text holds two links, and a tap anywhere on it opens no more than those.
  const auto nodes = Play().Look().nodes;
  // The iterator points into nodes, which is why the nodes were kept in a variable and not
  // searched in a temporary.
  const auto text = std::ranges::find_if(nodes, [](auto& node) { return Contains(node.text, "Privacy Policy"); });
  ASSERT_NE(text, nodes.end());
  const auto [left, top, width, height] = text->rect;
  // Taps a grid over the text, 20 apart across and 10 down, so that the links are hit wherever the
  // lines break.
  for (float y = top + 5; y < top + height; y += 10) {
    for (float x = left + 5; x < left + width; x += 20) Play().TapAt({x, y});
  }
  const auto opened = TakeCalls("url");
  const auto& support = SupportConfig::Instance();
  // The set drops repeated openings and sorts the rest, so the two addresses are expected in
  // alphabetical order.
  EXPECT_THAT(std::set(opened.begin(), opened.end()),
              ElementsAre(support.PrivacyPolicyUrl, support.TermsAndConditionsUrl));
  EXPECT_EQ(TopScreen(), "LobbyGDPRPopup");
  PressBack();
  // Going back stores no answer at all, not a refusal, and the notice comes again in the next run.
  EXPECT_FALSE(SDK::DataRegulations().HasGDPRConsentStatus());
  EXPECT_THAT(TakeCalls("url"), ElementsAre("market://details?id=com.vantor.zentile"));

  Restart();
  ReachLobby();
  Press("accept");
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_THAT(TakeEventNames("GDPR_"), ElementsAre("GDPR_Consent"));
  EXPECT_THAT(TakeCalls("url"), ElementsAre());
}

TEST_F(ServedLobbyTest, TheNextPopupStillComesWhenTheLobbyGoesFromUnderTheConsentNotice) {
  StartSecondRun(kConsentThenRating);
  Shell::Instance()->OpenSubGame("a", SubgameTrigger::kLobby);
  Settle();
  // The notice went with the lobby, and the rating that waited behind it has had its turn.
  EXPECT_TRUE(LobbyRateUsManager::Instance()->IsRated());

  // With the mark of the first rating gone, the next check can pass only if a rating comes again.
  Slot<Preferences>().DeleteKey("LobbyRateUsSuccess");
  Shell::Instance()->ReportGameStart();
  EXPECT_TRUE(LobbyRateUsManager::Instance()->IsRated());
  // A notice that vanished is not taken for an answer.
  EXPECT_FALSE(SDK::DataRegulations().HasGDPRConsentStatus());
}

TEST_F(LobbyTest, ARatingIsAskedForOnlyAfterFiveGamesAndOnlyOnce) {
  ReachLobby();
  for (const int games : {4, 5, 6}) {
    // Sets the stored count directly, which spares the test from playing the games. Four is too
    // few, five brings the question, and six does not bring it again.
    Slot<Preferences>().SetInt("GamesStartedAll", games);
    LobbyRateUsManager::Instance()->TryToShow(500ms);
    Settle();
    EXPECT_EQ(TakeEventNames("RateUs_Show").size(), games == 5 ? 1u : 0u) << games;
  }
  // Only the first two parts of the version count, so 12.1.4 gives 12.1 and the 31 is ignored. A
  // text without a number gives nothing.
  EXPECT_EQ(RateUsRequest::GetVersionNumber("OS 12.1.4 / API-31"), 12.1f);
  EXPECT_EQ(RateUsRequest::GetVersionNumber("unknown"), std::nullopt);
}

}  // namespace
}  // namespace zen
