#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/job_context.h"
#include "engine/core/random.h"
#include "games/levelpack/block_escape/rules/search/board.h"
#include "games/levelpack/block_escape/rules/search/level_solver.h"

namespace zen::block_escape {

/// One batch of the level maker's settings.
struct LevelCreatorSettings {
  struct GenItem {
    bool isActive = true;
    /// The solution lengths asked for.
    int minMoves = 0, maxMoves = 0;
    std::string subFolder, filenamePrefix;
    int numLevels = 0;
    bool expanded = false;

    void Fields(auto& field) {
      field("is_active", isActive);
      field("min_moves", minMoves);
      field("max_moves", maxMoves);
      field("sub_folder", subFolder);
      field("filename_prefix", filenamePrefix);
      field("num_levels", numLevels);
      field("expanded", expanded);
    }
  };

  std::string outputFolderPath;
  bool overwriteFiles = false;
  std::vector<GenItem> genItems;

  void Fields(auto& field) {
    field("output_folder_path", outputFolderPath);
    field("overwrite_files", overwriteFiles);
    field("gen_items", genItems);
  }
};

/// Makes a board whose shortest solution has about `targetMoves` moves, by simulated annealing over 6×6 boards: each
/// step moves, adds, removes or replaces a block, scores the candidate by solving it, and keeps it by the Metropolis
/// rule under a falling temperature. Each candidate is solved by a job of its own, under the job that runs the
/// generator. A tool of the level maker; nothing in the game runs it.
class LevelGenerator {
 public:
  static constexpr int GridSize = 6;
  static constexpr int TargetBlockRow = 3;
  static constexpr int TargetBlockSize = 2;
  static constexpr int MinBlockSize = 2, MaxBlockSize = 3;
  /// What a board without a solution within reach scores.
  static constexpr float NoSolutionEnergy = 100000000.0f;

  /// Every choice draws from `random`, in a fixed order, so a seed gives the same board.
  LevelGenerator(LevelCreatorSettings::GenItem genItem, Random random, int targetMoves, int iterations);

  /// A board's score weighs the time that its search took, so that only a still clock makes the boards of a seed
  /// the same from run to run, whatever else the machine is doing.
  void TimeSolvesBy(MillisecondClock clock) { clock_ = clock; }

  /// Runs on the job's thread until done or stopped, and reports its progress from 0 to 1 at each step.
  void Run(const JobContext& job);
  /// The best board found, its solution in `movesMade`. It may fall short of the target.
  const Board& GetBestBoard() const { return bestBoard_; }
  /// The solution length of the best board so far; may be read from another thread while `Run` works.
  int CurMoves() const;

  static Board CreateStartingBoard();
  Board MutateBoard(const Board& board);
  bool MoveRandomBlock(Board& board);
  bool AddRandomBlock(Board& board);

 private:
  void GenerateBoard();
  /// Solves the board into its `movesMade` and scores it; lowest at twice the target. None when the generator was
  /// stopped meanwhile: the solver has then ended, and what it found is dropped with the candidate.
  std::optional<float> GetEnergy(Board& board);
  void SetCurMoves(int moves);
  static int CountEmptyCells(const Board& board, int fromX, int fromY, int xDir, int yDir);
  int Next(int min, int limit) { return random_.Range(min, limit); }
  bool IsStopRequested() const { return job_->IsStopRequested(); }

  LevelCreatorSettings::GenItem genItem_;
  Random random_;
  int targetMoves_;
  int iterations_;
  /// The job that runs the generator, while `Run` works.
  const JobContext* job_ = nullptr;
  MillisecondClock clock_ = WallMilliseconds;
  Board bestBoard_;
  std::unordered_map<std::string, float> cachedBoardEnergies_;
  mutable std::mutex lock_;
  int curMoves_ = 0;
};

/// The generator as a job: the best board that it found, its solution in `movesMade`.
Board GenerateLevel(JobContext& job, LevelCreatorSettings::GenItem genItem, Random random, int targetMoves,
                    int iterations);

}  // namespace zen::block_escape
