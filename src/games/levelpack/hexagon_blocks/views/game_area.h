#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "games/levelpack/hexagon_blocks/rules/level_data.h"
#include "games/levelpack/hexagon_blocks/rules/level_save_data.h"
#include "games/levelpack/hexagon_blocks/views/tile.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/object_pool.h"
#include "games/levelpack/kit/singleton_component.h"

namespace zen::hexagon_blocks {

/// The board of hexagon blocks: the grid of a level, its shapes in a tray below, one shape at a time dragged by one
/// finger onto the grid, where it lands on the nearest place it fits or glides back to its slot. Placed shapes cover
/// grid cells, hint shapes pulse at their solution place; the game manager asks whether any free cell is left.
class GameArea : public levelpack::SingletonComponent<GameArea>, public PressHandler, public DragHandler {
 public:
  /// One non-blank cell of the grid.
  struct ShapeObject;
  struct GridTile {
    CellPos cellPos;
    /// A Normal cell, which shapes must cover.
    bool placeable = false;
    Ref<Node> tile;
    Ref<Node> tileBorder;
    /// The shape covering it, or null.
    ShapeObject* placedShape = nullptr;
    /// The covering shape's own cell, in the level's coordinates, that lies here.
    CellPos placedShapeTilePos;

    bool CanPlaceShapeTile() const { return placeable && !placedShape; }
  };

  /// A shape's tiles, in the tray, dragged, on the grid, as a hint or as the drop preview.
  struct ShapeObject {
    const Shape* shape = nullptr;
    Ref<Node> tileContainer;
    /// Its slot in the tray.
    Ref<Node> shapeContainerMarker;
    /// One a cell, in the order of the shape's cells: the first is the anchor's.
    std::vector<Ref<Tile>> tiles;
    bool isOnGrid = false;
    /// False for a hint shape and for the drop preview.
    bool isActiveShape = false;
  };

  static constexpr char kShapeSelectedSound[] = "shape-selected";
  static constexpr char kShapePlacedSound[] = "shape-placed";
  /// How long a let-go shape takes to settle on the grid or glide back to its slot.
  static constexpr float kSnapSeconds = 0.12f;

  explicit GameArea(const levelpack::KitPolicy& policy) : policy_(policy) {}

  TileTemplates squareTileTemplates, triangleTileTemplates, triangleFlippedTileTemplates, hexagonVerticalTileTemplates,
      hexagonHorizontalTileTemplates;
  /// Where the grid is drawn, and the tray; both are children of the area. Made by `Initialize` when not set.
  Ref<Node> gridContainer;
  Ref<Node> shapesContainer;
  Vec2 shapesSpacing{0};
  Insets shapesPadding;
  float spaceBetweenContainers = 30;
  int maxCellSize = 160;
  int shapesInRow = 4;
  float shapePlacementAlpha = 0.5f;
  std::vector<Color> shapeColors;
  float hintMinAlpha = 0.5f, hintMaxAlpha = 0.5f;
  std::optional<Curve> hintAnimCurve;
  float hintAnimDuration = 1;

  /// Raised after every drop or release of a shape: the grid cell under its anchor, or none for the tray. The game
  /// manager records it and tests for completion. `IsPointerActive` is already false.
  std::function<void(const Shape& shape, std::optional<CellPos> cell)> OnShapePlaced;

  void Initialize();
  /// Rebuilds the board for the level and restores the record's placements and hints. The level outlives the board's
  /// use of it.
  void SetupLevel(const LevelData& levelData, const LevelSaveData& levelSaveData);
  /// Shows the hint shape of that shape at its solution place.
  void DisplayHint(int shapeIndex);
  /// Cancels a drag: the shape glides back to its slot.
  void ReleaseFigure();
  /// Whether some Normal cell is not covered.
  bool CheckIfAnySpaceLeft() const;
  bool IsPointerActive() const { return isPointerActive_; }
  Node& RectT() const { return GetNode(); }

  const LevelData* ActiveLevelData() const { return activeLevelData_; }
  const std::vector<ShapeObject>& ShapeObjects() const { return shapeObjects_; }
  const std::vector<ShapeObject>& HintShapeObjects() const { return hintShapeObjects_; }
  /// Row y, column x; null for a blank cell.
  const GridTile* GridTileAt(CellPos cell) const;
  float ShapeScale() const { return shapeScale_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

 protected:
  void OnResized() override;

 private:
  const levelpack::KitPolicy& policy_;
  const LevelData* activeLevelData_ = nullptr;
  std::vector<std::vector<std::optional<GridTile>>> gridTiles_;
  std::vector<ShapeObject> shapeObjects_;
  std::vector<ShapeObject> hintShapeObjects_;
  float shapeScale_ = 1;
  bool isPointerActive_ = false;
  int activePointerId_ = -1;
  ShapeObject* activeShapeObject_ = nullptr;
  std::unique_ptr<ShapeObject> activeShapeObjectPlacement_;
};

}  // namespace zen::hexagon_blocks
