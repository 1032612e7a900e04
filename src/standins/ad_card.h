#pragma once

#include <functional>

#include "engine/core/clock.h"
#include "engine/core/task.h"

namespace zen {

enum class AdCardKind { Interstitial, Rewarded };
enum class AdCardEnding { ClosedEarly, WatchedOut };

inline constexpr Seconds kAdCardCountdown = 3s;

/// Shows the placeholder for a full-screen ad, which takes all input until its `close` button is tapped. The back key
/// closes it only once the countdown is over, so that no reward is lost by a slip. A tap on `ad` runs `onClick`.
Task<AdCardEnding> ShowAdCard(AdCardKind kind, std::function<void()> onClick);

}  // namespace zen
