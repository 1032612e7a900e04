#pragma once

#include "games/levelpack/block_escape/rules/game_progress.h"
#include "games/levelpack/packs/pack_events.h"

namespace zen::block_escape {

/// Block escape's event hub: "BundleSelected" (BundleInfo*), "PackSelected" (PackInfo*), "ActiveLevelCompleted" and
/// "LevelStarted", as the menus of every pack game send and hear them.
using GameEventManager = levelpack::PackEvents<LevelData>;

}  // namespace zen::block_escape
