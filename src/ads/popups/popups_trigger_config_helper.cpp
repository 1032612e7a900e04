/*
 * Answers, from the remote popup configuration, whether a named popup may show at given start
 * counts. TriggerOf fetches the configuration and looks up the name, and CanShowPopup then tests
 * that trigger's conditions with Matches. No result is kept between calls, so IsListed fetches the
 * configuration twice, once for the order and once for the trigger.
 */
#include "ads/popups/popups_trigger_config_helper.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"
#include "platform/remoteconfig/without_nulls.h"

namespace zen::Vantor::Popups::PopupsTriggerConfigHelper {
namespace {

using PopupTrigger = PopupTriggerConfig::PopupTrigger;

bool Lists(const auto& list, const auto& value) { return std::ranges::count(list, value) > 0; }

// A missing configuration and a name without a trigger give the same empty result. The trigger is
// returned as a copy, since the fetched configuration ends with this call.
std::optional<PopupTrigger> TriggerOf(const std::string& name) {
  const auto config = GetConfig();
  if (!config || !config->PopupTriggers.contains(name)) return std::nullopt;
  return config->PopupTriggers.at(name);
}

// Counts must be listed exactly, they are not thresholds. With app_starts [1, 3] and game_starts
// [0], the counts 3 and 0 match, while 2 and 0 do not. An empty list matches no count.
bool Matches(const PopupTrigger::Condition& due, TriggerCondition now) {
  Logs::Info("[VNTSDK][Popups] > AppStart: {} in [{}], GameStart: {} in [{}]", now.AppStart,
             fmt::join(due.AppStart, ", "), now.GameStart, fmt::join(due.GameStart, ", "));
  return Lists(due.AppStart, now.AppStart) && Lists(due.GameStart, now.GameStart);
}

}  // namespace

std::string TriggerCondition::ToString() const {
  return fmt::format("AppStart: {}, GameStart: {}", AppStart, GameStart);
}

std::optional<PopupTriggerConfig> GetConfig() {
  const auto config = SDK::RemoteConfig().GetObject<WithoutNulls<PopupTriggerConfig>>("popups");
  return config ? std::optional(config->value) : std::nullopt;
}

// Without a configuration the order is empty, so IsListed is then false for every name.
std::vector<std::string> PopupOrder() { return GetConfig().value_or(PopupTriggerConfig{}).Order; }

bool IsListed(const std::string& name) { return Lists(PopupOrder(), name) && TriggerOf(name); }

bool CanShowPopup(const std::string& name, TriggerCondition condition) {
  const auto trigger = TriggerOf(name);
  // The conditions are alternatives: the first match settles it, and later ones are neither tested
  // nor logged. A trigger without conditions never lets its popup show.
  return trigger && std::ranges::any_of(trigger->Conditions, [&](const auto& due) { return Matches(due, condition); });
}

}  // namespace zen::Vantor::Popups::PopupsTriggerConfigHelper
