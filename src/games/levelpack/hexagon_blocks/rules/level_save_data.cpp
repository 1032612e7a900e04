/*
 * Converts a level's progress to and from JSON and checks it against the level it is meant for.
 * Load only judges the form of the record, so a loaded save may still hold cells or hints that are
 * impossible on the level. Fits makes that second check and has to pass before the placements can
 * be relied on.
 */
#include "games/levelpack/hexagon_blocks/rules/level_save_data.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace zen::hexagon_blocks {
namespace {

/// Why a stored record does not read.
class SaveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads pairs in shape order: "3,4,-1,-1" puts the first shape's anchor on column 3, row 4 and
// leaves the second in the tray. Empty text gives an empty list.
std::vector<std::optional<CellPos>> ReadPlacements(std::string_view text) {
  std::vector<std::optional<CellPos>> placements;
  if (text.empty()) return placements;
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() % 2 != 0) throw SaveError("the placements have an odd number of fields");
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    const auto x = ParseNumber<int>(fields[i]), y = ParseNumber<int>(fields[i + 1]);
    if (!x || !y) throw SaveError(fmt::format("placement {} is no pair of numbers", i / 2));
    // One -1 is enough for "in the tray", so "5,-1" is none too. Other negative numbers are kept
    // as cells, for Fits to refuse as off the grid.
    placements.push_back(*x == -1 || *y == -1 ? std::nullopt : std::optional<CellPos>({*x, *y}));
  }
  return placements;
}

// A missing member is 0, but one of another type throws and fails the whole record.
float NumberOr0(const Json& saved, const char* name) {
  const auto member = saved.find(name);
  if (member == saved.end()) return 0;
  if (!member->is_number()) throw SaveError(fmt::format("\"{}\" is no number", name));
  return member->get<float>();
}

}  // namespace

LevelSaveData LevelSaveData::New(const LevelData& level) {
  LevelSaveData save;
  save.timestamp = level.Timestamp();
  save.placedCellPositions.assign(level.Shapes().size(), std::nullopt);
  return save;
}

// The helpers throw SaveError, which becomes a logged none here. Types are checked before each
// read, because an exception of the JSON library itself would pass this catch.
std::optional<LevelSaveData> LevelSaveData::Load(const Json& saved) {
  try {
    if (!saved.is_object()) throw SaveError("it is no object");
    LevelSaveData save;
    const auto text = [&saved](const char* name) {
      const auto member = saved.find(name);
      if (member == saved.end() || !member->is_string()) throw SaveError(fmt::format("\"{}\" is no text", name));
      return member->get<std::string>();
    };
    save.timestamp = text("timestamp");
    save.placedCellPositions = ReadPlacements(text("placed_cell_positions"));
    if (const auto hints = saved.find("hints_placed"); hints != saved.end()) {
      if (!hints->is_array()) throw SaveError("\"hints_placed\" is no list");
      for (const Json& hint : *hints) {
        if (!hint.is_number_integer()) throw SaveError("a hint is no whole number");
        save.hintsPlaced.push_back(hint.get<int>());
      }
    }
    save.time = NumberOr0(saved, "time");
    save.moves = NumberOr0(saved, "moves");
    return save;
  } catch (const SaveError& error) {
    Log::Error("[GameManager] A level save does not read: {}", error.what());
    return std::nullopt;
  }
}

Json LevelSaveData::Save() const {
  std::vector<std::string> placements;
  for (const auto& cell : placedCellPositions) {
    // A shape in the tray still writes its pair; leaving it out would shift the later placements
    // to the wrong shapes.
    placements.push_back(cell ? fmt::format("{},{}", cell->x, cell->y) : std::string("-1,-1"));
  }
  return Json{{"timestamp", timestamp},
              {"placed_cell_positions", Join(placements, ",")},
              {"hints_placed", hintsPlaced},
              {"time", time},
              {"moves", moves}};
}

// Timestamp, time and moves are not looked at. A level whose own text does not parse throws
// LevelDataError from here.
bool LevelSaveData::Fits(const LevelData& level) const {
  const ParsedLevel& parsed = level.Parsed();
  const auto refuse = [&level](std::string_view why) {
    Log::Error("[GameManager] The save of level {} does not fit it: {}", level.Id(), why);
    return false;
  };
  // Equal counts make each placement's index a valid shape index below.
  if (placedCellPositions.size() != parsed.shapes.size()) return refuse("another number of shapes");
  std::set<std::pair<int, int>> covered;
  for (std::size_t index = 0; index < placedCellPositions.size(); ++index) {
    if (!placedCellPositions[index]) continue;
    const auto cells = parsed.PlaceOfShape(static_cast<int>(index), *placedCellPositions[index]);
    if (!cells) return refuse(fmt::format("shape {} lies off the free cells", index));
    for (const CellPos cell : *cells) {
      // The set spans all the shapes, so the insertion fails as soon as a second shape claims a
      // cell.
      if (!covered.emplace(cell.x, cell.y).second) return refuse(fmt::format("shape {} lies on another", index));
    }
  }
  for (const int hint : hintsPlaced) {
    if (hint < 0 || hint >= static_cast<int>(parsed.shapes.size()) || !parsed.shapes[hint].isNeededToSolve) {
      return refuse(fmt::format("a hint of shape {}, which the solution does not need", hint));
    }
  }
  return true;
}

}  // namespace zen::hexagon_blocks
