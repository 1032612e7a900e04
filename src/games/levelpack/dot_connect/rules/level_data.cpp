/*
 * Turns a level's text, an id line followed by a JSON grid, into a checked ParsedLevel, and writes
 * one back as text. ParseLevelText throws LevelDataError at the first thing that does not fit, so
 * what it returns has its lines on open cells inside the grid and no cell on two lines. LevelData
 * holds that parser with the level's source, and reads the id by itself while the grid is not yet
 * parsed.
 */
#include "games/levelpack/dot_connect/rules/level_data.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "games/levelpack/packs/catalogue_file.h"

namespace zen::dot_connect {
namespace {

/// Far beyond any grid that fits a phone, and small enough that cells stay cheap.
constexpr int kMaxCells = 64;

// Both bounds are allowed. The range is checked on 64 bits, before the cast, so a number too large
// for int is refused and not cut down.
int Integer(const Json& value, std::string_view what, int least, int most) {
  if (!value.is_number_integer()) throw LevelDataError(fmt::format("{} is no whole number", what));
  const auto number = value.get<std::int64_t>();
  if (number < least || number > most) {
    throw LevelDataError(fmt::format("{} is {}, outside {} to {}", what, number, least, most));
  }
  return static_cast<int>(number);
}

const Json::array_t& List(const Json& object, const char* name) {
  static const Json::array_t kNone;
  const auto member = object.find(name);
  if (member == object.end()) return kNone;
  if (!member->is_array()) throw LevelDataError(fmt::format("\"{}\" is no list", name));
  return member->get_ref<const Json::array_t&>();
}

}  // namespace

std::string CellPos::ToString() const { return fmt::format("{}_{}", row, col); }

std::string ParseLevelId(std::string_view text) {
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) throw LevelDataError("the text has no line feed after its id");
  std::string id(text.substr(0, lineEnd));
  // A file saved with carriage returns keeps the id it was given.
  if (id.ends_with('\r')) id.pop_back();
  if (id.empty()) throw LevelDataError("the id is empty");
  return id;
}

ParsedLevel ParseLevelText(std::string_view text) {
  ParsedLevel level;
  level.id = ParseLevelId(text);
  // Found for certain: ParseLevelId has thrown for a text without a line feed.
  const std::size_t lineEnd = text.find('\n');

  Json json;
  try {
    json = Json::parse(text.substr(lineEnd + 1));
  } catch (const Json::exception& error) {
    // Turned into LevelDataError, so that a bad grid shows as the same error type as a bad id.
    throw LevelDataError(fmt::format("the grid does not read: {}", error.what()));
  }
  if (!json.is_object()) throw LevelDataError("the grid is no object");
  const auto number = [&json](const char* name) {
    // A missing member reads as 0, which is below the least of 1, so the same check refuses it.
    return Integer(json.contains(name) ? json[name] : Json(0), fmt::format("\"{}\"", name), 1, kMaxCells);
  };
  level.rows = number("rows");
  level.cols = number("cols");

  const Json::array_t& rows = List(json, "cells");
  // Checked before the loop indexes `rows` up to level.rows.
  if (static_cast<int>(rows.size()) != level.rows) {
    throw LevelDataError(fmt::format("\"cells\" has {} rows, not {}", rows.size(), level.rows));
  }
  for (int row = 0; row < level.rows; ++row) {
    if (!rows[row].is_array() || static_cast<int>(rows[row].size()) != level.cols) {
      throw LevelDataError(fmt::format("row {} of \"cells\" is no list of {} codes", row, level.cols));
    }
    std::vector<int>& codes = level.cells.emplace_back();
    for (int col = 0; col < level.cols; ++col) {
      codes.push_back(Integer(rows[row][col], fmt::format("the code of cell {}_{}", row, col), kOpen, kBlank));
    }
  }

  std::set<std::pair<int, int>> taken;
  for (const Json& coords : List(json, "line_coords")) {
    const int index = static_cast<int>(level.lines.size());
    // The list is flat, row then column: [0, 0, 0, 1] is the line from 0_0 to 0_1. Four numbers
    // make the least line, two cells.
    if (!coords.is_array() || coords.size() % 2 != 0 || coords.size() < 4) {
      throw LevelDataError(fmt::format("line {} is no list of two cells or more", index));
    }
    Line& line = level.lines.emplace_back();
    for (std::size_t i = 0; i < coords.size(); i += 2) {
      // Both coordinates are bounded first, so IsOpen is asked about cells inside the grid.
      const CellPos cell{Integer(coords[i], fmt::format("a row of line {}", index), 0, level.rows - 1),
                         Integer(coords[i + 1], fmt::format("a column of line {}", index), 0, level.cols - 1)};
      if (!level.IsOpen(cell))
        throw LevelDataError(fmt::format("line {} crosses {}, which is no open cell", index, cell.ToString()));
      // One set serves all lines, so a line that returns to its own cell is refused as well.
      if (!taken.emplace(cell.row, cell.col).second) {
        throw LevelDataError(fmt::format("line {} crosses {}, which another line takes", index, cell.ToString()));
      }
      line.push_back(cell);
    }
  }
  return level;
}

std::string LevelText(const ParsedLevel& level) {
  Json lines = Json::array();
  for (const Line& line : level.lines) {
    // The reference is used within this round alone, as the next emplace_back can move the lines.
    Json& coords = lines.emplace_back(Json::array());
    for (const CellPos cell : line) {
      coords.push_back(cell.row);
      coords.push_back(cell.col);
    }
  }
  const Json grid{{"rows", level.rows}, {"cols", level.cols}, {"cells", level.cells}, {"line_coords", lines}};
  return level.id + "\n" + grid.dump();
}

LevelData::LevelData(levelpack::LevelSource levelFile, std::string packId, int levelIndex)
    : LevelData(levelpack::LazyLevel<ParsedLevel>(std::move(levelFile), &ParseLevelText), std::move(packId),
                levelIndex) {}

LevelData::LevelData(levelpack::LazyLevel<ParsedLevel> level, std::string packId, int levelIndex)
    : level_(std::move(level)), packId_(std::move(packId)), levelIndex_(levelIndex) {}

LevelData LevelData::FromText(std::string levelText, std::string packId, int levelIndex) {
  return {levelpack::LazyLevel<ParsedLevel>(std::move(levelText), &ParseLevelText), std::move(packId), levelIndex};
}

std::string LevelData::Name() const { return fmt::format("Level {} of pack {}", levelIndex_, packId_); }

const std::string& LevelData::Id() const {
  // Kept after the first call. Before the level is parsed, its first line is enough and the JSON
  // stays unread.
  if (!id_) id_ = level_.IsParsed() ? Parsed().id : level_.Apply(&ParseLevelId, Name());
  return *id_;
}

Catalogue ReadCatalogue() {
  const auto file = levelpack::ReadCatalogueFile("dot_connect/catalogue");
  // Without a file the catalogue is empty rather than an error.
  return file ? levelpack::BuildCatalogue<LevelData>(*file, "dot_connect/levels") : Catalogue{};
}

}  // namespace zen::dot_connect
