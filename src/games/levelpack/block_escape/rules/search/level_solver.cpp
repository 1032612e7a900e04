/*
 * Turns a board into a list of moves in two stages. CheckSolvable first marks cells that blocks
 * can never clear, and a board that it accepts goes to TrySolveBoard, which calls DFS with a
 * growing depth limit. Both stages work in place on the solver's board: the markers sit in its
 * cells, and DFS slides blocks and puts them back while movesMade grows and shrinks with the
 * recursion.
 */
#include "games/levelpack/block_escape/rules/search/level_solver.h"

#include <chrono>

namespace zen::block_escape {

double WallMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

Solution SolveBoard(JobContext& job, Board board, int maxNumberOfMoves, MillisecondClock clock) {
  LevelSolver solver(board, maxNumberOfMoves, clock);
  solver.Run(job.StopToken());
  if (job.IsStopRequested()) return {};
  // The solver worked on this local board by reference, so the moves can be taken out of it once
  // Run has returned.
  return {std::move(board.movesMade), solver.SolvedTime()};
}

void LevelSolver::Run(std::stop_token stop) {
  stop_ = std::move(stop);
  const double startTime = clock_();
  originalBoard_.movesMade.clear();
  if (!CheckSolvable(originalBoard_) || stop_.stop_requested()) return;
  if (!TrySolveBoard(originalBoard_)) originalBoard_.movesMade.clear();
  solvedTime_ = clock_() - startTime;
}

bool LevelSolver::CheckEscape(const Board& board) {
  const Board::Block& target = board.blocks[0];
  // On 6 cells, a target ending at x = 1 starts at 2 and must find cells 2 to 5 empty to reach 6.
  int x = target.Last().x + 1;
  while (x < board.boardSize && board.IsCellEmpty(x, target.First().y)) ++x;
  return x == board.boardSize;
}

int LevelSolver::CountEmptyCells(const Board& board, int xStart, int yStart, int xInc, int yInc, bool isVertical) {
  int count = 0;
  for (int x = xStart, y = yStart; board.IsOnBoard(x, y); x += xInc, y += yInc) {
    const Board::Cell& cell = board.cells[y][x];
    if ((isVertical ? cell.hMarker : cell.vMarker) == board.cellMarker) break;
    // Blocks that cross the line count as room, since they may slide away. Blocks along the line
    // can't be jumped, so their cells give no room, but the space beyond them still counts.
    if (cell.blockId.empty() || cell.isBlockVertical != isVertical) ++count;
  }
  return count;
}

bool LevelSolver::CheckSolvable(Board& board) {
  // A new marker value makes the marks of earlier passes stale without clearing the cells.
  const int marker = ++board.cellMarker;
  const Board::Block& target = board.blocks[0];
  const Pos tail = target.Last();
  const int n = board.boardSize, t = target.blockSize;
  if (n % 2 == 0) {
    for (const Board::Block& block : board.blocks) {
      if (!block.isVertical || block.blockSize != n / 2 || block.First().x < n - t) continue;
      // With 6 cells and a target of 2, a vertical block of 3 in column 4 or 5 marks rows 0 to 2,
      // the one place where it leaves row 3 free.
      for (int y = 0; y < block.blockSize; ++y) board.cells[y][block.First().x].vMarker = marker;
    }
  }
  // A new mark shortens the room of crossing blocks and may pin more of them, so the passes repeat
  // until one adds nothing.
  for (bool marked = true; marked;) {
    marked = false;
    for (const Board::Block& block : board.blocks) {
      const Pos first = block.First(), last = block.Last();
      const int dx = block.isVertical ? 0 : 1, dy = block.isVertical ? 1 : 0;
      const int ahead = CountEmptyCells(board, last.x + dx, last.y + dy, dx, dy, block.isVertical);
      const int behind = CountEmptyCells(board, first.x - dx, first.y - dy, -dx, -dy, block.isVertical);
      // These cells stay covered however the block slides. A block of 3 in rows 1 to 3 with one
      // cell of room each way keeps 1 cell, row 2.
      const int kept = block.blockSize - ahead - behind;
      for (int i = 0; i < kept; ++i) {
        Board::Cell& cell = board.cells[first.y + dy * (ahead + i)][first.x + dx * (ahead + i)];
        int& mark = block.isVertical ? cell.vMarker : cell.hMarker;
        if (mark == marker) continue;
        mark = marker;
        marked = true;
        if (cell.cellPos.y == tail.y && cell.cellPos.x > tail.x) return false;
      }
    }
  }
  return true;
}

bool LevelSolver::TrySolveBoard(Board& board) {
  visited_.clear();
  if (maxNumberOfMoves_ < 0) return false;
  const int giveUpAfter = board.boardSize - board.blocks[0].blockSize;
  std::size_t lastCount = 0;
  int stalls = 0;
  for (int maxDepth = 0;; ++maxDepth) {
    if (maxDepth > maxNumberOfMoves_ || stop_.stop_requested()) return false;
    if (DFS(board, -1, 0, maxDepth)) return true;
    // visited_ outlives each round, so an unchanged size means that the deeper limit reached no
    // new state. With 6 cells and a target of 2, the fifth such round in a row gives up.
    stalls = visited_.size() == lastCount ? stalls + 1 : 0;
    lastCount = visited_.size();
    if (stalls > giveUpAfter) return false;
  }
}

bool LevelSolver::DFS(Board& board, int lastMovedBlock, int depth, int maxDepth) {
  if (stop_.stop_requested()) return false;
  const auto [entry, added] = visited_.try_emplace(board.GetBoardState(), maxDepth - depth);
  if (!added) {
    // A state is searched again only with more moves left than before: seen with 2 left, it is
    // skipped at 1 or 2 and reopened at 3.
    if (entry->second >= maxDepth - depth) return false;
    entry->second = maxDepth - depth;
  }
  if (CheckEscape(board)) {
    const Board::Block& target = board.blocks[0];
    board.AddMove(target.blockId, {board.boardSize - target.blockSize, target.First().y});
    return true;
  }
  if (depth == maxDepth) return false;
  for (int b = 0; b < static_cast<int>(board.blocks.size()) && !stop_.stop_requested(); ++b) {
    // Two slides in a row of the same block equal one longer slide, which the amount loop tries
    // anyway.
    if (b == lastMovedBlock) continue;
    for (const int dir : {-1, 1}) {
      int room = 0;
      if (!board.CanMoveBlock(b, dir, room)) continue;
      for (int amount = 1; amount <= room; ++amount) {
        if (stop_.stop_requested()) return false;
        const Pos from = board.blocks[b].First();
        board.MoveBlock(b, dir, amount);
        board.AddMove(board.blocks[b].blockId, board.blocks[b].First());
        const bool solved = DFS(board, b, depth + 1, maxDepth);
        // The block goes back before the result is looked at, so a solved board is restored too;
        // only its moves stay.
        board.MoveBlockTo(b, from.x, from.y);
        if (solved) return true;
        board.movesMade.pop_back();
      }
    }
  }
  return false;
}

}  // namespace zen::block_escape
