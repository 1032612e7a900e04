/*
 * Hands events, user properties, ad revenue and crash keys to the clients installed in the
 * ExternalService slot. Init starts a dependency check, and its success publishes the client in
 * ServiceState. Until then Forward and SetUserProperty do nothing and keep nothing for later.
 * Crash keys follow another path: they wait for the check to end and do not need it to succeed.
 */
#include "platform/analytics/external_analytics_tracker.h"

#include <algorithm>
#include <variant>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/core/waits.h"
#include "platform/analytics/external_analytics_client.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/idfa_plugin.h"

namespace zen {
namespace {

using Parameters = ExternalAnalyticsClient::Parameters;

struct ServiceState {
  // Completed when the check ends, whatever its result, so that waiting crash keys are not held up
  // by an unavailable service.
  CompletionSource<> checked;
  /// Null until the service has reported itself available.
  ExternalAnalyticsClient* available = nullptr;
};

void Forward(const std::string& name, const Parameters& parameters) {
  if (auto* client = Slot<ServiceState>().available) client->LogEvent(name, parameters);
}

/// The service knows only texts, integers and reals. A flag becomes a text; anything else is left out.
Parameters ToParameters(const Payload& payload) {
  Parameters parameters;
  for (const auto& [key, entry] : payload) {
    std::visit(
        [&]<class Value>(const Value& value) {
          // Has to come before the arithmetic case, which also matches bool and would send true as
          // 1.0.
          if constexpr (std::same_as<Value, bool>) {
            parameters[key] = ToText(value);
          } else if constexpr (std::same_as<Value, std::string> || std::same_as<Value, std::int64_t>) {
            parameters[key] = value;
          } else if constexpr (std::is_arithmetic_v<Value>) {
            // Also takes unsigned integers too large for std::int64_t, which may lose their last
            // digits as a double.
            parameters[key] = static_cast<double>(value);
          }
        },
        entry.Get());
  }
  return parameters;
}

Parameters ToParameters(const AdRevenue& impression) {
  return {{"ad_platform", impression.AdProviderName},
          {"ad_source", impression.NetworkName},
          {"ad_unit_name", impression.AdUnit},
          {"ad_format", impression.AdFormat},
          {"value", impression.Revenue},
          {"currency", "USD"}};
}

void ForwardWithAmount(const std::string& name, const AdRevenue& impression, const std::string& key, double amount) {
  Parameters parameters = ToParameters(impression);
  // Added beside "value", which still holds the revenue of this one impression.
  parameters[key] = amount;
  Forward(name, parameters);
}

}  // namespace

void ExternalAnalyticsTracker::Init() {
  IDFAHelper::ForceRefreshed().Connect(*this, OnIdfaForceRefreshed);
  // The task is not awaited, so Init may return while the check is still running.
  CheckDependencies();
}

Task<> ExternalAnalyticsTracker::CheckDependencies() {
  ExternalAnalyticsClient* client = Slot<ExternalService>().analytics;
  // A missing client counts as a failed check, so the steps below also run without one and release
  // those who wait.
  const Task<bool> check = client ? client->CheckDependencies() : Task<bool>::Completed(false);
  // The result is read only from a check that completed; one that ended in another way counts as
  // unavailable.
  const bool available = co_await Outcome(check) == TaskStatus::Completed && check.Result();
  Slot<ServiceState>().checked.Complete();
  if (!available) co_return;
  client->EnableCollection();
  // Published after collection is switched on, so no event is forwarded before that.
  Slot<ServiceState>().available = client;
}

std::string ExternalAnalyticsTracker::AdaptEventName(std::string_view name) const {
  // Cut by code points rather than bytes, so a character of several bytes is never split.
  // "level-up [hard]" becomes "level_up__hard_".
  std::u32string adapted = DecodeUtf8(name).substr(0, EventNameMaxLength);
  for (const char32_t refused : {U' ', U'-', U'[', U']'}) std::ranges::replace(adapted, refused, U'_');
  return EncodeUtf8(adapted);
}

// The timestamp is ignored, so the service is not told when a late event really happened.
void ExternalAnalyticsTracker::LogEventImplementation(const Event& event, std::optional<DateTime>) {
  Forward(event.Name, ToParameters(event.Payload));
}

void ExternalAnalyticsTracker::SetUserProperty(const std::string& key, const std::string& value) {
  if (auto* client = Slot<ServiceState>().available) client->SetUserProperty(key, value);
}

void ExternalAnalyticsTracker::SendAdRevenue(const AdRevenue& impression) {
  const Parameters parameters = ToParameters(impression);
  // The same parameters go out under each name, so a change to them affects all six events.
  for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4",
                           "client_ad_revenue_5", "ad_impression"}) {
    Forward(name, parameters);
  }
}

void ExternalAnalyticsTracker::SendCcrtCumulativeEvent(const AdRevenue& impression, double threshold) {
  ForwardWithAmount("ccrtcumulative", impression, "revenue", threshold);
}

void ExternalAnalyticsTracker::SendCctrEvent(const AdRevenue& impression, double cumulativeRevenue) {
  ForwardWithAmount("CustomClientRevenueThresholdReached", impression, "cumulative_revenue", cumulativeRevenue);
}

// The texts are taken by value because the coroutine outlives the caller's arguments while it
// waits.
Task<> ExternalAnalyticsTracker::SetCrashServiceMetadata(std::string key, std::string value) {
  co_await Slot<ServiceState>().checked.GetTask();
  if (auto* client = Slot<ExternalService>().crashes) client->SetCustomKey(key, value);
}

void ExternalAnalyticsTracker::OnIdfaForceRefreshed() {
  // A refresh may also end without consent, so the status decides whether the event is sent.
  if (IDFAPlugin::AuthorizationStatus() == IDFAPlugin::Status::Authorized) Forward("user_att_opt_in", {});
}

}  // namespace zen
