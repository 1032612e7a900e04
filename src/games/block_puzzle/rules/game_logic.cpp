/*
 * Turns figure texts into board cells, deals figures at random by weight, finds the lines to clear
 * and works out points. A dealt figure keeps its mirrored but unturned text beside an angle, so
 * its turned cells and size are derived anew at each call. Dealing draws from the generator that
 * BoardChance returns, so the number and order of draws decide what a seed leads to.
 * CheckFieldsMatches reads the board through the adapter and fills the line counts from which the
 * points are computed.
 */
#include "games/block_puzzle/rules/game_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "games/block_puzzle/rules/board_chance.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/rules/rotate.h"

namespace zen::BlockPuzzle {
namespace {

// An empty text still gives one empty line, because ShapeMatrix takes the maximum over the lines
// and GetSize reads the first row.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (&line != &lines.front()) text += '\n';
    text += line;
  }
  return text;
}

/// The shape as a matrix of characters [row][column], the top row first; a short line is filled with empty cells.
Rotate::Matrix<char> ShapeMatrix(const std::string& shape) {
  const std::vector<std::string> lines = SplitLines(shape);
  const std::size_t width = std::ranges::max(lines | std::views::transform(&std::string::size));
  Rotate::Matrix<char> matrix;
  for (const std::string& line : lines) {
    matrix.emplace_back(line.begin(), line.end());
    // The turn and the width in GetSize need a rectangle: "1\n11" becomes the rows "10" and "11".
    matrix.back().resize(width, '0');
  }
  return matrix;
}

std::vector<std::string> MatrixLines(const Rotate::Matrix<char>& matrix) {
  std::vector<std::string> lines;
  for (const auto& row : matrix) lines.emplace_back(row.begin(), row.end());
  return lines;
}

}  // namespace

std::vector<Cell> FigureItem::AsCoords() const { return AsCoords(SplitLines(Value)); }

std::vector<Cell> FigureItem::AsCoords(const std::vector<std::string>& lines) {
  std::vector<Cell> cells;
  const int height = static_cast<int>(lines.size());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < static_cast<int>(lines[row].size()); ++column) {
      // Text runs from the top down while y grows upwards, hence the flip: in "10\n11" the first
      // line's brick lands at (0, 1), the second line's at (0, 0) and (1, 0).
      if (lines[row][column] == '1') cells.emplace_back(column, height - 1 - row);
    }
  }
  return cells;
}

std::vector<Cell> FigureItem::AsCoordsWithRotation() const {
  const auto turned = Rotate::Rotate<char>::DoRotate(ShapeMatrix(Value), Rotate::RotationUtils::GetRotation(Rotation));
  return AsCoords(MatrixLines(turned));
}

glm::ivec2 FigureItem::GetSize() const {
  const auto matrix = ShapeMatrix(Value);
  const int height = static_cast<int>(matrix.size()), width = static_cast<int>(matrix.front().size());
  // Only the parity of the quarter turns matters: 270 gives 3, which swaps width and height, while
  // 180 gives 2 and keeps them. The test against 0 also holds for negative odd turns, whose
  // remainder is -1.
  const auto turns = static_cast<std::int64_t>(std::nearbyint(Rotation / 90));
  return turns % 2 != 0 ? glm::ivec2(height, width) : glm::ivec2(width, height);
}

glm::vec3 FigureItem::GetCellOffset() const {
  const glm::ivec2 size = GetSize();
  // Halves are kept: a box of 3 by 2 cells has its centre at (1, 0.5), counted from the centre of
  // its lower-left cell.
  return {(size.x - 1) / 2.0f, (size.y - 1) / 2.0f, 0};
}

int GameLogic::ScoreChanging::RewardByPlacing() { return KerrowaConfig::RewardByPlacing(); }
int GameLogic::ScoreChanging::RewardByClearing() { return KerrowaConfig::RewardByClearing(); }
int GameLogic::ScoreChanging::RewardByCombo() { return KerrowaConfig::RewardByCombo(); }
int GameLogic::ScoreChanging::RewardByStreak() { return KerrowaConfig::RewardByStreak(); }
int GameLogic::ScoreChanging::PointsByPlacing() const { return MultiplyClamped(Placing, RewardByPlacing()); }
int GameLogic::ScoreChanging::PointsByClearing() const { return MultiplyClamped(Clearing(), RewardByClearing()); }
int GameLogic::ScoreChanging::PointsByCombos() const { return MultiplyClamped(Combos, RewardByCombo()); }
int GameLogic::ScoreChanging::PointsByStreak() const { return MultiplyClamped(Streak, RewardByStreak()); }

int GameLogic::ScoreChanging::PointsSummary() const {
  return AddClamped(AddClamped(AddClamped(PointsByPlacing(), PointsByClearing()), PointsByCombos()), PointsByStreak());
}

int GameLogic::ScoreChanging::AddedTo(int score) const { return AddClamped(score, PointsSummary()); }

bool GameLogic::FieldAdapter::Check(int x, int y) const {
  return (occupied && occupied({x, y})) || std::ranges::find(virtualCells, Cell{x, y}) != virtualCells.end();
}

std::vector<FigureItem> GameLogic::GetNextFigures(const FiguresSet& set, int count) {
  std::vector<FigureItem> figures;
  for (int slot = 0; slot < count; ++slot) {
    FigureItem figure = GetNextFigure(set);
    // The second draw is taken as it comes, so a bank can still repeat a figure, and a set with a
    // single figure doesn't loop forever.
    const bool seen = std::ranges::any_of(
        figures, [&](const FigureItem& dealt) { return dealt.Value == figure.Value || dealt.Name == figure.Name; });
    if (seen) figure = GetNextFigure(set);
    figures.push_back(std::move(figure));
  }
  return figures;
}

FigureItem GameLogic::GetNextFigure(const FiguresSet& set) {
  // A figure without a brick could never be placed nor shown: it is left out of the draw.
  std::vector<const FiguresSet::Figure*> figures;
  for (const auto& figure : set.Figures) {
    if (HasBrick(figure.Value)) figures.push_back(&figure);
  }
  if (figures.empty()) {
    Log::Error("GetNextFigure: the set has no figure with a brick, a single brick is dealt");
    // Returns before any draw, so the generator stays where it was.
    return FigureItem{.Value = "1"};
  }
  Random& chance = BoardChance();
  float total = 0;
  for (const auto* figure : figures) total += figure->Frequency;
  // Weights 1 and 3 total 4; a draw of 0.5 picks 2, which the running sum passes at the second
  // figure (1, then 4). Filtering first keeps the weights of undealt figures out of the total.
  const float pick = total * chance.Value();
  const FiguresSet::Figure* chosen = nullptr;
  float sum = 0;
  for (const auto* figure : figures) {
    sum += figure->Frequency;
    if (sum >= pick) {
      chosen = figure;
      break;
    }
  }
  // Reached when no running sum gets to the pick, as with a NaN weight, which fails the
  // comparisons.
  if (!chosen) {
    Log::Error("GetNextFigure: OUT OF RANGE");
    chosen = figures.back();
  }
  // Both draws are made for symmetrical shapes too, so every dealt figure uses up the same three.
  const bool mirrored = chance.Value() > 0.5f;
  const float rotation = 90.0f * static_cast<float>(chance.Range(0, 4));
  return FigureItem{
      .Name = chosen->Name, .Value = mirrored ? Mirror(chosen->Value) : chosen->Value, .Rotation = rotation};
}

std::string GameLogic::Mirror(const std::string& shape) {
  std::vector<std::string> lines = SplitLines(shape);
  for (std::string& line : lines) std::ranges::reverse(line);
  return JoinLines(lines);
}

std::string GameLogic::GetFiguresProbabilities(const FiguresSet& set) {
  float full = 0;
  for (const auto& figure : set.Figures) full += figure.Frequency;
  std::vector<std::string> lines;
  for (const auto& figure : set.Figures) {
    if (figure.Frequency > 0) {
      // Each share is rounded by itself, so three equal weights show 33 each and not 100 together.
      lines.push_back(fmt::format("{}={:L}", figure.Name, std::lround(figure.Frequency * 100 / full)));
    }
  }
  return JoinLines(lines);
}

int GameLogic::GetIndex(const std::vector<Cell>& cells, Cell cell) {
  const auto found = std::ranges::find(cells, cell);
  return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

// Nothing is removed while looking, so a cell shared by a full column and a full row counts for
// both lines but is returned once. The counts are added to what the result already holds.
std::vector<Cell> GameLogic::CheckFieldsMatches(ScoreChanging& result, const FieldAdapter& adapter) {
  const int width = adapter.Size.x, height = adapter.Size.y;
  std::vector<Cell> cleared;
  std::vector<bool> listed(static_cast<std::size_t>(std::max(0, width * height)));
  const auto clearAll = [&](const std::vector<Cell>& cells) {
    if (!std::ranges::all_of(cells, [&](Cell c) { return adapter.Check(c.x, c.y); })) return false;
    for (Cell c : cells) {
      if (!listed[c.x + width * c.y]) {
        listed[c.x + width * c.y] = true;
        cleared.push_back(c);
      }
    }
    return true;
  };
  std::vector<Cell> line;
  for (int x = 0; x < width; ++x) {
    line.clear();
    for (int y = 0; y < height; ++y) line.emplace_back(x, y);
    if (clearAll(line)) ++result.Columns;
  }
  for (int y = 0; y < height; ++y) {
    line.clear();
    for (int x = 0; x < width; ++x) line.emplace_back(x, y);
    if (clearAll(line)) ++result.Rows;
  }
  if (const int block = adapter.SudokuBlockSize; block > 0) {
    const int across = width / block, up = height / block;
    // Regions run left to right, then upwards: on a 9 × 9 board with blocks of 3, i = 5 starts at
    // (6, 3). Cells left over by the whole division belong to no region, and a block larger than
    // the board gives none.
    for (int i = 0; i < across * up; ++i) {
      line.clear();
      const Cell corner{block * (i % across), block * (i / across)};
      for (int k = 0; k < block * block; ++k) line.push_back(corner + Cell{k % block, k / block});
      if (clearAll(line)) ++result.Regions;
    }
  }
  return cleared;
}

// A shift of 0.5 gives 1.5; at -1 and below the result stays 0, never a negative weight.
float GameLogic::GetRealFrequency(float shift) { return std::max(shift + 1, 0.0f); }

}  // namespace zen::BlockPuzzle
