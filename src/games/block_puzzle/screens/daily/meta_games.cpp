/*
 * Passes the daily screens' requests on to the functions kept in one runtime slot, so Install has
 * to run before a request can take effect; a second Install replaces the whole set.
 */
#include "games/block_puzzle/screens/daily/meta_games.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace zen::BlockPuzzle::MetaGames {
namespace {

struct Installed {
  Hooks hooks;
};

const Hooks& Get() { return Slot<Installed>().hooks; }

}  // namespace

void Install(Hooks hooks) { Slot<Installed>().hooks = std::move(hooks); }

void StartGame(GameIntent intent) {
  if (Get().startGame) return Get().startGame(std::move(intent));
  Log::Error("No game start is installed: the game of \"{}\" does not start", intent.ScreenName);
}

void PushLobby() {
  if (Get().pushLobby) return Get().pushLobby();
  Log::Error("No way home is installed");
}

// Without a hook the answer is false, and nothing is logged.
bool IsMainGameActive() { return Get().isMainGameActive && Get().isMainGameActive(); }

}  // namespace zen::BlockPuzzle::MetaGames
