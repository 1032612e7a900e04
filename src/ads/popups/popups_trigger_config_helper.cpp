#include "ads/popups/popups_trigger_config_helper.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::Vantor::Popups::PopupsTriggerConfigHelper {
namespace {

using PopupTrigger = PopupTriggerConfig::PopupTrigger;

bool Lists(const auto& list, const auto& value) { return std::ranges::count(list, value) > 0; }

std::optional<PopupTrigger> TriggerOf(const std::string& name) {
  return GetConfig().value_or(PopupTriggerConfig{}).PopupTriggers[name];
}

bool Matches(const PopupTrigger::Condition& due, TriggerCondition now) {
  Logs::Info("[VNTSDK][Popups] > AppStart: {} in [{}], GameStart: {} in [{}]", now.AppStart,
             fmt::join(due.AppStart, ", "), now.GameStart, fmt::join(due.GameStart, ", "));
  return Lists(due.AppStart, now.AppStart) && Lists(due.GameStart, now.GameStart);
}

}  // namespace

std::string TriggerCondition::ToString() const {
  return fmt::format("AppStart: {}, GameStart: {}", AppStart, GameStart);
}

std::optional<PopupTriggerConfig> GetConfig() { return SDK::RemoteConfig().GetObject<PopupTriggerConfig>("popups"); }

std::vector<std::string> PopupOrder() {
  const PopupTriggerConfig config = GetConfig().value_or(PopupTriggerConfig{});
  std::vector<std::string> order;
  for (const auto& name : config.Order) {
    if (name) order.push_back(*name);
  }
  return order;
}

bool IsListed(const std::string& name) { return Lists(PopupOrder(), name) && TriggerOf(name); }

bool CanShowPopup(const std::string& name, TriggerCondition condition) {
  const auto trigger = TriggerOf(name);
  return trigger &&
         std::ranges::any_of(trigger->Conditions, [&](const auto& due) { return due && Matches(*due, condition); });
}

}  // namespace zen::Vantor::Popups::PopupsTriggerConfigHelper
