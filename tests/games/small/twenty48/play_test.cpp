/*
 * Plays 2048 through the app's screens and compares three views of one game: the rules' state from
 * Field, the tiles on the stage from ShownValues, and the save. Swipes are sent as touches, either
 * with SwipeBy, which waits for the animation, or by hand where a test needs to act in the middle
 * of one. LastMove supplies a board one swipe from its end, which the tests of endings, records
 * and ads share.
 */
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "games/small/twenty48/fields.h"
#include "games/small/twenty48/game_controller.h"
#include "games/small/twenty48/views/tray.h"
#include "shell/lobby_shell.h"
#include "support/app/small_game_test.h"

namespace zen::Twenty48 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Screen coordinates grow downwards, so up is negative here.
constexpr Vec2 kRight{60, 0}, kLeft{-60, 0}, kUp{0, -60}, kDown{0, 60};
constexpr Vec2 kMiddle{180, 400};

/// A swipe to the left scores 64 and ends it, whatever spawns.
FieldState LastMove(int score) {
  // The first row becomes 64, 128, 256 and an empty cell, the only one on the board. The new tile
  // lands there between 256 and 512, and no other neighbours are equal, so no move is left.
  FieldState field = FieldOf({32, 32, 128, 256, 2, 4, 16, 512, 4, 2, 4, 2, 2, 4, 2, 4});
  field.gameScore = score;
  return field;
}

class Twenty48Play : public SmallGameTest<FieldState> {
 protected:
  Twenty48Play() : SmallGameTest("2048", "2048_game_save") {}

  static const FieldState& Field() { return GameController::Instance()->GameField(); }

  void SwipeBy(Vec2 travel) {
    Play().Drag(kMiddle, kMiddle + travel);
    Play().Wait(0.3s);
  }

  /// The numbers that stand on the game's board at full size, row by row.
  static std::vector<int> ShownValues() {
    std::vector<int> values(kSide * kSide);
    for (const auto* tile : Slot<Stage>().Find<BoardView>()->GetNode().GetAllInChildren<TileController>()) {
      const Node& node = tile->GetNode();
      EXPECT_NEAR(node.Scale().x, 1, 1e-3);
      // The y step is negated because the board's own coordinates grow upwards while rows are
      // counted downwards.
      const Cell cell(glm::round((node.LocalPosition() - CenterOf({0, 0})) / Vec2{kTileSize, -kTileSize}));
      // Values are added up, so two tiles on one cell show as a wrong number and do not hide each
      // other. A tile outside the last row makes at() throw.
      values.at(cell.y * kSide + cell.x) += std::stoi(node.GetInChildren<Label>()->Text());
    }
    return values;
  }
};

TEST_F(Twenty48Play, AWholeGameOfHastySwipesEndsOnARecordAndStartsAgain) {
  Open();
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lobby"));
  // A new game begins with two tiles, which leaves 14 of the 16 cells empty.
  EXPECT_EQ(std::ranges::count(ShownValues(), 0), 14);

  Play().PaintEvery(100);
  for (int swipe = 0; TopScreen() == "MainScreen"; ++swipe) {
    ASSERT_LT(swipe, 1000);
    Play().Down(kMiddle);
    Play().Move(kMiddle + std::array{kRight, kDown, kLeft, kUp}[swipe % 4]);
    Play().Up();
    // Four to six frames are less than the wait that SwipeBy allows, so moves come in while
    // earlier tiles are still on their way. On every twentieth swipe the tiles may come to rest
    // and must then match the rules.
    Play().RunFrames(4 + swipe % 3);
    if (swipe % 20 != 0) continue;
    Play().Wait(0.3s);
    ASSERT_EQ(ShownValues(), ValuesOf(Field()));
  }
  Settle();
  // Read before the next game starts and sets the score back to 0.
  const std::string score = std::to_string(Field().gameScore);
  EXPECT_EQ(TopScreen(), "EndGameHighScoreScreen");
  EXPECT_EQ(TextOf("result score"), score);
  // A lost game leaves no save behind, so it could not be resumed after a kill.
  EXPECT_FALSE(Saved());

  Press("play again");
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("end lose Lose", "start new Lose"));
  EXPECT_EQ(TextOf("score"), "0");
  RestartAsIfKilled();
  Open();
  EXPECT_EQ(TextOf("best"), score);
}

TEST_F(Twenty48Play, TheEndEventHoldsTheOldBestAndAnEqualScoreIsNoRecord) {
  OpenWith(LastMove(100));
  SwipeBy(kLeft);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Main", "end lose Lose"));
  // The length depends on the clock, so only its type is checked before it is taken out of the
  // exact comparison.
  EXPECT_TRUE(payload_.at("game_length").is_string());
  payload_.erase("game_length");
  EXPECT_EQ(PrintJson(payload_),
            R"({"difficulty":"64","score":"164","high_score":"0","move_count":"1","details":"64"})");

  Restart();
  // The best score is now 164 and this game reaches 164 again, which leads to the ordinary end
  // screen.
  OpenWith(LastMove(100));
  SwipeBy(kLeft);
  EXPECT_EQ(TopScreen(), "EndGameScreen");
  PressBack();
  EXPECT_EQ(TakeStartsAndEnds().back(), "start new Lose");
  EXPECT_EQ(TopScreen(), "MainScreen");
  EXPECT_EQ(TextOf("best"), "164");
}

TEST_F(Twenty48Play, AKillRightAfterAMergeResumesOnABoardThatCanMergeAgain) {
  OpenWith(FieldOf({64, 64, 128}));
  Play().Down(kMiddle);
  Play().Move(kMiddle + kLeft);
  const auto values = ValuesOf(Field());
  // The merged tile is blocked so that the new 128 does not merge with the other 128 in the same
  // move. The save catches it in that state, and the flag must not outlive the restart.
  ASSERT_TRUE(Saved().value().At({0, 0}).isBlocked);

  RestartAsIfKilled();
  Open();
  EXPECT_EQ(ShownValues(), values);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Main"));
  EXPECT_EQ(payload_.at("count_overall"), "2");
  EXPECT_EQ(LobbyShell::GetGamesStarted("2048"), 0);
  SwipeBy(kLeft);
  EXPECT_EQ(ShownValues()[0], 256);
  // 128 for the first merge and 256 for the one after the restart.
  EXPECT_EQ(TextOf("score"), "384");
}

TEST_F(Twenty48Play, OneTouchMakesOneMoveAndAShortOrDiagonalOneNone) {
  OpenWith(FieldOf({0, 0, 0, 0, 0, 2, 2}));
  // Clears the calls made while opening, so that the list below holds only those of the swipes.
  Play().TakeCalls();
  SwipeBy({10, 0});
  SwipeBy({50, 50});
  EXPECT_EQ(Field().movesCount, 0);

  Play().Down(kMiddle);
  // The finger stays down through three directions. Only the first counts, and it joins the two 2s
  // at the right edge of their row.
  for (const Vec2 travel : {kRight, kLeft, kUp}) {
    Play().Move(kMiddle + travel);
    Play().Wait(0.3s);
  }
  EXPECT_EQ(Field().movesCount, 1);
  EXPECT_EQ(Field().At({3, 1}).value, 4);
  EXPECT_THAT(Play().TakeCalls(), ElementsAre(testing::Field(&OutsideCall::value, "twenty48/merge"),
                                              testing::Field(&OutsideCall::value, "twenty48/move")));
}

TEST_F(Twenty48Play, ATileInMidPunchDoesNotSurviveIntoANewGame) {
  OpenWith(FieldOf({64, 64}));
  Play().Down(kMiddle);
  Play().Move(kMiddle + kLeft);
  Play().Wait(TileController::kSpeed * 1.4);
  // The wait has to end within the punch; this confirms that the merged tile is still on the upper
  // layer when the new game starts. If it were left there, ShownValues would count it too.
  ASSERT_THAT(Slot<Stage>().Scene().Find("upper")->Children(), testing::SizeIs(1));
  GameController::Instance()->NewGameWithInterstitial(GameStartType::New, "Main");
  Settle();
  EXPECT_EQ(ShownValues(), ValuesOf(Field()));
}

TEST_F(Twenty48Play, ASaveOfTheWrongShapeOrNoConfigurationStillGivesANewGame) {
  SetRemoteConfig(R"({"config2048": null})");
  const Json sound = ToJson(FieldOf({64}));
  // In turn: a missing line of tiles, no tiles at all, a null cell and a negative value. Each must
  // give a fresh board, not a continued game or a crash.
  for (const auto* patch : {R"([{"op": "remove", "path": "/Tiles/3"}])", R"([{"op": "remove", "path": "/Tiles"}])",
                            R"([{"op": "replace", "path": "/Tiles/1/1", "value": null}])",
                            R"([{"op": "replace", "path": "/Tiles/1/1/value", "value": -2}])"}) {
    OpenWith(sound.patch(ParseJson(patch)));
    EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lobby")) << patch;
    EXPECT_EQ(std::ranges::count(ShownValues(), 0), 14);
    // Back to the lobby, from where the next round opens its own save.
    PressBack();
  }
}

TEST_F(Twenty48Play, EachWayOutOfAGameIsLogged) {
  ReachLobby();
  Store(LastMove(100));
  OpenFromSelector();
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("end abandon GameSelectPopup", "start new GameSelectPopup"));
  // The new game has already replaced the stored one, whose score was 100.
  EXPECT_EQ(Saved().value().gameScore, 0);

  // Answering no logs nothing, so only the second round of the question appears in the list.
  for (const auto* name : {"new game", "no", "new game", "yes"}) Press(name);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("end abandon Main", "start new Main"));

  for (const auto* name : {"settings", "rules", "play", "no", "play", "yes"}) Press(name);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("end abandon Tutorial", "start new Tutorial"));
  // Starting from the rules also closes the settings and rules screens that were stacked over the
  // board.
  EXPECT_THAT(Play().Look().screens, ElementsAre("MainScreen"));

  Press("home");
  Open();
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("end discontinue Main", "start continue Main"));
  PressBack();
  EXPECT_EQ(TopScreen(), "LobbyScreen");
  EXPECT_THAT(TakeStartsAndEnds(), IsEmpty());
}

TEST_F(Twenty48Play, TheBannerShowsOnlyOverTheBoardAndANewBoardWaitsForItsAd) {
  SetRemoteConfig(R"({"ads_interstitial_enabled": true, "ads_max_android_banner_id": "banner", "ad_remote_config":
      {"enable_banners": true, "max_interstitials": [{"tag": "default", "android_adunit_id": "ad", "cpm_floor": -1}]}})");
  Play().PaintEvery(100);
  Play().Wait(30s);
  OpenWith(LastMove(100));
  Settle();
  const Insets& banner = Slot<Device>().display.banner;
  EXPECT_GT(banner.top, 0);
  Press("settings");
  EXPECT_EQ(banner.top, 0);
  Press("back");
  EXPECT_GT(banner.top, 0);

  // A player's first game has no ad.
  Shell::Instance()->ReportGameStart();
  for (const auto* name : {"new game", "yes"}) Press(name);
  Play().Wait(4s);
  // The old score still stands while the ad is open; the board is replaced only when the ad
  // closes.
  EXPECT_EQ(Field().gameScore, 100);
  Press("close");
  EXPECT_EQ(Field().gameScore, 0);
}

TEST_F(Twenty48Play, TheBestScoreIsResetOnlyWhenConfirmed) {
  ReachLobby();
  Slot<Preferences>().SetInt("2048_best_score", 900);
  Open();
  for (const auto* name : {"settings", "reset", "no", "back"}) Press(name);
  EXPECT_EQ(TextOf("best"), "900");
  for (const auto* name : {"settings", "reset", "yes", "back"}) Press(name);
  EXPECT_EQ(TextOf("best"), "0");
  // Exactly one event, although the question was asked twice: the refused reset leaves no trace.
  EXPECT_THAT(Play().TakeEvents(), testing::Contains(testing::Field(&LoggedEvent::name, "Reset_Stats")).Times(1));
}

// The end screen shows the way out that the back key takes: both leave it for a new game.
TEST_F(Twenty48Play, TheEndsCloseButtonDoesWhatTheBackKeyDoes) {
  for (const bool button : {true, false}) {
    OpenWith(LastMove(0));
    SwipeBy(kLeft);
    Settle();
    // The first round sets a record and the second only equals it, so the two end on different
    // screens with the same beginning to their names.
    ASSERT_THAT(TopScreen(), testing::StartsWith("EndGame"));
    // Drops the events up to the loss, so that the check below sees only what leaving the end
    // screen logs.
    TakeStartsAndEnds();
    button ? Press("close") : PressBack();
    EXPECT_EQ(TopScreen(), "MainScreen") << button;
    EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lose")) << button;
    Restart();
  }
}

}  // namespace
}  // namespace zen::Twenty48
