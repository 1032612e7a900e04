#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/random.h"
#include "games/block_puzzle/meta/minigame/minigame_setup.h"

namespace zen::BlockPuzzle {

/// A rescue-game figure as cells of (column, row), row 0 on top.
struct MinigameShape {
  int width = 0, height = 0;
  std::vector<glm::ivec2> cells;

  /// Rows split at line breaks, "1" a cell and anything else a gap; a short row has gaps at its end. Turned
  /// clockwise by the rotation.
  static MinigameShape FromText(std::string_view text, FigureRotation rotation);
};

/// The field of one rescue attempt: W × H cells, row 0 on top, each empty or holding a brick of a bank slot's figure.
class MinigameField {
 public:
  explicit MinigameField(glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }
  bool Contains(glm::ivec2 cell) const;
  bool IsEmpty(glm::ivec2 cell) const { return !SlotAt(cell); }
  std::optional<int> SlotAt(glm::ivec2 cell) const;

  /// A drop, brick by brick, from the field cell under each (none where it is off the field): true when every
  /// brick is over a distinct empty cell, none when none is over the field, false otherwise.
  std::optional<bool> CheckDrop(const std::vector<std::optional<glm::ivec2>>& cellsUnderBricks) const;
  void Put(int slot, const std::vector<glm::ivec2>& cells);
  /// Empties the cells of a slot's figure; they are given back.
  std::vector<glm::ivec2> TakeBack(int slot);

  bool IsFull() const;
  /// Whether the shape fits somewhere, unturned.
  bool CheckIfSpaceLeft(const MinigameShape& shape) const;

 private:
  std::size_t Index(glm::ivec2 cell) const;

  glm::ivec2 size_;
  std::vector<std::optional<int>> slots_;
};

/// A field filled whole by random figures, for making levels: the best of five solutions, its figures shuffled.
HyperCasualFieldSetup GenerateRandomField(glm::ivec2 size, const std::vector<std::string>& shapes, Random& chance);

/// The countdown as "m:ss".
std::string TimerText(int seconds);
/// What the home screen says of the window left: whole hours, or minutes in the last hour, each rounded up by one.
std::string MinigameTimeLeftText(std::chrono::seconds remaining);

}  // namespace zen::BlockPuzzle
