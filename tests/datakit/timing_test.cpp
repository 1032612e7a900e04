/*
 * Checks a timer that lets a check pass once an interval, and a component that adds up running
 * time per key and stores it in the preferences. Both are driven by simulated frames, so expected
 * values follow from the spans given to RunFor, with a small tolerance for frame steps.
 */
#include <string>

#include "datakit/time_spend_calculator.h"
#include "datakit/update_timeout.h"
#include "engine/core/frame_loop.h"
#include "engine/system/preferences.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

class UpdateTimeoutTest : public EngineTest {
 protected:
  // Checks once a frame, as a caller in an update loop would, and counts how often the check
  // passes.
  int PassesIn(UpdateTimeout& timeout, Seconds span) {
    int passes = 0;
    for (int frame = 0; frame < span / Clock::kVirtualFrame; ++frame) {
      RunFrames();
      passes += timeout.Check();
    }
    return passes;
  }
};

TEST_F(UpdateTimeoutTest, PassesOnceAnIntervalWithoutCatchingUp) {
  UpdateTimeout timeout{2s};
  EXPECT_EQ(PassesIn(timeout, 10s), 5);
  // End makes the very next check pass, and that pass starts a new interval.
  timeout.End();
  EXPECT_TRUE(timeout.Check());
  EXPECT_FALSE(timeout.Check());
}

TEST_F(UpdateTimeoutTest, AWaitPutsTheNextPassOffAndANewIntervalRestarts) {
  UpdateTimeout timeout{2s};
  RunFor(1s);
  // One second of the interval is left, and the wait adds three: the pass comes 4 s from here,
  // between 3.9 and 4.1.
  timeout.Wait(3s);
  EXPECT_EQ(PassesIn(timeout, 3.9s), 0);
  EXPECT_EQ(PassesIn(timeout, 0.2s), 1);
  RunFor(1.5s);
  // Restarts the count. The old interval would have passed within the next 1.9 s.
  timeout.SetTimeout(2s);
  EXPECT_EQ(PassesIn(timeout, 1.9s), 0);
  EXPECT_EQ(PassesIn(timeout, 0.2s), 1);
}

class TimeSpendTest : public PlatformTest {
 protected:
  TimeSpendCalculator& timer_ = Scene().AddChild("timer").Add<TimeSpendCalculator>();
};

TEST_F(TimeSpendTest, AddsWhatRunsToTheStoredSecondsAndLeavesPausesOut) {
  EXPECT_EQ(timer_.GetTime("GameTimer"), 0s);
  Slot<Preferences>().SetFloat("TIMELOG_GameTimer", 4);
  timer_.SetTimeLogging("GameTimer", true);
  RunFor(5s);
  // Starting a key that already runs changes nothing: 4 stored + 5 + 5 = 14.
  timer_.SetTimeLogging("GameTimer", true);
  RunFor(5s);
  EXPECT_NEAR(timer_.GetTime("GameTimer").count(), 14, 0.05);

  Slot<FrameLoop>().SetPaused(true);
  EXPECT_NEAR(Slot<Preferences>().GetFloat("TIMELOG_GameTimer"), 14, 0.05);
  // The hour falls into the pause and is left out, so 5 more seconds give 19.
  Slot<Clock>().Skip(1h);
  Slot<FrameLoop>().SetPaused(false);
  RunFor(5s);
  EXPECT_NEAR(timer_.GetTime("GameTimer").count(), 19, 0.05);
  timer_.SetTimeLogging("GameTimer", false);
  RunFor(5s);
  EXPECT_NEAR(timer_.GetTime("GameTimer").count(), 19, 0.05);
  EXPECT_EQ(TimeSpendCalculator::Instance().Get(), &timer_);
}

TEST_F(TimeSpendTest, AResetRunningKeyStartsAgainFromZeroAndAStoppedOneStaysStopped) {
  timer_.SetTimeLogging("StepTimer", true);
  RunFor(3s);
  timer_.ResetTime("StepTimer");
  RunFor(2s);
  EXPECT_NEAR(timer_.GetTime("StepTimer").count(), 2, 0.05);

  timer_.SetTimeLogging("GameTimer", true);
  Slot<FrameLoop>().SetPaused(true);
  // A key stopped during the pause must not be resumed when the pause ends.
  timer_.SetTimeLogging("GameTimer", false);
  Slot<FrameLoop>().SetPaused(false);
  RunFor(2s);
  EXPECT_EQ(timer_.GetTime("GameTimer"), 0s);
  EXPECT_NEAR(timer_.GetTime("StepTimer").count(), 4, 0.05);
}

TEST_F(TimeSpendTest, WithoutThePauseRuleAPauseChangesNothing) {
  timer_.SetUseApplicationPause(false);
  timer_.SetTimeLogging("GameTimer", true);
  RunFor(1s);
  Slot<FrameLoop>().SetPaused(true);
  // With the rule off, pausing does not write the running total.
  EXPECT_EQ(Slot<Preferences>().GetFloat("TIMELOG_GameTimer"), 0);
  Slot<FrameLoop>().SetPaused(false);
  RunFor(1s);
  EXPECT_NEAR(timer_.GetTime("GameTimer").count(), 2, 0.05);
}

}  // namespace
}  // namespace zen
