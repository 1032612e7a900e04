/*
 * Splits the app's use into sessions and logs when they start, resume and end. While frames tick,
 * OnFrame keeps stamping the current time as the stored end time, so the last stamp survives even
 * if the app is killed. CheckForSessionRestart measures the break from that stamp and picks
 * ResumeSession, or EndSession and then StartSession. At app start it has to run before the first
 * frame after Init, because the first tick overwrites the stamp.
 */
#include "platform/analytics/analytics_session_helper.h"

#include <chrono>
#include <utility>

#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/device/memory_plugin.h"
#include "platform/storage/storage.h"

namespace zen {
namespace {

constexpr char kSessionStartTimeKey[] = "VNT_SessionStartTime";
constexpr char kSessionEndTimeKey[] = "VNT_SessionEndTime";
constexpr char kSessionTotalBreakLengthKey[] = "VNT_Session_TotalBreakLength";
constexpr char kLifetimeSessionLengthKey[] = "VNT_Session_LifetimeSessionLength";
constexpr char kLifetimeBreakLengthKey[] = "VNT_Session_LifetimeBreakLength";

/// The sessions up to this one also get an event of their own name.
constexpr int kLastReportedSession = 4;

Seconds StoredSpan(const char* key) { return Seconds(Slot<Preferences>().GetFloat(key)); }
void StoreSpan(const char* key, Seconds span) { Slot<Preferences>().SetFloat(key, static_cast<float>(span.count())); }
void AddToSpan(const char* key, Seconds span) { StoreSpan(key, StoredSpan(key) + span); }

Seconds SessionLengthAt(DateTime moment) { return moment - PrefsEx::GetDateTime(kSessionStartTimeKey, moment); }

const char* StateText(AnalyticsSessionHelper::Arrival arrival) {
  return arrival == AnalyticsSessionHelper::Arrival::FreshStart ? "fresh" : "background";
}

// A FileError is logged and goes no further, so StartSession still reaches its last step.
void EmptySessionStorage() {
  try {
    Storage::Session().DeleteAll();
  } catch (const FileError& error) {
    Logs::Failure(error, "[VNTSDK][Analytics] Failed to empty the session storage");
  }
}

}  // namespace

void AnalyticsSessionHelper::Init() {
  AppLifecycleHelper& lifecycle = SDK::LifecycleHelper();
  lifecycle.PauseStateChanged.Connect(*this, [this](bool paused, Seconds) { OnPauseStateChanged(paused); });
  lifecycle.FrameTicked.Connect(*this, &AnalyticsSessionHelper::OnFrame);
}

// A break of exactly 300 s resumes the session; 301 s ends it. With no stored end time there is no
// session to close. EndSession comes before StartSession, which overwrites the number, start time
// and break total that EndSession reports.
void AnalyticsSessionHelper::CheckForSessionRestart(Arrival arrival) {
  if (Slot<Preferences>().HasKey(kSessionEndTimeKey)) {
    const DateTime endTime = PrefsEx::GetDateTime(kSessionEndTimeKey);
    const Seconds breakLength = DateTime::UtcNow() - endTime;
    if (breakLength <= SessionTimeout) return ResumeSession(arrival, breakLength);
    EndSession(endTime);
  }
  StartSession(arrival);
}

void AnalyticsSessionHelper::UpdateSessionTime() { PrefsEx::SetDateTime(kSessionEndTimeKey, DateTime::UtcNow()); }

int AnalyticsSessionHelper::SessionNumber() const { return Slot<Preferences>().GetInt(SessionNumberPrefsKey); }

Seconds AnalyticsSessionHelper::GetSessionLength(BackgroundTime background) const {
  const Seconds length = SessionLengthAt(DateTime::UtcNow());
  return background == BackgroundTime::Included ? length : length - StoredSpan(kSessionTotalBreakLengthKey);
}

// The stored lifetime sums grow only in EndSession, so the running session is added here. With
// 1000 s stored, 100 s of it breaks, and 200 s running, 50 s of it breaks, the result is 1200 s
// with background time and 1000 + 150 - 100 = 1050 s without.
Seconds AnalyticsSessionHelper::GetLifetimeSessionLength(BackgroundTime background) const {
  const Seconds length = StoredSpan(kLifetimeSessionLengthKey) + GetSessionLength(background);
  return background == BackgroundTime::Included ? length : length - StoredSpan(kLifetimeBreakLengthKey);
}

void AnalyticsSessionHelper::OnPauseStateChanged(bool paused) {
  // Acts on the change from paused to running; a repeated report of the same state does nothing.
  if (std::exchange(wasPaused_, paused) && !paused) CheckForSessionRestart(Arrival::Background);
}

void AnalyticsSessionHelper::OnFrame(Seconds delta) {
  untilRefresh_ -= delta;
  if (untilRefresh_ > 0s) return;
  // Adding a second, not resetting to one, carries the overshoot over and keeps the average at one
  // stamp a second.
  untilRefresh_ += 1s;
  UpdateSessionTime();
}

void AnalyticsSessionHelper::StartSession(Arrival arrival) {
  // Comes first because LogSessionEvent reads the stored number, and the start event must carry
  // the new one.
  const int number = PrefsEx::Increment(SessionNumberPrefsKey);
  PrefsEx::SetDateTime(kSessionStartTimeKey, DateTime::UtcNow());
  StoreSpan(kSessionTotalBreakLengthKey, 0s);

  const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
  LogSessionEvent(AnalyticEvents::SessionStart,
                  {{"state", StateText(arrival)},
                   {"count", number},
                   {MemoryPlugin::TotalMemoryAnalyticsKey, memory.TotalMemoryMb()},
                   {MemoryPlugin::AvailableMemoryAnalyticsKey, memory.AvailableMemoryMb()},
                   {MemoryPlugin::IsLowMemoryAnalyticsKey, memory.IsLowMemory}});
  analytics_.SessionStarted.Raise();
  if (number >= 1 && number <= kLastReportedSession) analytics_.LogEvent(fmt::format("SessionStart_{}", number));
  EmptySessionStorage();
  // Until this stamp the stored end time is still the previous session's. If the app closed before
  // the next tick, the new session would be ended at a moment before it began.
  UpdateSessionTime();
}

void AnalyticsSessionHelper::ResumeSession(Arrival arrival, Seconds breakLength) {
  LogSessionEvent(AnalyticEvents::SessionResume,
                  {{"state", StateText(arrival)}, {"break_length", breakLength.count()}});
  analytics_.SessionResumed.Raise();
  AddToSpan(kSessionTotalBreakLengthKey, breakLength);
  // Moves the stamp past the break just added, so that another check before the next tick does not
  // count it twice.
  UpdateSessionTime();
}

// The break that ends the session is in neither figure, since the length stops at endTime. For 600
// s with 100 s of earlier breaks, "time" is 600000 ms and "session_length" is 500 s.
void AnalyticsSessionHelper::EndSession(DateTime endTime) {
  const Seconds length = SessionLengthAt(endTime);
  const Seconds breaks = StoredSpan(kSessionTotalBreakLengthKey);
  LogSessionEvent(AnalyticEvents::SessionEnd,
                  {{"count", SessionNumber()}, {"time", length / 1ms}, {"session_length", (length - breaks).count()}},
                  endTime);
  AddToSpan(kLifetimeSessionLengthKey, length);
  AddToSpan(kLifetimeBreakLengthKey, breaks);
  analytics_.SessionEnded.Raise();
}

void AnalyticsSessionHelper::LogSessionEvent(std::string name, Payload payload, std::optional<DateTime> timestamp) {
  analytics_.LogEvent(std::move(name), "count", std::to_string(SessionNumber()), std::nullopt,
                      analytics_.LastShownScreenName(), std::move(payload), timestamp);
}

}  // namespace zen
