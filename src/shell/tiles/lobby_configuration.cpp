#include "shell/tiles/lobby_configuration.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen {
namespace {

// No screen has use for more, and an answer with thousands must not stall the lobby.
constexpr std::size_t kMostCells = 64;

/// The entries are read one by one, so that a bad one does not take the others with it.
struct Unread {
  std::vector<Json> cells;

  void Fields(auto& field) { field("cells", cells); }
};

}  // namespace

bool LobbyButtonCellConfiguration::HasTag(std::string_view tag) const { return std::ranges::count(Tags, tag) > 0; }

LobbyConfiguration LobbyConfiguration::Read(std::string_view key) {
  LobbyConfiguration configuration;
  for (const Json& entry : SDK::RemoteConfig().Get<Unread>(key).cells) {
    if (configuration.Cells.size() == kMostCells) break;
    try {
      auto cell = FromJson<LobbyButtonCellConfiguration>(entry);
      if (!cell.IsLarge() && cell.Size != "small") throw JsonError("its size is neither small nor large");
      configuration.Cells.push_back(std::move(cell));
    } catch (const JsonError& error) {
      Log::Error("A tile of \"{}\" is left out: {}", key, error.what());
    }
  }
  return configuration;
}

}  // namespace zen
