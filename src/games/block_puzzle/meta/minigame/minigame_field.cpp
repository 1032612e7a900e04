/*
 * Keeps the rescue game's board as one optional slot number per cell, row by row, and generates
 * sets of figures that are known to fill a field. Shapes are read from text into lists of cell
 * offsets, which serve both the test for free space and the generator. In play, CheckDrop judges a
 * drop, Put records it and TakeBack frees its cells again.
 */
#include "games/block_puzzle/meta/minigame/minigame_field.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace zen::BlockPuzzle {
namespace {

constexpr std::array kRotations{FigureRotation::NoRotation, FigureRotation::OneStep, FigureRotation::TwoSteps,
                                FigureRotation::ThreeSteps};
// An attempt draws at most 46 figures, at tries 0 to 45: the first 30 from the other shapes, the
// last 16 from the two small ones, which fit into narrow gaps. Before the first solution, 99
// stands for its length, which 46 draws cannot reach.
constexpr int kLastTry = 45, kSmallShapesFrom = 30, kSolutionsWanted = 5, kNoSolutionYet = 99;

/// Where the shape fits first, scanning the cells in order.
std::optional<glm::ivec2> FirstPlace(const std::vector<bool>& taken, glm::ivec2 size, const MinigameShape& shape) {
  for (int j = 0; j < size.x * size.y; ++j) {
    const glm::ivec2 at{j % size.x, j / size.x};
    const bool fits = std::ranges::all_of(shape.cells, [&](glm::ivec2 cell) {
      const glm::ivec2 to = at + cell;
      // Offsets are never negative, so only the far edges need a test, and it must come before the
      // index into taken.
      return to.x < size.x && to.y < size.y && !taken[to.y * size.x + to.x];
    });
    if (fits) return at;
  }
  return std::nullopt;
}

}  // namespace

bool HyperCasualFieldSetup::HasDiagonalShapes() const {
  return std::ranges::any_of(Figures, [](const Figure& figure) { return figure.Shape == FigureShape::Diagonal; });
}

MinigameShape MinigameShape::FromText(std::string_view text, FigureRotation rotation) {
  std::vector<std::string> rows;
  for (std::string row : Split(text, '\n')) {
    // With Windows line ends the '\r' would otherwise count as a column and widen the shape.
    if (!row.empty() && row.back() == '\r') row.pop_back();
    rows.push_back(std::move(row));
  }
  MinigameShape shape{.width = 0, .height = static_cast<int>(rows.size())};
  for (const std::string& row : rows) shape.width = std::max(shape.width, static_cast<int>(row.size()));
  for (int r = 0; r < shape.height; ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      if (rows[r][c] == '1') shape.cells.emplace_back(c, r);
    }
  }
  // The rotation's value is read as degrees: 270 / 90 % 4 makes three quarter turns.
  for (int turn = 0; turn < static_cast<int>(rotation) / 90 % 4; ++turn) {
    // Clockwise: the old row y, column c goes to row c, column h − 1 − y.
    for (glm::ivec2& cell : shape.cells) cell = {shape.height - 1 - cell.y, cell.x};
    // The height must stay the old one until all cells have moved. A row of three, 3 wide and 1
    // high, becomes 1 wide and 3 high, and its cell (2, 0) lands on (0, 2).
    std::swap(shape.width, shape.height);
  }
  return shape;
}

// A negative side becomes 0, which leaves a board without cells; IsFull is true for it.
MinigameField::MinigameField(glm::ivec2 size)
    : size_(glm::max(size, glm::ivec2(0))), slots_(static_cast<std::size_t>(size_.x * size_.y)) {}

bool MinigameField::Contains(glm::ivec2 cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
}

std::size_t MinigameField::Index(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y * size_.x + cell.x); }

// An empty cell and one off the board both give nothing; Contains tells them apart.
std::optional<int> MinigameField::SlotAt(glm::ivec2 cell) const {
  return Contains(cell) ? slots_[Index(cell)] : std::nullopt;
}

// True when each brick has an empty cell of its own, false when the drop is refused, and nothing
// when there are no bricks or all of them are off the board.
std::optional<bool> MinigameField::CheckDrop(const std::vector<std::optional<glm::ivec2>>& cellsUnderBricks) const {
  std::optional<bool> answer;
  std::vector<glm::ivec2> claimed;
  for (std::size_t brick = 0; brick < cellsUnderBricks.size(); ++brick) {
    const auto& cell = cellsUnderBricks[brick];
    const std::optional<bool> here = cell && Contains(*cell) ? std::optional<bool>(IsEmpty(*cell)) : std::nullopt;
    // An optional without a value does not equal false, so this catches only a brick over a taken
    // cell.
    if (here == false) return false;
    // The first brick sets the answer and later ones must match it, so a figure partly over the
    // edge is refused.
    if (brick > 0 && here.has_value() != answer.has_value()) return false;
    if (here) {
      if (std::ranges::find(claimed, *cell) != claimed.end()) return false;
      claimed.push_back(*cell);
    }
    answer = here;
  }
  return answer;
}

// Overwrites whatever the cells held and skips those off the board, so the check for free cells
// belongs before this call.
void MinigameField::Put(int slot, const std::vector<glm::ivec2>& cells) {
  for (const glm::ivec2 cell : cells) {
    if (Contains(cell)) slots_[Index(cell)] = slot;
  }
}

// The cells come back in row order, not in the order in which they were put; on a board 4 wide,
// index 6 is cell (2, 1). A slot that is not on the board gives an empty list.
std::vector<glm::ivec2> MinigameField::TakeBack(int slot) {
  std::vector<glm::ivec2> cells;
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
    if (slots_[i] != slot) continue;
    slots_[i].reset();
    cells.emplace_back(i % size_.x, i / size_.x);
  }
  return cells;
}

bool MinigameField::IsFull() const {
  return std::ranges::all_of(slots_, [](const auto& slot) { return slot.has_value(); });
}

// Tries the shape only in the turn it has; other rotations need calls of their own. On a board 5
// wide, a shape 2 wide is tried at x = 0 to 3.
bool MinigameField::CheckIfSpaceLeft(const MinigameShape& shape) const {
  for (int y = 0; y + shape.height - 1 < size_.y; ++y) {
    for (int x = 0; x + shape.width - 1 < size_.x; ++x) {
      const bool fits =
          std::ranges::all_of(shape.cells, [&](glm::ivec2 cell) { return IsEmpty(glm::ivec2(x, y) + cell); });
      if (fits) return true;
    }
  }
  return false;
}

HyperCasualFieldSetup GenerateRandomField(glm::ivec2 size, const std::vector<std::string>& shapes, Random& chance) {
  using Figure = HyperCasualFieldSetup::Figure;
  const std::vector small{FigureShape::SingleTile, FigureShape::TwoTiles};
  std::vector<FigureShape> others;
  // A figure shape with a value above 14 is not drawn unless this bound moves with it.
  for (int value = 0; value <= 14; ++value) {
    const auto shape = static_cast<FigureShape>(value);
    if (std::ranges::find(small, shape) == small.end()) others.push_back(shape);
  }
  const auto text = [&](FigureShape shape) {
    const auto index = static_cast<std::size_t>(shape);
    return index < shapes.size() ? std::string_view(shapes[index]) : std::string_view();
  };

  std::optional<std::vector<Figure>> best;
  // Counts attempts, whether they succeed or not: starting from 4, the fifth attempt is the first
  // that can end the loop, and after that the first solution does.
  int solutionsLeft = kSolutionsWanted - 1;
  // While no solution exists the tries go on; a field without cells is full at once.
  const int cells = size.x * size.y;
  while (true) {
    std::vector<bool> taken(static_cast<std::size_t>(std::max(cells, 0)));
    std::vector<Figure> placed;
    int filled = 0;
    int tries = 0;
    bool full = cells <= 0;
    while (!full) {
      // An attempt that has as many figures as the best solution and is still not full could only
      // end up longer, so it is given up.
      if (tries > kLastTry ||
          static_cast<int>(placed.size()) >= (best ? static_cast<int>(best->size()) : kNoSolutionYet)) {
        break;
      }
      const auto& pool = tries >= kSmallShapesFrom ? small : others;
      const Figure figure{.Shape = pool[chance.Range(0, static_cast<int>(pool.size()))],
                          .Rotation = kRotations[chance.Range(0, static_cast<int>(kRotations.size()))]};
      // Counted before the shape is read, so a shape without text, which is skipped below, still
      // uses up a try and the loop ends.
      ++tries;
      const MinigameShape shape = MinigameShape::FromText(text(figure.Shape), figure.Rotation);
      if (shape.cells.empty()) continue;
      if (const auto at = FirstPlace(taken, size, shape)) {
        for (const glm::ivec2 cell : shape.cells) taken[(at->y + cell.y) * size.x + at->x + cell.x] = true;
        filled += static_cast<int>(shape.cells.size());
        placed.push_back(figure);
        full = filled >= cells;
      }
    }
    Log::Info("{} with {} figures at {} iterations", full ? "Success" : "Fail", placed.size(), tries);
    // The log line above reads placed, so the move has to follow it.
    if (full) best = std::move(placed);
    if (best && solutionsLeft <= 0) break;
    --solutionsLeft;
  }
  // Unshuffled, the figures would stand in the order in which they were packed from the top left
  // corner.
  chance.Shuffle(*best);
  return {.FieldSize = size, .Figures = std::move(*best)};
}

// 65 seconds read "1:05".
std::string TimerText(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

std::string MinigameTimeLeftText(std::chrono::seconds remaining) {
  const auto hours = std::chrono::floor<std::chrono::hours>(remaining);
  // Both forms show one more than the whole units left: 0 seconds read "1min left", 59 and a half
  // minutes "60min left", and exactly one hour "2h left".
  if (hours.count() <= 0) {
    const auto minutes = std::chrono::floor<std::chrono::minutes>(remaining - hours).count();
    return fmt::format("{}min left", minutes + 1);
  }
  return fmt::format("{}h left", hours.count() + 1);
}

}  // namespace zen::BlockPuzzle
