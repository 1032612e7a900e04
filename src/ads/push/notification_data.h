#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace zen {

struct NotificationData {
  std::optional<std::string> NotificationId;
  /// The sender's own keys and values: always an object, perhaps an empty one.
  Json Payload = Json::object();
};

}  // namespace zen
