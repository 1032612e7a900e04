#pragma once

#include <optional>
#include <string>

#include "datakit/value_observed.h"
#include "games/block_puzzle/rules/stored_records.h"
#include "shell/base_application.h"

namespace zen {
struct NotificationData;
}

namespace zen::BlockPuzzle {

class KerrowaNavigation;

/// The root of the block puzzle's scene: it holds the game's stored records, and decides what the player sees first.
class KerrowaApplication : public BaseApplication {
 public:
  static constexpr char PushActionKey[] = "action";

  static Ref<KerrowaApplication> Instance() { return InstanceAs<KerrowaApplication>(); }

  /// Known from the creation step on: the game's corner of the file store is in force by then.
  static SavesManager& Saves() { return Instance()->services_->saves; }
  static SettingsManager& Settings() { return Instance()->services_->settings; }

  /// A classic game is under way.
  static bool IsMainGameActive();
  /// "Continue" while a classic game is under way, "New Game" otherwise, unless the caller names its own.
  static std::string GetBackMainGameButtonName(std::optional<std::string> overrideNewGame = std::nullopt,
                                               std::optional<std::string> overrideContinue = std::nullopt);
  static bool IsDebugMode();

  /// True when it acted on the notification.
  bool ProcessPushNotificationPayload(const NotificationData& notification);

  BoolObserved DebugOvelayEnable{false};
  /// The board deals single bricks only.
  BoolObserved DebugSingleCellsEnable{false};
  /// Shown while the overlay is enabled in a debug build of the server's settings. Optional.
  Ref<Node> DebugOverlayObject;

 protected:
  void OnCreate() override;
  void AppStart() override;

 private:
  struct Services {
    /// With the shipped option defaults and figure catalogue.
    Services();

    SavesManager saves;
    SettingsManager settings;
  };

  void OnChangeDebugOvelayEnable(bool value);

  std::optional<Services> services_;
};

}  // namespace zen::BlockPuzzle
