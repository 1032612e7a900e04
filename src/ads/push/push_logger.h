/*
 * Gives the push code one log prefix. Messages are passed as format arguments and not as the
 * format itself, so braces in them, as in the JSON text {"a":1}, are printed as they are.
 */
#pragma once

#include <exception>
#include <string_view>

#include "platform/core/logs.h"

namespace zen::PushLogger {

inline void Log(std::string_view message) { Logs::Info("[VNTSDK][PushNotifications] {}", message); }
inline void LogError(std::string_view message) { Logs::Error("[VNTSDK][PushNotifications] {}", message); }

inline void LogUnreadableNotification(const std::exception& error, std::string_view text) {
  zen::Log::Exception(error);
  LogError(fmt::format(
      "Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: {}", text));
}

}  // namespace zen::PushLogger
