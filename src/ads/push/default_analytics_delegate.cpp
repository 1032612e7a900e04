/*
 * Turns push events into analytics events sent through SDK::Analytics(). The two permission events
 * carry no data, while received and opened notifications share one helper that picks a single
 * field out of the payload.
 */
#include "ads/push/default_analytics_delegate.h"

#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"

namespace zen {
namespace {

void LogNotification(const std::string& event, const Json& notificationPayload) {
  constexpr auto& kKey = DefaultAnalyticsDelegate::TemplateIdKey;
  Payload payload = Payload::Empty();
  // A payload without the key is still logged, only with an empty event payload. {"template_id":
  // 5, "x": 1} contributes the 5 and leaves x behind.
  if (const Json* id = FindMember(notificationPayload, kKey)) payload[kKey] = PayloadValue::FromJson(*id);
  auto& analytics = SDK::Analytics();
  analytics.LogEvent(event, "type", std::nullopt, analytics.GameType(), ScreenNames::Notification, payload);
}

}  // namespace

void DefaultAnalyticsDelegate::LogPermissionAuthorized() {
  SDK::Analytics().LogEvent(AnalyticEvents::PushNotificationPermissionAuthorized);
}

void DefaultAnalyticsDelegate::LogPermissionDenied() {
  SDK::Analytics().LogEvent(AnalyticEvents::PushNotificationPermissionDenied);
}

void DefaultAnalyticsDelegate::LogNotificationReceived(const Json& payload) {
  LogNotification(AnalyticEvents::PushNotificationReceived, payload);
}

void DefaultAnalyticsDelegate::LogNotificationOpened(const Json& payload) {
  LogNotification(AnalyticEvents::PushNotificationOpened, payload);
}

}  // namespace zen
