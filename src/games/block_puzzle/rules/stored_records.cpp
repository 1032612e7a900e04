/*
 * Sets up the stored records, each with a freshly made default object and a short name of its own.
 */
#include "games/block_puzzle/rules/stored_records.h"

namespace zen::BlockPuzzle {

SavesManager::SavesManager()
    : UserInfo(std::make_shared<UserData>(), "user", false),
      CurrentGameState(std::make_shared<GameStateBlocks>(), "game", false),
      StatsInfo(std::make_shared<UserStats>(), "stats", false) {}

// The options are copied into a new object, leaving the caller's defaults untouched, while the
// catalogue is moved in.
SettingsManager::SettingsManager(const GameOptionsConfig& optionsConfigDefault, FiguresConfig figuresConfigDefault)
    : Logic(std::move(figuresConfigDefault)),
      GameOptions(std::make_shared<GameOptionsData>(optionsConfigDefault.Value), "data", false) {}

}  // namespace zen::BlockPuzzle
