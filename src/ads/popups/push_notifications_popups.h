#pragma once

#include <string>

#include "ads/popups/popup.h"

namespace zen::Vantor::Popups {

/// Asks for the permission to send notifications, while the player has not decided.
class PushNotificationsPopup : public Popup {
 public:
  static bool ShouldShowPreemptivePopup();

  std::string Name() const override { return "Allow_Notifications"; }
  bool ShouldShow(TriggerCondition condition) override;
  Task<> Show(std::string source) override;
  /// The place for a dialog that explains why. Its answer decides whether the system's prompt follows.
  virtual Task<bool> ShowPreemptivePopup() { return Task<bool>::Completed(true); }
};

/// Offers the notification settings to a player who has refused.
class PushNotificationsOptInRetryPopup : public Popup {
 public:
  static constexpr char PushRetryOptInTitleKey[] = "Native/PushRetryOptIn_title";
  static constexpr char PushRetryOptInBodyKey[] = "Native/PushRetryOptIn_body";
  static constexpr char PushRetryOptInYesKey[] = "Native/PushRetryOptIn_yes";
  static constexpr char PushRetryOptInNoKey[] = "Native/PushRetryOptIn_no";

  static constexpr char DefaultTitleText[] = "Notifications not Available";
  static constexpr char DefaultBodyText[] =
      "You have previously denied Notifications. Please go to settings to enable.";
  static constexpr char DefaultYesText[] = "Settings";
  static constexpr char DefaultNoText[] = "Cancel";

  std::string Name() const override { return "PushNotifications_Retry_OptIn"; }
  bool ShouldShow(TriggerCondition condition) override;
  Task<> Show(std::string source) override;
};

}  // namespace zen::Vantor::Popups
