/*
 * Holds the session and daily stores, and empties the daily one when the date changes. Init starts
 * a routine that compares the time of the last check with now and stores the new time in the
 * prefs, so a change between two runs is noticed as well.
 */
#include "platform/storage/storage.h"

#include "engine/core/waits.h"
#include "platform/core/app_lifecycle_helper.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"

namespace zen::Storage {
namespace {

struct Containers {
  StorageContainer session{"SessionStorage"};
  StorageContainer daily{"DailyStorage"};
};

void ClearIfNeeded(DateTime lastCheck, DateTime now) {
  try {
    if (now.Date() != lastCheck.Date()) Daily().DeleteAll();
  } catch (const FileError& error) {
    Logs::Failure(error, "[VNTSDK] Failed to clear the daily storage");
  }
}

Task<> ClearRoutine(DateTime lastCheck) {
  // The delay is the loop's step, so the first check does not wait.
  for (;; co_await RealDelay(1s)) {
    const DateTime now = DateTime::Now();
    ClearIfNeeded(lastCheck, now);
    lastCheck = now;
    PrefsEx::SetDateTime(LastTimeCheckedPrefsKey, now);
  }
}

}  // namespace

StorageContainer& Session() { return Slot<Containers>().session; }
StorageContainer& Daily() { return Slot<Containers>().daily; }

void Init() {
  // Converted because the routine compares local dates.
  SDK::LifecycleHelper().StartRoutine(ClearRoutine(PrefsEx::GetDateTime(LastTimeCheckedPrefsKey).ToLocal()));
}

}  // namespace zen::Storage
