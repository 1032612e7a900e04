/*
 * Turns the semicolon-separated text of a level into a ParsedLevel and back, refusing blocks and
 * moves that do not fit the board. ParseLevelText splits the text first, then takes the fields
 * strictly in order, because the grid size bounds the block fields and the block count bounds the
 * moves. IsPlaceOfBlock judges blocks and moves alike, from the cells that CellsAt lists. A failed
 * check throws LevelDataError, so the caller gets a whole level or none.
 */
#include "games/levelpack/block_escape/rules/level_data.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace zen::block_escape {
namespace {

/// Far beyond any board worth playing, and small enough that cells and counts stay cheap.
constexpr int kMaxGridSize = 32;

std::string_view Trimmed(std::string_view field) {
  const auto first = field.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(" \t\r\n") - first + 1);
}

/// The fields of a level text, read front to back.
class Fields {
 public:
  // Splits at every ';' and keeps empty fields: "a;;b" gives three, an empty text one. The fields
  // are views into the text, which must outlive this object.
  explicit Fields(std::string_view text) {
    for (std::size_t start = 0;;) {
      const std::size_t end = text.find(';', start);
      fields_.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }

  std::string_view Text(std::string_view what) {
    if (next_ >= fields_.size()) {
      throw LevelDataError(fmt::format("the text ends before {} (field {})", what, next_));
    }
    return fields_[next_++];
  }

  // The whole trimmed field must be the number: "12" and "-3" read, while "12a", "+3", an empty
  // field or a value too big for an int throw. Both limits are allowed values. Text has already
  // stepped past the field, hence `next_ - 1` in the messages.
  int Number(std::string_view what, int least, int most) {
    const std::string_view field = Trimmed(Text(what));
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
      throw LevelDataError(fmt::format("{} (field {}) is not a number: \"{}\"", what, next_ - 1, field));
    }
    if (value < least || value > most) {
      throw LevelDataError(fmt::format("{} (field {}) is {}, outside {} to {}", what, next_ - 1, value, least, most));
    }
    return value;
  }

  bool Boolean(std::string_view what) {
    const std::string_view field = Trimmed(Text(what));
    const std::string word = ToLower(field);
    if (word == "true") return true;
    if (word == "false") return false;
    throw LevelDataError(fmt::format("{} (field {}) is not True or False: \"{}\"", what, next_ - 1, field));
  }

 private:
  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
};

}  // namespace

std::vector<Pos> ParsedLevel::Block::CellsAt(Pos first) const {
  std::vector<Pos> cells;
  for (int i = 0; i < size; ++i) cells.push_back(isVertical ? Pos{first.x, first.y + i} : Pos{first.x + i, first.y});
  return cells;
}

// Tests the line and the edges, not other blocks. On a board of 6, a horizontal block of size 2
// fits at x 4 (last cell 5) but not at x 5 (last cell 6). The size must be 1 or more, or there is
// no last cell to look at.
bool ParsedLevel::IsPlaceOfBlock(int blockIndex, Pos first) const {
  if (blockIndex < 0 || blockIndex >= static_cast<int>(blocks.size())) return false;
  const Block& block = blocks[blockIndex];
  const bool onItsLine = block.isVertical ? first.x == block.pos.x : first.y == block.pos.y;
  const Pos last = block.CellsAt(first).back();
  return onItsLine && first.x >= 0 && first.y >= 0 && last.x < gridSize && last.y < gridSize;
}

ParsedLevel ParseLevelText(std::string_view text) {
  Fields fields(Trimmed(text));
  ParsedLevel level;
  level.timestamp = std::string(fields.Text("the timestamp"));
  level.gridSize = fields.Number("the grid size", 2, kMaxGridSize);
  const int n = level.gridSize;
  const int blockCount = fields.Number("the block count", 1, n * n);
  std::set<std::pair<int, int>> taken;
  for (int k = 0; k < blockCount; ++k) {
    ParsedLevel::Block& block = level.blocks.emplace_back();
    block.pos.x = fields.Number(fmt::format("the x of block {}", k), 0, n - 1);
    block.pos.y = fields.Number(fmt::format("the y of block {}", k), 0, n - 1);
    block.size = fields.Number(fmt::format("the size of block {}", k), 1, n);
    block.isVertical = fields.Boolean(fmt::format("the orientation of block {}", k));
    // The block is compared with its own position here, so its line matches and only the edges can
    // refuse it.
    if (!level.IsPlaceOfBlock(k, block.pos)) throw LevelDataError(fmt::format("block {} leaves the board", k));
    for (const Pos cell : block.CellsAt(block.pos)) {
      if (!taken.emplace(cell.x, cell.y).second) {
        throw LevelDataError(fmt::format("block {} lies on another at {}", k, cell.ToString()));
      }
    }
  }
  if (level.blocks[0].isVertical) throw LevelDataError("block 0 is vertical");
  const int moveCount = fields.Number("the move count", 0, 100000);
  for (int m = 0; m < moveCount; ++m) {
    ParsedLevel::Move& move = level.movesToComplete.emplace_back();
    move.blockIndex = fields.Number(fmt::format("the block of move {}", m), 0, blockCount - 1);
    // Wider than the board, so a move just past the edge is refused below with the message that
    // names its block: with n of 6, x 7 passes here and fails in IsPlaceOfBlock.
    move.pos.x = fields.Number(fmt::format("the x of move {}", m), -n, 2 * n);
    move.pos.y = fields.Number(fmt::format("the y of move {}", m), -n, 2 * n);
    if (!level.IsPlaceOfBlock(move.blockIndex, move.pos)) {
      throw LevelDataError(fmt::format("move {} takes block {} off its line", m, move.blockIndex));
    }
  }
  return level;
}

// Must write the fields in the order in which ParseLevelText reads them. A block of size 2 at (0,
// 2) on a board of 6, with one move to (4, 2), gives "t;6;1;0;2;2;False;1;0;4;2" for the timestamp
// t.
std::string LevelText(const ParsedLevel& level) {
  std::string text = fmt::format("{};{};{}", level.timestamp, level.gridSize, level.blocks.size());
  for (const auto& block : level.blocks) {
    text += fmt::format(";{};{};{};{}", block.pos.x, block.pos.y, block.size, block.isVertical ? "True" : "False");
  }
  text += fmt::format(";{}", level.movesToComplete.size());
  for (const auto& move : level.movesToComplete)
    text += fmt::format(";{};{};{}", move.blockIndex, move.pos.x, move.pos.y);
  return text;
}

}  // namespace zen::block_escape
