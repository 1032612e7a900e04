/*
 * Drives the kit's screen manager through showing, going back and jumping back under each game
 * policy in kAllGames, and checks the current screen, the back stack and what is in sight. A test
 * builds the menus first and runs frames only afterwards, because the manager starts in those
 * frames; the hooks are set in between so that they are in place by then. The hooks write into one
 * shared list, which lets a test compare their order as well as their number. Where games differ,
 * the expected value is computed from Policy().
 */
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

using Stack = std::vector<std::string>;

class ScreensTest : public KitMenusTest {
 protected:
  // BuildMenus comes first because the hooks are put on the screen manager it provides. Call this
  // before any frames run, or the start of the manager passes without hooks.
  void BuildWithHooks() {
    BuildMenus();
    screens->hooks = {.releaseDrag = [this] { calls.push_back("release"); },
                      .endGame = [this] { calls.push_back("end"); },
                      .afterPop = [this] { calls.push_back("pop"); }};
  }

  // Does not settle between the screens, so each later Show arrives while earlier transitions are
  // still under way. Afterwards "game" is current and the three screens before it are on the
  // stack.
  void WalkToTheGame() {
    for (const char* id : {ScreenIds::kBundles, ScreenIds::kPackLevels, ScreenIds::kGame}) screens->Show(id);
    Settle();
  }

  int Lobbies() const { return CountLogged("Shell.GoToLobby()"); }

  std::vector<std::string> calls;
};

INSTANTIATE_TEST_SUITE_P(Games, ScreensTest, kAllGames, GameName);

TEST_P(ScreensTest, TheHomeScreenComesFirstAtOnceAndTheBackKeyThereLeavesAsTheGameDoes) {
  BuildWithHooks();
  RunFrames();
  EXPECT_EQ(screens->CurrentScreenId(), "main");
  EXPECT_TRUE(screens->BackStack().empty());
  // Hidden at once and shown at once in the same step, the home screen stays in sight.
  Settle();
  EXPECT_TRUE(Visible("main"));
  for (const char* id : {"bundles", "pack_levels", "game"}) EXPECT_FALSE(Visible(id)) << id;

  PressBack();
  EXPECT_EQ(Lobbies(), 1);
  const bool endsFirst = Policy().backKeyAtHome == KitPolicy::BackKeyAtHome::GameEndThenLobby;
  const bool goesBack = Policy().backKeyAtHome == KitPolicy::BackKeyAtHome::Back;
  // The lobby is reached once under each policy; the hooks tell the route. Ending the game first
  // gives "end", going through the ordinary way back gives "release" even though there is nothing
  // to pop, and going straight to the lobby runs no hook.
  EXPECT_EQ(calls, endsFirst ? Stack{"end"} : goesBack ? Stack{"release"} : Stack{});
}

TEST_P(ScreensTest, TheBackWalkEndsTheGameOnceOnTheWayToTheLevelList) {
  BuildWithHooks();
  RunFrames();
  WalkToTheGame();
  // The stack holds the screens that were left, oldest first, and not the one being shown.
  EXPECT_EQ(screens->BackStack(), (Stack{"main", "bundles", "pack_levels"}));

  PressBack();
  Settle();
  EXPECT_EQ(screens->CurrentScreenId(), "pack_levels");
  EXPECT_EQ(screens->BackStack(), (Stack{"main", "bundles"}));
  // Order matters here: the drag is released before anything else, and the game ends, where the
  // policy asks for it, before the pop is reported.
  EXPECT_EQ(calls, Policy().backToLevelsEndsGame ? (Stack{"release", "end", "pop"}) : (Stack{"release", "pop"}));
  EXPECT_TRUE(Visible("pack_levels"));
  EXPECT_FALSE(Visible("game"));

  // Back on an empty stack: the lobby, or only a warning.
  screens->Back();
  // The first Back went from "pack_levels" to "bundles" and this one goes on to "main", which
  // empties the stack. The third is the call under test.
  screens->Back();
  calls.clear();
  screens->Back();
  const bool warns = Policy().emptyBackStack == KitPolicy::EmptyBackStack::Warning;
  EXPECT_EQ(Lobbies(), warns ? 0 : 1);
  EXPECT_EQ(Logged("There is no screen on the back stack to go back to."), warns);
}

TEST_P(ScreensTest, BackToHomeAndShowingTheCurrentScreen) {
  BuildWithHooks();
  RunFrames();
  WalkToTheGame();
  // Showing the current screen again must not push it: the stack stays at 3 entries instead of
  // growing to 4 with "game" in it.
  screens->Show("game");
  EXPECT_EQ(screens->BackStack().size(), 3u);

  // The target leaves the stack together with everything above it: "main", "bundles",
  // "pack_levels" shrinks to "main", with "bundles" current.
  screens->BackTo("bundles");
  EXPECT_EQ(screens->CurrentScreenId(), "bundles");
  EXPECT_EQ(screens->BackStack(), Stack{"main"});
  // The way back swipes the other way: a screen that swipes comes in from the left.
  ScreenOf("main").showTransition.animationType = TransitionInfo::Type::Swipe;
  // An id that is not on the stack does not stop the walk, so it ends at the home screen with the
  // stack empty.
  screens->BackTo("nowhere");
  EXPECT_EQ(screens->CurrentScreenId(), "main");
  EXPECT_TRUE(screens->BackStack().empty());
  // These few frames start the swipe but do not finish it, so x is still below 0 here and reaches
  // exactly 0 only after settling.
  RunFrames();
  EXPECT_LT(ScreenOf("main").RectT().Position().x, 0);
  Settle();
  EXPECT_EQ(ScreenOf("main").RectT().Position().x, 0);
}

TEST_P(ScreensTest, ATransitionCutShortByItsReverseLeavesTheRightScreenInSight) {
  BuildWithHooks();
  RunFrames();
  // A quick way there and back: "main" is shown while it still fades out.
  screens->Show("bundles");
  RunFor(std::chrono::milliseconds(50));
  screens->Back();
  // Settling lets both transitions run out. If the interrupted hide could still finish after the
  // new show, "main" would be out of sight here.
  Settle();
  EXPECT_TRUE(Visible("main"));
  EXPECT_FALSE(Visible("bundles"));
  // The same at once, within one frame.
  screens->Show("game");
  screens->Back();
  Settle();
  EXPECT_TRUE(Visible("main"));
  EXPECT_FALSE(Visible("game"));
  // Being visible is not enough: a hide that was cut short must also give back the screen's
  // ability to take input.
  EXPECT_EQ(ScreenOf("main").CG().Interactable(), true);
}

TEST_P(ScreensTest, AnUnknownIdChangesNothing) {
  BuildWithHooks();
  RunFrames();
  screens->Show("bundles");
  screens->Show("credits");
  // The id is looked up in two places and each reports the failure, so both messages are expected.
  EXPECT_TRUE(Logged("[ScreenTransitionController] No Screen exists with the id credits"));
  EXPECT_TRUE(Logged("[ScreenController] Could not find screen with the given screenId: credits"));
  EXPECT_EQ(screens->CurrentScreenId(), "bundles");
  EXPECT_EQ(screens->BackStack(), Stack{"main"});
}

TEST_P(ScreensTest, WithoutAnimationTheScreensSwitchAtOnceAndStillRunTheirCallbacks) {
  BuildWithHooks();
  int transitions = 0;
  for (TestScreen* screen : screenList) {
    // Assigning a whole new info puts the other fields back to their defaults, which leaves a
    // transition with a callback and no animation.
    for (TransitionInfo* info : {&screen->showTransition, &screen->hideTransition}) {
      *info = {.onTransition = {[&] { ++transitions; }}};
    }
  }
  RunFrames();
  // Starting the manager already runs transitions, so the count begins again here. The 2 expected
  // below are the hide of "main" and the show of "bundles".
  transitions = 0;
  screens->Show("bundles");
  // No frame runs between Show and this check, so the switch has to be complete when the call
  // returns.
  EXPECT_TRUE(Visible("bundles"));
  EXPECT_FALSE(Visible("main"));
  EXPECT_EQ(transitions, 2);
}

TEST_P(ScreensTest, ScreensRunTheirHooksOrTheManagerLogsThem) {
  BuildWithHooks();
  RunFrames();
  screens->Show("bundles");
  // A policy uses one kind of notice and not the other: either the screens' hooks run, or the
  // manager writes a log line.
  const bool hooks = Policy().screenNotice == KitPolicy::ScreenNotice::Hooks;
  EXPECT_EQ(ScreenOf("bundles").showings, hooks ? 1 : 0);
  EXPECT_EQ(ScreenOf("main").hidings, hooks ? 2 : 0);  // once as the manager starts
  EXPECT_EQ(Logged("[ScreenController] Showing screen bundles"), !hooks);
}

TEST_P(ScreensTest, TheBackKeyClosesTheTopPopupFirstAndALockedOneSwallowsIt) {
  BuildWithHooks();
  RunFrames();
  screens->Show("bundles");
  popups->Show("locked");
  // "first" now lies on top of "locked". One press closes it, the next reaches "locked", which
  // stays open and keeps the key from the screens.
  popups->Show("first");
  PressBack();
  EXPECT_FALSE(first->IsShowing());
  PressBack();
  EXPECT_TRUE(locked->IsShowing());
  EXPECT_EQ(screens->CurrentScreenId(), "bundles");
  // Closed by a direct call, as the back key cannot do it. With no popup left the next press
  // reaches the screens again.
  locked->Hide(false);
  PressBack();
  EXPECT_EQ(screens->CurrentScreenId(), "main");
}

TEST_P(ScreensTest, TheBackButtonShowsAwayFromHomeAndTakesThePlayerBack) {
  BuildWithHooks();
  // Added before the first frames so that the button is there when the manager shows the home
  // screen. It must be hidden by then without any settling.
  Node& node = Scene().Find("ui")->AddChild("back");
  node.Add<Button>();
  auto& button = node.Add<ScreenBackButton>();
  RunFrames();
  EXPECT_EQ(button.CG().Alpha(), 0);
  screens->Show("bundles");
  Settle();
  EXPECT_EQ(button.CG().Alpha(), 1);
  // Raising the signal stands in for a click, so no pointer position or hit test is involved.
  node.Require<Button>().Clicked.Raise();
  Settle();
  EXPECT_EQ(screens->CurrentScreenId(), "main");
  EXPECT_EQ(button.CG().Alpha(), 0);
}

}  // namespace
}  // namespace zen::levelpack
