/*
 * Plays the daily, collection, language, rescue and debug screens as a user would: a test prepares
 * the managers' data, pushes a screen, waits for it to settle, then taps or drags nodes found by
 * name. What the screens ask of the rest of the game goes through the MetaGames hooks, which here
 * record the request, so a tap on "play" adds to started_ and opens no game. Results are read from
 * those records, from logged events and from the managers. Data has to be changed before the push,
 * or the screen opened anew, for a test to rely on what it shows.
 */
#include <limits>
#include <string>
#include <vector>

#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/language_manager.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/meta/user_data_manager.h"
#include "games/block_puzzle/screens/daily/collections_screens.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/daily/daily_progress_view.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "games/block_puzzle/screens/debug/kerrowa_debug_info_screen.h"
#include "games/block_puzzle/screens/meta/language_select_screen.h"
#include "games/block_puzzle/screens/minigame/minigame_screens.h"
#include "support/engine/gestures.h"
#include "ui/ui_scene.h"

namespace zen::BlockPuzzle {
namespace {

using namespace gestures;

/// The daily, collection, language and rescue screens on a stack of their own, with the managers they read.
class MetaScreensTest : public BlockPuzzleTest {
 protected:
  // The managers are added before the UI scene is built, so they exist by the time a screen looks
  // for them. The hooks capture this and write to the fixture's own members, and the main game is
  // reported as inactive throughout.
  MetaScreensTest() {
    Scene().Instantiate("app", [&](Node& root) {
      root.Add<KerrowaUserDataManager>();
      root.Add<KerrowaDailyChallengeManager>();
      root.Add<HyperCasualManager>();
      navigation_ =
          BuildUiScene(root, {},
                       TemplatesOf<DailyCalendarScreen, PopupCollectionsScreen, PopupCollectionCurrentMonthScreen,
                                   PopupCollectionFirstGemScreen, LanguageSelectScreen, MiniGameScreen,
                                   MinigameWinScreen, MinigameFailScreen, KerrowaDebugInfoScreen>());
    });
    navigation_->HandleAndroidBackButton = true;
    MetaGames::Install({.startGame = [this](GameIntent intent) { started_.push_back(std::move(intent)); },
                        .pushLobby = [this] { ++lobbies_; },
                        .isMainGameActive = [] { return false; }});
    RunFrames();
  }

  static void Settle() { RunFor(500ms); }

  // Marks a day as won directly in its stored progress, without playing it.
  static void Complete(DateTime date) {
    KerrowaDailyChallengeManager::GetProgressByDate(date).ChangeDataValue(
        [](DailyChallengeProgress& day) { day.Completed = true; }, false);
  }

  Ref<NavigationScreen> navigation_;
  std::vector<GameIntent> started_;
  int lobbies_ = 0;
};

TEST_F(MetaScreensTest, TheCalendarPlaysOnlyTodaysChallengeAndNothingOnceItIsWon) {
  Slot<Clock>().SetUtcOffset(14h);  // the 16th, locally
  navigation_->Push<DailyCalendarScreen>();
  Settle();
  ASSERT_TRUE(IsVisible("day/16"));
  // Day 10 is past and not today, so tapping it must not change what "play" starts: the challenge
  // is still that of the 16th. The id is the date as yymmdd, 260316 for 16 March 2026.
  Tap("day/10");
  Tap("play");
  Settle();
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].ChallengeId, 260316);
  EXPECT_EQ(started_[0].Info.Mode, GameLogic::Mode::StarCollect);
  EXPECT_TRUE(started_[0].NewGame);
  EXPECT_TRUE(started_[0].State);
  EXPECT_EQ(started_[0].ScreenName, "Daily_Challenge_Calendar");

  Complete(DateTime::Today());
  // The calendar is closed and pushed again so that it opens with today already won. The count of
  // started games then has to stay at 1.
  navigation_->Pop();
  Settle();
  navigation_->Push<DailyCalendarScreen>();
  Settle();
  Tap("play");
  EXPECT_EQ(started_.size(), 1u);
  PressKey(Key::Back);
  Settle();
  EXPECT_FALSE(navigation_->Top());
}

TEST_F(MetaScreensTest, ADebugCalendarPlaysAnyPastDay) {
  navigation_->Push<DailyCalendarScreen>({.isDebug = true});
  Settle();
  // One month back from March 2026 is February, so day 3 gives the id 260203. The same tap on a
  // past day has no effect without isDebug.
  Tap("previous");
  Tap("day/3");
  Tap("play");
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].ChallengeId, 260203);
}

TEST_F(MetaScreensTest, CollectionsListTheMonthsWithGemsAndNeverMoreThanFour) {
  // January gets more gems than can be shown, and the current month none, which keeps it off the
  // list even though it has a record.
  KerrowaDailyChallengeManager::GetMonthProgressByDate({2026, 1, 5})
      .ChangeDataValue([](MonthChallengeProgress& month) { month.Gems = 9; }, false);
  KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today())
      .ChangeDataValue([](MonthChallengeProgress& month) { month.Gems = 0; }, false);
  navigation_->Push<PopupCollectionsScreen>();
  Settle();
  EXPECT_TRUE(IsVisible("month/2601"));
  EXPECT_FALSE(IsVisible("month/2603"));
  const Node& january = Visible("month/2601");
  int gems = 0;
  // Five places are searched, one beyond the limit, so that a fifth gem would be counted and fail
  // the test. A place that is absent or empty adds nothing.
  for (int index = 0; index < 5; ++index) {
    if (const Node* place = january.Find(fmt::format("gem/{}", index))) gems += place->Find("gem") ? 1 : 0;
  }
  EXPECT_EQ(gems, 4);
  EXPECT_EQ(events_.Named("DC_CollectionScreen").size(), 1u);
  Tap("play");
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].ScreenName, "Collections");
}

TEST_F(MetaScreensTest, TheFirstGemIsHailedAboveTheMonthAndClearOfItsGems) {
  KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today())
      .ChangeDataValue([](MonthChallengeProgress& month) { month.Gems = 1; }, false);
  navigation_->Push<PopupCollectionFirstGemScreen>();
  Settle();
  // Up is +y.
  EXPECT_GE(Visible("first gem").WorldRect().min.y, Visible("month/2603").WorldRect().max.y);
}

TEST_F(MetaScreensTest, TheLanguageChangesOnConfirmAndOnlyWhenItIsAnotherOne) {
  navigation_->Push<LanguageSelectScreen>();
  Settle();
  // Confirming without a choice keeps the current language and must log no selection.
  // Language_Menu is still logged for both openings, hence the 2 at the end.
  Tap("confirm");
  Settle();
  EXPECT_TRUE(events_.Named("Language_Selected").empty());
  navigation_->Push<LanguageSelectScreen>();
  Settle();
  Tap("language/de");
  Tap("confirm");
  Settle();
  EXPECT_EQ(LanguageManager::Language(), "de");
  EXPECT_EQ(events_.Last("Language_Selected").Payload.At("value"), "de");
  EXPECT_EQ(events_.Named("Language_Menu").size(), 2u);
}

TEST_F(MetaScreensTest, ARescueIsWonByFillingTheFieldWithItsFigures) {
  navigation_->Push<MiniGameScreen>();
  Settle();
  EXPECT_EQ(events_.Last("Minigame_Start").Payload.At("level"), "1");
  // The first level: three bars of three on a field of three by three.
  // The figure rides above the finger.
  const Node& field = Visible("cell/0/0");
  // The lift is 200 units of the cell's own space measured in world units, so it follows the scale
  // of the field. Drags end that far below the target cell, which brings the figure, not the
  // finger, over it.
  const float lift = glm::distance(field.ToWorld({0, 200}), field.ToWorld({0, 0}));
  // Each bar is centred on the middle column, x = 1, of its own row, so three drops of three cells
  // fill all nine.
  for (int slot = 0; slot < 3; ++slot) {
    Drag(CenterOf(Visible(fmt::format("slot/{}", slot))),
         CenterOf(Visible(fmt::format("cell/1/{}", slot))) - Vec2{0, lift});
  }
  Settle();
  RunFor(2.5s);
  EXPECT_TRUE(events_.Named("Minigame_Win").size() == 1u);
  EXPECT_EQ(HyperCasualManager::Instance()->CompletedLevels.Value(), 1);
  EXPECT_TRUE(IsVisible("continue") || IsVisible("new game"));
}

TEST_F(MetaScreensTest, ARescueIsLostWhenNoFigureFitsAndTheBricksFallAway) {
  // With one level completed the screen opens the second one, whose figures can block each other.
  HyperCasualManager::Instance()->CompletedLevels.SetValue(1);
  navigation_->Push<MiniGameScreen>();
  Settle();
  const Node& field = Visible("cell/0/0");
  const float lift = glm::distance(field.ToWorld({0, 200}), field.ToWorld({0, 0}));
  // A standing bar of three in the second column leaves no room for the others.
  Drag(CenterOf(Visible("slot/1")), CenterOf(Visible("cell/1/1")) - Vec2{0, lift});
  RunFor(1.5s);
  // The loss is logged well before the "try again" button is expected, since the bricks fall in
  // between. That button asks for a new game in Granny mode through the startGame hook.
  EXPECT_EQ(events_.Named("Minigame_Lose").size(), 1u);
  RunFor(2s);
  EXPECT_TRUE(IsVisible("try again"));
  Tap("try again");
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0].Info.Mode, GameLogic::Mode::Granny);
}

TEST_F(MetaScreensTest, TheRescueClockCountsDownAndLosesHalfASecondAfterZero) {
  SetRemote(R"({"save_the_day_time_limit": 3})");
  navigation_->Push<MiniGameScreen>();
  RunFor(0.4s);
  // With a limit of 3, the clock reads 0:02 after 0.4 s and 0:00 after 2.1 s. The loss must not
  // have come by then, but must have by 2.6 s.
  EXPECT_EQ(Visible("timer").Get<Label>()->Text(), "0:02");
  RunFor(1.7s);
  EXPECT_EQ(Visible("timer").Get<Label>()->Text(), "0:00");
  EXPECT_TRUE(events_.Named("Minigame_Lose").empty());
  RunFor(0.5s);
  EXPECT_EQ(events_.Named("Minigame_Lose").size(), 1u);
}

TEST_F(MetaScreensTest, TheDebugPanelShowsOnlyItsPublicLinesOutsideDebugMode) {
  const auto titles = [](std::vector<DebugInfoItem> items) {
    std::vector<std::string> seen;
    for (const auto& item : items) seen.push_back(item.Spacer ? "-" : item.Title);
    return seen;
  };
  KerrowaDebugInfoScreen& panel = navigation_->Push<KerrowaDebugInfoScreen>();
  EXPECT_EQ(titles(panel.GetItems()), (std::vector<std::string>{"IDFA", "Push user id", "Push token", "-"}));
  // The items are built anew at each GetItems call, so the panel already open picks up the changed
  // setting.
  SetRemote(R"({"debug": {"enabled": true}})");
  const auto all = panel.GetItems();
  EXPECT_GT(all.size(), 15u);

  // The rescue level picker: "0" starts from the first level, never below it.
  const auto level = std::ranges::find(all, std::string("Change Granny Level"), &DebugInfoItem::Title);
  ASSERT_NE(level, all.end());
  level->OnChosen(0, "0");
  EXPECT_EQ(HyperCasualManager::Instance()->CompletedLevels.Value(), 0);
  // The picker takes the level to play, while the manager stores the levels completed: choosing 3
  // stores 2. Choosing 0 would give -1 and is held at 0.
  level->OnChosen(3, "3");
  EXPECT_EQ(HyperCasualManager::Instance()->CompletedLevels.Value(), 2);

  const auto progress = std::ranges::find(all, std::string("Add Daily Challenge Progress"), &DebugInfoItem::Title);
  ASSERT_NE(progress, all.end());
  // Each call adds one win and goes to the lobby once. Three wins make the month's first gem.
  for (int win = 0; win < 3; ++win) progress->ActionValue();
  const auto month = KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today()).GetDataValue();
  EXPECT_EQ(month->Collected, 3);
  EXPECT_EQ(month->Gems, 1);
  EXPECT_EQ(lobbies_, 3);
}

TEST_F(MetaScreensTest, TheMonthBarAnimatesOnlyNewWinsAndTellsOfANewGem) {
  auto& month = KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today());
  // Gems are derived again from the new count inside the same change, so the record never holds a
  // count and a gem total that disagree.
  const auto win = [&] {
    month.ChangeDataValue(
        [](MonthChallengeProgress& record) {
          record.Collected += 1;
          record.Gems = record.GetCalculatedGems();
        },
        false);
  };
  win();
  win();
  Node& node = navigation_->GetNode().AddChild("bar");
  node.SetFrame(Rect::At({0, 0}, {900, 250}));
  auto& bar = node.Add<DailyProgressView>();
  RunFrames(2);
  // The bar starts from the count it last showed, 0 here, and needs time to reach 2. With nothing
  // new to show, Animate answers false.
  EXPECT_EQ(node.Find("collected")->Get<Label>()->Text(), "0");
  RunFor(1s);
  EXPECT_EQ(node.Find("collected")->Get<Label>()->Text(), "2");
  EXPECT_FALSE(bar.Animate(0));
  win();
  EXPECT_TRUE(bar.Animate(0));
  RunFor(1s);
  EXPECT_EQ(node.Find("collected")->Get<Label>()->Text(), "3");
  // Remembered across runs: a new bar shows the count at once.
  auto& again = navigation_->GetNode().AddChild("again").Add<DailyProgressView>();
  RunFrames(2);
  EXPECT_EQ(again.GetNode().Find("collected")->Get<Label>()->Text(), "3");
}

TEST_F(MetaScreensTest, AMonthBarCountsBetweenStoredCountsAsFarApartAsAnIntAllows) {
  auto& month = KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today());
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  struct Case {
    int shown, collected;
    std::string text;
  };
  // As damaged files may hold them: the count that the bar last showed, and the month's own.
  for (const Case& c : {Case{kLeast, 1, "1"}, {0, kMost, "2147483647"}, {kMost, kLeast, "-2147483648"}}) {
    month.ChangeDataValue([&](MonthChallengeProgress& record) { record.Collected = c.collected; }, false);
    // Written under the key the bar reads, and before the bar is added, so that it starts from
    // this count. MonthId has to be that of the current month for the stored count to apply to it.
    CachedValue<DailyProgressView::Status>(DailyProgressView::Status{}, "month_progress_view")
        .SetValue({.Collected = c.shown, .MonthId = month.ID()});
    Node& node = navigation_->GetNode().AddChild("bar");
    node.SetFrame(Rect::At({0, 0}, {900, 250}));
    node.Add<DailyProgressView>();
    RunFor(1s);
    EXPECT_EQ(node.Find("collected")->Get<Label>()->Text(), c.text) << c.shown << " to " << c.collected;
    node.Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace zen::BlockPuzzle
