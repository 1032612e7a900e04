#include "shell/tiles/lobby_configuration.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"
#include "shell/lobby_shell.h"

namespace zen {
namespace {

// No screen has use for more, and an answer with thousands must not stall the lobby.
constexpr std::size_t kMostCells = 64;

/// The entries are read one by one, so that a bad one does not take the others with it.
struct Unread {
  std::vector<Json> cells;

  void Fields(auto& field) { field("cells", cells); }
};

std::vector<Json> EntriesOf(const std::optional<Unread>& unread) {
  if (!unread) return {};
  auto entries = unread->cells;
  if (entries.size() > kMostCells) entries.resize(kMostCells);
  return entries;
}

std::optional<LobbyButtonCellConfiguration> ReadCell(const Json& entry) {
  auto cell = FromJson<LobbyButtonCellConfiguration>(entry);
  if (!cell.IsLarge() && cell.Size != "small") throw JsonError("its size is neither small nor large");
  return cell;
}

/// The game that an entry names, even when the rest of it cannot be read.
std::optional<std::string> GameNamedBy(const Json& entry) {
  const Json* game = FindMember(entry, "game");
  return game && game->is_string() ? std::optional(game->get<std::string>()) : std::nullopt;
}

bool IsOffered(const LobbyButtonCellConfiguration& cell) {
  return LobbyShell::Instance()->GetSubgameDeclaration(cell.Game) != nullptr;
}

bool IsPlayable(const LobbyButtonCellConfiguration& cell) { return IsOffered(cell) && !cell.IsComingSoon(); }

/// The tiles that the app ships with, at their places; a place whose tile is of no use is empty.
std::vector<std::optional<LobbyButtonCellConfiguration>> ShippedCells(std::string_view key) {
  std::vector<std::optional<LobbyButtonCellConfiguration>> cells;
  for (const Json& entry : EntriesOf(SDK::RemoteConfig().GetShippedObject<Unread>(key))) {
    try {
      if (auto cell = ReadCell(entry); IsOffered(*cell)) {
        cells.push_back(std::move(cell));
        continue;
      }
    } catch (const JsonError&) {
    }
    cells.emplace_back();
  }
  return cells;
}

}  // namespace

bool LobbyButtonCellConfiguration::HasTag(std::string_view tag) const { return std::ranges::count(Tags, tag) > 0; }

LobbyConfiguration LobbyConfiguration::Read(std::string_view key) {
  const auto entries = EntriesOf(SDK::RemoteConfig().GetObject<Unread>(key));
  std::vector<std::optional<LobbyButtonCellConfiguration>> cells;
  std::set<std::string, std::less<>> named;
  for (const Json& entry : entries) {
    if (const auto game = GameNamedBy(entry)) named.insert(*game);
    try {
      if (auto cell = ReadCell(entry); IsOffered(*cell)) {
        cells.push_back(std::move(cell));
        continue;
      }
    } catch (const JsonError& error) {
      Log::Error("A tile of \"{}\" is unreadable: {}", key, error.what());
    }
    cells.emplace_back();
  }

  const auto shipped = ShippedCells(key);
  LobbyConfiguration configuration;
  if (std::ranges::none_of(cells, [](const auto& cell) { return cell && IsPlayable(*cell); })) {
    Log::Error("\"{}\" offers no game that can be played, and gives way to the shipped tiles", key);
    for (const auto& cell : shipped) {
      if (cell) configuration.Cells.push_back(*cell);
    }
    return configuration;
  }

  // A tile that cannot be read, or whose game this app does not have, takes the shipped tile of its game, or else the
  // shipped tile at its place, unless that tile's game is listed elsewhere.
  const auto standInFor = [&](const Json& entry, std::size_t place) -> const LobbyButtonCellConfiguration* {
    const auto game = GameNamedBy(entry);
    for (const auto& cell : shipped) {
      if (cell && cell->Game == game) return &*cell;
    }
    const bool free = place < shipped.size() && shipped[place] && !named.contains(shipped[place]->Game);
    return free ? &*shipped[place] : nullptr;
  };
  for (std::size_t place = 0; place < cells.size(); ++place) {
    if (cells[place]) {
      configuration.Cells.push_back(std::move(*cells[place]));
    } else if (const auto* standIn = standInFor(entries[place], place)) {
      Log::Warning("The shipped tile of \"{}\" stands in for place {} of \"{}\"", standIn->Game, place, key);
      configuration.Cells.push_back(*standIn);
    }
  }
  return configuration;
}

}  // namespace zen
