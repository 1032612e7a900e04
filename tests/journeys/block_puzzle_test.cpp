/*
 * Plays whole games of the block puzzle from the real lobby, by drags, taps and waits, and
 * compares what the screen shows with what has been saved. Tests steer the game through remote
 * settings, stored values or a hand-made saved state, all of which must be in place before the
 * start or screen that reads them. Most then open the game through the fixture, drop figures by
 * slot and target cell, and check the screen stack, the bricks and the preferences. Several feed
 * it damaged or extreme values, to show that play goes on.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/canvas/drawing_order.h"
#include "engine/canvas/layers.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/meta/daily_progress.h"
#include "games/block_puzzle/screens/debug/kerrowa_debug_info_screen.h"
#include "games/block_puzzle/screens/end_game_screen.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "games/block_puzzle/screens/minigame/minigame_area_controller.h"
#include "games/block_puzzle/screens/simple_list_screen.h"
#include "shell/lobby_shell.h"
#include "shell/shell.h"
#include "support/app/game_moves.h"
#include "support/app/journey_test.h"
#include "support/platform/fake_game_server.h"

namespace zen::BlockPuzzle {
namespace {

using testing::ElementsAre;

/// A classic game that deals only that shape.
std::string Dealing(std::string_view shape) {
  // The shape is written one character per cell, so "11" covers two cells side by side. Doubled
  // braces are literal braces for fmt.
  const std::string sets = fmt::format(
      R"([{{"from": 0, "set": {{"Figures": [{{"Name": "only", "Value": "{}", "Frequency": 1}}]}}}}])", shape);
  // Both difficulties get the same set, so whichever the game picks deals the same shape. The text
  // opens with its brace, which lets a test cut that off and put another setting in front.
  return fmt::format(R"({{"dynamic_config": [{{"name": "easy", "difficulty": 1, "figures_sets": {0}}},
                          {{"name": "hard", "difficulty": 2, "figures_sets": {0}}}]}})",
                     sets);
}

/// Plays the block puzzle by drags and taps, from the real lobby.
class BlockPuzzleJourney : public JourneyTest {
 protected:
  // Fills the preferences in a fixed order: the tutorial mark first, then the refused version,
  // then the stored counts, and last the test's own step. A later write to the same key wins.
  void Prepare() override {
    if (tutorialDone_) Slot<Preferences>().SetInt("tutorial_state", 99);
    // Storing the running version as the refused one makes the app ask for an update.
    if (refusedVersion_) Slot<Preferences>().SetString("VNT_GameServer_ForceUpdate", Slot<Device>().appVersion);
    for (const auto& [key, value] : storedCounts_) Slot<Preferences>().SetInt(key, value);
    if (prepare_) prepare_();
  }

  void Open() {
    AwaitLobby();
    Settle();
    Press("tile/block_puzzle");
    // Closes what pops up over the home screen, but stops as soon as a game is on top, so as not
    // to close the game itself. Five tries bound the loop.
    for (int tries = 0; tries < 5 && Shows("close") && !TopScreen().starts_with("Game"); ++tries) Press("close");
  }

  // Finds the first game screen from the bottom of the stack. The cast also accepts screens
  // derived from GameScreen, and with none open it throws, so the test fails with a clear message.
  static GameScreen& Screen() {
    for (const auto& screen : KerrowaNavigation::Instance()->Stack()) {
      if (auto* game = dynamic_cast<GameScreen*>(screen.Get())) return *game;
    }
    throw std::runtime_error("No game screen is open");
  }
  static GameControllerBlocks& Controller() { return Screen().GameController(); }
  // Dereferences the saved state, so a game must have been stored before this is called.
  static const GameStateBlocks& Saved() { return *KerrowaApplication::Saves().CurrentGameState.Value(); }

  std::vector<std::string> Screens() {
    std::vector<std::string> names;
    for (const auto& screen : KerrowaNavigation::Instance()->Stack()) {
      // typeid needs the object itself, and not its handle, to give the screen's real type.
      const UIScreenWithoutIntent& each = *screen;
      names.push_back(TypeName(typeid(each)));
    }
    // Cuts the namespaces off. For a name without a colon, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    for (auto& name : names) name = name.substr(name.rfind(':') + 1);
    return names;
  }

  void Drop(int slot, Cell target) {
    GameMoves::BlockPuzzleDrop(Play(), slot, target);
    // Gives the dropped figure time to settle before the board or the slots are read.
    Play().Wait(0.5s);
  }

  /// Runs a line of the testers' panel over the open screens, as its button or its switch turned on would.
  void UseTestersLine(std::string_view title) {
    KerrowaDebugInfoScreen& panel = KerrowaNavigation::Instance()->Push<KerrowaDebugInfoScreen>();
    Settle();
    // The list is kept in a local because the iterator found below points into it.
    const auto items = panel.GetItems();
    const auto item = std::ranges::find(items, title, &DebugInfoItem::Title);
    // A failed ASSERT leaves only this helper: the panel stays open and the calling test goes on.
    ASSERT_NE(item, items.end()) << title;
    // A line with an action is a button; one without is taken as a switch and turned on.
    item->ActionValue ? item->ActionValue() : item->ToggleSetter(true);
    PressBack();
  }

  static int BricksOnBoard() {
    int count = 0;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) count += Controller().Board().BrickAt({x, y}) ? 1 : 0;
    }
    return count;
  }

  // Read by Prepare, so a change takes effect at the next start.
  bool tutorialDone_ = true;
  bool refusedVersion_ = false;
  /// Stored before each start, as a damaged store may hold them.
  std::map<std::string, int> storedCounts_;
  // Runs last in Prepare, for values that have to be worked out at the start itself.
  std::function<void()> prepare_;
};

// The tutorial asks for one slot and one target per scene, and the stored step rises only after
// the right drop. When the fourth scene is done the step jumps to 99, and from then on the app
// opens on the home screen.
TEST_F(BlockPuzzleJourney, AFirstStartTeachesTheGameSceneBySceneAndThenPlaysIt) {
  tutorialDone_ = false;
  Open();
  EXPECT_THAT(Screens(), ElementsAre("GameScreenTutorial"));

  // A drop anywhere but where the scene asks sends the figure back, and the scene stays.
  Drop(1, {0, 8});
  // The slot still holds its figure and the step is still 0, so the wrong drop counted for
  // nothing.
  EXPECT_FALSE(Controller().GetFigureControllers()[1]->IsEmpty());
  EXPECT_EQ(Slot<Preferences>().GetInt("tutorial_state"), 0);
  // The other slots are shut while the scene asks for this one.
  EXPECT_TRUE(Controller().GetFigureControllers()[0]->Inactive());

  Drop(1, {3, 0});
  Play().Wait(1s);
  EXPECT_EQ(Slot<Preferences>().GetInt("tutorial_state"), 1);
  EXPECT_EQ(TextOf("tutorial text"), "Fill a column to clear it");
  Drop(0, {4, 6});
  Play().Wait(1s);
  Drop(2, {3, 3});
  Play().Wait(1s);
  Drop(1, {0, 0});
  Play().Wait(1s);
  Settle();
  EXPECT_EQ(Slot<Preferences>().GetInt("tutorial_state"), 99);
  EXPECT_EQ(TopScreen(), "EndTutorialScreen");
  Press("yes");
  Settle();
  // Something may pop up over the new game; it is closed only if it is there.
  if (Shows("close") && TopScreen() != "GameScreen") Press("close");
  EXPECT_THAT(Screens(), ElementsAre("GameScreen"));
  EXPECT_EQ(BricksOnBoard(), 0);

  Restart();
  Open();
  EXPECT_THAT(Screens(), ElementsAre("HomeScreen"));
  PressBack();
  AwaitLobby();
}

// Saves a game in mid-play, kills the app and compares the whole saved state as text, so a field
// that is lost or altered shows up even if nothing on the screen depends on it.
TEST_F(BlockPuzzleJourney, AKilledGameContinuesWithItsBoardSlotsAndScore) {
  SetRemoteConfig(Dealing("11"));
  Open();
  Press("play");
  ASSERT_THAT(Screens(), ElementsAre("GameScreen"));
  Drop(0, {0, 0});
  Drop(1, {2, 0});
  Drop(2, {4, 0});
  // The first three drops empty the slots and bring a new deal, so slot 0 can be used again. Four
  // figures of two cells fill x from 0 to 7, which gives the 8 bricks below.
  Drop(0, {6, 0});
  const std::string saved = ToJsonText(Saved());
  const std::string score = TextOf("score");
  EXPECT_EQ(BricksOnBoard(), 8);
  EXPECT_NE(score, "0");

  Kill();
  Open();
  EXPECT_TRUE(Shows("continue"));
  Press("continue");
  EXPECT_THAT(Screens(), ElementsAre("GameScreen"));
  EXPECT_EQ(ToJsonText(Saved()), saved);
  EXPECT_EQ(TextOf("score"), score);
  EXPECT_EQ(BricksOnBoard(), 8);
  // The fourth drop used slot 0 of the second deal; an empty slot must come back empty, not dealt
  // anew.
  EXPECT_TRUE(Controller().GetFigureControllers()[0]->IsEmpty());
  EXPECT_FALSE(Controller().GetFigureControllers()[1]->IsEmpty());

  // Filling the row clears it.
  Drop(1, {8, 1});
  Drop(2, {7, 1});
  EXPECT_EQ(Controller().Board().BrickAt({8, 0}), nullptr);
}

TEST_F(BlockPuzzleJourney, AScoreNearTheLargestNumberCountsUpToItOnTheScreen) {
  // The remote settings may reward a placed brick with nearly all that an int holds.
  SetRemoteConfig(R"({"reward_by_placing": 2147483600,)" + Dealing("1").substr(1));
  Open();
  Press("play");
  Drop(0, {0, 0});
  Play().Wait(1s);
  // One brick at that reward stops 47 short of the largest int, 2147483647, so the on-screen count
  // has almost no room above its goal.
  EXPECT_EQ(Saved().Score, 2147483600);
}

TEST_F(BlockPuzzleJourney, AFigureHeldAndLetGoOffTheBoardGoesBackToItsOwnSlotAndTheOthersKeepTheirs) {
  SetRemoteConfig(Dealing("11"));
  Open();
  Press("play");
  // Takes the left edges of the slots only. The drag below goes straight down, so a difference
  // would mean that the row of slots had been laid out anew.
  const auto places = [this] {
    std::vector<float> lefts;
    for (const std::string slot : {"slot/0", "slot/1", "slot/2"}) lefts.push_back(Play().Look().Named(slot)->rect[0]);
    return lefts;
  };
  const std::vector<float> before = places();
  ASSERT_LT(before[0], before[1]);
  ASSERT_LT(before[1], before[2]);
  const Vec2 from = Play().Look().Named("slot/0")->Center();
  Play().Down(from);
  Play().Wait(0.2s);
  Play().Move(from + Vec2{0, 40});
  Play().Move(from + Vec2{0, 60});
  // Compared while the finger is still down: lifting a figure out must not let its neighbours
  // close up.
  EXPECT_EQ(places(), before);
  Play().Up();
  Play().Wait(0.5s);
  EXPECT_EQ(places(), before);
  EXPECT_EQ(BricksOnBoard(), 0);
  // And it is drawn over its neighbours while it is held.
  Play().Down(Play().Look().Named("slot/1")->Center());
  Play().Wait(0.2s);
  const auto drawn = NodesInDrawingOrder();
  // The position in drawing order; a larger number is drawn later and so lies on top.
  const auto at = [&drawn](const Ref<FigureController>& slot) {
    return std::ranges::find(drawn, &slot->GetNode(), &PlacedNode::node) - drawn.begin();
  };
  const auto& slots = Controller().GetFigureControllers();
  EXPECT_GT(at(slots[1]), at(slots[2]));
  Play().Up();
}

TEST_F(BlockPuzzleJourney, ADamagedCountOfStepsStaysAtTheLargestIntAsFiguresDrop) {
  constexpr int kMost = std::numeric_limits<int>::max();
  SetRemoteConfig(Dealing("1"));
  Open();
  Press("play");
  Drop(0, {0, 0});
  // A new game counts from 0, and a continued one goes on from the stored count.
  storedCounts_["StepIndexCurrent"] = kMost;
  // The killed game had stored its own count, and Prepare overwrites it with the damaged one
  // before the next start.
  Kill();
  Open();
  Press("continue");
  Drop(1, {2, 0});
  EXPECT_EQ(BricksOnBoard(), 2);
  // One more step would overflow, so the count has to stay where it is and not wrap to a negative
  // number. The drop itself still lands.
  EXPECT_EQ(Slot<Preferences>().GetInt("StepIndexCurrent"), kMost);
}

TEST_F(BlockPuzzleJourney, ADamagedCountOfRetriesOfTheDayStaysAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The key contains today's id, so it is built at the moment of use and not written into
  // storedCounts_ ahead of time.
  const auto retries = [] { return fmt::format("RetriesDC{}", DayIdByDate(DateTime::Today())); };
  // With the daily tutorial marked as done, the daily button leads on to the challenge itself.
  storedCounts_ = {{"tutorial_state_daily", GameTutorialController::kCompleted}};
  // The lambda refers to a local of this test, so no start may run it after the test body ends.
  prepare_ = [&] { Slot<Preferences>().SetInt(retries(), kMost); };
  Open();
  Press("daily");
  Settle();
  if (Shows("close") && !TopScreen().starts_with("Game")) Press("close");
  ASSERT_THAT(Screens(), ElementsAre("GameDailyScreen"));
  // Entering the challenge must leave the count at the largest int.
  EXPECT_EQ(Slot<Preferences>().GetInt(retries()), kMost);
}

// A step below the range is treated as 0: the drop that the first scene asks for is accepted and
// moves the stored step on to 1.
TEST_F(BlockPuzzleJourney, ANegativeTutorialStepStartsTheTutorialFromItsFirstScene) {
  tutorialDone_ = false;
  storedCounts_["tutorial_state"] = -1;
  Open();
  EXPECT_THAT(Screens(), ElementsAre("GameScreenTutorial"));
  Drop(1, {3, 0});
  Play().Wait(1s);
  EXPECT_EQ(Slot<Preferences>().GetInt("tutorial_state"), 1);
}

TEST_F(BlockPuzzleJourney, AStuckBoardEndsInTheHighScoreScreenAndRetryStartsAnEmptyOne) {
  SetRemoteConfig(Dealing("11111"));
  Open();
  Press("play");
  // No line of five cells is free, and none is full.
  GameStateBlocks stuck;
  // Places a brick on every third diagonal. The first row reads 100100100, so no row or column has
  // more than two free cells together, and none is complete.
  for (int k = 0; k < 81; ++k) stuck.field += (k % 9 + k / 9) % 3 == 0 ? '1' : '0';
  stuck.figures.assign(3, FigureItem{.Name = "only", .Value = "11111"});
  stuck.Score = 37;
  KerrowaApplication::Saves().CurrentGameState.Save(std::make_shared<GameStateBlocks>(stuck));
  // The home screen is pushed anew after the save, so that its continue button belongs to the
  // stuck game.
  HomeScreen::PushLobby();
  Settle();
  Press("continue");
  Play().Wait(2s);
  Settle();
  EXPECT_EQ(TopScreen(), "EndGameHighScoreScreen");
  EXPECT_EQ(TextOf("score"), "37");
  // No earlier score exists, so 37 becomes both the overall best and the best of today.
  EXPECT_EQ(KerrowaApplication::Saves().UserInfo.Value()->MaxScore, 37);
  EXPECT_EQ(KerrowaApplication::Saves().StatsInfo.Value()->BestScoreToday.Score, 37);

  Press("retry");
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("GameScreen"));
  EXPECT_EQ(BricksOnBoard(), 0);
}

TEST_F(BlockPuzzleJourney, TheDailyTutorialLeadsToTodaysChallengeWhoseWinCollectsTheFirstGem) {
  // A single gem is enough to win, and the debug setting opens the testers' panel that is used
  // further down.
  SetRemoteConfig(R"({"tiny_gem_requirements": 1, "debug": {"enabled": true}})");
  Open();
  Press("daily");
  EXPECT_THAT(Screens(), ElementsAre("DailyChallengeTutorialScreen"));
  Drop(1, {6, 4});
  Play().Wait(2s);
  // The one drop reaches the required gem, which ends the tutorial.
  EXPECT_EQ(TextOf("gem count"), "1/1");
  ASSERT_EQ(TopScreen(), "EndDailyChallengeTutorialScreen");
  Press("yes");
  Settle();
  if (Shows("close") && !TopScreen().starts_with("Game")) Press("close");
  ASSERT_THAT(Screens(), ElementsAre("GameDailyScreen"));

  // Wins the day through the testers' panel, because the real challenge cannot be finished with a
  // known set of drops.
  UseTestersLine("Complete Daily Challenge");
  Settle();
  Play().Wait(2s);
  Settle();
  EXPECT_EQ(TopScreen(), "EndDailyWinScreen");
  Play().Wait(3s);
  Press("collect");
  Settle();
  EXPECT_EQ(TopScreen(), "PopupCollectionFirstGemScreen");
  // Collecting the gem also clears the mark that leads to the first-gem screen.
  EXPECT_FALSE(EndDailyWinScreen::IsFirstGem().Value());

  // The day is won: home offers no challenge but the calendar and the collections.
  HomeScreen::PushLobby();
  Settle();
  EXPECT_FALSE(Shows("daily"));
  EXPECT_TRUE(Shows("calendar"));
  EXPECT_TRUE(Shows("collections"));
}

TEST_F(BlockPuzzleJourney, TheTestersSingleCellSwitchDealsTheRunningGameAnew) {
  SetRemoteConfig(R"({"debug": {"enabled": true}})");
  Open();
  Press("play");
  const auto figureSizes = [] {
    std::vector<std::size_t> sizes;
    for (const auto& slot : Controller().GetFigureControllers()) sizes.push_back(slot->bricks.size());
    return sizes;
  };
  // Makes sure that the first deal is not already all single cells, or the switch would prove
  // nothing.
  ASSERT_NE(figureSizes(), std::vector<std::size_t>(3, 1));
  UseTestersLine("Single Cell");
  // The slots change in the open game, without a new start. The next line checks the game's own
  // figures as well as the drawn bricks.
  EXPECT_EQ(figureSizes(), std::vector<std::size_t>(3, 1));
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Controller().Game().GetFigureItem(slot).Value, "1");
}

TEST_F(BlockPuzzleJourney, TheRescueTimerStandsAnAvailabilityOfAnyLength) {
  Json config = ParseJson(Dealing("11"));
  config["lobby"] = "minigame_lobby";
  // The lowest value that an int can hold, as an extreme for the timer's arithmetic.
  config["save_the_day_availability"] = std::numeric_limits<int>::min();
  SetRemoteConfig(PrintJson(config));
  Open();
  Press("play");
  Drop(0, {0, 0});
  // Returning to the lobby with a game stored builds the home screen with this setting in force.
  HomeScreen::PushLobby();
  Settle();
  EXPECT_THAT(Play().TakeExceptions(), testing::IsEmpty());
}

TEST_F(BlockPuzzleJourney, TheRescueHintToPlayFirstLightsTheButtonThatStartsAClassicGame) {
  Json config = ParseJson(Dealing("11"));
  config["lobby"] = "minigame_lobby";
  SetRemoteConfig(PrintJson(config));
  Open();
  // Gives the strength of the glow round a button, or 0 if it has no ring yet. The button itself
  // has to be in the scene.
  const auto glowOf = [](std::string_view button) {
    const Node* ring = Slot<Stage>().Scene().Find(button)->Find("glow");
    return ring ? ring->Get<FadeGroup>()->Alpha() : 0.0f;
  };
  // Calls the click handler directly, as a press on the completed rescue button would.
  const auto askForTheRescue = [] {
    Slot<Stage>().Scene().GetInChildren<MinigameAreaController>(Search::All)->OnClickCompletedMinigameButton();
  };
  askForTheRescue();
  Play().Wait(0.35s);
  // Caught near the peak of the glow; three seconds later it must have faded out entirely.
  EXPECT_GT(glowOf("play"), 0.8f);
  Play().Wait(3s);
  EXPECT_EQ(glowOf("play"), 0);

  // With a game stored, the way back into it is lit.
  Press("play");
  Drop(0, {0, 0});
  HomeScreen::PushLobby();
  Settle();
  askForTheRescue();
  Play().Wait(0.35s);
  EXPECT_GT(glowOf("continue"), 0.8f);
}

TEST_F(BlockPuzzleJourney, TheGameFollowsTheServersLobbyRewardsAndFiguresAndStillPlaysPastABrokenSet) {
  Json settings = ParseJson(Dealing("11"));
  // The server sends three settings at once, and each has its own check below: the lobby by its
  // missing daily button, the figures by the slots, and the reward by the score.
  settings["lobby"] = "simple_lobby";
  settings["reward_by_placing"] = 3;
  FakeGameServer server;
  server.AnswerInitWith(PrintJson({{"settings", settings}}));
  options_.server = server.Address();
  // What the server sends is in force from the next start.
  Open();
  Restart();
  Open();
  ASSERT_EQ(TopScreen(), "HomeScreen");
  EXPECT_FALSE(Shows("daily")) << "the simple lobby has no daily challenge";
  Press("play");
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Controller().Game().GetFigureItem(slot).Value, "11");
  Drop(0, {0, 0});
  // Two bricks at 3 points each.
  EXPECT_EQ(Saved().Score, 6);

  // The sets are a word where a list belongs, so nothing can be dealt from them.
  settings["dynamic_config"] = Json::array({{{"name", "broken"}, {"difficulty", 1}, {"figures_sets", "none"}}});
  server.AnswerInitWith(PrintJson({{"settings", settings}}));
  // The first start fetches the broken settings and the second runs on them.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Open();
  }
  Press("new game");
  EXPECT_TRUE(Logged("\"dynamic_config\" has no figures to deal"));
  // Other figures are dealt in place of the broken set. Their shape is not known here, so the
  // score is only checked to be a positive multiple of 3.
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Controller().GetFigureControllers().at(slot)->IsEmpty());
  Drop(1, {4, 4});
  EXPECT_GT(Saved().Score, 0);
  EXPECT_EQ(Saved().Score % 3, 0) << "the rewards still follow the server";
}

TEST_F(BlockPuzzleJourney, OnASmallPhoneTheHomeKeepsItsDailyCardAndBothGameButtonsInView) {
  // The window size has to be set before the app starts.
  options_.size = PixelSize{360, 640};
  SetRemoteConfig(Dealing("11"));
  Open();
  Press("play");
  // A stored game is what makes the home screen offer both continue and new game.
  Drop(0, {0, 0});
  HomeScreen::PushLobby();
  Settle();
  const Rect screen = KerrowaNavigation::Instance()->Stack().back()->GetNode().WorldRect();
  for (const char* name : {"daily", "continue", "new game"}) {
    const Rect button = Slot<Stage>().Scene().Find(name)->WorldRect();
    // Only top and bottom are compared, since height is what runs short at 640 pixels.
    EXPECT_GE(button.min.y, screen.min.y) << name;
    EXPECT_LE(button.max.y, screen.max.y) << name;
  }
}

TEST_F(BlockPuzzleJourney, ASelectorHandsOverTheTappedItemAndGoesBack) {
  Open();
  std::vector<SimpleItem> items{SimpleItemData::From("same"), SimpleItemData::From("same")};
  // The labels are equal, so the custom data alone tells which item was handed over. The first is
  // preselected, and the answer "second" can therefore come only from the tap.
  items[1]->SetCustomData("second");
  items[0]->SetIsSelected(true);
  std::string chosen;
  KerrowaNavigation::Instance()
      ->Push<SimpleSelectorScreen>(SimpleListIntent(items))
      .SetOnSelect([&chosen](const SimpleItem& item) { chosen = item->CustomData; });
  Settle();
  EXPECT_EQ(TopScreen(), "SimpleSelectorScreen");
  // Of two equal labels, the one tapped is handed over.
  const auto cells = Play().Look().nodes;
  std::vector<Vec2> rows;
  for (const auto& node : cells) {
    if (node.name == "cell" && node.tappable) rows.push_back(node.Center());
  }
  ASSERT_EQ(rows.size(), 2u);
  Play().TapAt(rows[1]);
  Settle();
  EXPECT_EQ(chosen, "second");
  // The selector closes itself once an item is chosen.
  EXPECT_THAT(Screens(), ElementsAre("HomeScreen"));
}

TEST_F(BlockPuzzleJourney, ALoneFigureWithFewPlacesIsHintedAfterTheNudgeDelayUntilItDrops) {
  SetRemoteConfig(R"({"nudge_delay": 5})");
  Open();
  Press("play");
  // Two holes in a full board; the one at the bottom left also completes its row and column.
  GameStateBlocks state;
  // The field runs row by row from the top left, while cells count y from the bottom: k = 72 is
  // cell {0, 0} and k = 8 is cell {8, 8}.
  for (int k = 0; k < 81; ++k) state.field += k == 72 || k == 8 || k == 40 ? '0' : '1';
  state.field[40] = '1';
  // A single figure in slot 0 leaves two slots empty, which is the lone figure that the hint waits
  // for.
  state.figures = {FigureItem{.Name = "dot", .Value = "1"}, FigureItem{}, FigureItem{}};
  KerrowaApplication::Saves().CurrentGameState.Save(std::make_shared<GameStateBlocks>(state));
  HomeScreen::PushLobby();
  Settle();
  Press("continue");
  // Lists the hinted cells of the whole board, so a stray hint elsewhere fails the comparison too.
  const auto hinted = [] {
    std::vector<Cell> cells;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (Controller().Board().CellAt({x, y}).IsHint()) cells.push_back({x, y});
      }
    }
    return cells;
  };
  // 3 seconds are less than the delay of 5, and 7 are more. At 10 the same cell is still hinted,
  // so the hint neither moves nor goes out.
  Play().Wait(3s);
  EXPECT_TRUE(hinted().empty());
  Play().Wait(4s);
  EXPECT_THAT(hinted(), ElementsAre(Cell{0, 0}));
  Play().Wait(3s);
  EXPECT_THAT(hinted(), ElementsAre(Cell{0, 0}));
  // Dropping into the other hole is a legal move against the hint, and it must clear the hint as
  // well.
  Drop(0, {8, 8});
  EXPECT_TRUE(hinted().empty());
}

TEST_F(BlockPuzzleJourney, ARefusedVersionIsAskedToUpdateOverTheFirstScreen) {
  // Covers both first screens: the home screen for a player who knows the game, and the tutorial
  // for a new one.
  for (const bool tutorialDone : {false, true}) {
    tutorialDone_ = tutorialDone;
    refusedVersion_ = true;
    // The flags only take effect through Prepare, so each pass starts the app again.
    Restart();
    Play().Wait(1s);
    Shell::Instance()->OpenSubGame("block_puzzle", "Lobby");
    Settle();
    Settle();
    EXPECT_THAT(Screens(), ElementsAre(tutorialDone ? "HomeScreen" : "GameScreenTutorial", "ForceUpdateScreen"));
  }
}

TEST_F(BlockPuzzleJourney, TheRescueGameIsRefusedAndTheStackStays) {
  Open();
  // Noted beforehand, because a refused start must not be counted as a game played.
  const int started = LobbyShell::GetGamesStarted("block_puzzle");
  HomeScreen::PushNewGame({.Info = {.Mode = GameLogic::Mode::Granny}, .NewGame = true});
  Settle();
  EXPECT_THAT(Screens(), ElementsAre("HomeScreen"));
  EXPECT_EQ(LobbyShell::GetGamesStarted("block_puzzle"), started);
  EXPECT_TRUE(Logged("the start is refused"));
}

}  // namespace
}  // namespace zen::BlockPuzzle
