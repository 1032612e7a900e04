#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/level_text.h"

namespace zen::dot_connect {

/// A cell of the grid, row 0 on top, column 0 on the left.
struct CellPos {
  int row = 0, col = 0;

  bool operator==(const CellPos&) const = default;
  /// "row_col".
  std::string ToString() const;
};

}  // namespace zen::dot_connect

template <>
struct std::hash<zen::dot_connect::CellPos> {
  std::size_t operator()(const zen::dot_connect::CellPos& cell) const noexcept {
    return std::hash<std::string>()(cell.ToString());
  }
};

namespace zen::dot_connect {

/// A level text that cannot be played: no id, JSON that does not read, counts that do not match, a dot or path off
/// the open cells.
using LevelDataError = levelpack::LevelDataError;

/// What a cell of the grid is. Only open cells take lines.
enum CellCode { kOpen = 0, kBlock = 1, kBlank = 2 };

using Line = std::vector<CellPos>;

/// A shipped level, parsed: its id on the first line, then
/// {"rows", "cols", "cells": [[code…]…], "line_coords": [[row, col, row, col…]…]}. Each line runs from one dot
/// through its solution path to the other.
struct ParsedLevel {
  std::string id;
  int rows = 0, cols = 0;
  /// By row, then by column.
  std::vector<std::vector<int>> cells;
  std::vector<Line> lines;

  bool Contains(CellPos cell) const { return cell.row >= 0 && cell.col >= 0 && cell.row < rows && cell.col < cols; }
  bool IsOpen(CellPos cell) const { return Contains(cell) && cells[cell.row][cell.col] == kOpen; }
};

/// Throws LevelDataError, naming what is wrong, for a text that cannot be played.
ParsedLevel ParseLevelText(std::string_view text);
/// The id alone. Throws LevelDataError for a text without one.
std::string ParseLevelId(std::string_view text);
/// What `ParseLevelText` reads.
std::string LevelText(const ParsedLevel& level);

/// One level of a pack. Its text is read on the first look at any of its members and parsed whole then; a text that
/// does not parse is logged and throws LevelDataError, at every look.
class LevelData {
 public:
  LevelData(levelpack::LevelSource levelFile, std::string packId, int levelIndex);
  static LevelData FromText(std::string levelText, std::string packId, int levelIndex);

  /// The level's key among all packs: what its first line says. Read without the grid.
  const std::string& Id() const;
  int GridRows() const { return Parsed().rows; }
  int GridCols() const { return Parsed().cols; }
  const std::vector<std::vector<int>>& GridCells() const { return Parsed().cells; }
  const std::vector<Line>& LinePositions() const { return Parsed().lines; }
  const ParsedLevel& Parsed() const { return level_.Get(Name()); }

  const std::string& PackId() const { return packId_; }
  int LevelIndex() const { return levelIndex_; }

  /// The grid's one step of undo, kept for the run; none when there is nothing to undo. Never saved.
  std::optional<std::vector<Line>> undoPlacedLineSegments;
  int undoNumMoves = 0;
  int undoLastChangedLineIndex = -1;

 private:
  LevelData(levelpack::LazyLevel<ParsedLevel> level, std::string packId, int levelIndex);
  /// The level in the log, which cannot lean on an id that may not read.
  std::string Name() const;

  levelpack::LazyLevel<ParsedLevel> level_;
  mutable std::optional<std::string> id_;
  std::string packId_;
  int levelIndex_ = 0;
};

using Catalogue = levelpack::Catalogue<LevelData>;

/// The game's catalogue, from "dot_connect/catalogue" with a file a level under "dot_connect/levels". Empty, with
/// a line in the log, when the description is missing or does not read.
Catalogue ReadCatalogue();

}  // namespace zen::dot_connect
