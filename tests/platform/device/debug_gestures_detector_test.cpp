/*
 * Checks how pointer movements become directions and how a finished stroke is matched against
 * named direction sequences. Strokes are played as pointer down, moves and up with frames run in
 * between, and matches arrive through a signal.
 */
#include "platform/device/debug_gestures_detector.h"

#include "engine/canvas/input.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using enum GestureDirection;
using DebugGesturesDetectorTest = PlatformTest;

TEST_F(DebugGesturesDetectorTest, EveryMovementHasOneOfTheEightDirections) {
  // The y axis points up. kBaseDirection is the direction that counts as Right.
  const std::pair<Vec2, GestureDirection> cases[] = {
      {{1, 0}, Right},   {{1, 1}, UpRight},    {{0, 1}, Up},
      {{-1, 1}, UpLeft}, {{-1, 0}, Left},      {{-1, -1}, DownLeft},
      {{0, -1}, Down},   {{1, -1}, DownRight}, {DebugGesturesDetector::kBaseDirection, Right}};
  for (const auto& [movement, direction] : cases) EXPECT_EQ(DebugGesturesDetector::DirectionOf(movement), direction);
}

TEST_F(DebugGesturesDetectorTest, QuickStrokesSpellSymbolsAndSlowOnesDoNot) {
  auto& detector = Scene().AddChild("gestures").Add<DebugGesturesDetector>();
  detector.AddGestureSymbol("step", {Right, Up, Right});
  detector.AddGestureSymbol("line", {Right});
  std::vector<std::string> detected;
  detector.GestureSymbolDetected.Connect(*this, [&](const std::string& name) { detected.push_back(name); });

  const auto stroke = [](const std::vector<Vec2>& moves) {
    Vec2 position{10, 10};
    Slot<Input>().PointerDown(0, position);
    RunFrames();
    for (const Vec2 move : moves) {
      Slot<Input>().PointerMove(0, position += move);
      // Frames run after each move, so the detector sees the moves one at a time and can judge
      // their speed.
      RunFrames();
    }
    Slot<Input>().PointerUp(0);
    RunFrames();
  };
  stroke({{0, 100}});
  // Equal neighbours merge: Right, Right, Up, Right is read as Right, Up, Right. The whole stroke
  // must match, so "line" isn't reported as well.
  stroke({{100, 0}, {100, 0}, {0, 100}, {100, 0}});
  // Both this stroke and the next cover 300 units. Moves of 3 are too slow to count, moves of 20
  // are quick enough, so speed decides and not length.
  stroke(std::vector(100, Vec2{3, 0}));
  stroke(std::vector(15, Vec2{20, 0}));
  EXPECT_THAT(detected, testing::ElementsAre("step", "line"));
}

}  // namespace
}  // namespace zen
