#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace zen {

struct NotificationData {
  /// A null counts as no payload. Throws JsonError for anything else that is no object.
  void SetPayload(const Json& payload) {
    if (payload.is_null()) return;
    if (!payload.is_object()) throw JsonError("A notification's payload is not an object");
    Payload = payload;
  }

  std::optional<std::string> NotificationId;
  /// The sender's own keys and values: always an object, perhaps an empty one.
  Json Payload = Json::object();
};

}  // namespace zen
