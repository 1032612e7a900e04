/*
 * Settles which grid the application plays and derives from it the names the rest of the game
 * relies on. At start the shell's subgame name is turned into a mode, the mode's tutorial and logo
 * are set up, and only then does the manager fetch its prices, because the configuration key is
 * built from the mode.
 */
#include "games/levelpack/hexagon_blocks/hexagon_application.h"

#include "engine/core/log.h"
#include "games/levelpack/hexagon_blocks/game_manager.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"
#include "shell/shell.h"

namespace zen::hexagon_blocks {

HexagonApplication* HexagonApplication::Instance() { return InstanceAs<HexagonApplication>().Get(); }

std::string HexagonApplication::ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Square:
      return "square";
    case GameMode::Triangle:
      return "triangle";
    case GameMode::Hexagon:
      return "hexagon";
    case GameMode::Multi:
      // Leaves the switch for the final return, which also serves any value outside the enum.
      break;
  }
  return "multi";
}

std::optional<HexagonApplication::GameMode> HexagonApplication::ModeOfGame(std::string_view name) {
  // Multi is left out, so "hexagon_multi" gives no mode, while "hexagon_triangle" gives Triangle.
  for (const GameMode mode : {GameMode::Square, GameMode::Triangle, GameMode::Hexagon}) {
    if (name == "hexagon_" + ModeName(mode)) return mode;
  }
  return std::nullopt;
}

void HexagonApplication::AppStart() {
  BaseApplication::AppStart();
  const Ref<Shell> shell = Shell::Instance();
  if (shell && shell->CurrentSubgameName) {
    // An unrecognised name keeps the mode already set and skips the mode's assets.
    if (const auto mode = ModeOfGame(*shell->CurrentSubgameName)) SelectGameMode(*mode);
  }
  if (GameManager::Exists()) GameManager::Instance()->GameStart();
}

void HexagonApplication::SelectGameMode(GameMode mode) {
  // Set before the assets are looked up, so the mode holds even when it has none of its own.
  gameMode = mode;
  const auto assets = std::ranges::find(gameModeSpecificAssets, mode, &GameModeSpecificAssets::gameMode);
  if (assets == gameModeSpecificAssets.end()) return;
  if (assets->tutorialScreen && popupContainer && popupManager) {
    Node& node = popupContainer->Instantiate("popup/tutorial", assets->tutorialScreen);
    if (auto* popup = node.Get<levelpack::Popup>()) {
      popup->Initialize();
      popupManager->Add("tutorial", *popup);
    } else {
      Log::Error("[HexagonApplication] The tutorial of mode {} has no popup", ModeName(mode));
    }
  }
  if (assets->titleLogo) assets->titleLogo->SetActive(true);
}

std::string HexagonRemoteConfig::Key() {
  const HexagonApplication* application = HexagonApplication::Instance();
  const auto mode = application ? application->gameMode : HexagonApplication::GameMode::Square;
  // For Triangle this gives "hexagon_triangle_config".
  return "hexagon_" + HexagonApplication::ModeName(mode) + "_config";
}

std::optional<HexagonConfiguration> HexagonRemoteConfig::Configuration() {
  return SDK::RemoteConfig().GetObject<HexagonConfiguration>(Key());
}

}  // namespace zen::hexagon_blocks
