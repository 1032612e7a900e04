/*
 * Covers the small building blocks that live with the scene or the clock: pause and focus times,
 * work bound to a helper, the two kinds of manager, extensions and time providers. The tests move
 * the simulated clock, set the frame loop's state or unload the scene, then look at what remains.
 * Times are therefore exact, except where whole frames add up.
 */
#include "engine/core/frame_loop.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/extensions.h"
#include "platform/core/manager_singleton.h"
#include "platform/core/time_provider.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::Pair;
using LifecycleTest = PlatformTest;

TEST_F(LifecycleTest, PausesAndFocusAreMeasured) {
  auto& helper = Scene().Add<AppLifecycleHelper>();
  std::vector<std::pair<bool, double>> heard;
  helper.PauseStateChanged.Connect(*this, [&](bool paused, Seconds span) { heard.emplace_back(paused, span.count()); });
  PauseFor(12.5s);
  EXPECT_EQ(helper.TimeFromLastUnfocus(), 0s);

  Slot<FrameLoop>().SetFocused(false);
  Slot<FrameLoop>().SetPaused(true);
  // Focus returns while the pause still lasts, and both times go on: 12.5 s + 2 s make 14.5 s
  // paused, and 2 s since focus was lost.
  Slot<FrameLoop>().SetFocused(true);
  Slot<Clock>().Skip(2s);
  EXPECT_EQ(helper.TotalPauseTime(), 14.5s);
  EXPECT_EQ(helper.TimeFromLastUnfocus(), 2s);
  EXPECT_THAT(heard, ElementsAre(Pair(true, 0), Pair(false, 12.5), Pair(true, 0)));
  // The handler refers to the local list, so it has to go before the list does.
  helper.PauseStateChanged.Disconnect(*this);
}

TEST_F(LifecycleTest, ItsWorkEndsWithIt) {
  auto& helper = Scene().Add<AppLifecycleHelper>();
  Seconds ticked{0};
  helper.FrameTicked.Connect(*this, [&](Seconds delta) { ticked += delta; });
  const Task<bool> waited = helper.AsyncWaitInstruction(Delay(0.5s));
  const Task<> routine = Delay(1h);
  helper.StartRoutine(routine);
  RunFor(1s);
  // Frames need not end exactly on the second, hence the tolerance.
  EXPECT_NEAR(ticked.count(), 1, 0.02);
  EXPECT_TRUE(waited.Result());
  UnloadScene();
  // The routine would have run for an hour; unloading the helper's scene cancels it.
  EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
}

class Referee : public ManagerSingleton<Referee> {};
class Keeper : public PersistentManagerSingleton<Keeper> {};

TEST_F(LifecycleTest, ASecondManagerTakesOverWithAnError) {
  Scene().Add<Referee>();
  UnloadScene();
  EXPECT_FALSE(Referee::Instance());
  // The unload has cleared the instance, so this one registers without an error. The single error
  // counted below comes from the second manager.
  Scene().Add<Referee>();
  Referee& second = Scene().Add<Referee>();
  EXPECT_EQ(Referee::Instance().Get(), &second);
  EXPECT_EQ(CountLogged("Singleton 'Referee' trying initialise twice!"), 1);
}

TEST_F(LifecycleTest, TheFirstPersistentManagerStays) {
  Keeper& first = Scene().AddChild("first").Add<Keeper>();
  UnloadScene();
  // The newcomer gives way here, and its whole scene object is gone after a few frames, not just
  // the component.
  Scene().AddChild("second").Add<Keeper>();
  RunFrames();
  EXPECT_EQ(Keeper::Instance().Get(), &first);
  EXPECT_FALSE(Slot<Stage>().Root().Find("second"));
}

TEST_F(LifecycleTest, SmallExtensions) {
  Signal<int> event;
  int sum = 0;
  // It throws first, to show that the next handler still gets its 3 and that the exception is
  // reported, not passed to the caller.
  event.Connect(*this, [] { throw std::runtime_error("first handler"); });
  event.Connect(*this, [&](int value) { sum += value; });
  ActionExtensions::SafeInvoke(event, 3);
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(TakeUnhandled().size(), 1);

  using Counts = std::optional<OrderedMap<std::string, int>>;
  // The entries keep their order of insertion, b before a; an absent dictionary stays absent.
  EXPECT_EQ(ToJsonText(DictionaryEx::ToObjDictionary<Json>(Counts({{"b", 1}, {"a", 2}}))), R"({"b":1,"a":2})");
  EXPECT_FALSE(DictionaryEx::ToObjDictionary<Json>(Counts()));
}

TEST_F(LifecycleTest, TimeProviders) {
  FakeTimeProvider fake;
  fake.SetAutoAdvanceAmount(1s);
  // Each reading returns the current time and then adds the second, so the second reading shows
  // 00:00:01 and the clock stands at start + 2 s.
  EXPECT_EQ(fake.GetUtcNow(), fake.Start());
  EXPECT_EQ(fake.GetLocalNow().Reading.ToIso(), "2000-01-01T00:00:01Z");
  // One tick before the current time is refused, while the very same time is accepted below.
  EXPECT_THROW(fake.SetUtcNow(fake.Start() + 2s - Ticks{1}), std::invalid_argument);
  fake.SetUtcNow(fake.Start() + 2s);

  fake.SetUtcNow(DateTime::Max().WithKind(DateKind::Utc) - 1h);
  fake.SetLocalTimeZone([](DateTime) { return 2h; });
  // Two hours on top of a time one hour before the end would leave the range, so the result stops
  // at the maximum.
  EXPECT_EQ(fake.GetLocalNow().Reading, DateTime::Max());
  fake.SetLocalTimeZone(nullptr);
  EXPECT_THROW(fake.GetLocalNow(), std::logic_error);

  Slot<Clock>().SetUtcOffset(-90min);
  // The simulated clock starts at 10:00 UTC; 90 minutes less give 08:30.
  EXPECT_EQ(TimeProvider::System().GetLocalNow().Reading.ToIso(), "2026-03-15T08:30:00");
}

}  // namespace
}  // namespace zen
