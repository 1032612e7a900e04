/*
 * Switches a UIState between keys and checks what follows: which nodes are active, how often the
 * callback runs, and in what order clips and callbacks come when a switch is animated. The first
 * test switches without a player; the second lets two animated switches overlap on one ClipPlayer.
 */
#include "ui/widgets/ui_state.h"

#include "support/engine/engine_test.h"

namespace zen {
namespace {

using UIStateTest = EngineTest;
enum class Day { Past, Today, Future, Unlisted };

TEST_F(UIStateTest, ShowsTheObjectsOfItsStateAndSkipsARepeatedOrUnknownKey) {
  Node &frame = Scene().AddChild("frame"), &number = Scene().AddChild("number");
  UIState<Day> state;
  state.Add(Day::Past, {{number}}).Add(Day::Today, {{frame, number}}).Add(Day::Future, {});
  int calls = 0;
  const auto set = [&](Day day) {
    state.SetState(day, nullptr, [&] { ++calls; });
    return std::tuple(frame.IsActive(), number.IsActive(), calls);
  };
  EXPECT_EQ(set(Day::Past), std::tuple(false, true, 1));
  EXPECT_EQ(set(Day::Today), std::tuple(true, true, 2));
  EXPECT_EQ(set(Day::Today), std::tuple(true, true, 2));
  EXPECT_EQ(set(Day::Unlisted), std::tuple(true, true, 2));
  // The unknown key changed nothing on screen but did replace the current one, so Today counts as
  // a new state again and the calls go from 2 to 3.
  EXPECT_EQ(set(Day::Today), std::tuple(true, true, 3));
  EXPECT_EQ(set(Day::Future), std::tuple(false, false, 4));
}

TEST_F(UIStateTest, AnAnimatedSwitchWaitsWholeSecondsAndASupersededOneSkipsItsInClip) {
  std::vector<std::string> steps;
  const auto note = [&](std::string step) { return [&steps, step] { steps.push_back(step); }; };
  const auto clip = [&](std::string name) { return AnimationClip{name, 300ms, {}, {}, {{0s, note(name)}}}; };
  auto& player = Scene().AddChild("day").Add<ClipPlayer>();
  UIState<Day> state;
  state.Add(Day::Past, {.OutAnimation = clip("past out")})
      .Add(Day::Today, {.InAnimation = clip("today in")})
      .Add(Day::Future, {.InAnimation = clip("future in")});
  state.SetState(Day::Past);
  state.SetState(Day::Today, player, note("today set"));
  RunFor(500ms);
  state.SetState(Day::Future, player, note("future set"));
  // This stops 950 ms after the first switch and 450 ms after the second: both 300 ms clips are
  // over, yet neither callback has run.
  RunFor(450ms);
  EXPECT_THAT(steps, testing::ElementsAre("past out", "future in"));
  RunFor(600ms);
  EXPECT_THAT(steps, testing::ElementsAre("past out", "future in", "today set", "future set"));
}

}  // namespace
}  // namespace zen
