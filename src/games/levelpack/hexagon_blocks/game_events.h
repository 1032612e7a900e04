#pragma once

#include "games/levelpack/hexagon_blocks/rules/level_data.h"
#include "games/levelpack/packs/pack_events.h"

namespace zen::hexagon_blocks {

/// Hexagon blocks' event hub: "BundleSelected" (BundleInfo*), "PackSelected" (PackInfo*), "ActiveLevelCompleted" and
/// "LevelStarted", as the menus of every pack game send and hear them.
using GameEventManager = levelpack::PackEvents<LevelData>;

}  // namespace zen::hexagon_blocks
