/*
 * Connects the app to the install-attribution client. Init reads the configuration, creates the
 * node that receives the client's messages and starts the client; conversion data then flows
 * through ConversionDataSuccess into the preferences, analytics and OnConversionDataReceived.
 * Outgoing events all pass through SendEvent.
 */
#include "platform/analytics/attribution_manager.h"

#include <chrono>

#include "engine/scene/node.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution_conversion_data_helper.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/push_token_utils.h"
#include "platform/network/game_server.h"
#include "platform/remoteconfig/remote_config.h"
#include "platform/storage/vantor_json.h"

namespace zen {
namespace {

constexpr char kMediaSourceKey[] = "VNT_AppsFlyer_MediaSource";
constexpr char kCampaignKey[] = "VNT_AppsFlyer_Campaign";
constexpr char kIsConversionDataEventSentKey[] = "VNT_AppsFlyer_ConversionEventSent";

constexpr int kPushTokenChecks = 10;

std::string Describe(const Payload& data) {
  if (data.IsNone()) return "NULL";
  std::string lines;
  for (const auto& [key, value] : data) lines += fmt::format("{} -> {}\n", key, value.ToString());
  return lines;
}

}  // namespace

AttributionManager& SDK::Attribution() { return Service<AttributionManager>(); }

// A missing configuration or developer key is logged, while a missing client ends the start
// silently. In these cases no receiver is made and no signal connected.
void AttributionManager::Init() {
  const auto config = Vantor::JSON::DeserializeFromResources<std::optional<AttributionConfig>>(
      "AttributionConfig", {}, Vantor::JSON::Resource::Optional);
  if (!config) return Logs::Error("[VNTSDK][Attribution] Initialization failed: the configuration is missing");
  if (config->DevKey.empty()) {
    return Logs::Error("[VNTSDK][Attribution] Initialization failed: the developer key is not set");
  }
  AttributionClient* client = Slot<AttributionService>().client;
  if (!client) return;

  const int timeout = SDK::RemoteConfig().GetIntWithExplicitDefaultValue("appsflyer_att_timeout", 60);
  client->Start({.config = *config,
                 .customerUserId = SDK::GameServer().ExternalId(),
                 .receiver = MakeReceiver(*client),
                 .authorizationTimeout = std::chrono::seconds(timeout),
                 .collectTcfData = false});
  IDFAHelper::ForceRefreshed().Connect(*this, &AttributionManager::OnIdfaForceRefreshed);
  // The task is not awaited, so Init does not wait for a push token. The client pointer is used
  // after the wait and must still be valid then.
  MeasureUninstalls(client);
}

// Looks the client up on each call and so does not depend on Init having succeeded. Without a
// client the event is dropped.
void AttributionManager::SendEvent(const std::string& name, const std::optional<TextPayload>& values) {
  if (auto* client = Slot<AttributionService>().client) client->SendEvent(name, values);
}

void AttributionManager::SendPurchaseEvent(const std::string& currencyIsoCode, Decimal revenue,
                                           const std::string& contentType) {
  TextPayload values{{"af_currency", currencyIsoCode}, {"af_revenue", revenue.ToString()}};
  // The content type is left out when empty, not sent as an empty text.
  if (!contentType.empty()) values["af_content_type"] = contentType;
  SendEvent("af_purchase", values);
}

std::string AttributionManager::MediaSource() const { return Slot<Preferences>().GetString(kMediaSourceKey); }
std::string AttributionManager::Campaign() const { return Slot<Preferences>().GetString(kCampaignKey); }

/// Gives the name by which the client addresses it.
std::string AttributionManager::MakeReceiver(const AttributionClient& client) {
  Node& node = SDK::PersistentObject().AddChild("AttributionConversionDataHelper");
  auto& receiver = node.Add<AttributionConversionDataHelper>(client);
  receiver.ConversionDataSuccess.Connect(*this, &AttributionManager::ConversionDataSuccess);
  receiver.AppOpenAttribution.Connect(*this, [this](const Payload& data) { OnAppOpenAttribution.Raise(data); });
  receiver.DeepLinking.Connect(*this, [this](const Payload& link) { OnDeepLinkActivated.Raise(link); });
  return node.Name();
}

Task<> AttributionManager::MeasureUninstalls(AttributionClient* client) {
  if (const auto token = co_await PushTokenUtils::GetAndroidPushToken(kPushTokenChecks)) {
    client->SetUninstallToken(*token);
  }
}

// May run many times in the life of an install. The analytics event goes out for the first data
// alone, the server is reinitialised only when source or campaign differs from the stored pair,
// and OnConversionDataReceived is raised for all data except None.
void AttributionManager::ConversionDataSuccess(const Payload& data) {
  Logs::Info("[VNTSDK][Attribution] Conversion data:\n{}", Describe(data));
  if (data.IsNone()) return;
  const std::string source = data.At("media_source").ToString();
  const std::string campaign = data.At("campaign").ToString();

  if (!PrefsEx::GetBool(kIsConversionDataEventSentKey)) {
    // Set before logging, so the event is not repeated even if logging it fails.
    PrefsEx::SetBool(kIsConversionDataEventSentKey, true);
    SDK::Analytics().LogEvent(
        AnalyticEvents::AttributionConversionData,
        {{"source", source}, {"campaign", campaign}, {"site_id", data.At("af_siteid").ToString()}});
  }
  if (source != MediaSource() || campaign != Campaign()) {
    // Logged before the two writes below, since MediaSource() and Campaign() read the stored
    // values and would otherwise show the new pair twice.
    Logs::Info(R"([VNTSDK][Attribution] Attribution data changed from ("{}", "{}") to ("{}", "{}"))", MediaSource(),
               Campaign(), source, campaign);
    Slot<Preferences>().SetString(kMediaSourceKey, source);
    Slot<Preferences>().SetString(kCampaignKey, campaign);
    // Comes after the writes, so that anything reading MediaSource() or Campaign() during the
    // reinitialisation gets the new values.
    SDK::GameServer().ForceReinit();
  }
  OnConversionDataReceived.Raise(data);
}

void AttributionManager::OnIdfaForceRefreshed() { SendEvent("user_att_opt_in", TextPayload()); }

}  // namespace zen
