/*
 * Checks the two components that move a node over time: a clip player with a queue, and a state
 * machine whose states may carry clips. Turn and Grow write progress into the node's rotation and
 * scale, so a test can read off how far a clip got. A clip that is replaced or finished goes to
 * its end, while destroying the node drops what is left. Frame counts assume 60 frames a second.
 */
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

void Turn(Node& node, float progress) { node.SetRotation(progress * 100); }
void Grow(Node& node, float progress) { node.SetScale(1 + progress); }

class ClipPlayerTest : public EngineTest {
 protected:
  Node& node_ = Scene().AddChild("badge");
  ClipPlayer& player_ = node_.Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, CallsEachMarkOnceAPassAndNoneWhenSampling) {
  int begun = 0, halfWay = 0;
  player_.Add({"Spin", 1s, Turn, Playback::Loop, {{0s, [&] { ++begun; }}, {500ms, [&] { ++halfWay; }}}});
  // Sampling sets the pose at 0.75 but calls no mark, so both counters start at 0 for the run.
  player_.Sample("Spin", 0.75f);
  EXPECT_EQ(node_.Rotation(), 75);
  player_.Play("Spin");
  // 135 frames are 2.25 s. The loop begins at 0, 1 and 2 s and passes its middle at 0.5 and 1.5 s.
  RunFrames(135);
  EXPECT_NEAR(node_.Rotation(), 25, 0.01f);
  EXPECT_EQ(begun, 3);
  EXPECT_EQ(halfWay, 2);
}

TEST_F(ClipPlayerTest, NoClipIsLeftHalfWay) {
  player_.Play({"Turn", 1s, Turn});
  RunFrames(10);
  // Starting Grow takes Turn to its end first, so the rotation is 100 after just 10 frames.
  player_.Play({"Grow", 1s, Grow});
  EXPECT_EQ(node_.Rotation(), 100);
  // Switching the node off also completes the running clip, since it would get no more frames.
  node_.SetActive(false);
  EXPECT_EQ(node_.Scale(), Vec2{2});
  node_.SetActive(true);
  player_.Play("Turn");
  player_.Finish();
  EXPECT_EQ(node_.Rotation(), 100);
  EXPECT_FALSE(player_.IsPlaying());
}

TEST_F(ClipPlayerTest, AMarkMayStartAnotherClip) {
  player_.Add({"Grow", 1s, Grow});
  // The mark lies on the last moment of Turn, so the player changes clips while it is still
  // handling the old one. The end of Turn must not stop Grow.
  player_.Play({"Turn", 100ms, Turn, Playback::Once, {{100ms, [this] { player_.Play("Grow"); }}}});
  RunFrames(10);
  EXPECT_TRUE(player_.IsPlaying("Grow"));
  // An unknown name is logged and does not throw.
  player_.Play("Missing");
  EXPECT_TRUE(Logged("'badge' has no clip 'Missing'"));
  UnloadScene();
  RunFrames(2);
}

TEST_F(ClipPlayerTest, AQueuedClipFollowsTheOneBeforeItUntilAPlayDropsTheQueue) {
  player_.Add({"Turn", 100ms, Turn});
  player_.Add({"Grow", 100ms, Grow});
  // With nothing playing, a queued clip starts at once.
  player_.PlayQueued("Turn");
  player_.PlayQueued("Grow");
  EXPECT_TRUE(player_.IsPlaying("Turn"));
  RunFor(100ms);
  EXPECT_TRUE(player_.IsPlaying("Grow"));
  RunFor(100ms);
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(node_.Scale(), Vec2{2});

  player_.PlayQueued("Turn");
  player_.PlayQueued("Grow");
  node_.SetScale(1);
  // Finish also runs through the queue, so the scale reset just above is 2 again.
  player_.Finish();
  EXPECT_EQ(node_.Scale(), Vec2{2});

  node_.SetScale(1);
  player_.PlayQueued("Turn");
  player_.PlayQueued("Grow");
  // Play drops the queued Grow, so the scale keeps the 1 set above.
  player_.Play("Turn");
  RunFor(300ms);
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(node_.Scale(), Vec2{1});
}

TEST_F(ClipPlayerTest, AQueueEndsWithItsNode) {
  int grown = 0;
  player_.Add({"Turn", 100ms, Turn});
  player_.Add({"Grow", 100ms, Grow, Playback::Once, {{100ms, [&] { ++grown; }}}});
  player_.PlayQueued("Turn");
  for (int clip = 0; clip < 3; ++clip) player_.PlayQueued("Grow");
  // Nine frames are 150 ms: Turn is over and the first Grow is half way, before its mark at 100
  // ms. Neither it nor the queued ones may go on after the node is destroyed.
  RunFrames(9);
  node_.Destroy();
  RunFrames(30);
  EXPECT_EQ(grown, 0);
}

class StateMachineTest : public EngineTest {
 protected:
  StateMachineTest() {
    // States come before transitions, because a transition to an unknown state throws. Idle is
    // added first and is where the machine begins.
    machine_.AddState({"Idle"}).AddState({"Open", 200ms, Grow}).AddState({"Close", 200ms, Turn}).AddState({"Off"});
    // Without a from state this one applies in any state. Those below without a trigger are taken
    // when the clip has ended.
    machine_.AddTransition({.to = "Close", .trigger = "Close"})
        .AddTransition({.from = "Idle", .to = "Open", .trigger = "Open"})
        .AddTransition({.from = "Open", .to = "Idle"})
        .AddTransition({.from = "Close", .to = "Off"});
  }

  Node& node_ = Scene().AddChild("screen");
  StateMachine& machine_ = node_.Add<StateMachine>();
};

TEST_F(StateMachineTest, FollowsTriggersAndClipEndsAndTellsOfEachStep) {
  std::vector<std::string> steps;
  // Connected after the states were added, yet the first entry is +Idle: the machine does not
  // enter its first state while it is being set up.
  machine_.Entered.Connect(*this, [&](const std::string& state) { steps.push_back("+" + state); });
  machine_.Exited.Connect(*this, [&](const std::string& state) { steps.push_back("-" + state); });
  machine_.SetTrigger("Open");
  RunFrames(6);
  EXPECT_NEAR(node_.Scale().x, 1.5f, 0.01f);
  // Takes Open from half way to its end and follows the transition back to Idle.
  machine_.Finish();
  EXPECT_EQ(node_.Scale(), Vec2{2});
  EXPECT_THAT(steps, ElementsAre("+Idle", "-Idle", "+Open", "-Open", "+Idle"));
}

TEST_F(StateMachineTest, ClosesFromAnyStateWhetherActiveOrNot) {
  for (const char* state : {"Idle", "Open", "Close", "Off"}) {
    for (const bool active : {true, false}) {
      machine_.Play(state);
      RunFrames(2);
      // Off and perhaps on again, so the trigger meets a machine that was interrupted in either
      // case.
      node_.SetActive(false);
      node_.SetActive(active);
      machine_.SetTrigger("Close");
      EXPECT_EQ(machine_.StateName(), "Close");
      // Close lasts 200 ms, after which the machine must reach Off even if the node is inactive.
      RunFor(250ms);
      EXPECT_EQ(machine_.StateName(), "Off") << state << active;
    }
  }
}

TEST_F(StateMachineTest, AFlagHoldsALoopAndARingOfEmptyStatesDoesNotHang) {
  machine_.AddState({"Blink", 100ms, Turn, Playback::Loop})
      .AddTransition({.to = "Blink", .flag = "Hint"})
      .AddTransition({.from = "Blink", .to = "Idle", .flag = "Hint", .flagValue = false});
  machine_.SetFlag("Hint", true);
  // 63 frames are 1.05 s, ten and a half passes of 100 ms, so the rotation is at 50. The flag
  // stays set without restarting Blink.
  RunFrames(63);
  EXPECT_NEAR(node_.Rotation(), 50, 0.1f);
  machine_.SetFlag("Hint", false);
  EXPECT_TRUE(machine_.IsIn("Idle"));

  // Two states without clips now lead to each other with no condition. Following them must stop at
  // some point so that the frame can end.
  machine_.AddTransition({.from = "Idle", .to = "Off"}).AddTransition({.from = "Off", .to = "Idle"});
  RunFrames(2);
  EXPECT_THROW(machine_.AddTransition({.to = "Nowhere"}), std::invalid_argument);
}

TEST_F(StateMachineTest, AnIntegerLeadsToTheStateThatItComparesWith) {
  machine_.AddState({"Two"})
      .AddTransition({.to = "Two", .integer = "Scene", .value = 2})
      .AddTransition({.from = "Two", .to = "Off", .integer = "Scene", .compare = Compare::Greater, .value = 2})
      .AddTransition({.from = "Off", .to = "Idle", .integer = "Scene", .compare = Compare::Less, .value = 0});
  EXPECT_EQ(machine_.Integer("Scene"), 0);
  // The second 2 checks that the state is kept when its own condition holds again. Then 3 is
  // greater than 2 and leads to Off, and -1 is below 0 and leads back to Idle.
  const std::pair<int, const char*> steps[] = {{1, "Idle"}, {2, "Two"}, {2, "Two"}, {3, "Off"}, {-1, "Idle"}};
  for (const auto& [integer, state] : steps) {
    machine_.SetInteger("Scene", integer);
    EXPECT_EQ(machine_.StateName(), state) << integer;
  }
  EXPECT_EQ(machine_.Integer("Scene"), -1);
}

}  // namespace
}  // namespace zen
