/*
 * Turns game start types and end reasons into lowercase texts for analytics.
 */
#include "platform/analytics/game_events.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace zen {

std::string GameStartTypeExtensions::ToAnalyticsString(GameStartType type) {
  // Indexed by the enumerator's value, so both lists must keep the same order.
  return std::array{"new", "replay", "continue", "play_on"}.at(static_cast<std::size_t>(type));
}

std::string ToAnalyticsString(GameEndReason reason) { return ToLower(EnumName(reason)); }

}  // namespace zen
