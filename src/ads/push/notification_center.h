#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace zen {

/// The system's side of the permission to post notifications, and of those that are scheduled on the device.
class NotificationCenter : public Object {
 public:
  enum class Permission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
  };

  struct Notification {
    int id = 0;
    std::string intentData;
  };

  virtual Permission PermissionToPost() const = 0;
  /// Shows the prompt, if the system still allows one. Completes once the request is no longer pending.
  virtual Task<Permission> RequestPermission() = 0;

  /// The last one through which the app was opened.
  virtual std::optional<Notification> LastOpened() const = 0;
  /// Takes it out of the tray.
  virtual void Cancel(int id) = 0;

  Signal<const Notification&> Received;
};

/// Where the app installs the centre. A slot.
struct NotificationService {
  Ref<NotificationCenter> center;
};

}  // namespace zen
