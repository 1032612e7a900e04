/*
 * Runs the app on one data folder with a fake game server of its own, and turns what goes wrong
 * into a throw. A move counts once the board reads differently. Open and Move look for unhandled
 * exceptions before they return, and PlayRound makes its moves through Move, so it stops on the
 * same failures.
 */
#include "reliability/install/sitting.h"

#include <cstdlib>

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "engine/core/log.h"
#include "support/engine/project_file.h"

namespace zen {
namespace {

constexpr int kMovesInRound = 6;
constexpr int kMostTries = 3;
constexpr Seconds kGameEndTime = 4s;
constexpr Seconds kVideoTime = 3.5s;

}  // namespace

std::span<const PlayableGame> GamesWithSaves() {
  // Kept for the whole program, because callers hold spans and references into it.
  static const std::vector<PlayableGame> kGames = [] {
    std::vector games(PlayableGames().begin(), PlayableGames().end());
    games.insert(games.end(), DailyChallenges().begin(), DailyChallenges().end());
    return games;
  }();
  return kGames;
}

Json FullSettings() {
  Json settings;
  for (const char* file :
       {"assets/RemoteConfig.json", "docs/examples/ads-on.json", "tests/reliability/install/settings.json"}) {
    // Later files win: their members replace those of earlier ones, objects merge member by
    // member, and a null removes one.
    settings.merge_patch(ParseJson(ReadProjectFile(file)));
  }
  return settings;
}

Sitting::Sitting(const FilePath& folder, const SittingPlan& plan)
    : options_{.dataFolder = folder,
               .server = server_.Address(),
               .seed = plan.number,
               .clock = std::chrono::sys_days{2026y / 3 / 15} + 10h + plan.number * 1h} {
  // The driver is built after this, in the body, so that the app finds the answer ready from its
  // start.
  server_.AnswerInitWith(PrintJson({{"settings", plan.settings}}));
  driver_.emplace(options_, [&] {
    Slot<Clock>().SetUtcOffset(0s);
    Slot<LogOutput>().printFrom = std::getenv("ZENTILE_TEST_LOG") ? LogKind::Info : LogKind::Unhandled;
    if (plan.prepare) plan.prepare();
  });
  driver_->PaintEvery(60);
}

std::string Sitting::Open(const PlayableGame& game) {
  ReachLobby(Play());
  EnterGame(Play(), game);
  RequireNoException();
  return game.board();
}

std::string Sitting::Move(const PlayableGame& game) {
  const std::string before = game.board();
  for (int tries = 0; tries < kMostTries; ++tries) {
    game.move(Play());
    Play().Wait(kMoveTime);
    const std::string after = game.board();
    if (after.empty()) Play().Wait(kGameEndTime);
    RequireNoException();
    if (after != before) return after;
    // An ad may have come over the board.
    EnterGame(Play(), game);
  }
  throw Fault(fmt::format("The board of {} takes no move", game.name));
}

void Sitting::PlayRound(const PlayableGame& game, const Witness& witness) {
  // If the third move ends the game, the witness is told five boards: two in play, the empty one,
  // the next game's first, and that one after a move.
  for (int moves = 0; moves < kMovesInRound; ++moves) {
    const std::string board = Move(game);
    witness(board);
    if (!board.empty()) continue;
    EnterGame(Play(), game);
    witness(game.board());
    return witness(Move(game));
  }
}

void Sitting::WatchRewardedVideo() {
  ReachLobby(Play());
  SDK::Ads().ShowRewardedVideo("hint");
  Play().Wait(kVideoTime);
  ReachLobby(Play());
  RequireNoException();
}

void Sitting::RequireNoException() {
  for (const std::string& text : Play().TakeExceptions()) throw Fault("Nothing handled an exception: " + text);
}

}  // namespace zen
