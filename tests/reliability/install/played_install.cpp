#include "reliability/install/played_install.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include <fmt/format.h>

#include "engine/system/preferences.h"
#include "engine/system/random_access_file.h"
#include "support/app/game_moves.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

constexpr std::size_t kMovesLeft = 3;
/// Sittings are an hour apart.
constexpr int kDay = 24;

FilePath SaveThatAMoveChanges(Sitting& sitting, const PlayableGame& game) {
  const FilePath& folder = sitting.Options().dataFolder;
  StoredFiles before = ReadFiles(folder);
  sitting.Move(game);
  for (const auto& [path, bytes] : ReadFiles(folder)) {
    if (path.extension() == ".json" && bytes != before[path]) return path;
  }
  throw Fault(fmt::format("A move in {} saves nothing", game.name));
}

PlayedInstall::Game PlayToTheEnd(Sitting& sitting, const PlayableGame& game) {
  sitting.Open(game);
  const FilePath save = SaveThatAMoveChanges(sitting, game);
  const FilePath file = sitting.Options().dataFolder / save;

  std::deque<std::pair<std::string, std::string>> lastMoves;
  for (std::string board = game.board(); !board.empty(); board = sitting.Move(game)) {
    lastMoves.emplace_back(board, Files().Read(file));
    if (lastMoves.size() > kMovesLeft) lastMoves.pop_front();
  }
  // The next game is begun, and then given the last one's save.
  EnterGame(sitting.Play(), game);
  ReachLobby(sitting.Play());
  Files().Write(file, lastMoves.front().second);
  return {game, save, lastMoves.front().first};
}

/// The block puzzle's challenge of the day, won: that day is done, and the month's progress holds it.
void WinTheDailyChallenge(Sitting&& sitting) {
  PlayableGame daily = *std::ranges::find(GamesWithSaves(), "GameDailyScreen", &PlayableGame::playScreen);
  daily.move = GameMoves::BlockPuzzleMove;
  sitting.Open(daily);
  while (!daily.board().empty()) sitting.Move(daily);
  // Its end screen shows what the month has won.
  sitting.Play().Wait(3s);
  ReachLobby(sitting.Play());
}

PlayedInstall Play() {
  const TemporaryFolder folder;
  PlayedInstall install;
  // The server's settings are in force from the second start, which is the day before.
  Sitting(folder.Path(), {.number = -kDay}).Play().Wait(3s);
  WinTheDailyChallenge(Sitting(folder.Path(), {.number = 1 - kDay}));
  Sitting sitting(folder.Path(), {.number = 1});
  sitting.WatchRewardedVideo();
  for (const PlayableGame& game : GamesWithSaves()) {
    // The last game's events stay in the queue.
    if (&game == &GamesWithSaves().back()) sitting.Server().Always(FakeGameServer::kEvents, {.status = 503});
    install.games.push_back(PlayToTheEnd(sitting, game));
  }
  Slot<Preferences>().Flush();
  install.files = ReadFiles(folder.Path());
  return install;
}

}  // namespace

StoredFiles ReadFiles(const FilePath& folder) {
  StoredFiles files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Files().Read(entry.path());
  }
  return files;
}

void WriteFiles(const FilePath& folder, const StoredFiles& files) {
  const Files disk;
  disk.Remove(folder);
  for (const auto& [path, bytes] : files) {
    disk.MakeFolder((folder / path).parent_path());
    RandomAccessFile(disk, folder / path, FileAccess::Create).Write(0, bytes);
  }
}

bool HoldsTheSame(const std::string& stored, const std::string& before) {
  if (stored == before) return true;
  Json now = Json::parse(stored, nullptr, false), then = Json::parse(before, nullptr, false);
  const auto isRecord = [](const Json& json) { return json.is_object() && json.contains("savedAt"); };
  if (!isRecord(now) || !isRecord(then)) return false;
  now.erase("savedAt");
  then.erase("savedAt");
  return now == then;
}

const PlayedInstall& PlayedInstall::Get() {
  static const PlayedInstall kInstall = Play();
  return kInstall;
}

}  // namespace zen
