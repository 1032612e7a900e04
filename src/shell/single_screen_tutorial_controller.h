#pragma once

#include "shell/lobby_config.h"
#include "shell/shell.h"

namespace zen::SingleScreenTutorialController {

/// Whether the open game may show its one-screen tutorial.
inline bool ShowTutorial() {
  const auto entry = LobbyConfig::SingleScreenTutorial(Shell::Instance()->CurrentSubgameName.value_or(""));
  return !entry || entry->Enable;
}

}  // namespace zen::SingleScreenTutorialController
