/*
 * Searches for a board whose solution has the target number of moves, by simulated annealing.
 * GenerateBoard changes the current board a little with MutateBoard, has GetEnergy solve and score
 * the result, and accepts worse boards less and less often as the temperature falls. The best
 * board is kept apart from the current one, which may get worse. A solution longer than the target
 * is cut down by playing its first moves. A stop request ends the search with the best board so
 * far.
 */
#include "games/levelpack/block_escape/rules/search/level_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "games/levelpack/block_escape/rules/search/level_solver.h"

namespace zen::block_escape {

LevelGenerator::LevelGenerator(LevelCreatorSettings::GenItem genItem, Random random, int targetMoves, int iterations)
    : genItem_(std::move(genItem)), random_(random), targetMoves_(targetMoves), iterations_(iterations) {}

Board GenerateLevel(JobContext& job, LevelCreatorSettings::GenItem genItem, Random random, int targetMoves,
                    int iterations) {
  LevelGenerator generator(std::move(genItem), random, targetMoves, iterations);
  generator.Run(job);
  return generator.GetBestBoard().Copy();
}

// `job_` points to the caller's context only during the run; GetEnergy and GenerateBoard need it,
// so neither works outside Run.
void LevelGenerator::Run(const JobContext& job) {
  job_ = &job;
  cachedBoardEnergies_.clear();
  GenerateBoard();
  job_ = nullptr;
}

int LevelGenerator::CurMoves() const {
  const std::lock_guard hold(lock_);
  return curMoves_;
}

void LevelGenerator::SetCurMoves(int moves) {
  const std::lock_guard hold(lock_);
  curMoves_ = moves;
}

// The marked block is added first because index 0 is what makes it the marked one.
Board LevelGenerator::CreateStartingBoard() {
  Board board;
  board.Initialize(GridSize);
  board.AddBlock(0, TargetBlockRow, TargetBlockSize, false);
  return board;
}

// Lower is better, and the pull is toward twice the target, so the search keeps pressing for
// longer solutions. The solution is also left in `board.movesMade`. No value means that the job
// was stopped.
std::optional<float> LevelGenerator::GetEnergy(Board& board) {
  // Single precision, halves to even: 10 gives 12, 6 gives 8.
  const int depth = static_cast<int>(std::nearbyint(static_cast<float>(targetMoves_) * 1.25f));
  // The solver stops with this job; Take waits for its thread either way, so nothing runs on past the answer.
  Solution solution = job_->Spawn(&SolveBoard, board.Copy(), depth, clock_).Take();
  if (IsStopRequested()) return std::nullopt;
  board.movesMade = std::move(solution.moves);
  if (board.movesMade.empty()) return NoSolutionEnergy;
  const int length = static_cast<int>(board.movesMade.size());
  const int off = std::abs(2 * targetMoves_ - length);
  // Whole-number division keeps the solving time out of most scores. With a target of 10, a
  // solution of 6 moves has `off` 14 and 15 / 20 = 0, so the energy is 196; a solution of 1 move
  // has `off` 19 and 20 / 20 = 1, so time counts.
  const int timeWeight = (off + 1) / (2 * targetMoves_);
  return static_cast<float>(off * off) + static_cast<float>(solution.solvedTime / 100.0) * timeWeight;
}

// Works on a copy, so a rejected change costs the current board nothing. When a kind of change is
// impossible, the next pick leaves that kind out: after a failed removal, 3, 4 or 5 stand for
// kinds 3, 0 and 1. Removal picks from index 1 up, so the marked block stays.
Board LevelGenerator::MutateBoard(const Board& board) {
  Board copy = board.Copy();
  for (int pick = Next(0, 4);;) {
    switch (pick % 4) {
      case 0:
        if (MoveRandomBlock(copy)) return copy;
        pick = Next(1, 4);
        break;
      case 1:
        if (copy.blocks.size() >= 2) copy.RemoveBlock(Next(1, static_cast<int>(copy.blocks.size())));
        AddRandomBlock(copy);
        return copy;
      case 2:
        if (copy.blocks.size() >= 2) {
          copy.RemoveBlock(Next(1, static_cast<int>(copy.blocks.size())));
          return copy;
        }
        pick = Next(3, 6);
        break;
      default:
        if (AddRandomBlock(copy)) return copy;
        pick = Next(0, 3);
        break;
    }
  }
}

// Tries the blocks in turn from a random one, wrapping round, each in both directions in random
// order. False means that no block has room on either side.
bool LevelGenerator::MoveRandomBlock(Board& board) {
  const int count = static_cast<int>(board.blocks.size());
  const int start = Next(0, count);
  int i = start;
  do {
    const bool leftFirst = Next(0, 2) == 1;
    for (const int dir : leftFirst ? std::array{-1, 1} : std::array{1, -1}) {
      int room = 0;
      if (!board.CanMoveBlock(i, dir, room)) continue;
      if (i != 0) {
        board.MoveBlock(i, dir, Next(1, room + 1));
      } else if (dir < 0 || board.blocks[0].First().x == 0) {
        // Block 0 steps one cell at a time and never beyond column 1, so the exit stays some way off.
        board.MoveBlock(0, dir, 1);
      }
      return true;
    }
    i = (i + 1) % count;
  } while (i != start);
  return false;
}

// The starting cell counts too. The edge ends the walk, so the step must not be (0, 0).
int LevelGenerator::CountEmptyCells(const Board& board, int fromX, int fromY, int xDir, int yDir) {
  int count = 0;
  for (int x = fromX, y = fromY; board.IsCellEmpty(x, y); x += xDir, y += yDir) ++count;
  return count;
}

// Walks the cells from a random one, row by row and wrapping at the top, until it is back at the
// start. The cell found becomes the block's first cell, so room is counted only upward or to the
// right.
bool LevelGenerator::AddRandomBlock(Board& board) {
  const int x0 = Next(0, GridSize);
  const int y0 = Next(0, GridSize);
  int x = x0, y = y0;
  do {
    if (board.IsCellEmpty(x, y)) {
      // Only vertical blocks go into the marked block's row: a horizontal one could never slide
      // out of it.
      const bool inTargetRow = y == TargetBlockRow;
      const bool verticalFirst = inTargetRow || Next(0, 2) == 1;
      for (int tried = 0; tried < (inTargetRow ? 1 : 2); ++tried) {
        const bool vertical = tried == 0 ? verticalFirst : !verticalFirst;
        const int room = vertical ? CountEmptyCells(board, x, y, 0, 1) : CountEmptyCells(board, x, y, 1, 0);
        if (room < MinBlockSize) continue;
        const int size = Next(MinBlockSize, std::min(room, MaxBlockSize) + 1);
        board.AddBlock(x, y, size, vertical);
        return true;
      }
    }
    if (++x == GridSize) {
      x = 0;
      y = (y + 1) % GridSize;
    }
  } while (x != x0 || y != y0);
  return false;
}

void LevelGenerator::GenerateBoard() {
  Board current = CreateStartingBoard();
  const std::optional<float> start = GetEnergy(current);
  if (!start) return;
  float energy = *start;
  bestBoard_ = current.Copy();
  SetCurMoves(static_cast<int>(bestBoard_.movesMade.size()));
  for (int i = 1; i <= iterations_ && !IsStopRequested(); ++i) {
    const float p = static_cast<float>(i) / static_cast<float>(iterations_);
    job_->ReportProgress(p);
    // Falls evenly with progress: 10.05 halfway and 0.1 at the end.
    const float temperature = 20.0f - 19.9f * std::min(p, 1.0f);

    Board candidate = MutateBoard(current);
    // Copied as the cache key; a layout met before is not solved again.
    const std::string state = candidate.GetBoardState();
    float candidateEnergy = 0;
    if (const auto cached = cachedBoardEnergies_.find(state); cached != cachedBoardEnergies_.end()) {
      candidateEnergy = cached->second;
    } else {
      const std::optional<float> solved = GetEnergy(candidate);
      // A stopped evaluation says nothing of the board: neither cached nor a candidate for the best.
      if (!solved) break;
      candidateEnergy = *solved;
      cachedBoardEnergies_.emplace(state, candidateEnergy);
    }

    // A candidate scored from the cache still carries the moves copied from `current`, which are
    // never more than the best board's, so only a freshly solved one can win here.
    if (candidate.movesMade.size() > bestBoard_.movesMade.size()) {
      bestBoard_ = candidate.Copy();
      SetCurMoves(static_cast<int>(bestBoard_.movesMade.size()));
      const int ahead = static_cast<int>(bestBoard_.movesMade.size()) - targetMoves_;
      if (ahead == 0) break;
      if (ahead > 0) {
        // Start the board that many moves into its solution, so that exactly the target is left.
        for (int m = 0; m < ahead; ++m) {
          // Each move is taken off the list as it is played, so the rest still solves the board.
          // With a target of 10 and a solution of 12, two moves are played and 10 remain.
          const Board::Move move = bestBoard_.movesMade.front();
          bestBoard_.movesMade.erase(bestBoard_.movesMade.begin());
          bestBoard_.MoveBlockTo(move.blockId, move.pos.x, move.pos.y);
        }
        SetCurMoves(targetMoves_);
        break;
      }
    }

    const int roll = Next(0, 10001);
    // A candidate that is no worse gives 1 or more and is accepted at any roll. One worse by 10 at
    // temperature 10.05 gives about 0.37, so it passes some 37 times in 100. The lower limit is
    // there for a roll of 0, which would pass even when `accept` has shrunk to 0.
    const float accept = std::exp(-(candidateEnergy - energy) / temperature);
    if (accept >= 8 * std::numeric_limits<float>::denorm_min() && static_cast<float>(roll) / 10000.0f <= accept) {
      current = std::move(candidate);
      energy = candidateEnergy;
    }
  }
}

}  // namespace zen::block_escape
