#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/payload.h"

namespace zen {

/// An event as the game server gets it.
struct Stat {
  /// Counts the events of the install, from 1; 0 in a warning.
  int Id = 0;
  std::optional<std::string> Name, GameType, ScreenName, ArgumentType, ArgumentValue, Subgame;
  zen::Payload Payload;
  std::optional<std::string> CreatedAt, AppVersion;
  bool Offline = false;
  int SessionNumber = 0;
  /// The kind that old queue files noted. It is not sent.
  std::uint8_t Type = 0;
  /// The tracker's report about itself, which is sent but never stored.
  bool WarningEvent = false;
  /// What Json() gives, once that is known. A record of the current version is read as this alone.
  std::optional<std::string> JsonText;

  /// Made on first use, from the members as they then are.
  const std::string& Json();

  /// The record as an element of the queue file, in the current version.
  std::string Serialize();
  /// Reads a record of any version. Throws DamagedData unless it takes up the element exactly.
  static Stat Deserialize(std::string_view element);
};

}  // namespace zen
