#pragma once

#include <array>

namespace zen {

/// Whether the player allows notifications. The numbers are stored, and the names go to the push-token service.
enum class PermissionStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral };

constexpr auto EnumNames(PermissionStatus) {
  return std::array{"NotDetermined", "Denied", "Authorized", "Provisional", "Ephemeral"};
}

}  // namespace zen
