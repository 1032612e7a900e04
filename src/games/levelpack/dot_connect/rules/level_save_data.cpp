/*
 * Reads, writes and checks the progress record of a level. Load turns stored JSON into a record
 * and judges only its shape; Fits then holds the record against the parsed level, so a record that
 * loaded can still be refused. Save writes each line as a flat list of numbers, which Load pairs
 * up again. In all of them a record without lines is valid and stands for one not yet filled.
 */
#include "games/levelpack/dot_connect/rules/level_save_data.h"

#include <cstdlib>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace zen::dot_connect {
namespace {

/// Why a stored record does not read.
class SaveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

int WholeNumber(const Json& value, std::string_view what) {
  if (!value.is_number_integer()) throw SaveError(fmt::format("{} is no whole number", what));
  return value.get<int>();
}

}  // namespace

// Copies only the two ends of each solution, in the level's line order, by which Fits and the grid
// look entries up. A solution (0,0), (0,1), (0,2) gives the entry (0,0), (0,2). front() and back()
// need every line to hold a cell.
LevelSaveData LevelSaveData::New(const LevelData& level) {
  LevelSaveData save;
  std::vector<Line>& lines = save.placedLineSegments.emplace();
  for (const Line& line : level.LinePositions()) lines.push_back({line.front(), line.back()});
  return save;
}

std::optional<LevelSaveData> LevelSaveData::Load(const Json& saved) {
  try {
    if (!saved.is_object()) throw SaveError("it is no object");
    LevelSaveData save;
    // A missing member and an empty list both leave the lines unset, as Save writes an empty list
    // for an unfilled record. Emptiness is tested before the type, so a JSON null passes as
    // unfilled too.
    if (const Json* lines = FindMember(saved, "placed_line_segments"); lines && !lines->empty()) {
      if (!lines->is_array()) throw SaveError("\"placed_line_segments\" is no list");
      std::vector<Line>& placed = save.placedLineSegments.emplace();
      for (const Json& coords : *lines) {
        // Row comes before column: [0, 1, 0, 2] reads as (0,1) and (0,2). An odd size would make
        // coords[i + 1] run past the end.
        if (!coords.is_array() || coords.size() % 2 != 0) throw SaveError("a line is no list of cells");
        Line& line = placed.emplace_back();
        for (std::size_t i = 0; i < coords.size(); i += 2) {
          line.push_back({WholeNumber(coords[i], "a row"), WholeNumber(coords[i + 1], "a column")});
        }
      }
    }
    if (const Json* hints = FindMember(saved, "hints")) {
      if (!hints->is_array()) throw SaveError("\"hints\" is no list");
      for (const Json& hint : *hints) save.hintLineIndices.push_back(WholeNumber(hint, "a hint"));
    }
    if (const Json* moves = FindMember(saved, "num_moves")) save.numMoves = WholeNumber(*moves, "\"num_moves\"");
    return save;
  } catch (const SaveError& error) {
    Log::Error("[GameManager] A level save does not read: {}", error.what());
    return std::nullopt;
  }
}

Json LevelSaveData::Save() const {
  Json lines = Json::array();
  for (const Line& line : placedLineSegments.value_or(std::vector<Line>())) {
    Json& coords = lines.emplace_back(Json::array());
    for (const CellPos cell : line) {
      coords.push_back(cell.row);
      coords.push_back(cell.col);
    }
  }
  return Json{{"placed_line_segments", lines}, {"num_moves", numMoves}, {"hints", hintLineIndices}};
}

bool LevelSaveData::Fits(const LevelData& level) const {
  const ParsedLevel& parsed = level.Parsed();
  const auto refuse = [&level](std::string_view why) {
    Log::Error("[GameManager] The save of level {} does not fit it: {}", level.Id(), why);
    return false;
  };
  const int lineCount = static_cast<int>(parsed.lines.size());
  for (const int hint : hintLineIndices) {
    if (hint < 0 || hint >= lineCount) return refuse(fmt::format("a hint of line {}, which it does not have", hint));
  }
  if (numMoves < 0) return refuse("a move count below 0");
  if (!placedLineSegments) return true;
  if (static_cast<int>(placedLineSegments->size()) != lineCount) return refuse("another number of lines");
  // Shared by all lines, so a cell met twice is refused, whether another line or the same one
  // holds it.
  std::set<std::pair<int, int>> covered;
  for (int index = 0; index < lineCount; ++index) {
    const Line& placed = (*placedLineSegments)[index];
    const Line& dots = parsed.lines[index];
    const auto endsAre = [&placed](CellPos a, CellPos b) { return placed.front() == a && placed.back() == b; };
    // The size is tested first because front() and back() need a cell. Either order of the dots
    // passes, since a line may be drawn from either one.
    if (placed.size() < 2 || !(endsAre(dots.front(), dots.back()) || endsAre(dots.back(), dots.front()))) {
      return refuse(fmt::format("line {} does not run between its dots", index));
    }
    for (const CellPos cell : placed) {
      if (!parsed.IsOpen(cell)) return refuse(fmt::format("line {} leaves the open cells", index));
      if (!covered.emplace(cell.row, cell.col).second) return refuse(fmt::format("line {} crosses another", index));
    }
    // Cell follows neighbouring cell from the first dot; the second dot closes the list, drawn up to it or not.
    for (std::size_t step = 1; step + 1 < placed.size(); ++step) {
      const int apart =
          std::abs(placed[step].row - placed[step - 1].row) + std::abs(placed[step].col - placed[step - 1].col);
      if (apart != 1) return refuse(fmt::format("line {} jumps between cells", index));
    }
  }
  return true;
}

}  // namespace zen::dot_connect
