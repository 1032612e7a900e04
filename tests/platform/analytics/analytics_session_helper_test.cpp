/*
 * Checks when a break resumes a session and when it starts a new one, both for a pause and for a
 * restart of the app. The fixture launches the SDK and plays two seconds, so each test begins
 * inside session 1 with an empty event list. The expected lengths are sums of all the Play and
 * PauseFor calls up to that point, so a change to one of them shifts the later numbers.
 */
#include "platform/analytics/analytics_session_helper.h"

#include "platform/analytics/analytics.h"
#include "platform/storage/storage.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

class AnalyticsSessionTest : public PlatformTest {
 protected:
  AnalyticsSessionTest() {
    SDK::Init();
    Play(2s);
    events_.Clear();
  }

  /// Ends on a whole second, with the session's end time fresh.
  static void Play(Seconds span) {
    const auto end = Slot<Clock>().Utc() + round<Ticks>(span);
    RunFor(span);
    // Must come before UpdateSessionTime, which would otherwise record wherever RunFor left the
    // clock.
    Slot<Clock>().MakeVirtual(end);
    SDK::Analytics().SessionHelper().UpdateSessionTime();
  }
};

TEST_F(AnalyticsSessionTest, AShortBreakResumesTheSessionAndALongOneEndsIt) {
  Storage::Session().Save("seen", true);
  SDK::Analytics().SetGameType("classic");
  SDK::Analytics().LogScreenShown("Menu");
  // Exactly 300 seconds still resume; the 301 below do not.
  PauseFor(300s);
  EXPECT_EQ(events_.Last("Session_Resume").Payload, (Payload{{"state", "background"}, {"break_length", 300.0}}));
  EXPECT_THAT(events_.TakeNames(), ElementsAre("Screen_Shown", "Session_Resume"));
  EXPECT_TRUE(Storage::Session().Load<bool>("seen"));

  Play(1s);
  PauseFor(301s);
  EXPECT_THAT(events_.Names(), ElementsAre("Session_End", "Session_Start", "SessionStart_2"));
  // Played were 2 + 1 seconds. The time is in milliseconds and takes in the resumed break: 2 + 300
  // + 1 = 303 seconds.
  EXPECT_EQ(events_.Last("Session_End").Payload, (Payload{{"count", 1}, {"time", 303000.0}, {"session_length", 3.0}}));
  const Event start = events_.Last("Session_Start");
  EXPECT_EQ(start.ArgumentValue, "2");
  EXPECT_EQ(start.ScreenName, "Menu");
  EXPECT_EQ(start.GameType, std::nullopt);
  EXPECT_EQ(start.Payload.At("state"), "background");
  EXPECT_FALSE(Storage::Session().Load<bool>("seen"));

  Play(1s);
  PauseFor(10s);
  EXPECT_EQ(SDK::Stats().SessionLength(BackgroundTime::Included), 11s);
  EXPECT_EQ(SDK::Stats().SessionLength(BackgroundTime::Excluded), 1s);
  // 303 + 11 seconds. The break of 301 seconds lies between two sessions and counts for neither.
  EXPECT_EQ(SDK::Stats().LifetimeSessionLength(BackgroundTime::Included), 314s);
  EXPECT_EQ(SDK::Stats().LifetimeSessionLength(BackgroundTime::Excluded), 4s);
}

TEST_F(AnalyticsSessionTest, ARestartIsABreakFromWhenTheAppWasLastSeen) {
  RunFor(5s);
  Restart(10s);
  SDK::Init();
  const Payload resumed = events_.Last("Session_Resume").Payload;
  EXPECT_EQ(resumed.At("state"), "fresh");
  // Accepts 9.99 to 11.01 seconds, as the time last seen may be up to a second older than the
  // restart.
  EXPECT_NEAR(std::get<double>(resumed.At("break_length").Get()), 10.5, 0.51);

  Restart(-24h);
  SDK::Init();
  EXPECT_EQ(SDK::Stats().SessionCount(), 1) << "a clock that was set back resumes";

  for (int session = 2; session <= 5; ++session) {
    Restart(1h);
    SDK::Init();
    EXPECT_EQ(events_.Last("Session_Start").Payload.At("count"), session);
    // The numbered event stops after the fourth session, while Session_Start goes on.
    EXPECT_EQ(events_.Count(fmt::format("SessionStart_{}", session)), session <= 4 ? 1 : 0);
  }
}

TEST_F(AnalyticsSessionTest, TheAppStartsAlthoughTheSessionStorageCannotBeEmptied) {
  Storage::Session().Save("seen", true);
  // Long enough for a new session, since a resumed one keeps its storage.
  Restart(1h);
  Slot<Files>().Intercept([](FileStep step, const FilePath&) {
    return step == FileStep::Remove ? std::make_error_code(std::errc::permission_denied) : std::error_code();
  });
  SDK::Init();
  EXPECT_TRUE(Logged("Failed to empty the session storage"));
  EXPECT_EQ(events_.Count("App_Start_Time"), 1);
}

}  // namespace
}  // namespace zen
