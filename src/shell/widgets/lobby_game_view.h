#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zen {

/// Marks a node as standing for a game.
struct LobbyGameView : Component {
  std::string GameKey;
};

}  // namespace zen
