#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/core/json.h"
#include "support/app/game_table.h"
#include "support/platform/fake_game_server.h"

namespace zen {

/// The app has done what it must not.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The table of games, and the daily challenges of the block puzzle and of sudoku, which have saves of their own.
std::span<const PlayableGame> GamesWithSaves();

/// The shipped remote configuration with ads and popups on, and with a value for every member of every record.
Json FullSettings();

struct SittingPlan {
  /// Each sitting on an install has a later number, and so a later hour and other chance.
  int number = 0;
  /// What the server hands out.
  Json settings = FullSettings();
  /// Runs before the first frame.
  std::function<void()> prepare;
};

/// One run of the app on a data folder, with a game server. Whatever goes wrong throws a Fault or a DriverError.
class Sitting {
 public:
  /// Is told each board that the player has seen at rest. The end of a game is an empty one.
  using Witness = std::function<void(const std::string& board)>;

  Sitting(const FilePath& folder, const SittingPlan& plan);

  Driver& Play() { return *driver_; }
  FakeGameServer& Server() { return server_; }
  const AppOptions& Options() const { return options_; }

  /// From anywhere, by way of the lobby, until a move can be made. Returns the board.
  std::string Open(const PlayableGame& game);
  /// Makes a move that the board must take, and awaits its end, or the game's. Returns the board.
  std::string Move(const PlayableGame& game);
  /// Makes a few moves. When they end the game, starts the next and makes a move in that.
  void PlayRound(const PlayableGame& game, const Witness& witness = [](auto&) {});
  void WatchRewardedVideo();
  void RequireNoException();

 private:
  FakeGameServer server_;
  AppOptions options_;
  std::optional<Driver> driver_;
};

}  // namespace zen
