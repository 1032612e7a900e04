/*
 * Makes packs of tiling puzzles that have a solution by construction: it cuts an outline from a
 * rectangle, blocks some inner cells, and splits the rest into connected shapes. MakeHexLevels
 * asks MakeHexLevel for each level in turn, and that one starts over with fresh random choices
 * whenever Partition fails. Cells go by their row-by-row number throughout, so the flag and region
 * vectors all have one entry for each cell of the rectangle. One Random runs through everything,
 * so the order of the draws decides the levels.
 */
#include "level_maker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "../common/pack_plan.h"
#include "engine/core/json.h"
#include "games/levelpack/hexagon_blocks/rules/level_files.h"

namespace zen::levels {
namespace {

using hexagon_blocks::CellPos;
using hexagon_blocks::GridShape;
using hexagon_blocks::HexagonOrientation;
using hexagon_blocks::LevelCodes;
using hexagon_blocks::LevelType;

// Bounds both the attempts at one level and the new levels drawn when one repeats.
constexpr int kTries = 400;

/// A cell of the rectangle by its number, row by row.
struct Rectangle {
  GridShape grid;

  int Size() const { return grid.xCells * grid.yCells; }
  // With 4 columns, the cell at x 1, y 2 has number 2 * 4 + 1 = 9; Cell turns it back by 9 % 4 = 1
  // and 9 / 4 = 2.
  int Number(CellPos cell) const { return cell.y * grid.xCells + cell.x; }
  CellPos Cell(int number) const { return {number % grid.xCells, number / grid.xCells}; }
  std::vector<int> Neighbours(int number) const {
    std::vector<int> around;
    for (const CellPos cell : grid.Neighbours(Cell(number))) around.push_back(Number(cell));
    return around;
  }
};

/// Whether the cells marked true form one piece.
bool IsConnected(const Rectangle& rect, const std::vector<bool>& in) {
  const auto first = std::ranges::find(in, true);
  // No cells at all count as not connected, so cutting can never empty a board.
  if (first == in.end()) return false;
  std::vector<bool> seen(in.size());
  std::vector<int> todo{static_cast<int>(first - in.begin())};
  seen[todo[0]] = true;
  int reached = 0;
  while (!todo.empty()) {
    const int cell = todo.back();
    todo.pop_back();
    ++reached;
    for (const int next : rect.Neighbours(cell)) {
      // Marked when queued, not when visited, so that a cell with several reached neighbours is
      // queued and counted once.
      if (in[next] && !seen[next]) todo.push_back(next), seen[next] = true;
    }
  }
  return reached == std::ranges::count(in, true);
}

/// Cuts cells away from the edges, in mirrored pairs where it can, while the rest stays in one piece.
std::vector<bool> CarveOutline(const Rectangle& rect, int blanks, Random& random) {
  std::vector<bool> in(rect.Size(), true);
  // The bound on tries ends the search when no cut keeps the board whole; the outline may then
  // have fewer blanks than asked for.
  for (int tries = 0; blanks > 0 && tries < 50 * rect.Size(); ++tries) {
    std::vector<int> edge;
    for (int cell = 0; cell < rect.Size(); ++cell) {
      if (!in[cell]) continue;
      const auto [x, y] = rect.Cell(cell);
      // A cell is on the edge if it is in an outer row or column, has fewer neighbours than the
      // cell at 1, 1, or touches a cell already cut.
      const bool onEdge = x == 0 || y == 0 || x == rect.grid.xCells - 1 || y == rect.grid.yCells - 1 ||
                          rect.Neighbours(cell).size() < rect.grid.Neighbours({1, 1}).size() ||
                          std::ranges::any_of(rect.Neighbours(cell), [&in](int next) { return !in[next]; });
      if (onEdge) edge.push_back(cell);
    }
    if (edge.empty()) break;
    const int cell = random.Pick(edge);
    const CellPos at = rect.Cell(cell);
    const int mirror = rect.Number({rect.grid.xCells - 1 - at.x, at.y});
    std::vector<bool> cut = in;
    cut[cell] = false;
    // With one blank left only the picked cell goes, so the count is not overshot.
    if (blanks > 1) cut[mirror] = false;
    if (!IsConnected(rect, cut)) continue;
    // Counted from the boards, since a pair may be one cell: in the middle column the mirror is
    // the cell itself, and elsewhere it may be cut already.
    blanks -= static_cast<int>(std::ranges::count(in, true) - std::ranges::count(cut, true));
    in = std::move(cut);
  }
  return in;
}

/// Grows `count` regions from spread seeds over the playable cells, the smallest first, none beyond `most` cells.
/// None when a cell is left over or a region stays below `least`.
std::optional<std::vector<int>> Partition(const Rectangle& rect, const std::vector<bool>& playable, int count,
                                          int least, int most, Random& random) {
  std::vector<int> cells;
  for (int cell = 0; cell < rect.Size(); ++cell) {
    if (playable[cell]) cells.push_back(cell);
  }
  std::vector<int> region(rect.Size(), -1);
  std::vector<std::vector<int>> members(count);
  // Seeds far from one another: each the farthest, by steps, of a few random picks from those before it.
  std::vector<int> seeds{random.Pick(cells)};
  while (static_cast<int>(seeds.size()) < count) {
    std::vector<int> distance(rect.Size(), -1);
    std::vector<int> frontier = seeds;
    for (const int seed : seeds) distance[seed] = 0;
    // The frontier grows while it is walked, which makes this a breadth-first search from all
    // seeds at once: each distance is the steps to the nearest seed.
    for (std::size_t i = 0; i < frontier.size(); ++i) {
      for (const int next : rect.Neighbours(frontier[i])) {
        if (playable[next] && distance[next] < 0) distance[next] = distance[frontier[i]] + 1, frontier.push_back(next);
      }
    }
    int best = -1;
    for (int pick = 0; pick < 4; ++pick) {
      const int cell = random.Pick(cells);
      // The seeds themselves have distance 0 and unreached cells -1, so neither can be picked.
      if (distance[cell] > 0 && (best < 0 || distance[cell] > distance[best])) best = cell;
    }
    // All four picks fell on seeds. The caller takes the empty result as a failed attempt and
    // tries anew.
    if (best < 0) return std::nullopt;
    seeds.push_back(best);
  }
  for (int k = 0; k < count; ++k) region[seeds[k]] = k, members[k].push_back(seeds[k]);

  // Each round gives one cell to the smallest region that is below `most` and still has a free
  // neighbour, which keeps the sizes close. It ends when no region can grow.
  while (true) {
    int smallest = -1;
    std::vector<int> frontier;
    std::vector<int> order(count);
    for (int k = 0; k < count; ++k) order[k] = k;
    // Among regions of equal size the first one met wins, so a shuffled order keeps low numbers
    // from being favoured.
    random.Shuffle(order);
    for (const int k : order) {
      if (static_cast<int>(members[k].size()) >= most) continue;
      if (smallest >= 0 && members[k].size() >= members[smallest].size()) continue;
      std::vector<int> open;
      for (const int cell : members[k]) {
        for (const int next : rect.Neighbours(cell)) {
          if (playable[next] && region[next] < 0 && std::ranges::find(open, next) == open.end()) open.push_back(next);
        }
      }
      if (!open.empty()) smallest = k, frontier = std::move(open);
    }
    if (smallest < 0) break;
    const int cell = random.Pick(frontier);
    region[cell] = smallest;
    members[smallest].push_back(cell);
  }
  for (const int cell : cells) {
    // The cell is walled in by regions that are full.
    if (region[cell] < 0) return std::nullopt;
  }
  for (const auto& shape : members) {
    if (static_cast<int>(shape.size()) < least) return std::nullopt;
  }
  return region;
}

/// Fresh shapes of two to four free cells each, apart from one another, none the same as a shape of the solution.
std::vector<int> ExtraShapes(const Rectangle& rect, const std::vector<bool>& playable, int count, Random& random) {
  // 0 marks a cell in no extra shape; the shapes are numbered -1, -2 and so on, which MakeHexLevel
  // turns into codes.
  std::vector<int> second(rect.Size(), 0);
  std::vector<int> cells;
  for (int cell = 0; cell < rect.Size(); ++cell) {
    if (playable[cell]) cells.push_back(cell);
  }
  for (int made = 0, tries = 0; made < count && tries < 200; ++tries) {
    const int size = random.Range(2, 5);
    std::vector<int> shape{random.Pick(cells)};
    if (second[shape[0]] != 0) continue;
    while (static_cast<int>(shape.size()) < size) {
      std::vector<int> open;
      for (const int cell : shape) {
        for (const int next : rect.Neighbours(cell)) {
          // A cell that touches two cells of the shape is listed twice and so is likelier to be
          // picked, which favours compact shapes.
          if (playable[next] && second[next] == 0 && std::ranges::find(shape, next) == shape.end())
            open.push_back(next);
        }
      }
      // A hemmed-in shape stops short of its size; it is still kept if it has two cells, and a
      // single cell is dropped without being marked.
      if (open.empty()) break;
      shape.push_back(random.Pick(open));
    }
    if (static_cast<int>(shape.size()) < 2) continue;
    ++made;
    for (const int cell : shape) second[cell] = -made;
  }
  return second;
}

}  // namespace

std::vector<HexPackPlan> HexPackPlans() {
  using enum LevelType;
  return {
      {"square_first", Square, false, 3, 5, 3, 5, 3, 7, 2, 4, 0, 0.1f, 0, 0, 0, 0},
      {"square_second", Square, false, 5, 6, 5, 6, 7, 10, 2, 5, 0.05f, 0.15f, 0, 2, 0, 1},
      {"square_third", Square, false, 6, 8, 6, 8, 9, 14, 2, 6, 0.1f, 0.2f, 1, 3, 1, 2},
      {"triangle_first", Triangle, false, 2, 4, 5, 7, 3, 7, 2, 5, 0, 0.1f, 0, 0, 0, 0},
      {"triangle_second", Triangle, false, 4, 5, 7, 9, 7, 10, 3, 6, 0.05f, 0.15f, 0, 2, 0, 1},
      {"triangle_third", Triangle, false, 5, 6, 9, 11, 10, 14, 3, 7, 0.1f, 0.2f, 1, 3, 1, 2},
      {"hexagon_first", Hexagon, false, 3, 5, 3, 5, 3, 7, 2, 4, 0, 0.1f, 0, 0, 0, 0},
      {"hexagon_second", Hexagon, true, 5, 6, 5, 6, 7, 10, 2, 5, 0.05f, 0.15f, 0, 2, 0, 1},
      {"hexagon_third", Hexagon, false, 6, 7, 6, 7, 9, 12, 2, 6, 0.1f, 0.2f, 1, 3, 1, 2},
  };
}

std::optional<LevelCodes> MakeHexLevel(const HexPackPlan& plan, int index, Random& random) {
  const int rows = RoundedBetween(plan.firstRows, plan.lastRows, index, plan.levels);
  const int cols = RoundedBetween(plan.firstCols, plan.lastCols, index, plan.levels);
  const Rectangle rect{
      {plan.type, plan.flatTop ? HexagonOrientation::Horizontal : HexagonOrientation::Vertical, cols, rows}};
  // The share is cut down to whole cells: 0.1 of a 5 by 5 rectangle is 2.5, so 2 blanks.
  const int blanks = static_cast<int>(Between(plan.firstBlanks, plan.lastBlanks, index, plan.levels) * rect.Size());
  const int blocks = RoundedBetween(plan.firstBlocks, plan.lastBlocks, index, plan.levels);
  const int extras = RoundedBetween(plan.firstExtras, plan.lastExtras, index, plan.levels);
  const int shapes = RoundedBetween(plan.firstShapes, plan.lastShapes, index, plan.levels);

  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::vector<bool> board = CarveOutline(rect, blanks, random);
    std::vector<bool> playable = board;
    std::vector<int> inner;
    for (int cell = 0; cell < rect.Size(); ++cell) {
      // Neighbours are counted in the rectangle, not on the carved board, so a cell beside a cut
      // one can still be inner.
      if (board[cell] && rect.Neighbours(cell).size() == rect.grid.Neighbours({1, 1}).size()) inner.push_back(cell);
    }
    for (int placed = 0; placed < blocks && !inner.empty(); ++placed) {
      const int cell = random.Pick(inner);
      playable[cell] = false;
      // A block that would split the playable cells is taken back but still uses up its turn, so a
      // level may have fewer blocks than planned.
      if (!IsConnected(rect, playable)) playable[cell] = true;
    }
    const int free = static_cast<int>(std::ranges::count(playable, true));
    // Keeps the count to what the sizes allow. With 20 free cells and shapes of 2 to 5 cells, it
    // must lie between (20 + 4) / 5 = 4 and 20 / 2 = 10, so a planned 3 becomes 4.
    const int count = std::clamp(shapes, (free + plan.maxShapeSize - 1) / plan.maxShapeSize, free / plan.minShapeSize);
    const auto region = Partition(rect, playable, count, plan.minShapeSize, plan.maxShapeSize, random);
    if (!region) continue;

    LevelCodes codes;
    codes.type = plan.type;
    codes.flatTop = plan.flatTop;
    codes.rows = rows;
    codes.cols = cols;
    // Codes from 2 in the order the shapes are met, so the text reads as the board does.
    std::map<int, int> codeOf;
    for (int cell = 0; cell < rect.Size(); ++cell) {
      if (!board[cell]) {
        codes.first.push_back(0);
      } else if (!playable[cell]) {
        codes.first.push_back(1);
      } else {
        // The size is read before the insertion, so the first region met gets 2 and the next new
        // one 3; a region met before keeps its code.
        const auto [code, isNew] = codeOf.try_emplace((*region)[cell], static_cast<int>(codeOf.size()) + 2);
        codes.first.push_back(code->second);
      }
    }
    if (extras > 0) {
      // The solution uses codes 2 to count + 1, and the extra shapes follow on. With 7 shapes the
      // largest is 8, so marks -1 and -2 become 9 and 10.
      const int largest = count + 1;
      for (const int mark : ExtraShapes(rect, playable, extras, random))
        codes.second.push_back(mark < 0 ? largest - mark : 0);
    }
    // Comes last, as the stamp is taken over the finished cells.
    codes.timestamp = ContentStamp(codes);
    return codes;
  }
  return std::nullopt;
}

std::string ContentStamp(const LevelCodes& codes) {
  LevelCodes unstamped = codes;
  // The old stamp is left out of the hash, so stamping a level again gives the same mark.
  unstamped.timestamp.clear();
  // FNV-1a over the text: the same cells give the same mark.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : hexagon_blocks::LevelText(unstamped)) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash between platforms.
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  // Dropping 16 of 64 bits leaves 48, which fill exactly twelve hex digits, with leading zeros
  // kept.
  return fmt::format("{:012x}", hash >> 16);
}

bool MakeHexLevels(const std::vector<HexPackPlan>& plans, const std::filesystem::path& folder, std::uint64_t seed) {
  Random random(seed);
  // Shared by all the plans, so a level is not repeated in another pack either.
  std::set<std::string> made;
  for (const HexPackPlan& plan : plans) {
    hexagon_blocks::LevelDataProvider provider;
    for (int index = 0; index < plan.levels; ++index) {
      std::optional<std::string> text;
      for (int tries = 0; !text && tries < kTries; ++tries) {
        const auto codes = MakeHexLevel(plan, index, random);
        // MakeHexLevel has used up its own attempts, so this gives up at once; only a repeated
        // level leads to another round.
        if (!codes) break;
        if (made.insert(codes->timestamp).second) text = hexagon_blocks::LevelText(*codes);
      }
      if (!text) {
        fmt::print(stderr, "No new tiling found for level {} of {}\n", index, plan.packId);
        // Packs finished before this one stay written, while nothing of this one is.
        return false;
      }
      provider.levels.push_back(*text);
    }
    const std::filesystem::path path = folder / plan.packId / "LevelDataProvider.json";
    std::filesystem::create_directories(path.parent_path());
    Json json{{"levels", provider.levels}};
    std::ofstream file(path);
    file << json.dump(1) << '\n';
    if (!file) {
      fmt::print(stderr, "Cannot write {}\n", path.string());
      return false;
    }
    fmt::print("{}: {} levels\n", path.string(), plan.levels);
  }
  return true;
}

}  // namespace zen::levels
