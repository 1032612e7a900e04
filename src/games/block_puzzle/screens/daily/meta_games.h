#pragma once

#include <functional>

#include "games/block_puzzle/rules/game_processors.h"

namespace zen::BlockPuzzle::MetaGames {

/// What the daily screens need of the game around them: its start, with its interstitial and its game screen, its
/// home, and whether a classic game is stored. The application installs them.
struct Hooks {
  std::function<void(GameIntent)> startGame;
  std::function<void()> pushLobby;
  std::function<bool()> isMainGameActive;
};

void Install(Hooks hooks);
/// Each logs an error when nothing is installed.
void StartGame(GameIntent intent);
void PushLobby();
bool IsMainGameActive();

}  // namespace zen::BlockPuzzle::MetaGames
