/*
 * Drives the Sudoku widgets one at a time with simulated fingers and timed waits. Each test puts
 * its widget on a shared node in the middle of the scene, acts on it, and then looks at its state
 * or at the values it signalled. Those values gather in one list in order of arrival, so a single
 * comparison shows missing, repeated and misplaced signals alike.
 */
#include "engine/canvas/input.h"
#include "engine/scene/stage.h"
#include "games/sudoku/model/game_session.h"
#include "games/sudoku/themes/theme_manager.h"
#include "games/sudoku/views/number_drag_handler.h"
#include "games/sudoku/views/number_input_controller.h"
#include "games/sudoku/views/sudoku_field_animations.h"
#include "games/sudoku/widgets/hint_button_animation.h"
#include "games/sudoku/widgets/horizontal_drag_handler.h"
#include "games/sudoku/widgets/legacy_control_animation.h"
#include "games/sudoku/widgets/text_widgets.h"
#include "games/sudoku/widgets/vantor_logo_scaler.h"
#include "platform/device/vnt_screen.h"
#include "support/engine/gestures.h"
#include "support/platform/ui_test.h"

namespace zen::Sudoku {
namespace {

using namespace gestures;

class SudokuTouchTest : public UiTest {
 protected:
  // The scene has to be built first, because the subject node hangs under its navigation node.
  SudokuTouchTest() {
    BuildScene({});
    node_ = navigation_->GetNode().AddChild("subject");
    node_->Pin(Anchor::kCenter, {900, 900});
  }

  void Record(Signal<int>& signal) {
    // The connection is tied to the subject node, the same node that holds the widgets under test.
    signal.Connect(*node_, [this](int value) { heard_.push_back(value); });
  }

  NumberInputController& AddPad(bool numberFirst) {
    auto& pad = node_->Add<NumberInputController>(9);
    pad.SetNumberFirstInput(numberFirst);
    Record(pad.NumberEntered);
    // Frames must run before a key is pressed, so that the keys are laid out where CenterOf looks
    // for them.
    RunFrames();
    return pad;
  }

  // The time between press and release is what tells a tap from a lock.
  static void Hold(int digit, Seconds span) {
    Press(CenterOf(Visible(fmt::format("digit/{}", digit))));
    RunFor(span);
    Release();
  }

  static Vec2 Cell(int index) { return CenterOf(Visible(fmt::format("cell/{}", index))); }

  Ref<Node> node_;
  std::vector<int> heard_;
};

// A short hold enters the digit, 450 ms locks it, and 300 ms falls between the two and does
// neither. Locking 4 replaces the lock on 3, and a tap on the locked key unlocks it without
// entering it. So of all these presses only the first 1 and the last 5 are heard.
TEST_F(SudokuTouchTest, AKeyTapsOrLocksByHowLongItIsHeld) {
  auto& pad = AddPad(true);
  Hold(1, 100ms);
  Hold(2, 300ms);
  EXPECT_FALSE(pad.IsNumberLocked());
  Hold(3, 450ms);
  EXPECT_EQ(pad.LockedNumber(), 3);
  Hold(4, 450ms);
  EXPECT_EQ(pad.LockedNumber(), 4);
  Hold(4, 0ms);
  EXPECT_FALSE(pad.IsNumberLocked());

  // A tap on another key only releases the lock, and the released key answers its next tap.
  Hold(5, 450ms);
  Hold(6, 0ms);
  Hold(5, 0ms);
  EXPECT_EQ(heard_, (std::vector{1, 5}));
}

// With number-first input off, even a full second counts as a tap. A cancelled pointer enters
// nothing when the finger lifts.
TEST_F(SudokuTouchTest, WithoutNumberFirstInputEveryPressIsATapUnlessItIsCancelled) {
  auto& pad = AddPad(false);
  Hold(7, 1s);
  Press(CenterOf(Visible("digit/8")));
  Slot<Input>().CancelPointers();
  Release();
  EXPECT_EQ(heard_, std::vector{7});
  EXPECT_FALSE(pad.IsNumberLocked());
}

TEST_F(SudokuTouchTest, ACompleteDigitShowsOnlyInNotesModeAndLosesItsLockWithIt) {
  auto& pad = AddPad(true);
  // The list counts placed digits from 1 upward: nine ones are complete, so their key hides.
  pad.ProccessNumberStates({9});
  EXPECT_FALSE(IsVisible("digit/1"));
  pad.PencilModeChanged(true);
  Hold(1, 450ms);
  EXPECT_EQ(pad.LockedNumber(), 1);
  pad.PencilModeChanged(false);
  // With eight placed the key returns, but the lock it had in notes mode does not.
  pad.ProccessNumberStates({8});
  EXPECT_TRUE(IsVisible("digit/1"));
  EXPECT_FALSE(pad.IsNumberLocked());
}

TEST_F(SudokuTouchTest, AFingerTouchesEachCellOnItsWayOnce) {
  Record(node_->Add<BoardGrid>().BlockTouched);
  RunFrames();
  Tap("cell/40");
  // Both ends lie in cell 9, so moving within a cell must not report it again.
  Drag(Cell(9) - Vec2{10, 0}, Cell(9) + Vec2{10, 0});
  Drag(Cell(0), Cell(2));
  EXPECT_EQ(heard_, (std::vector{40, 9, 0, 1, 2}));
}

TEST_F(SudokuTouchTest, ACompletedRowRipplesOutwardAndLeavesNoTrace) {
  const auto& grid = node_->Add<BoardGrid>();
  DataGame board;
  board.blocks.resize(TotalBlocksCount);
  // Only the first row is filled. Its cells all hold the same digit, so the ripple needs filled
  // cells and not different ones. The first column and box stay incomplete, which is why cell 9
  // must remain dark.
  for (int index = 0; index < 9; ++index) board.blocks[index].num = 1;
  const auto lit = [&](int index) { return grid.GetBlock(index).Overlay().Alpha() > 0; };

  node_->Add<SudokuFieldAnimations>().CheckAndAnimateLinesAndRegions(board, 0);
  // The wave starts at cell 0: after 300 ms it lights the neighbour but has not reached the far
  // end, and 100 ms later it has.
  RunFor(300ms);
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(0) || lit(8) || lit(9));
  RunFor(100ms);
  EXPECT_TRUE(lit(8));
  RunFor(800ms);
  EXPECT_FALSE(lit(1) || lit(8));
}

TEST_F(SudokuTouchTest, SlidingAlongThePadEntersEachDigitThatItPasses) {
  Record(node_->Add<NumberDragHandler>().NumberEntered);
  RunFrames();
  // The middle of a digit's ninth of the pad: digit 1 gives 0.5 / 9, and digit 10 gives 9.5 / 9,
  // which is past the edge.
  const auto at = [&](float digit) { return node_->WorldRect().PointAt({(digit - 0.5f) / 9, 0.5f}); };
  Press(at(1));
  // 2.2 is still inside key 2 and adds nothing, going back from 3 enters 2 again, and 10 is off
  // the pad.
  for (const float digit : {2.0f, 2.2f, 3.0f, 2.0f, 10.0f}) MoveTo(at(digit));
  Release();
  EXPECT_EQ(heard_, (std::vector{1, 2, 3, 2}));
}

TEST_F(SudokuTouchTest, AHitboxTakesTheTouchesOfWhatLiesUnderIt) {
  AddPad(false);
  // The spot is taken before the cover exists, and the tap then goes to that same spot.
  const Vec2 key = CenterOf(Visible("digit/5"));
  navigation_->GetNode().AddChild("cover").Add<Hitbox>();
  RunFrames();
  Tap(key);
  EXPECT_TRUE(heard_.empty());
}

TEST_F(SudokuTouchTest, AStyledTextGoesToItsOwnLabelOrNowhere) {
  const auto& bare = node_->AddChild("bare").Add<StyledTextSetter>();
  bare.SetText("lost");
  EXPECT_TRUE(Logged("the text component is missing"));
  const auto& label = node_->Add<Label>();
  node_->Add<StyledTextSetter>().SetText("<b>9</b>");
  EXPECT_EQ(label.Text(), "<b>9</b>");
}

TEST_F(SudokuTouchTest, ALogoKeepsItsSizeOnTheDisplayWhenTheWindowGrows) {
  node_->Add<VantorLogoScaler>();
  // The width is fixed in display units, so it must come out the same for a narrow and a wide
  // window.
  for (const Vec2 window : {Vec2{360, 720}, Vec2{768, 1024}}) {
    Slot<Stage>().SetWindowSize(window);
    RunFor(1s);
    EXPECT_NEAR(node_->WorldRect().Width(), 92 * DeviceDisplay::scaleFactor(), 0.5f);
  }
}

TEST_F(SudokuTouchTest, ASwipeTellsItsDirection) {
  auto& swipe = node_->Add<HorizontalDragHandler>();
  swipe.OnRightDrag.Connect(*node_, [this] { heard_.push_back(1); });
  swipe.OnLeftDrag.Connect(*node_, [this] { heard_.push_back(-1); });
  const Vec2 center = CenterOf(*node_);
  Flick(center, center + Vec2{100, 0});
  Flick(center, center - Vec2{100, 0});
  EXPECT_EQ(heard_, (std::vector{1, -1}));
}

// The tap restarts the count after 15 seconds, and the 10 paused seconds do not add to it. That
// leaves 19.8 seconds, just short of the limit, and then 20.3. Had the pause counted, the button
// would already be blinking at the first check.
TEST_F(SudokuTouchTest, TheHintBlinksAfterTwentySecondsOfPlayWithoutATouch) {
  const auto session = std::make_shared<GameSession>(GameDifficulty::Easy, 0);
  node_->Add<HintButtonAnimation>(session);
  RunFor(15s);
  Tap(Vec2{1, 1});
  session->SetIsGamePaused(true);
  RunFor(10s);
  session->SetIsGamePaused(false);
  RunFor(19.8s);
  EXPECT_EQ(node_->Scale().x, 1);
  RunFor(0.5s);
  EXPECT_GT(node_->Scale().x, 1);
}

TEST_F(SudokuTouchTest, AButtonLooksDisabledOnlyAfterItsPressHasPlayed) {
  // The clips are set up before the button animation is added. The disabled pose is a quarter
  // turn, so the rotation alone shows when it takes over: not yet at 260 ms, but by 360 ms.
  auto& clips = navigation_->GetNode().Add<DefaultSettings>().buttonAnimationSettings;
  clips.activeStateAnimation.length = 200ms;
  clips.disabledAnimation.pose = [](Node& node, float) { node.SetRotation(90); };
  auto& button = node_->Add<style::VantorButton>();
  node_->Add<LegacyButtonAnimation>();
  Settle();
  button.SetInteractable(false);
  RunFor(260ms);
  EXPECT_EQ(node_->Rotation(), 0);
  RunFor(100ms);
  EXPECT_EQ(node_->Rotation(), 90);
}

}  // namespace
}  // namespace zen::Sudoku
