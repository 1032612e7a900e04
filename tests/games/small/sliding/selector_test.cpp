/*
 * Follows the ways between the sliding puzzle, the game selector and the choice of size. The tests
 * differ in where the player comes from and what is saved, then check which screen follows and
 * when the old game is logged as abandoned.
 */
#include "support/app/sliding_play.h"

namespace zen::SlidingPuzzle {
namespace {

using testing::ElementsAre;

TEST_F(SlidingPlay, TheSelectorShowsTheOpenGameOnceAndLeadsIntoEachOther) {
  for (const std::string game : {"sliding_picture", "sudoku", "2048", "hue"}) {
    OpenWith(OneSlideLeft());
    Press("new game");
    const auto view = Play().Look();
    EXPECT_EQ(std::ranges::count(view.nodes, "tile/sliding", &NodeView::name), 1);
    // Tiles further along are not in view at first, so the row is dragged before the press.
    if (!view.Named("tile/" + game)) {
      Play().Drag(view.Named("tile/2048")->Center(), view.Named("tile/sliding_picture")->Center());
      Settle();
    }
    Press("tile/" + game);
    EXPECT_EQ(Shell::Instance()->CurrentSubgameName, game);
    EXPECT_EQ(Shell::Instance()->CurrentSubgameTrigger, "GameSelectPopup");
    Shell::Instance()->GoToLobby();
  }
}

TEST_F(SlidingPlay, ComingFromASelectorAsksForASizeAndOnlyThenAbandonsTheSave) {
  ReachLobby();
  Store(OneSlideLeft(7));
  OpenFromSelector();
  EXPECT_FALSE(Shows("Number_1"));
  EXPECT_FALSE(Shows("close"));
  // Nothing is logged while the sizes are shown. Choosing one ends the stored game first and then
  // starts the new one, in that order.
  Start(5);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("end abandon GameSelectPopup", "start new GameSelectPopup"));
}

TEST_F(SlidingPlay, ASaveThatTheSelectorPassedOverIsNotBroughtBackByTheLookSwitch) {
  ReachLobby();
  Store(OneSlideLeft(7));
  OpenFromSelector();
  PressBack();
  // Switching the look redraws the board, and that must not load the stored game with its 7 moves.
  for (const char* button : {"settings", "colors", "back"}) Press(button);
  EXPECT_FALSE(Shows("Number_1"));
  EXPECT_EQ(TextOf("moves"), "0");
}

TEST_F(SlidingPlay, ClosingTheSizesLeadsBackThroughTheSelectorToTheSameGame) {
  OpenWith(OneSlideLeft());
  for (const char* button : {"new game", "tile/sliding", "close"}) Press(button);
  EXPECT_EQ(TopScreen(), "NewGameSelectSubGameScreen");
  PressBack();
  TapTile(15);
  // The visit to the selector adds neither an abandon nor a second start, so the game goes on and
  // is won as if never left.
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Lobby", "end win Win"));
}

TEST_F(SlidingPlay, ASelectorThatCannotRestartThePuzzleIsPassedOver) {
  for (const char* selector : {"null", R"({"cells": [{"game": "hue", "size": "small"}]})",
                               R"({"cells": [{"game": "sliding", "size": "huge"}]})",
                               R"({"cells": [{"game": "last_played", "size": "large", "tags": ["coming_soon"]}]})"}) {
    SCOPED_TRACE(selector);
    // Doubled braces are literal ones for fmt, and the single pair takes the selector. Each of
    // these configurations must lead straight to the sizes, both in the middle of a game and after
    // a win.
    SetRemoteConfig(fmt::format(R"({{"new_game_popup_config": {}}})", selector));
    OpenWith(OneSlideLeft());
    Press("new game");
    EXPECT_EQ(TopScreen(), "NewGameFieldSelectScreen");
    Press("close");
    TapTile(15);
    Settle();
    Press("play again");
    EXPECT_EQ(TopScreen(), "NewGameFieldSelectScreen");
    Quit();
  }
}

}  // namespace
}  // namespace zen::SlidingPuzzle
