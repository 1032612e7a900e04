#pragma once

#include <optional>
#include <string>

#include "ads/push/notification_center.h"
#include "standins/recent.h"

namespace zen {

/// The push plug-in and the page of notification settings. A slot.
struct PushStandIn {
  void Install();
  /// Each reaches the app in the next frame.
  void DeliverMessage(std::string json) const;
  void DeliverToken(std::string newToken);

  /// By default the same in every run on this machine.
  std::string token;
  /// That many of the coming requests for the token fail.
  int tokenFailures = 0;
  int tokenRequests = 0;
  /// The notification that opened the app.
  std::optional<std::string> openingJson;
  bool appHasFocus = false;
};

/// The permission, with a prompt of the buttons `allow` and `don't allow`, and the local notifications. A slot.
/// As on a phone, the answer is remembered, and after a second refusal the prompt no longer shows.
class NotificationCenterStandIn final : public NotificationCenter {
 public:
  static constexpr char kPermissionKey[] = "StandIn_NotificationPermission";

  /// As the player would in the system's settings.
  static void SetPermission(Permission permission);

  Permission PermissionToPost() const override;
  Task<Permission> RequestPermission() override;
  std::optional<Notification> LastOpened() const override { return opened; }
  void Cancel(int id) override { cancelled.Add(id); }

  std::optional<Notification> opened;
  Recent<int> cancelled;
};

}  // namespace zen
