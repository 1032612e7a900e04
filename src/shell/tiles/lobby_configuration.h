#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/subgame_declaration.h"

namespace zen {

struct LobbyButtonCellConfiguration {
  std::string Game;
  /// "small" or "large".
  std::string Size;
  /// Of "new", "popular", "for_you" and "coming_soon".
  std::vector<std::string> Tags;

  bool IsLarge() const { return Size == "large"; }
  bool HasTag(std::string_view tag) const;
  bool IsComingSoon() const { return HasTag("coming_soon"); }

  void Fields(auto& field) {
    field("game", Game);
    field("size", Size);
    field("tags", Tags);
  }
};

/// The tiles of a screen, in their order.
struct LobbyConfiguration {
  /// From that remote object, which may be missing, and only of the games that the app has. A tile that cannot be
  /// read gives way to the shipped one of its game, and a list without a game that can be played to the shipped list.
  static LobbyConfiguration Read(std::string_view key);

  std::vector<LobbyButtonCellConfiguration> Cells;
};

struct LobbyCellModel {
  zen::SubgameDeclaration SubgameDeclaration;
  zen::LobbyButtonCellConfiguration LobbyButtonCellConfiguration;
};

}  // namespace zen
