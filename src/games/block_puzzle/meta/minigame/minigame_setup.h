#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "games/block_puzzle/rules/setting_assets.h"

namespace zen::BlockPuzzle {

/// A figure of the rescue game; the value indexes its shape text, and no shape has the value 11.
enum class FigureShape {
  ThreeByOne = 0,
  SingleTile = 1,
  TwoTiles = 2,
  ThreeTiles = 3,
  InvertedPi = 4,
  InvertedT = 5,
  TwoByOne = 6,
  Square = 7,
  Diagonal = 8,
  ShortDiagonal = 9,
  BigInvertedT = 10,
  ZLike = 12,
  Cross = 13,
  ThreeByTwo = 14,
  Random = 15,
};

/// Degrees clockwise.
enum class FigureRotation { NoRotation = 0, OneStep = 90, TwoSteps = 180, ThreeSteps = 270, Random = 360 };

/// One hand-made level: a field and the figures of its bank, slot by slot.
struct HyperCasualFieldSetup {
  struct Figure {
    FigureShape Shape = FigureShape::SingleTile;
    FigureRotation Rotation = FigureRotation::NoRotation;

    void Fields(auto& field) {
      field("Shape", Shape);
      field("Rotation", Rotation);
    }
  };

  glm::ivec2 FieldSize{0, 0};
  std::vector<Figure> Figures;

  bool HasDiagonalShapes() const;

  void Fields(auto& field) {
    field("Width", FieldSize.x);
    field("Height", FieldSize.y);
    field("Figures", Figures);
  }
};

/// The shipped settings of the rescue game: its levels, and one shape text for each shape value.
struct HyperCasualPlayableSettings {
  static constexpr std::string_view kResource = "block_puzzle/minigame";

  std::string GameScreenText;
  bool UseTimer = false;
  int TimeToEnd = 0;
  bool UseTutorial = true;
  std::vector<HyperCasualFieldSetup> Levels;
  /// One figure for each shape value, in value order; its text has the rows top first, "1" a cell.
  FiguresSetConfig FiguresSet;

  /// The shipped ones; empty settings, and a logged error, when they cannot be read.
  static HyperCasualPlayableSettings Load();

  void Fields(auto& field) {
    field("GameScreenText", GameScreenText);
    field("UseTimer", UseTimer);
    field("TimeToEnd", TimeToEnd);
    field("UseTutorial", UseTutorial);
    field("Levels", Levels);
    field("FiguresSet", FiguresSet);
  }
};

}  // namespace zen::BlockPuzzle
