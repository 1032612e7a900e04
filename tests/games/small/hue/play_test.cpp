/*
 * Plays the hue puzzle through its screens: taps tiles and buttons by node name, then reads the
 * shown texts, the save and the logged events. Games start from the size choice, or from a stored
 * board that one swap solves. In a FieldState the position in the list is a tile's home and its
 * index is the place where it lies now, so a board is solved when the two agree for every tile.
 * Tiles on screen are named by place, not by home.
 */
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "games/small/hue/hue_puzzle_application.h"
#include "games/small/hue/rules/field_state.h"
#include "support/app/small_game_test.h"

namespace zen::HuePuzzle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A board with pinned corners that a swap of places 1 and 2 solves.
FieldState OneSwapLeft(int moves = 0, float time = 0) {
  FieldState state{.sizeX = 5, .sizeY = 7, .currentMoves = moves, .currentTime = time};
  for (int home = 0; home < 35; ++home) state.field.push_back({.index = home, .colorG = 0.5f});
  // On a board 5 wide and 7 high the corners are 0, 4, 6 * 5 = 30 and 34.
  for (const int corner : {0, 4, 30, 34}) state.field[corner].isPinned = true;
  // These colours return as text in the logged event: green 0.5 as 80, red 1 as FF, and blue 0.2
  // as 0.2 * 255 = 51, which is hex 33.
  state.field[4].colorR = 1;
  state.field[30].colorB = 0.2f;
  std::swap(state.field[1].index, state.field[2].index);
  return state;
}

class HuePlay : public SmallGameTest<FieldState> {
 protected:
  HuePlay() : SmallGameTest("hue", "hue_field_state") {}

  void TapTiles(std::initializer_list<int> places) {
    for (const int place : places) Play().Tap(fmt::format("Index_{}", place));
    Play().Wait(0.3s);
  }

  /// The places of the tiles in the save.
  std::vector<int> SavedPlaces() {
    Settle();
    std::vector<int> places;
    // The state is kept in the loop's own variable, since its field list must outlive the
    // iteration.
    for (const FieldState state = Saved().value(); const Cell& cell : state.field) places.push_back(cell.index);
    return places;
  }
};

TEST_F(HuePlay, AWholeGameIsKilledResumedSolvedAndStartedAgain) {
  Open();
  EXPECT_FALSE(Shows("close"));
  Press("size/1");
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lobby"));
  auto places = SavedPlaces();

  RestartAsIfKilled();
  Open();
  ASSERT_EQ(SavedPlaces(), places);
  int moves = 0;
  for (int home = 0; home < std::ssize(places); ++home) {
    if (places[home] == home) continue;
    TapTiles({places[home], home});
    // Keeps the local copy in step with the board: the tile that lay at this home takes the place
    // the right tile came from. Homes already passed are not touched again, so one pass solves the
    // board.
    std::swap(*std::ranges::find(places, home), places[home]);
    ++moves;
  }
  Settle();
  EXPECT_TRUE(ShowsText("New record!"));
  EXPECT_EQ(TextOf("result moves"), std::to_string(moves));
  EXPECT_FALSE(Saved());
  EXPECT_EQ(TextOf("best"), std::to_string(moves)) << "The board behind the end shows the new record";

  Press("play again");
  EXPECT_TRUE(Shows("close"));
  Press("size/4");
  // Taking the events empties the list, so these are only the ones since the first check.
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Lobby", "end win Main", "start new GameOver"));
  EXPECT_EQ(payload_.at("gridSize"), "10x13");
  EXPECT_EQ(TextOf("best"), std::to_string(moves));
  // Two new games were begun; continuing one after the restart does not count.
  EXPECT_EQ(Slot<Preferences>().GetInt("hueGameCount"), 2);
}

TEST_F(HuePlay, TheWinClosesWhatWasOpenedDuringTheLastSwap) {
  OpenWith(OneSwapLeft());
  // Plain taps, because the wait in TapTiles would let the win come before the settings open.
  for (const auto* name : {"Index_1", "Index_2", "settings"}) Play().Tap(name);
  ASSERT_EQ(TopScreen(), "SettingsScreen");
  Settle();
  EXPECT_THAT(Play().Look().screens, ElementsAre("GameScreen", "GameOverScreen"));
  Press("play again");
  Press("size/1");
  EXPECT_THAT(Play().Look().screens, ElementsAre("GameScreen"));
  EXPECT_TRUE(Play().Look().Named("home")->tappable);
}

TEST_F(HuePlay, TheEndsCloseButtonDoesWhatTheBackKeyDoes) {
  for (const bool button : {true, false}) {
    OpenWith(OneSwapLeft());
    TapTiles({1, 2});
    Settle();
    ASSERT_EQ(TopScreen(), "GameOverScreen");
    button ? Press("close") : PressBack();
    EXPECT_THAT(Play().Look().screens, ElementsAre("GameScreen")) << button;
    Restart();
  }
}

// Frame by frame: a tile sinks under the finger at once, before it is let go, and the release takes that back.
TEST_F(HuePlay, APressedTileShowsItInTheNextFrame) {
  OpenWith(OneSwapLeft());
  const Node* face = Slot<Stage>().Scene().Find("Index_1")->Find("face");
  ASSERT_NE(face, nullptr);
  Play().Down(Play().Look().Named("Index_1")->Center());
  EXPECT_LT(face->Scale().x, 0.99f);
  Play().Up();
  Play().Wait(0.3s);
  EXPECT_EQ(face->Scale().x, 1);
}

TEST_F(HuePlay, ANewBoardAndEachSwapAreSavedAtOnce) {
  Open();
  Play().Tap("size/1");
  // Read without waiting, so the save must exist as soon as the size is tapped.
  const FieldState state = Saved().value();
  Play().Wait(0.5s);
  for (int taps = 0; const Cell& cell : state.field) {
    // The counter advances only for tiles that are not pinned, so exactly two of them are tapped,
    // which makes one swap.
    if (!cell.isPinned && taps++ < 2) Play().Tap(fmt::format("Index_{}", cell.index));
  }
  EXPECT_EQ(Saved().value().currentMoves, 1);
}

TEST_F(HuePlay, PinnedTilesIgnoreTapsAndASecondTapPutsATileBack) {
  OpenWith(OneSwapLeft());
  // 0 and 4 are pinned, so only 6 is picked up, and tapping it again puts it back without a move.
  TapTiles({0, 6, 4});
  TapTiles({6});
  EXPECT_EQ(TextOf("moves"), "0");

  TapTiles({6, 7});
  TapTiles({7, 8});
  const auto places = SavedPlaces();
  // Swapping places 6 and 7 and then 7 and 8 carries tile 6 on to place 8, while tiles 7 and 8
  // each end one place lower.
  EXPECT_THAT(std::span(places).subspan(6, 3), ElementsAre(8, 6, 7));

  Press("home");
  EXPECT_EQ(TakeStartsAndEnds().back(), "end discontinue Main");
  EXPECT_TRUE(payload_.at("gameLength").is_string());
  // The length depends on how long the test played, so only its kind is checked before the rest is
  // compared exactly.
  payload_.erase("gameLength");
  // The score counts tiles at home: 35, less tiles 1 and 2 and the three just moved, is 30. Pins
  // are written as row and column, so place 30 is 7A.
  EXPECT_EQ(payload_, ParseJson(R"({"gridSize": "5x7", "boardColors": "C1#008000,C2#FF8000,C3#008033,C4#008000",
                                    "boardPins": "1A,1E,7A,7E,", "score": "30", "moveCount": "2"})"));
}

TEST_F(HuePlay, MoveAndTimeRecordsFallSeparatelyAndOnlyTimeEarnsTheTrophy) {
  // The order matters, as records carry over and the last swap adds a move. The first game sets 20
  // moves and 60 seconds; the second improves only the moves, to 10; the third only the time, to
  // 30 seconds; the fourth neither.
  const struct {
    int moves;
    float time;
    const char *title, *shownMoves, *shownTime;
  } games[] = {{19, 60, "New record!", "Best 20", "Best 01:00"},
               {9, 90, "Solved!", "Previous best 20", "Best 01:00"},
               {29, 30, "New record!", "Best 10", "Previous best 01:00"},
               {39, 99, "Solved!", "Best 10", "Best 00:30"}};
  for (const auto& game : games) {
    OpenWith(OneSwapLeft(game.moves, game.time));
    TapTiles({1, 2});
    Play().Wait(0.3s);
    EXPECT_EQ(TextOf("title"), game.title);
    EXPECT_EQ(TextOf("record moves"), game.shownMoves);
    EXPECT_EQ(TextOf("record time"), game.shownTime);
    PressBack();
    Press("home");
  }
}

TEST_F(HuePlay, WithoutAGameEveryButtonStillWorks) {
  ReachLobby();
  Store(OneSwapLeft());
  OpenFromSelector();
  EXPECT_FALSE(Shows("close"));
  PressBack();
  PressBack();
  EXPECT_THAT(Play().Look().screens, ElementsAre("GameScreen"));
  EXPECT_TRUE(ShowsText("Choose a size"));
  for (const auto* name : {"new game", "yes", "close", "home"}) Press(name);
  EXPECT_EQ(TopScreen(), "LobbyScreen");
  // The stored game was never continued on this way in, so nothing has started or ended.
  EXPECT_THAT(TakeStartsAndEnds(), IsEmpty());

  OpenFromSelector();
  for (const auto* name : {"size/2", "new game", "yes", "size/3"}) Press(name);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new GameSelectPopup", "end abandon Main", "start new Main"));
}

TEST_F(HuePlay, ADamagedOrSolvedSaveLeadsToTheChoiceOfSize) {
  // tooWide is copied before the null goes in, so each save has one fault: 6 by 7 asks for 42
  // cells where the list holds 35.
  Json withNull = ToJson(OneSwapLeft()), tooWide = withNull;
  withNull["field"][0] = nullptr;
  tooWide["sizeX"] = 6;
  FieldState solved = OneSwapLeft();
  // Undoes the one swap that was left, which makes this a finished game.
  solved.Swap(1, 2);
  for (const Json& save : {withNull, tooWide, ToJson(solved)}) {
    OpenWith(save);
    EXPECT_EQ(TopScreen(), "NewGameFieldSelectScreen");
    PressBack();
    Press("home");
  }
}

TEST_F(HuePlay, WithoutPresetsAGameStillStarts) {
  Open();
  // The presets are emptied after opening, when the application exists, and before a size starts
  // the game.
  HuePuzzleApplication::Instance()->colors.clear();
  Press("size/1");
  EXPECT_TRUE(Logged("nothing to choose from"));
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lobby"));
}

TEST_F(HuePlay, TheSettingsAreLogged) {
  OpenWith(OneSwapLeft());
  for (const auto* name : {"settings", "sound", "sound"}) Press(name);
  PressBack();
  std::vector<std::string> names;
  for (const auto& event : Play().TakeEvents()) {
    if (event.name.starts_with("Settings_")) names.push_back(event.name);
  }
  EXPECT_THAT(names, ElementsAre("Settings_Open", "Settings_SoundOff", "Settings_SoundOn", "Settings_Close"));
}

}  // namespace
}  // namespace zen::HuePuzzle
