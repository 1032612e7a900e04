#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/levelpack/kit/popup_manager.h"
#include "shell/base_application.h"

namespace zen::hexagon_blocks {

/// The root of hexagon blocks' scene, which the lobby offers as three games, one a grid: as the scene starts it picks
/// the grid from the name of the game that the shell opened, installs that grid's tutorial and logo, and starts the
/// game manager. The kit's screen manager answers the back key.
class HexagonApplication : public BaseApplication {
 public:
  enum class GameMode { Square = 0, Triangle = 1, Hexagon = 2, Multi = 3 };

  /// What one grid shows of its own.
  struct GameModeSpecificAssets {
    GameMode gameMode = GameMode::Square;
    /// Hidden in the scene; shown for its mode.
    Ref<Node> titleLogo;
    /// Builds the mode's tutorial, a node with a kit popup.
    Template tutorialScreen;
  };

  /// The mode when the game's name names none.
  GameMode gameMode = GameMode::Square;
  Ref<levelpack::PopupManager> popupManager;
  /// Where the tutorial is built.
  Ref<Node> popupContainer;
  std::vector<GameModeSpecificAssets> gameModeSpecificAssets;

  /// The scene's application, when it is this one.
  static HexagonApplication* Instance();
  /// "square", "triangle", "hexagon" or "multi".
  static std::string ModeName(GameMode mode);
  /// The mode that a game of the lobby plays: none for a name that is none of the three.
  static std::optional<GameMode> ModeOfGame(std::string_view name);

  void SelectGameMode(GameMode mode);

 protected:
  void AppStart() override;
};

/// The remote record "hexagon_<mode>_config" of the current mode.
struct HexagonConfiguration {
  /// Star prices by pack id, over those of the catalogue.
  std::optional<std::map<std::string, int>> PackPrices;

  void Fields(auto& field) { field("pack_prices", PackPrices); }
};

namespace HexagonRemoteConfig {

/// "hexagon_" + the current mode's name + "_config".
std::string Key();
/// Read anew at each call; none when the record is missing or does not read.
std::optional<HexagonConfiguration> Configuration();

}  // namespace HexagonRemoteConfig

}  // namespace zen::hexagon_blocks
