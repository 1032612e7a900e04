#pragma once

#include <functional>
#include <memory>
#include <optional>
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
    /// The centre of its tile in the grid's layers.
    Vec2 position{0};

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
    /// The centres of its tiles in its tile container, by cell.
    std::vector<Vec2> tilePositions;
    /// Where its anchor lies while it is on the grid.
    std::optional<CellPos> placedCell;
  };

  static constexpr char kShapeSelectedSound[] = "shape-selected";
  static constexpr char kShapePlacedSound[] = "shape-placed";
  /// How long a let-go shape takes to settle on the grid or glide back to its slot.
  static constexpr float kSnapSeconds = 0.12f;

  explicit GameArea(const levelpack::KitPolicy& policy) : policy_(policy) {}

  TileTemplates squareTileTemplates, triangleTileTemplates, triangleFlippedTileTemplates, hexagonVerticalTileTemplates,
      hexagonHorizontalTileTemplates;
  /// Where the grid is drawn, and the tray; both are children of the area, made by `Initialize` when not set.
  Ref<Node> gridContainer;
  Ref<Node> shapesContainer;
  /// The tray's gaps between slots and its inner margins.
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

  /// The five template sets, drawn in that look. Before `Initialize`, which makes their pools.
  void UseTiles(const TileLook& look);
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
  /// A board whose size changed is built anew, as it stands.
  void OnUpdate() override;

 private:
  enum Layer { BorderLayer, EmptyLayer, PlacedLayer, HintLayer, LayerCount };

  TileTemplates& Templates(TileKind kind);
  TileKind KindOf(CellPos cell) const;
  void MakePools(Node& holder);
  void BuildBoard(const std::vector<std::optional<CellPos>>& placements, const std::vector<int>& hints);
  void LayoutContainers();
  void ClearBoard();
  void BuildGrid();
  void LayoutTray(int shapeCount);
  ShapeObject CreateShape(const Shape& shape, bool isActiveShape, Node& parent);
  void BuildShapes();
  /// The grid tiles under the shape's cells when its cell `reference` lies on `cell`; none when one falls off.
  std::optional<std::vector<GridTile*>> GetShapeGridTiles(const ShapeObject& object, CellPos reference, CellPos cell);
  bool Fits(const ShapeObject& object, CellPos cell);
  void MoveShapeToGrid(ShapeObject& object, CellPos cell, bool bookkeeping, bool glide);
  void ShapePlacedOnGrid(ShapeObject& object, CellPos cell);
  void MoveToShapeMarker(ShapeObject& object, bool glide);
  GridTile* NearestGridTile(Vec2 gridPoint, std::optional<bool> flipped = std::nullopt);
  std::optional<CellPos> TargetCell();
  void MakeActive(ShapeObject& object, Vec2 screenPoint);
  void FollowFinger(Vec2 screenPoint);
  void DestroyPlacement();
  /// Ends a drag: the shape lands on `cell` or goes back to the tray, and the drop is reported.
  void Drop(std::optional<CellPos> cell);
  void OnActiveLevelCompleted(const std::string& eventId, const levelpack::EventData& data);
  Node& LayerNode(Layer layer) const { return *layers_[layer]; }

  const levelpack::KitPolicy& policy_;
  Ref<Node> poolHolder_;
  Ref<Node> layers_[LayerCount];
  Vec2 builtSize_{0};
  Vec2 gridTileScale_{1};
  Vec2 trayCellSize_{1};
  /// The level that takes moves: none once it is completed.
  const LevelData* activeLevelData_ = nullptr;
  /// The level drawn, which stays on the board after its completion.
  const LevelData* boardLevel_ = nullptr;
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
