#pragma once

#include "ads/push/push_notifications_interface.h"

namespace zen {

/// Of a notification's payload, only the id of its template reaches analytics.
class DefaultAnalyticsDelegate final : public IPushNotificationsAnalyticsDelegate {
 public:
  static constexpr char TemplateIdKey[] = "template_id";

  void LogPermissionAuthorized() override;
  void LogPermissionDenied() override;
  void LogNotificationReceived(const Json& payload) override;
  void LogNotificationOpened(const Json& payload) override;
};

}  // namespace zen
