/*
 * Fills each active batch of the settings with generated boards and writes them as level files. A
 * batch sets a target length for each level, runs several generator jobs at a time, and turns each
 * finished board into a level that is either accepted or sent back to the queue for another try.
 * Files are written only once every level of the batch is accepted, sorted by solution length. The
 * first batch that fails ends the run, and files of earlier batches stay.
 */
#include "level_maker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/core/jobs.h"
#include "engine/core/runtime.h"
#include "engine/core/stable_sort.h"
#include "shortest.h"

namespace zen::levels {
namespace {

using block_escape::Board;
using block_escape::LevelCreatorSettings;
using block_escape::ParsedLevel;

/// One level of a batch being made.
struct Wanted {
  int target = 0;
  // Tries started so far. It goes up as a job starts, so the first try draws with 0 and is
  // reported as try 1.
  int attempt = 0;
  std::optional<ParsedLevel> made;
};

std::string Timestamp() {
  return fmt::format("{:%Y%m%d%H%M%S}", std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

/// Why a generated board is not a level of the batch, or nothing.
std::optional<std::string> Refusal(const ParsedLevel& level, const LevelCreatorSettings::GenItem& item,
                                   const std::set<std::string>& layouts, const std::string& layout) {
  const int length = static_cast<int>(level.movesToComplete.size());
  if (length < item.minMoves || length > item.maxMoves) return fmt::format("{} moves", length);
  // The generator's own solution must be a shortest one, as its length decides the order in the
  // pack. A board without any way out gives an empty optional, which differs from every length and
  // is refused here too. The search is costly, so the range check goes first.
  if (ShortestSolution(level) != length) return "a shorter way out";
  if (layouts.contains(layout)) return "a layout already made";
  return std::nullopt;
}

bool Write(const std::filesystem::path& path, const ParsedLevel& level) {
  std::ofstream file(path);
  file << block_escape::LevelText(level);
  // Text may still sit in the stream's buffer, so only the flush shows whether it could be
  // written. A file that did not open fails here as well.
  if (file.flush()) return true;
  fmt::print(stderr, "Cannot write {}\n", path.string());
  return false;
}

bool MakeBatch(const LevelCreatorSettings& settings, const LevelCreatorSettings::GenItem& item,
               const std::filesystem::path& base, const MakerOptions& options, std::uint64_t batch) {
  const std::filesystem::path folder = base / settings.outputFolderPath / item.subFolder;
  std::filesystem::create_directories(folder);
  const auto pathOf = [&](int index) { return folder / fmt::format("{}{:02}.txt", item.filenamePrefix, index + 1); };
  // The first file stands for the whole batch: when it exists, none of the batch's levels are
  // made.
  if (!settings.overwriteFiles && std::filesystem::exists(pathOf(0))) {
    fmt::print(stderr, "{}: kept\n", item.subFolder);
    return true;
  }

  std::vector<Wanted> wanted;
  for (const int target : Targets(item)) wanted.push_back({target});
  // Levels waiting for a try, a refused one again at the back.
  std::deque<std::size_t> waiting(wanted.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  std::set<std::string> layouts;
  struct Running {
    std::size_t index;
    Job<Board> job;
  };
  Object owner;
  std::vector<Running> running;
  std::size_t done = 0;
  while (!running.empty() || !waiting.empty()) {
    while (static_cast<int>(running.size()) < options.parallel && !waiting.empty()) {
      const std::size_t index = waiting.front();
      waiting.pop_front();
      Wanted& level = wanted[index];
      // Each try of each level draws from a stretch of the seed's stream of its own.
      Random random(options.seed);
      // Batch 1, index 2, attempt 3 skips 10203 * 100000000 draws. Stretches stay apart as long as
      // a batch has at most 100 levels, a level at most 100 tries and a try at most 100000000
      // draws. The draws of a try do not depend on how many jobs run or which ends first.
      random.Skip(((batch * 100 + index) * 100 + static_cast<std::uint64_t>(level.attempt++)) * 100000000);
      running.push_back({index, Slot<Jobs>().Start(owner, &block_escape::GenerateLevel, item, random, level.target,
                                                   options.iterations)});
    }
    // The hour is only a limit: if no job is done after it, the scan below finds nothing and the
    // outer loop waits again.
    Slot<Jobs>().WaitForResults(std::chrono::hours(1));
    Slot<FrameLoop>().RunFrame();
    for (auto finished = running.begin(); finished != running.end();) {
      if (!finished->job.IsDone()) {
        ++finished;
        continue;
      }
      Board board = finished->job.Result();
      Wanted& level = wanted[finished->index];
      ParsedLevel made = ToLevel(board, Timestamp());
      const std::string layout = board.GetBoardState();
      if (const auto refusal = Refusal(made, item, layouts, layout)) {
        fmt::print(stderr, "{} {}: try {} refused, {}\n", item.subFolder, finished->index + 1, level.attempt, *refusal);
        // A level out of tries is not queued again, but the others still run to their end; the
        // count after the loop then fails the batch.
        if (level.attempt < options.attempts) waiting.push_back(finished->index);
      } else {
        layouts.insert(layout);
        fmt::print(stderr, "{} {}: {} moves\n", item.subFolder, finished->index + 1, made.movesToComplete.size());
        level.made = std::move(made);
        ++done;
      }
      finished = running.erase(finished);
    }
  }
  if (done < wanted.size()) {
    fmt::print(stderr, "{}: only {} of {} levels could be made\n", item.subFolder, done, wanted.size());
    return false;
  }
  // Every `made` is set from here on, since `done` has reached the number of levels. Levels of
  // equal length keep the order of their targets.
  StableSort(wanted, [](const Wanted& level) { return level.made->movesToComplete.size(); });
  for (std::size_t index = 0; index < wanted.size(); ++index) {
    if (!Write(pathOf(static_cast<int>(index)), *wanted[index].made)) return false;
  }
  return true;
}

}  // namespace

ParsedLevel ToLevel(const Board& board, std::string timestamp) {
  ParsedLevel level{.timestamp = std::move(timestamp), .gridSize = board.boardSize};
  // Ids "a" and "c" become indexes 0 and 1. The board's first block becomes block 0, the one that
  // ShortestSolution frees. A move of an id that no block has makes `at` throw.
  std::map<std::string, int> indexOf;
  for (const Board::Block& block : board.blocks) {
    indexOf.emplace(block.blockId, static_cast<int>(level.blocks.size()));
    level.blocks.push_back({block.First(), block.blockSize, block.isVertical});
  }
  for (const Board::Move& move : board.movesMade) level.movesToComplete.push_back({indexOf.at(move.blockId), move.pos});
  return level;
}

std::vector<int> Targets(const LevelCreatorSettings::GenItem& item) {
  std::vector<int> targets;
  for (int index = 0; index < item.numLevels; ++index) {
    const int span = item.maxMoves - item.minMoves;
    // With 4 levels from 10 to 20 moves this gives 10, 13, 16 and 20: the division rounds down,
    // and the last level gets the maximum exactly. A single level gets the minimum, which also
    // avoids dividing by zero.
    targets.push_back(item.numLevels <= 1 ? item.minMoves : item.minMoves + span * index / (item.numLevels - 1));
  }
  return targets;
}

bool MakeLevels(const LevelCreatorSettings& settings, const std::filesystem::path& base, const MakerOptions& options) {
  const Runtime runtime;
  for (std::size_t batch = 0; batch < settings.genItems.size(); ++batch) {
    const auto& item = settings.genItems[batch];
    // `batch` counts inactive items too, so switching one off leaves the draws of the others as
    // they were.
    if (item.isActive && !MakeBatch(settings, item, base, options, batch)) return false;
  }
  return true;
}

}  // namespace zen::levels
