/*
 * Opens the app's store page and remembers that in preferences, under keys that begin with
 * PrefsSufix(), so that managers with different prefixes keep separate records. Show() first
 * stores the session number, then NativeShow() sets the success key and opens the page. "Rated"
 * therefore means that the page was asked for, not that a rating was given.
 */
#include "shell/popups/rate_us_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen {

std::optional<float> RateUsRequest::GetVersionNumber(std::string_view systemVersion) {
  // Without a digit the search gives npos, which substr() would answer with an exception; min()
  // turns it into an empty view, and the parse fails instead. "OS 12.1.3" becomes "12.1.3", of
  // which from_chars takes 12.1 and stops at the second dot.
  const auto digits = systemVersion.substr(std::min(systemVersion.find_first_of("0123456789"), systemVersion.size()));
  float number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
  if (result.ec == std::errc{}) return number;
  Log::Error("Error in Rate Us: systemVersion: {}. It holds no number.", systemVersion);
  return std::nullopt;
}

void RateUsRequest::NativeShow() {
  Slot<Preferences>().SetInt(SuccessPrefsKey(), 1);
  Slot<Outside>().OpenUrl("market://details?id=" + Slot<Device>().bundleId);
}

ProcessIndicator* RateUsRequest::Show() {
  Log::Info("Rate Us Manager SHOW()");
  SetLastSessionShowed(SDK::Stats().SessionCount());
  NativeShow();
  return nullptr;
}

void RateUsRequest::OnEventShow() { SDK::Analytics().LogEvent(AnalyticEvents::RateUsShow); }

// The key's presence counts, not its value: a stored 0 would also read as rated.
bool RateUsRequest::IsRated() const { return Slot<Preferences>().HasKey(SuccessPrefsKey()); }

int RateUsRequest::LastSessionShowed() const { return Slot<Preferences>().GetInt(RateUsLastSessionShowedKey(), -1); }

void RateUsRequest::SetLastSessionShowed(int session) {
  Slot<Preferences>().SetInt(RateUsLastSessionShowedKey(), session);
  Slot<Preferences>().Flush();
}

}  // namespace zen
