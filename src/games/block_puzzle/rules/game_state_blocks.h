#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/json_record.h"
#include "games/block_puzzle/rules/game_logic.h"

namespace zen::BlockPuzzle {

/// A game as it is saved after every step. An empty field means that no game is in progress.
struct GameStateBlocks {
  static constexpr std::string_view kStoredName = "Kerrowa.GameStateBlocks";

  GameStateBlocks() = default;
  explicit GameStateBlocks(GameLogic::Mode mode) { Custom.Mode = mode; }

  /// Written empty, never read.
  std::vector<FigureItem> doNoStripListFigureItem;
  /// One per slot; a placed one has an empty shape.
  std::vector<FigureItem> figures;
  /// '1' for a brick, the top row first: cell (x, y) at x + X·(Y − 1 − y).
  std::string field;
  /// The marked bricks of the board.
  std::vector<MarkPoint> Marks;
  int Score = 0;
  /// Placements made.
  int Moves = 0;
  /// Banks dealt.
  int BankNumber = 0;
  GameLogic::CustomModeData Custom;

  /// 1 for a brick, line feeds skipped.
  std::vector<int> GetField() const;
  void SetField(const std::vector<int>& cells);
  std::vector<FigureItem> GetFigures() const { return figures; }
  void SetFigures(std::vector<FigureItem> items) { figures = std::move(items); }
  bool IsActiveState() const { return !field.empty(); }

  /// Read with a null figure, a shape that is not one or is turned other than by quarters, a null list of marks, or
  /// a count of moves or banks that is negative or too large to grow: not to be played.
  bool damaged = false;

  /// Far above any game's, and far enough below the largest int that play can add to it.
  static constexpr int kMostCount = 1 << 30;

  void Fields(auto& f) {
    std::vector<FigureItem> none;
    f("doNoStripListFigureItem", none);
    if constexpr (std::is_same_v<std::decay_t<decltype(f)>, JsonRecordReader>) {
      std::vector<std::optional<FigureItem>> read;
      std::optional<std::vector<MarkPoint>> marks;
      f("figures", read);
      f("field", field);
      f("Marks", marks);
      figures.clear();
      for (auto& figure : read) {
        if (figure) figures.push_back(std::move(*figure));
      }
      damaged = figures.size() != read.size() || !marks || !std::ranges::all_of(figures, IsDealtFigure);
      Marks = std::move(marks).value_or(std::vector<MarkPoint>{});
    } else {
      f("figures", figures);
      f("field", field);
      f("Marks", Marks);
    }
    f("Score", Score);
    f("Moves", Moves);
    f("BankNumber", BankNumber);
    f("Custom", Custom);
    if constexpr (std::is_same_v<std::decay_t<decltype(f)>, JsonRecordReader>) {
      damaged = damaged || !std::ranges::all_of(std::array{Moves, BankNumber}, IsCount);
    }
  }

 private:
  static bool IsCount(int count) { return count >= 0 && count <= kMostCount; }
  /// A shape, turned by a whole number of quarters.
  static bool IsDealtFigure(const FigureItem& figure) {
    return IsShape(figure.Value) && std::isfinite(figure.Rotation) && std::fmod(figure.Rotation, 90.0f) == 0 &&
           std::abs(figure.Rotation) <= 360;
  }
};

}  // namespace zen::BlockPuzzle
