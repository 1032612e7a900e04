/*
 * Draws a level as a grid above a tray and lets one pointer carry shapes between them. BuildBoard
 * sizes the containers, clears the old board, makes grid and shapes, and then restores placements
 * and hints. A press lifts a shape and frees its cells, a drag moves it along with a preview, and
 * every release ends in Drop, which books the cells or returns the shape to its tray marker and
 * reports it. Grid tiles point into shapeObjects_, so both are filled and cleared together.
 * Initialize has to run before SetupLevel.
 */
#include "games/levelpack/hexagon_blocks/views/game_area.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layers.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_animation.h"
#include "games/levelpack/packs/pack_events.h"

namespace zen::hexagon_blocks {
namespace {

using levelpack::ObjectPool;
using levelpack::UIAnimation;
using Events = levelpack::PackEvents<LevelData>;

constexpr TileKind kKinds[] = {TileKind::Square, TileKind::Triangle, TileKind::TriangleFlipped,
                               TileKind::HexagonVertical, TileKind::HexagonHorizontal};
// Indexed by layer number, so the order here has to match the layer constants.
constexpr const char* kLayerNames[] = {"border_tile_container", "empty_tile_container", "placed_shapes_container",
                                       "placed_hints_container"};

/// The least part of the board's height that the tray keeps.
constexpr float kLeastTrayShare = 0.32f;

bool IsOdd(int value) { return value % 2 != 0; }

// Stops the four tweens that Glide starts; one still running would overwrite the position or scale
// set next. An alpha tween, such as a hint's pulse, goes on.
void StopTweens(Node& node) {
  for (auto type : {UIAnimation::Type::PositionX, UIAnimation::Type::PositionY, UIAnimation::Type::ScaleX,
                    UIAnimation::Type::ScaleY}) {
    if (UIAnimation* tween = UIAnimation::GetAnimation(node, type)) tween->Stop();
  }
}

/// Moves a node from where it stands now to where it was just put, easing out: the way a let-go piece settles.
void Glide(Node& node, Vec2 fromPosition, Vec2 fromScale, float seconds) {
  // The caller has already put the node at its destination; that place is read as the goal before
  // the node is set back to the start.
  const Vec2 toPosition = node.Position();
  const Vec2 toScale = node.Scale();
  node.SetPosition(fromPosition).SetScale(fromScale);
  for (UIAnimation* tween : {&UIAnimation::PositionX(node, fromPosition.x, toPosition.x, seconds),
                             &UIAnimation::PositionY(node, fromPosition.y, toPosition.y, seconds),
                             &UIAnimation::ScaleX(node, fromScale.x, toScale.x, seconds),
                             &UIAnimation::ScaleY(node, fromScale.y, toScale.y, seconds)}) {
    tween->style = UIAnimation::Style::EaseOut;
    tween->Play();
  }
}

// Null when the kind has no template and so no pool; callers have to check.
Node* TakeFrom(const std::unique_ptr<ObjectPool>& pool, Node& parent) {
  return pool ? &pool->GetObject(&parent) : nullptr;
}

void PlaySound(const char* id) {
  if (levelpack::SoundManager::Exists()) levelpack::SoundManager::Instance()->Play(id);
}

std::string ShapeName(const char* kind, const Shape& shape) { return std::string(kind) + std::to_string(shape.code); }

}  // namespace

TileTemplates& GameArea::Templates(TileKind kind) {
  switch (kind) {
    case TileKind::Square:
      return squareTileTemplates;
    case TileKind::Triangle:
      return triangleTileTemplates;
    case TileKind::TriangleFlipped:
      return triangleFlippedTileTemplates;
    case TileKind::HexagonVertical:
      return hexagonVerticalTileTemplates;
    case TileKind::HexagonHorizontal:
      return hexagonHorizontalTileTemplates;
  }
  // Reached only by a value outside the enum, as each kind returns above.
  return squareTileTemplates;
}

// Needs boardLevel_ to be set. On a triangle grid the kind changes from cell to cell; on the
// others the whole level shares one.
TileKind GameArea::KindOf(CellPos cell) const {
  switch (boardLevel_->Type()) {
    case LevelType::Square:
      return TileKind::Square;
    case LevelType::Triangle:
      return GridShape::IsFlipped(cell) ? TileKind::TriangleFlipped : TileKind::Triangle;
    case LevelType::Hexagon:
      return boardLevel_->IsVertHexagons() ? TileKind::HexagonVertical : TileKind::HexagonHorizontal;
  }
  return TileKind::Square;
}

// Replaces the whole template sets, pools included, so it belongs before Initialize, which makes
// the pools from them.
void GameArea::UseTiles(const TileLook& look) {
  for (TileKind kind : kKinds) Templates(kind) = MakeTileTemplates(kind, look);
}

void GameArea::Initialize() {
  // A second run would make the pools and layers twice and register the event handler again.
  if (poolHolder_) return Log::Warning("[GameArea] Initialize | The board was initialised before");
  Node& area = GetNode();
  Node& holder = ObjectPool::CreatePoolContainer(area, "pool_container");
  poolHolder_ = holder;
  MakePools(holder);
  // Containers that were assigned beforehand are kept; only missing ones are made.
  if (!gridContainer) gridContainer = area.AddChild("grid_container");
  if (!shapesContainer) shapesContainer = area.AddChild("shapes_container");
  if (!shapesContainer->Get<GridLayout>()) {
    shapesContainer->Add<GridLayout>(GridStyle{.columns = std::max(shapesInRow, 1),
                                               .spacing = shapesSpacing,
                                               .padding = shapesPadding,
                                               .alignment = Anchor::kCenter});
  }
  for (int layer = 0; layer < LayerCount; ++layer) {
    Node& node = gridContainer->AddChild(kLayerNames[layer]);
    // Each layer stretches over the grid container, so a position in one layer is the same place
    // in the others and in the container itself.
    node.Stretch();
    layers_[layer] = node;
  }
  if (Events* events = Events::Instance()) {
    events->RegisterEventHandler(Events::ActiveLevelCompleted, *this, &GameArea::OnActiveLevelCompleted);
  }
}

void GameArea::MakePools(Node& holder) {
  const auto make = [&](const std::optional<levelpack::ObjectTemplate>& from, std::unique_ptr<ObjectPool>& pool) {
    // A template that is absent or cannot build leaves its pool null; the board then logs the
    // missing tiles and goes on without them.
    if (from && from->build) {
      pool = std::make_unique<ObjectPool>(*from, 1, holder, ObjectPool::PoolBehaviour::FadeGroup, policy_);
    }
  };
  for (TileKind kind : kKinds) {
    TileTemplates& set = Templates(kind);
    make(set.tileTemplate, set.TilePool);
    make(set.emptyGridTileTemplate, set.EmptyGridTilePool);
    make(set.blockGridTileTemplate, set.BlockGridTilePool);
    make(set.borderGridTileTemplate, set.BorderGridTilePool);
  }
}

// Only the pointer that allows input is cleared. boardLevel_ stays, so the finished board can
// still be redrawn at a new size.
void GameArea::OnActiveLevelCompleted(const std::string&, const levelpack::EventData&) { activeLevelData_ = nullptr; }

void GameArea::SetupLevel(const LevelData& levelData, const LevelSaveData& levelSaveData) {
  if (!poolHolder_) return Log::Error("[GameArea] SetupLevel | The board was not initialised");
  try {
    // Parsing is forced before any member changes, so a level that cannot be read does not leave
    // the board half replaced.
    levelData.Parsed();
  } catch (const LevelDataError&) {
    // The level logged why it cannot be read; the board stays as it was.
    return;
  }
  // The board keeps pointers to the level and to its shapes, not copies, so the level has to
  // outlive its time on the board.
  activeLevelData_ = &levelData;
  boardLevel_ = &levelData;
  BuildBoard(levelSaveData.placedCellPositions, levelSaveData.hintsPlaced);
}

// The order matters: tile and tray cell sizes come from the containers, and the tray scale of the
// shapes depends on the tray cell size and on the grid's tile scale. Placements come last, as they
// need both tiles and shapes.
void GameArea::BuildBoard(const std::vector<std::optional<CellPos>>& placements, const std::vector<int>& hints) {
  builtSize_ = GetNode().Size();
  LayoutContainers();
  ClearBoard();
  BuildGrid();
  LayoutTray(static_cast<int>(boardLevel_->Shapes().size()));
  BuildShapes();
  for (std::size_t i = 0; i < placements.size(); ++i) {
    if (!placements[i]) continue;
    // Each accepted placement books its cells before the next is tested, so of two overlapping
    // ones the later is refused. A refused shape stays in the tray.
    if (i >= shapeObjects_.size() || !Fits(shapeObjects_[i], *placements[i])) {
      Log::Error("[GameArea] SetupLevel | Shape {} of {} cannot lie at {}", i, boardLevel_->Id(),
                 placements[i]->ToString());
      continue;
    }
    MoveShapeToGrid(shapeObjects_[i], *placements[i], true, false);
  }
  for (int index : hints) DisplayHint(index);
  isPointerActive_ = false;
  activeShapeObject_ = nullptr;
}

void GameArea::LayoutContainers() {
  const Vec2 size = GetNode().Size();
  const float width = size.x, height = size.y;
  // The grid takes a square as wide as the board, as long as that leaves the tray room for its shapes; on a board
  // wider than it is tall the square shrinks instead, or there would be no tray to pick a shape from.
  const float side = std::clamp(height - spaceBetweenContainers - kLeastTrayShare * height, 0.0f, width);
  gridContainer->SetAnchors(Anchor::kCenter, Anchor::kCenter).SetPivot(Anchor::kCenter);
  // On a board 400 wide and 800 high with a gap of 20, the height would allow 800 - 20 - 256 =
  // 524, so the width limits the side to 400 and the tray gets 380. At 800 by 400 the side is 400
  // - 20 - 128 = 252 and the tray keeps its 128. The container stays as wide as the board either
  // way.
  gridContainer->SetSize({width, side}).SetPosition({0, height / 2 - side / 2});
  const float trayHeight = std::max(height - spaceBetweenContainers - side, 0.0f);
  shapesContainer->SetAnchors(Anchor::kCenter, Anchor::kCenter).SetPivot(Anchor::kCenter);
  shapesContainer->SetSize({width, trayHeight}).SetPosition({0, trayHeight / 2 - height / 2});
}

void GameArea::ClearBoard() {
  // The preview hands its tiles back one by one, so it goes before the pools are emptied as a
  // whole.
  DestroyPlacement();
  for (TileKind kind : {TileKind::HexagonHorizontal, TileKind::HexagonVertical, TileKind::Triangle,
                        TileKind::TriangleFlipped, TileKind::Square}) {
    TileTemplates& set = Templates(kind);
    for (auto* pool : {&set.BlockGridTilePool, &set.BorderGridTilePool, &set.EmptyGridTilePool, &set.TilePool}) {
      // Tiles return to their pools while the shape containers they hang under still exist; those
      // are destroyed only afterwards.
      if (*pool) (*pool)->ReturnAllObjectsToPool();
    }
  }
  const auto destroy = [](Ref<Node>& node) {
    if (!node) return;
    // Out of sight and out of the tray's layout at once; the node itself goes at the end of the frame.
    node->SetActive(false);
    node->Destroy();
  };
  for (ShapeObject& object : shapeObjects_) {
    destroy(object.tileContainer);
    destroy(object.shapeContainerMarker);
  }
  for (ShapeObject& object : hintShapeObjects_) destroy(object.tileContainer);
  // The grid tiles hold pointers to these objects, so the lists are cleared in one go. BuildBoard
  // drops the pointer to the active shape itself.
  shapeObjects_.clear();
  hintShapeObjects_.clear();
  gridTiles_.clear();
}

// Works in two passes: the first makes the tiles and measures the area they take up, the second
// shifts them so that this area is centred in the container.
void GameArea::BuildGrid() {
  const LevelData& level = *boardLevel_;
  const GridShape grid = level.Parsed().Grid();
  const Vec2 room = gridContainer->Size();
  const TileSize size = GridTileSize(grid, room.x, room.y, static_cast<float>(maxCellSize));
  const Vec2 tileSize{size.width, size.height};
  const auto& cells = level.GridCellTypes();
  bool missing = false;
  // The bounds start inside out, so the first tile sets them whatever its position. If every cell
  // is blank they stay that way, and the centre below falls back to 0.
  Rect bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  gridTiles_.assign(static_cast<std::size_t>(level.YCells()), {});
  for (int y = 0; y < level.YCells(); ++y) {
    auto& row = gridTiles_[static_cast<std::size_t>(y)];
    row.assign(static_cast<std::size_t>(level.XCells()), std::nullopt);
    for (int x = 0; x < level.XCells(); ++x) {
      const CellPos cell{x, y};
      const CellType type = cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // A blank cell keeps its empty slot in the row, so gridTiles_ can still be indexed by row
      // and column.
      if (type == CellType::Blank) continue;
      TileTemplates& set = Templates(KindOf(cell));
      GridTile& tile = row[static_cast<std::size_t>(x)].emplace();
      tile.cellPos = cell;
      // A blocked cell has a tile as well, but one that never takes a shape.
      tile.placeable = type == CellType::Normal;
      const TilePoint point = GridTilePosition(grid, cell, size);
      tile.position = {point.x, point.y};
      bounds.min = glm::min(bounds.min, tile.position - tileSize / 2.0f);
      bounds.max = glm::max(bounds.max, tile.position + tileSize / 2.0f);
      const Vec2 own = set.emptyGridTileTemplate ? set.emptyGridTileTemplate->size : Vec2{0};
      // Tiles are sized by scale: a template 100 wide on a grid with tiles of 60 gets 0.6. A
      // template without a size would mean a division by zero, so it keeps scale 1.
      const Vec2 scale = glm::all(glm::greaterThan(own, Vec2{0})) ? tileSize / own : Vec2{1};
      // Shapes take on the same scale when they are lifted or placed, so their tiles cover the
      // grid's exactly.
      gridTileScale_ = scale;
      // A blocked tile lies in the layer of the placed shapes, a free one in the layer of the
      // empty tiles.
      Node* face = tile.placeable ? TakeFrom(set.EmptyGridTilePool, LayerNode(EmptyLayer))
                                  : TakeFrom(set.BlockGridTilePool, LayerNode(PlacedLayer));
      Node* border = TakeFrom(set.BorderGridTilePool, LayerNode(BorderLayer));
      missing = missing || !face || !border;
      for (Node* node : {face, border}) {
        if (node) node->SetScale(scale);
      }
      if (face) {
        face->SetName("cell/" + std::to_string(x) + "/" + std::to_string(y));
        tile.tile = *face;
      }
      if (border) tile.tileBorder = *border;
    }
  }
  if (missing) Log::Error("[GameArea] SetupLevel | The tiles of {}'s grid have no templates", level.Id());
  const Vec2 centre = bounds.min.x <= bounds.max.x ? bounds.Center() : Vec2{0};
  for (auto& row : gridTiles_) {
    for (auto& tile : row) {
      if (!tile) continue;
      // Two tiles 50 wide at 100 and 150 span 75 to 175, so the centre 125 is taken off and they
      // land at -25 and 25. Blank margins of the level do not count, as they never widened the
      // bounds.
      tile->position -= centre;
      for (const Ref<Node>& node : {tile->tile, tile->tileBorder}) {
        if (node) node->SetPosition(tile->position);
      }
    }
  }
}

void GameArea::LayoutTray(int shapeCount) {
  int columns = std::max(shapesInRow, 1), rows = 1;
  // Rows and columns grow in turn, rows first. With 3 in a row and 8 shapes, 3 by 1 becomes 3 by
  // 2, still too few, and then 4 columns by 2 rows, which is enough.
  for (bool addRow = true; columns * rows < shapeCount; addRow = !addRow) (addRow ? rows : columns) += 1;
  const Vec2 room = shapesContainer->Size();
  // The room left after gaps and padding is shared out: 400 wide with 4 columns, gaps of 10 and a
  // padding of 5 on each side gives (400 - 30 - 10) / 4 = 90.
  const Vec2 cell{
      (room.x - shapesSpacing.x * static_cast<float>(columns - 1) - shapesPadding.left - shapesPadding.right) /
          static_cast<float>(columns),
      (room.y - shapesSpacing.y * static_cast<float>(rows - 1) - shapesPadding.top - shapesPadding.bottom) /
          static_cast<float>(rows)};
  // A tray squeezed to nothing still gives its shapes a size, however small, rather than a scale of zero or less.
  trayCellSize_ = glm::max(cell, Vec2{1});
  if (GridLayout* layout = shapesContainer->Get<GridLayout>()) {
    layout->SetColumns(columns);
    layout->SetCellSize(trayCellSize_);
    layout->SetSpacing(shapesSpacing);
    layout->SetPadding(shapesPadding);
  }
}

// Builds a container with one tile for each cell, used for tray shapes, hints and the drag preview
// alike. Tile positions are in template units around the container's centre, so scaling the
// container alone fits the shape to tray or grid. The result points to the level's shape and does
// not own it.
GameArea::ShapeObject GameArea::CreateShape(const Shape& shape, bool isActiveShape, Node& parent) {
  const LevelData& level = *boardLevel_;
  ShapeObject object{.shape = &shape, .isActiveShape = isActiveShape};
  Node& container = parent.AddChild(ShapeName(isActiveShape ? "shape/" : "hint/", shape));
  container.SetAnchors(Anchor::kCenter, Anchor::kCenter).SetPivot(Anchor::kCenter).SetSize({0, 0});
  if (isActiveShape) container.Add<BoardTouch>();
  object.tileContainer = container;
  // On a triangle grid both directions are measured by the upright tile, so the size does not
  // depend on which way the anchor points.
  const TileKind setKind = level.Type() == LevelType::Triangle ? TileKind::Triangle : KindOf(shape.Anchor());
  const Vec2 own = Templates(setKind).tileTemplate ? Templates(setKind).tileTemplate->size : Vec2{0};
  const float w = own.x, h = own.y;
  const auto bw = static_cast<float>(shape.bounds.width), bh = static_cast<float>(shape.bounds.height);
  Vec2 size{0};
  for (const CellPos cell : shape.cellPositions) {
    auto lx = static_cast<float>(cell.x - shape.bounds.x), ly = static_cast<float>(cell.y - shape.bounds.y);
    Vec2 at{0};
    switch (level.Type()) {
      case LevelType::Square:
        // With tiles of 100, a shape 2 wide and 3 high is 200 by 300 and its top left cell lies at
        // (-50, 100). Rows count downward while y grows upward, hence the minus before the row.
        size = {w * bw, h * bh};
        at = {-size.x / 2 + w / 2 + w * lx, size.y / 2 - h / 2 - h * ly};
        break;
      case LevelType::Triangle:
        // Neighbouring triangles overlap by half a width, so three in a row are only two widths
        // wide, with centres at -w/2, 0 and w/2.
        size = {w * (bw + 1) * 0.5f, h * bh};
        at = {w / 2 - size.x / 2 + w / 2 * lx, size.y / 2 - h / 2 - h * ly};
        break;
      case LevelType::Hexagon:
        if (level.IsVertHexagons()) {
          // The half-step belongs to the odd rows of the grid, so it is decided by the cell's own
          // row. The row within the shape would shift the wrong tiles for a shape that starts on
          // an odd row.
          if (IsOdd(cell.y)) lx += 0.5f;
          at = {w / 2 + w * lx, -h / 2 - 0.75f * h * ly};
        } else {
          // The same for flat-top hexagons, where the odd columns sit half a tile lower.
          if (IsOdd(cell.x)) ly += 0.5f;
          at = {w / 2 + 0.75f * w * lx, -h / 2 - h * ly};
        }
        break;
    }
    object.tilePositions.push_back(at);
  }
  // Half-steps and overlapping rows make a hexagon shape's extent differ from its bounds in cells,
  // so it is measured from the placed tiles, which are then moved around its centre.
  if (level.Type() == LevelType::Hexagon && !object.tilePositions.empty()) {
    Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const Vec2 at : object.tilePositions) {
      box.min = glm::min(box.min, at - own / 2.0f);
      box.max = glm::max(box.max, at + own / 2.0f);
    }
    size = box.Size();
    for (Vec2& at : object.tilePositions) at -= box.Center();
  }
  container.SetSize(size);
  // Colours repeat when there are more shapes than colours: shape 7 of a list of 5 takes entry 2.
  // The choice depends on the index alone, so a hint and a preview match their shape.
  const Color color =
      shapeColors.empty() ? kWhite : shapeColors[static_cast<std::size_t>(shape.index) % shapeColors.size()];
  bool missing = false;
  for (std::size_t i = 0; i < shape.cellPositions.size(); ++i) {
    const TileTemplates& set = Templates(KindOf(shape.cellPositions[i]));
    Tile* tile = set.TilePool ? set.TilePool->GetObject<Tile>(&container) : nullptr;
    // An empty entry is kept for a tile that could not be made, so tiles, tilePositions and
    // cellPositions share their indices.
    object.tiles.emplace_back(tile ? Ref<Tile>(*tile) : Ref<Tile>());
    if (!tile) {
      missing = true;
      continue;
    }
    // A tile stays at scale 1 because its container carries the scale of the whole shape.
    tile->GetNode().SetScale(1).SetPosition(object.tilePositions[i]);
    tile->SetColor(color);
  }
  if (missing) Log::Error("[GameArea] CreateShape | The tiles of {}'s shapes have no template", level.Id());
  if (isActiveShape && size.x > 0 && size.y > 0) {
    const Vec2 cell = trayCellSize_;
    const float scale = size.x - cell.x > size.y - cell.y ? cell.x / size.x : cell.y / size.y;
    // The smallest scale among the tray shapes is kept, so all of them are drawn with tiles of one
    // size. Hints and previews take no part in it.
    shapeScale_ = std::min(shapeScale_, scale);
  }
  return object;
}

void GameArea::BuildShapes() {
  // Starts at the largest value so that the first shape's scale replaces it.
  shapeScale_ = std::numeric_limits<float>::max();
  const auto& shapes = boardLevel_->Shapes();
  // Grid tiles and the active shape will point into this vector, so it is filled here, before the
  // first of those pointers is taken, and does not grow again until the board is cleared.
  shapeObjects_.reserve(shapes.size());
  for (const Shape& shape : shapes) {
    ShapeObject& object = shapeObjects_.emplace_back(CreateShape(shape, true, GetNode()));
    // The marker is the shape's slot in the tray's layout. It stays there while the shape is away,
    // so the other shapes do not move up.
    object.shapeContainerMarker = shapesContainer->AddChild("shape_marker");
  }
  // A shape in the tray is never drawn larger than on the grid, where a small grid keeps its tiles small: it would
  // shrink as it is picked up.
  shapeScale_ = std::min(shapeScale_, std::min(gridTileScale_.x, gridTileScale_.y));
  if (shapeObjects_.empty()) shapeScale_ = 1;
  // The games' shared chance, seeded by the system, or by a seed given to replay a session.
  Random& random = Slot<Random>();
  // A Fisher-Yates shuffle from the last place down, with the upper end of the range left out.
  // Only the markers change hands: the objects keep the order of the level's shapes, by which
  // placements are saved and restored.
  for (int n = static_cast<int>(shapeObjects_.size()); n >= 2; --n) {
    const auto k = static_cast<std::size_t>(random.Range(0, n));
    std::swap(shapeObjects_[k].shapeContainerMarker,
              shapeObjects_[static_cast<std::size_t>(n) - 1].shapeContainerMarker);
  }
  // Comes last, as both the marker and the common scale of a shape are final only now.
  for (ShapeObject& object : shapeObjects_) MoveToShapeMarker(object, false);
}

// Finds the tiles under a shape when its cell `reference` lies on the grid's `cell`. No list means
// that the shape cannot be mapped there at all; a null entry means that this one cell is blank.
// The entries run parallel to the shape's cells, on which ShapePlacedOnGrid relies.
std::optional<std::vector<GameArea::GridTile*>> GameArea::GetShapeGridTiles(const ShapeObject& object,
                                                                            CellPos reference, CellPos cell) {
  const auto mapped = boardLevel_->Parsed().Grid().Mapping(object.shape->cellPositions, reference, cell);
  if (!mapped) return std::nullopt;
  std::vector<GridTile*> tiles;
  tiles.reserve(mapped->size());
  for (const CellPos at : *mapped) {
    auto& slot = gridTiles_[static_cast<std::size_t>(at.y)][static_cast<std::size_t>(at.x)];
    tiles.push_back(slot ? &*slot : nullptr);
  }
  return tiles;
}

// A missing mapping, a blank, a blocked cell or one under another shape each refuse the place. A
// lifted shape has already freed its own tiles, so it can be put back where it was.
bool GameArea::Fits(const ShapeObject& object, CellPos cell) {
  const auto tiles = GetShapeGridTiles(object, object.shape->Anchor(), cell);
  return tiles && std::ranges::all_of(*tiles, [](const GridTile* tile) { return tile && tile->CanPlaceShapeTile(); });
}

bool GameArea::CheckIfAnySpaceLeft() const {
  for (const auto& row : gridTiles_) {
    for (const auto& tile : row) {
      if (tile && tile->CanPlaceShapeTile()) return true;
    }
  }
  return false;
}

// Null both off the grid and for a blank cell.
const GameArea::GridTile* GameArea::GridTileAt(CellPos cell) const {
  if (cell.y < 0 || cell.y >= static_cast<int>(gridTiles_.size())) return nullptr;
  const auto& row = gridTiles_[static_cast<std::size_t>(cell.y)];
  if (cell.x < 0 || cell.x >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(cell.x)] ? &*row[static_cast<std::size_t>(cell.x)] : nullptr;
}

// Aligns the shape so that its first tile lies on `cell`, without testing whether it fits. With
// `bookkeeping` the cells are recorded as taken; hints and the preview go without it, so they
// never block a drop.
void GameArea::MoveShapeToGrid(ShapeObject& object, CellPos cell, bool bookkeeping, bool glide) {
  const GridTile* target = GridTileAt(cell);
  if (!target || !object.tileContainer || object.tilePositions.empty()) return;
  Node& container = *object.tileContainer;
  StopTweens(container);
  // The shape keeps its place on screen as it changes parent, so the values read next are where
  // the player sees it, in the new parent's terms, and the glide starts there.
  container.SetParent(LayerNode(object.isActiveShape ? PlacedLayer : HintLayer), Keep::PlaceOnScreen);
  const Vec2 fromPosition = container.Position(), fromScale = container.Scale();
  // Every grid tile has the grid's one scale; a shape's anchor may lie where the grid has no tile.
  container.SetScale(gridTileScale_);
  // Measured after the scale is set, as the scale moves the anchor within the parent. At scale 0.5
  // and position 0, an anchor at (-50, 100) appears at (-25, 50); a target at (75, 50) then moves
  // the container by (100, 0).
  const Vec2 anchor = container.LocalToParent() * object.tilePositions.front();
  container.SetPosition(container.Position() + target->position - anchor);
  if (glide) Glide(container, fromPosition, fromScale, kSnapSeconds);
  if (bookkeeping) ShapePlacedOnGrid(object, cell);
}

void GameArea::ShapePlacedOnGrid(ShapeObject& object, CellPos cell) {
  const auto tiles = GetShapeGridTiles(object, object.shape->Anchor(), cell);
  if (!tiles) return;
  for (std::size_t i = 0; i < tiles->size(); ++i) {
    if (GridTile* tile = (*tiles)[i]) {
      tile->placedShape = &object;
      // Remembers which of the shape's cells lies here, so that a later press on this tile alone
      // is enough to find the whole shape.
      tile->placedShapeTilePos = object.shape->cellPositions[i];
    }
  }
  object.isOnGrid = true;
  object.placedCell = cell;
}

// Does not free the grid tiles the shape lay on: the caller has to have done that, as
// OnPointerDown does when it lifts a shape.
void GameArea::MoveToShapeMarker(ShapeObject& object, bool glide) {
  object.isOnGrid = false;
  object.placedCell.reset();
  if (!object.tileContainer || !object.shapeContainerMarker) return;
  Node& container = *object.tileContainer;
  StopTweens(container);
  container.SetParent(*object.shapeContainerMarker, Keep::PlaceOnScreen);
  const Vec2 fromPosition = container.Position(), fromScale = container.Scale();
  container.SetAnchors(Anchor::kCenter, Anchor::kCenter).SetPivot(Anchor::kCenter);
  // The marker's centre is the origin here, and the common tray scale replaces the grid's.
  container.SetPosition({0, 0}).SetScale(shapeScale_);
  if (glide) Glide(container, fromPosition, fromScale, kSnapSeconds);
}

// Compares squared distances, which order the same way without a root. There is no limit on the
// distance, blank cells are passed over, blocked ones can be found, and of equally near tiles the
// first by row wins.
GameArea::GridTile* GameArea::NearestGridTile(Vec2 gridPoint, std::optional<bool> flipped) {
  GridTile* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (auto& row : gridTiles_) {
    for (auto& tile : row) {
      if (!tile || (flipped && GridShape::IsFlipped(tile->cellPos) != *flipped)) continue;
      const Vec2 apart = tile->position - gridPoint;
      if (const float distance = glm::dot(apart, apart); distance < best) {
        best = distance;
        nearest = &*tile;
      }
    }
  }
  return nearest;
}

// Goes by where the shape's first tile is drawn, not by the finger, which is at the shape's lower
// edge. The shape therefore has to be moved before this is asked.
std::optional<CellPos> GameArea::TargetCell() {
  if (!activeShapeObject_ || !activeShapeObject_->tileContainer || activeShapeObject_->tilePositions.empty()) {
    return std::nullopt;
  }
  const Node& container = *activeShapeObject_->tileContainer;
  const Vec2 anchor = gridContainer->ToLocal(container.ToWorld(activeShapeObject_->tilePositions.front()));
  const Rect rect = gridContainer->LocalRect();
  // Outside the grid container there is no target, so a shape let go over the tray does not jump
  // to the nearest edge tile.
  if (anchor.x < rect.min.x || anchor.y < rect.min.y || anchor.x >= rect.max.x || anchor.y >= rect.max.y) {
    return std::nullopt;
  }
  std::optional<bool> flipped;
  // A triangle can only lie on one that points the same way, so tiles of the other direction are
  // left out of the search.
  if (boardLevel_->Type() == LevelType::Triangle) flipped = activeShapeObject_->shape->IsAnchorFlipped();
  const GridTile* nearest = NearestGridTile(anchor, flipped);
  // Only the nearest tile is tried. If the shape does not fit there, no neighbour is searched for.
  if (!nearest || !Fits(*activeShapeObject_, nearest->cellPos)) return std::nullopt;
  return nearest->cellPos;
}

void GameArea::OnPointerDown(const PointerEvent& event) {
  if (isPointerActive_ || !activeLevelData_) return;
  // Set even when the press hits nothing: this pointer owns the board until it is released, and a
  // second finger is ignored until then.
  isPointerActive_ = true;
  activePointerId_ = event.id;
  if (gridContainer->WorldRect().Contains(event.position)) {
    GridTile* pressed = NearestGridTile(gridContainer->ToLocal(event.position));
    ShapeObject* placed = pressed ? pressed->placedShape : nullptr;
    // A press within the grid ends here even if it finds no shape, and does not go on to the tray.
    if (!placed) return;
    // The pressed cell serves as the reference. On a square grid, if the shape's cell (3,1) lies
    // on (5,4), its cell (2,1) is found on (4,4).
    if (const auto tiles = GetShapeGridTiles(*placed, pressed->placedShapeTilePos, pressed->cellPos)) {
      for (GridTile* tile : *tiles) {
        // Frees the cells before the drag starts, so that the shape does not block itself when its
        // target is tested.
        if (tile && tile->placedShape == placed) tile->placedShape = nullptr;
      }
    }
    placed->isOnGrid = false;
    placed->placedCell.reset();
    return MakeActive(*placed, event.position);
  }
  if (!shapesContainer->WorldRect().Contains(event.position)) return;
  ShapeObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (ShapeObject& object : shapeObjects_) {
    if (!object.shapeContainerMarker) continue;
    const Vec2 apart = object.shapeContainerMarker->WorldRect().Center() - event.position;
    if (const float distance = glm::dot(apart, apart); distance < best) {
      best = distance;
      nearest = &object;
    }
  }
  // The nearest slot decides. If its shape is already on the grid, nothing is picked up, rather
  // than the next nearest shape.
  if (nearest && !nearest->isOnGrid) MakeActive(*nearest, event.position);
}

void GameArea::MakeActive(ShapeObject& object, Vec2 screenPoint) {
  if (!object.tileContainer) return;
  activeShapeObject_ = &object;
  Node& container = *object.tileContainer;
  StopTweens(container);
  // Hangs under the board itself during the drag, so it can move over both grid and tray.
  container.SetParent(GetNode(), Keep::PlaceOnScreen);
  container.SetScale(gridTileScale_);
  FollowFinger(screenPoint);
  // The preview is a second set of tiles that shows where a drop would land. It stays hidden until
  // a drag finds a target.
  activeShapeObjectPlacement_ = std::make_unique<ShapeObject>(CreateShape(*object.shape, false, LayerNode(HintLayer)));
  if (Ref<Node>& preview = activeShapeObjectPlacement_->tileContainer) {
    preview->SetName(ShapeName("preview/", *object.shape));
    preview->GetOrAdd<FadeGroup>().SetAlpha(shapePlacementAlpha);
    preview->SetActive(false);
  }
  PlaySound(kShapeSelectedSound);
}

void GameArea::FollowFinger(Vec2 screenPoint) {
  Node& container = *activeShapeObject_->tileContainer;
  const Vec2 point = GetNode().ToLocal(screenPoint);
  // Lifts the centre by half the drawn height, so the finger touches the lower edge and does not
  // hide the shape: a height of 300 at scale 0.5 is raised by 75.
  container.SetLocalPosition(point + Vec2{0, container.Height() * container.Scale().y / 2});
}

void GameArea::OnDrag(const PointerEvent& event) {
  if (!isPointerActive_ || event.id != activePointerId_ || !activeShapeObject_ || !activeLevelData_) return;
  if (!activeShapeObject_->tileContainer) return;
  // Moved first, because TargetCell reads the shape's new position.
  FollowFinger(event.position);
  const auto target = TargetCell();
  if (!activeShapeObjectPlacement_ || !activeShapeObjectPlacement_->tileContainer) return;
  activeShapeObjectPlacement_->tileContainer->SetActive(target.has_value());
  if (target) MoveShapeToGrid(*activeShapeObjectPlacement_, *target, false, false);
}

void GameArea::OnPointerUp(const PointerEvent& event) {
  if (!isPointerActive_ || event.id != activePointerId_) return;
  // A pointer that the system cancels sends the shape back to the tray, even when it hangs over a
  // fitting cell.
  if (event.cancelled) return ReleaseFigure();
  // Cleared before the drop, since the report from Drop may rebuild the board or ask whether a
  // pointer is active.
  isPointerActive_ = false;
  if (!activeShapeObject_) return;
  // A level that was completed while the finger was down takes no more drops.
  Drop(activeLevelData_ ? TargetCell() : std::nullopt);
}

// Ends the drag without a target. Does no more than clear the pointer state when no shape is held.
void GameArea::ReleaseFigure() {
  isPointerActive_ = false;
  if (activeShapeObject_) Drop(std::nullopt);
}

void GameArea::Drop(std::optional<CellPos> cell) {
  ShapeObject& object = *activeShapeObject_;
  if (cell) {
    MoveShapeToGrid(object, *cell, true, true);
  } else {
    MoveToShapeMarker(object, true);
  }
  // The drop is the last thing the board does: what it reports may end the level and rebuild the board.
  activeShapeObject_ = nullptr;
  // The drag is fully wound up before the report, so whoever receives it finds no active shape and
  // no preview.
  DestroyPlacement();
  PlaySound(kShapePlacedSound);
  // Called for a return to the tray as well, with no cell. The shape handed over belongs to the
  // level and not to the board's lists, which a rebuild during the call would clear.
  if (OnShapePlaced) OnShapePlaced(*object.shape, cell);
}

void GameArea::DestroyPlacement() {
  if (!activeShapeObjectPlacement_) return;
  for (const Ref<Tile>& tile : activeShapeObjectPlacement_->tiles) {
    // Returned singly, as the same pools also serve the tray shapes and hints that remain on the
    // board.
    if (tile) ObjectPool::ReturnObjectToPool(tile->GetNode());
  }
  if (Ref<Node>& container = activeShapeObjectPlacement_->tileContainer) {
    container->SetActive(false);
    container->Destroy();
  }
  activeShapeObjectPlacement_.reset();
}

// Draws a pulsing copy of the shape where the solution has it. The copy joins hintShapeObjects_,
// from which a rebuild knows which hints to show again.
void GameArea::DisplayHint(int shapeIndex) {
  if (!boardLevel_) return Log::Error("[GameArea] DisplayHint | No level is on the board");
  const auto& shapes = boardLevel_->Shapes();
  if (shapeIndex < 0 || shapeIndex >= static_cast<int>(shapes.size())) {
    return Log::Error("[GameArea] DisplayHint | {} has no shape {}", boardLevel_->Id(), shapeIndex);
  }
  const Shape& shape = shapes[static_cast<std::size_t>(shapeIndex)];
  ShapeObject& hint = hintShapeObjects_.emplace_back(CreateShape(shape, false, LayerNode(HintLayer)));
  if (!hint.tileContainer) return;
  FadeGroup& group = hint.tileContainer->GetOrAdd<FadeGroup>();
  UIAnimation& pulse = UIAnimation::Alpha(group, hintMinAlpha, hintMaxAlpha, hintAnimDuration);
  pulse.loopType = UIAnimation::LoopType::Reverse;
  pulse.style = UIAnimation::Style::Custom;
  pulse.animationCurve = hintAnimCurve;
  pulse.startOnFirstFrame = true;
  pulse.Play();
  // The shape's cells are stored at their places in the solution, so its own anchor is the target.
  // Moving it leaves the pulse running, as only position and scale tweens are stopped.
  MoveShapeToGrid(hint, shape.Anchor(), false, false);
}

void GameArea::OnUpdate() {
  if (!boardLevel_ || !poolHolder_ || GetNode().Size() == builtSize_) return;
  // A new size draws the board anew, as it stands: a shape being dragged goes back to the tray first.
  ReleaseFigure();
  std::vector<std::optional<CellPos>> placements;
  // Copies are taken because BuildBoard clears the lists they come from. The objects stand in
  // shape order, so each entry's index is its shape's index, and shapes in the tray give an empty
  // entry.
  for (const ShapeObject& object : shapeObjects_) placements.push_back(object.placedCell);
  std::vector<int> hints;
  for (const ShapeObject& hint : hintShapeObjects_) hints.push_back(hint.shape->index);
  BuildBoard(placements, hints);
}

}  // namespace zen::hexagon_blocks
