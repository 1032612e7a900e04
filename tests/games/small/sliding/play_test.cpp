/*
 * Plays the sliding puzzle through the app's own screens: taps and button presses go in, and the
 * visible texts, the save, the stored records and the logged starts and ends are read back.
 * OpenWith puts a prepared board in place, while RestartAsIfKilled followed by Open shows what
 * outlived the session. TakeStartsAndEnds hands over the events since it was last called or the
 * app restarted, so the place of that call decides what a list holds. Tests that hold for both the
 * numbered and the picture game run under BothGames.
 */
#include <deque>
#include <ranges>
#include <set>
#include <stdexcept>

#include "engine/canvas/box.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/sliding_puzzle_application.h"
#include "shell/storage/zentile_prefs.h"
#include "support/app/sliding_play.h"

namespace zen::SlidingPuzzle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The fewest taps that solve a lightly mixed board.
std::vector<int> Solution(const FieldState& start) {
  // Breadth first: boards leave the queue in order of their number of taps, so the first solved
  // one has the shortest list. The queue grows quickly with the depth, which is why the mixing
  // must be light.
  std::deque<std::pair<FieldState, std::vector<int>>> queue{{start, {}}};
  std::set seen{start.field};
  // With no solution the queue runs empty, and at(0) then throws where front() would be undefined.
  for (; !queue.at(0).first.IsSolved(); queue.pop_front()) {
    for (const int number : start.field) {
      // A fresh copy for each number, because TryMoveTile changes the board even when the result
      // turns out to have been seen before.
      auto [state, taps] = queue.front();
      taps.push_back(number);
      if (state.TryMoveTile(number) && seen.insert(state.field).second) queue.emplace_back(state, taps);
    }
  }
  return queue.front().second;
}

class BothGames : public SlidingPlay, public testing::WithParamInterface<std::string> {
 protected:
  BothGames() : SlidingPlay(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Sliding, BothGames, testing::Values("sliding", "sliding_picture"));

TEST_P(BothGames, AWholeGameIsKilledResumedSolvedAndStartedAgain) {
  // A small multiplier keeps the shuffle short enough for Solution to search.
  SetRemoteConfig(R"({"sp_shuffle_animation_easy_games_multiplier": 2})");
  Open();
  EXPECT_FALSE(Shows("close"));
  Press("size/3");
  Settle();
  EXPECT_TRUE(GameController::Instance()->IsPlaying()) << "The shuffle runs under the rules";
  Play().TapText("START GAME");
  Settle();
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lobby"));
  EXPECT_EQ(payload_, ParseJson(R"({"difficulty": "3"})"));
  EXPECT_EQ(TextOf("time"), "00:00");
  const auto shuffled = Seen();

  RestartAsIfKilled();
  Open();
  ASSERT_EQ(Seen(), shuffled);
  const auto taps = Solution(Saved().value());
  // The taps are not spaced by a Settle, so the count below also shows that no tap of the solution
  // was lost.
  for (const int number : taps) TapTile(number);
  Settle();
  EXPECT_TRUE(ShowsText("New record!"));
  EXPECT_EQ(TextOf("result moves"), std::to_string(taps.size()));
  EXPECT_EQ(TextOf("best"), std::to_string(taps.size())) << "The board behind the end shows the new record";
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Lobby", "end win Win"));
  EXPECT_EQ(payload_.at("move_count"), std::to_string(taps.size()));

  Press("play again");
  PressBack();
  EXPECT_EQ(TopScreen(), "NewGameSelectSubGameScreen");
  EXPECT_FALSE(Shows("close"));
  Press("tile/" + GetParam());
  Press("size/3");
  EXPECT_EQ(TopScreen(), "GameScreen");
  // No abandon comes before this start, because the win had already ended the earlier game.
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Win"));
  EXPECT_EQ(TextOf("best"), std::to_string(taps.size()));
  EXPECT_EQ(TextOf("moves"), "0");
}

TEST_P(BothGames, TheSaveHoldsEachSlideAndTheWinFromTheFrameOfTheTap) {
  // The hole stands first in the last row, followed by 13, 14 and 15. Tapping 14 takes 13 along
  // and leaves 15 beyond the hole, so two taps solve the board and the count goes from 5 to 6 to
  // 7.
  OpenWith(OneSlideLeft(5, 10));
  // Neither tap waits for its tile to arrive.
  Play().Tap(NameOf(14));
  EXPECT_EQ(Saved()->currentMoves, 6);
  RestartAsIfKilled();
  Open();
  EXPECT_EQ(TextOf("moves"), "6");

  Play().Tap(NameOf(15));
  ASSERT_TRUE(Saved()->IsSolved());
  EXPECT_EQ(Saved()->currentMoves, 7);
  EXPECT_EQ(ZentilePrefs::GetInt("[1]RecordMoves"), 7);
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Lobby", "end win Win"));
  RestartAsIfKilled();
  Open();
  // A solved save is nothing to continue, so the sizes are offered, while the record written at
  // the winning tap remains.
  EXPECT_EQ(TopScreen(), "NewGameFieldSelectScreen");
  EXPECT_EQ(ZentilePrefs::GetInt("[1]RecordMoves"), 7);
}

// The solved board shows the way out that the back key takes: both close it over the board.
TEST_F(SlidingPlay, TheEndsCloseButtonDoesWhatTheBackKeyDoes) {
  for (const bool button : {true, false}) {
    OpenWith(OneSlideLeft());
    TapTile(15);
    Settle();
    ASSERT_THAT(TopScreen(), testing::EndsWith("GameOverScreen"));
    button ? Press("close") : PressBack();
    EXPECT_THAT(Play().Look().screens, ElementsAre("GameScreen")) << button;
    Restart();
  }
}

// The likeness of the board on the end is taken once the last tile's face has come to rest beside its neighbours.
TEST_F(SlidingPlay, TheEndShowsTheSolvedBoardWithItsLastTileInPlace) {
  auto state = FieldState::Solved(3);
  // The 6 drops into the corner below it, which leaves the hole at the end of the middle row. The
  // tap then brings it up beside 4 and 5, so its height and its spacing both show whether it
  // arrived.
  state.TryMoveTile(6);
  OpenWith(state);
  TapTile(6);
  Settle();
  ASSERT_EQ(TopScreen(), "ColorSlideGameOverScreen");
  // The likeness is drawn last, over the board.
  const auto nodes = Play().Look().nodes;
  const auto centreOnTop = [&nodes](int number) {
    const auto last = std::ranges::find(nodes | std::views::reverse, std::to_string(number), &NodeView::text);
    // The lambda has to return a point, so a missing tile is reported by an exception, which fails
    // the test.
    if (last == nodes.rend()) throw std::runtime_error("no tile " + std::to_string(number));
    return last->Center();
  };
  const Vec2 four = centreOnTop(4), five = centreOnTop(5), six = centreOnTop(6);
  EXPECT_NEAR(six.y, five.y, 0.5);
  EXPECT_NEAR(six.x - five.x, five.x - four.x, 0.5);
}

// As the player sees it: a slide takes a piece's move time, and slows as it arrives.
TEST_F(SlidingPlay, ATileGlidesIntoItsCellInAPiecesMoveTime) {
  OpenWith(OneSlideLeft());
  const auto seenAt = [] { return Face(13).WorldRect().Center().x; };
  const float from = seenAt();
  // The tap's second frame is the first of the slide.
  Play().Tap(NameOf(13));
  // Counts the frames in which the tile moved. The loop ends at the first frame that leaves it
  // where it was, and the limit of 30 stops a tile that never comes to rest, which then fails the
  // upper bound.
  int frames = 1;
  std::vector<float> steps{std::abs(seenAt() - from)};
  for (float previous = seenAt(); frames < 30; ++frames) {
    Play().RunFrames(1);
    const float now = seenAt();
    if (now == previous) break;
    steps.push_back(std::abs(now - previous));
    previous = now;
  }
  EXPECT_GE(frames, 6) << "100 ms at 60 frames a second";
  EXPECT_LE(frames, 9) << "150 ms";
  EXPECT_GT(steps.front(), steps.back()) << "eased out";
}

TEST_F(SlidingPlay, TheTwoRecordsOfASizeFallSeparatelyAndASolvedSaveAsksForASize) {
  OpenWith(OneSlideLeft(30, 60));
  TapTile(15);
  EXPECT_EQ(TopScreen(), "ColorSlideGameOverScreen");
  Restart();
  // The first win took 31 moves and about 60 seconds, this one takes 10 moves and about 90
  // seconds. Only the record for moves may fall; the time must stay at the first game's.
  OpenWith(OneSlideLeft(9, 90));
  Looks::SetUseColorSlide(false);
  TapTile(15);
  Settle();
  EXPECT_EQ(TopScreen(), "GameOverScreen");
  EXPECT_TRUE(ShowsText("Solved!"));
  EXPECT_EQ(TextOf("record moves"), "Previous best 31");
  EXPECT_EQ(TextOf("record time"), "Best 01:00");

  RestartAsIfKilled();
  Open();
  EXPECT_EQ(TopScreen(), "NewGameFieldSelectScreen");
  EXPECT_EQ(ZentilePrefs::GetInt("[1]RecordMoves"), 10);
  // The clock may run on a little before the win is taken, so anything from 60 to 61 seconds
  // passes.
  EXPECT_NEAR(ZentilePrefs::GetFloat("[1]RecordTime"), 60.5, 0.5);
  EXPECT_THAT(TakeStartsAndEnds(), IsEmpty());
}

TEST_F(SlidingPlay, OnlyTapsThatSlideCountAndTheFirstStartsTheClock) {
  OpenWith(OneSlideLeft());
  // The hole is in the first column of the last row and 10 is in the second column of the third,
  // so they share no line. Neither this tap nor one on the hole may count or start the clock.
  TapTile(10);
  TapTile(kHole);
  Play().Wait(2s);
  EXPECT_EQ(TextOf("moves"), "0");
  EXPECT_EQ(TextOf("time"), "00:00");

  // The second finger lifts while the first one's tile still slides.
  const auto view = Play().Look();
  Play().Down(view.Named("Number_13")->Center(), 0);
  // Once 13 has moved, 15 is in line with the hole and its tap would solve the board. The single
  // move and the unsolved field below show that a tap is ignored while a tile slides.
  Play().Down(view.Named("Number_15")->Center(), 1);
  Play().Up(0);
  Play().Up(1);
  Play().Wait(2.5s);
  EXPECT_EQ(TextOf("moves"), "1");
  EXPECT_EQ(TextOf("time"), "00:02");
  EXPECT_THAT(Seen(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15));
  EXPECT_EQ(Saved()->field, Seen());
  EXPECT_GE(Saved()->currentTime, 2);
}

TEST_F(SlidingPlay, SwapsAreEarnedByAVideoSpentOneByOneAndKept) {
  OpenWith(OneSlideLeft());
  Play().Wait(21s);
  Press("swap");
  Play().Wait(3.2s);
  Press("close");
  EXPECT_EQ(TextOf("swaps"), "3");
  EXPECT_TRUE(Shows("swap tooltip"));

  // A second tap puts a tile back, and so does leaving the mode.
  for (const int number : {5, 5, 6}) TapTile(number);
  Press("swap");
  EXPECT_FALSE(Shows("swap tooltip"));
  EXPECT_EQ(Seen(), OneSlideLeft().field);

  Play().PressKey(Key::Space);
  TapTile(1);
  // The 1 shares the hole's column, so an ordinary tap would have pushed 1, 5 and 9 down together.
  // Here 1 and the hole trade places and 5 and 9 stay put. The swap counts as one move and leaves
  // two of the three swaps.
  TapTile(kHole);
  EXPECT_FALSE(Shows("swap tooltip"));
  const auto swapped = Seen();
  EXPECT_THAT(swapped, ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 13, 14, 15));

  RestartAsIfKilled();
  Open();
  EXPECT_EQ(Seen(), swapped);
  EXPECT_EQ(TextOf("swaps"), "2");
  EXPECT_EQ(TextOf("moves"), "1");
}

TEST_F(SlidingPlay, WithoutAVideoThereIsNoSwap) {
  SetRemoteConfig(R"({"ads_max_android_rewarded_video_id": ""})");
  OpenWith(OneSlideLeft());
  Play().Wait(21s);
  Press("swap");
  EXPECT_FALSE(Shows("swaps"));
  EXPECT_TRUE(Shows("video note")) << "The tap is answered at once";
  // The failed request must not leave the board in swap mode: this tap slides the tile and counts
  // as a move.
  TapTile(13);
  EXPECT_EQ(TextOf("moves"), "1");
}

TEST_F(SlidingPlay, TheFirstGamesAreEasyAndAMissingMultiplierStillShuffles) {
  SetRemoteConfig(R"({"sp_shuffle_animation": false, "sp_shuffle_animation_multiplier": null,
      "sp_shuffle_animation_easy_games_multiplier": 0.1, "sp_shuffle_animation_easy_games_count": 1})");
  const auto misplaced = [&] {
    const auto field = Seen();
    // The number is taken by reference so that its address gives its place; a copy would break the
    // subtraction. The first cell should hold 1, the second 2, and so on. The hole is 0 and
    // therefore counts as misplaced wherever it stands.
    return std::ranges::count_if(field, [&](const int& number) { return number != &number - field.data() + 1; });
  };
  Open();
  Start(6);
  // With a multiplier of 0.1 the shuffle is a single step. On a board of six by six that shifts at
  // most five tiles and the hole, which makes six misplaced cells.
  EXPECT_LE(misplaced(), 6);
  Press("new game");
  Press("tile/sliding");
  Start(6);
  // The one easy game is used up, so the null multiplier applies and has to fall back to a usable
  // value.
  EXPECT_GT(misplaced(), 20);
  EXPECT_EQ(Saved()->field, Seen());
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start new Lobby", "end abandon Main", "start new Main"));
}

TEST_F(SlidingPlay, ANewGameInTheMiddleOfAShuffleTakesItsPlace) {
  SetRemoteConfig(R"({"sp_shuffle_animation_multiplier": 30, "sp_shuffle_animation_easy_games_count": 0})");
  Open();
  Press("size/6");
  Press("play");
  Press("new game");
  Press("tile/sliding");
  // Proves that the long shuffle was still running when it was replaced. Steps left over from it
  // would change the small board during the Settle below.
  ASSERT_FALSE(GameController::Instance()->IsPlaying());
  Start(3);
  const auto shuffled = Seen();
  Settle();
  EXPECT_EQ(Seen(), shuffled);
  EXPECT_EQ(Saved()->field, shuffled);
  EXPECT_EQ(shuffled.size(), 9u);
}

TEST_F(SlidingPlay, TheSaveIsFullyMixedWhileTheShuffleIsStillShown) {
  SetRemoteConfig(R"({"sp_shuffle_animation_multiplier": 30, "sp_shuffle_animation_easy_games_count": 0})");
  Open();
  Press("size/6");
  Press("play");
  ASSERT_FALSE(GameController::Instance()->IsPlaying());
  // The save is taken early in the shuffle and compared with the board at its end, so a kill in
  // between resumes on the same mixed board.
  const auto savedMeanwhile = Saved().value();
  Play().Wait(6s);
  EXPECT_EQ(Seen(), savedMeanwhile.field);
}

TEST_F(SlidingPlay, StoredSwapsAndRecordsThatCannotBeTrueCountAsNone) {
  ReachLobby();
  Slot<Preferences>().SetInt("slidingAvailableSwaps", -4);
  // A record of -7 moves could never be beaten. Taken as no record, it lets the 31 moves of this
  // game count as a new one. The key here carries the game's name, which the ZentilePrefs calls
  // leave out.
  Slot<Preferences>().SetInt("sliding[1]RecordMoves", -7);
  Slot<Preferences>().SetFloat("sliding[1]RecordTime", -1);
  OpenWith(OneSlideLeft(30, 60));
  EXPECT_EQ(TextOf("best"), "–") << "No record yet";
  EXPECT_TRUE(Slot<Stage>().Scene().Find("watch an ad")->IsActive());
  TapTile(15);
  EXPECT_TRUE(ShowsText("New record!"));
  EXPECT_EQ(ZentilePrefs::GetInt("[1]RecordMoves"), 31);
}

TEST_F(SlidingPlay, TheShuffleWaitsForTheInterstitial) {
  SetRemoteConfig(R"({"ads_interstitial_enabled": true, "single_screen_tutorial_config":
      {"sliding": {"enable": false}}, "ad_remote_config":
      {"max_interstitials": [{"tag": "default", "android_adunit_id": "ad", "cpm_floor": -1}]}})");
  Play().PaintEvery(100);
  Play().Wait(30s);
  Open();
  // A player's first game has no ad.
  Press("size/3");
  EXPECT_EQ(TopScreen(), "GameScreen");
  for (const char* button : {"new game", "tile/sliding", "size/3"}) Press(button);
  Play().Wait(4s);
  // The board is still in its solved order four seconds on, so the shuffle has not begun behind
  // the ad. It runs only after the ad is closed.
  EXPECT_TRUE(GameController::Instance()->GameField()->IsSolved());
  Press("close");
  Play().Wait(2s);
  EXPECT_TRUE(GameController::Instance()->IsPlaying());
}

TEST_F(SlidingPlay, ADamagedSaveIsNoGameAndEveryButtonCopesWithNone) {
  // Three cells cannot fill a board of size 3, which needs nine, so the save is refused and the
  // sizes are offered.
  OpenWith(FieldState{.field = {1, 2, 3}, .size = 3});
  EXPECT_EQ(TopScreen(), "NewGameFieldSelectScreen");
  PressBack();
  EXPECT_TRUE(ShowsText("Choose a size"));
  for (const char* button : {"settings", "colors", "rules", "play"}) Press(button);
  EXPECT_FALSE(Looks::UseColorSlide());
  Press("home");
  EXPECT_EQ(TopScreen(), "LobbyScreen");
  EXPECT_THAT(TakeStartsAndEnds(), IsEmpty());
}

TEST_F(SlidingPlay, HomeLogsAnEndAndTheBackKeyDoesNot) {
  OpenWith(OneSlideLeft());
  PressBack();
  Open();
  Press("home");
  // Two continues with nothing between them: leaving by the back key logged no end, and the second
  // Open picked up the same save.
  EXPECT_THAT(TakeStartsAndEnds(), ElementsAre("start continue Lobby", "start continue Lobby", "end discontinue Main"));
  EXPECT_EQ(payload_, ParseJson(R"({"difficulty": "4", "game_length": "0", "move_count": "0"})"));
}

TEST_F(SlidingPlay, TheLookSwitchesInMidGameButNotWhileATileMoves) {
  SetRemoteConfig(R"({"sp_default_mode": "number"})");
  const auto colorOf = [](int number) { return Face(number).Require<Box>().GetColor(); };
  OpenWith(OneSlideLeft());
  EXPECT_EQ(colorOf(1), colorOf(13));
  // The 9 slides down into the last row, and the switch is asked for while it is still moving, so
  // it must have no effect.
  Play().Tap("Number_9");
  GameController::Instance()->SwitchGameMode(true);
  EXPECT_FALSE(Looks::UseColorSlide());
  Settle();
  const auto before = Seen();

  for (const char* button : {"settings", "colors", "back"}) Press(button);
  EXPECT_EQ(Seen(), before);
  EXPECT_EQ(colorOf(1), Looks::GetColorPair()->From);
  // The 9 now stands in the row of 13, 14 and 15 but keeps the colour of 12, whose home row it
  // shares. Colours go by a tile's number and not by where it lies.
  EXPECT_EQ(colorOf(9), colorOf(12));
  EXPECT_NE(colorOf(9), colorOf(13));
}

TEST_P(BothGames, WithNoPicturesOrColorsTheTilesAreStillNumbers) {
  Open();
  SlidingPuzzleApplication::Instance()->settings.images.clear();
  SlidingPuzzleApplication::Instance()->settings.colorPairs.clear();
  Start(3);
  EXPECT_TRUE(Logged("nothing to choose from"));
  EXPECT_TRUE(ShowsText("8"));
}

TEST_F(PicturePlay, TilesArePiecesOfAPictureThatIsKeptAndCanBePreviewed) {
  Open();
  Looks::SetUseColorSlide(true);
  // The picture game ignores the colour setting, so it offers no button for it either.
  EXPECT_FALSE(Looks::UseColorSlide());
  EXPECT_FALSE(Shows("colors"));
  Start(4);
  const auto name = ZentilePrefs::GetString("slidepuz_image_name");
  RestartAsIfKilled();
  Open();
  const auto& piece = Face(7).Require<Image>();
  EXPECT_EQ(piece.GetPicture(), Picture::Load("art/sliding/" + name + ".svg"));
  // On a board of four by four the 7 belongs in the third column of the second row. Its window
  // starts at 2 × 0.25 from the left and, counted from the bottom, at 2 × 0.25 as well.
  EXPECT_EQ(piece.Window(), Rect::At({0.5f, 0.5f}, Vec2{0.25f}));
  EXPECT_FALSE(ShowsText("7"));

  const Node& whole = *GameController::Instance()->Board().GetNode().Find("whole picture");
  Play().Down(Play().Look().Named("preview")->Center());
  EXPECT_TRUE(whole.IsActive());
  Play().Up();
  EXPECT_FALSE(whole.IsActive());
  Play().Down(Play().Look().Named("preview")->Center());
  // The app is paused with the finger still down, so no lift arrives to hide the picture; the
  // pause itself has to end the preview.
  Play().Pause(1s);
  Settle();
  EXPECT_FALSE(whole.IsActive());
}

}  // namespace
}  // namespace zen::SlidingPuzzle
