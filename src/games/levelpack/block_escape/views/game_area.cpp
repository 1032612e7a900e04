/*
 * Turns drags on a board node into block moves and keeps the drawn blocks in step with the level's
 * save. SetupLevel, which needs Initialize to have run, fills the views from the level, and
 * PlaceAll sizes and places them. A press picks a block, each drag goes through
 * UpdateActiveBlockPosition, and the release snaps the block to a cell and writes the move to the
 * save. Collisions are judged on the saved positions, not on the nodes. The active block is a
 * pointer into blockObjects_, so the drag must be let go whenever that list is refilled.
 */
#include "games/levelpack/block_escape/views/game_area.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas/layers.h"
#include "engine/core/log.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/levelpack/kit/save_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "games/levelpack/kit/ui_animation.h"

namespace zen::block_escape {
namespace {

/// Writes the level's save at once, so that an app that is killed keeps every move made.
void KeepLevel() {
  // With no save manager the move stays in the level's save data in memory and nothing is written.
  if (levelpack::SaveManager::Exists()) levelpack::SaveManager::Instance()->Save();
}

using levelpack::UIAnimation;

/// In floats a block at rest can lie a hair below its cell's edge, which the floor of a division would take for the
/// cell before: at some board widths a resting block would count as a cell low.
constexpr float kCellEpsilon = 1e-3f;
constexpr float kHintAlpha = 0.3f;

// The result indexes a Vec2 directly, 0 for x and 1 for y, so one piece of code serves both kinds
// of block.
int AxisOf(const ParsedLevel::Block& block) { return block.isVertical ? 1 : 0; }

// Works on its own copy of pos; a negative count of steps goes left or down.
Pos Along(Pos pos, int axis, int steps) {
  (axis == 0 ? pos.x : pos.y) += steps;
  return pos;
}

int& Coordinate(Pos& pos, int axis) { return axis == 0 ? pos.x : pos.y; }

// A position tween left running would keep writing to the node and pull it away from a finger or a
// new layout.
void StopTweens(Node& node) {
  for (auto type : {UIAnimation::Type::PositionX, UIAnimation::Type::PositionY}) {
    if (UIAnimation* tween = UIAnimation::GetAnimation(node, type)) tween->Stop();
  }
}

}  // namespace

void GameArea::Initialize() {
  Node& board = GetNode();
  Node& container = levelpack::ObjectPool::CreatePoolContainer(board, "block_pool");
  // The ghost block for hints is built apart from this pool, so returning all blocks to the pool
  // leaves it alone.
  blockPool_ = std::make_unique<levelpack::ObjectPool>(
      levelpack::ObjectTemplate{.name = "block", .build = [](Node& node) { node.Add<Block>(); }}, 2, container,
      levelpack::ObjectPool::PoolBehaviour::ActiveFlag, policy_);
  if (showGridLines) {
    Node& lines = board.AddChild("grid_lines");
    auto& grid = lines.Add<GridImage>(gridLineColor);
    grid.SetThickness(gridLineThickness);
    grid.SetPadding(spacing);
    gridImage_ = grid;
  }
  if (showBorder) {
    Node& border = board.AddChild("border");
    border.SetPivot(Anchor::kBottomLeft);
    auto& line = border.Add<levelpack::UILine>(borderColor);
    line.SetThickness(borderThickness);
    line.SetLineRoundness(borderCornerRoundness);
    borderLine_ = line;
  }
  // SetupLevel finds this node by its name and uses the result without a check, so the two names
  // must stay the same.
  board.AddChild("cells");
  Node& hint = board.AddChild("hint");
  hintBlock_ = hint.Add<Block>();
  hint.GetOrAdd<FadeGroup>().SetAlpha(kHintAlpha);
  hint.SetActive(false);
}

// Each cell has a gap before it, the first one included: with spacing 10 and cells of 90, cell 2
// starts at 10 + 100 * 2 = 210.
Vec2 GameArea::CellCorner(Pos cell) const {
  return {spacing + (spacing + gridCellSize_.x) * static_cast<float>(cell.x),
          spacing + (spacing + gridCellSize_.y) * static_cast<float>(cell.y)};
}

// A block also covers the gaps inside it: with spacing 10 and cells of 90, a block of 3 is 3 * 90
// + 2 * 10 = 290 long.
Vec2 GameArea::BlockSize(const ParsedLevel::Block& block) const {
  const auto length = static_cast<float>(block.size);
  if (block.isVertical) return {gridCellSize_.x, gridCellSize_.y * length + spacing * (length - 1)};
  return {gridCellSize_.x * length + spacing * (length - 1), gridCellSize_.y};
}

// A gap belongs to the cell before it. The floor, unlike a plain cast, turns a point short of cell
// 0 into -1 instead of 0, so callers that need a cell on the board clamp the result.
int GameArea::CellIndex(float coordinate, int axis) const {
  return static_cast<int>(std::floor((coordinate - spacing) / (gridCellSize_[axis] + spacing) + kCellEpsilon));
}

// Taking off the rectangle's minimum puts the origin at the bottom left whatever the board's
// pivot, the same space that CellCorner uses.
Vec2 GameArea::BoardPosition(const PointerEvent& event) const {
  return GetNode().ToLocal(event.position) - GetNode().LocalRect().min;
}

// Keeps pointers to both arguments, so they must outlive their use here. Both refusals come before
// anything is changed, which leaves the board as it was.
void GameArea::SetupLevel(const LevelData& levelData, LevelSaveData& levelSaveData) {
  if (!blockPool_) return Log::Error("[GameArea] SetupLevel | The board was not initialised");
  if (levelSaveData.blockPositions.size() != levelData.Blocks().size()) {
    return Log::Error("[GameArea] SetupLevel | The save of {} does not fit its level", levelData.Id());
  }
  activeLevelData_ = &levelData;
  activeLevelSaveData_ = &levelSaveData;
  blockPool_->ReturnAllObjectsToPool();
  blockObjects_.clear();
  const std::vector<ParsedLevel::Block>& blocks = levelData.Blocks();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    Block* view = blockPool_->GetObject<Block>(&GetNode());
    if (!view) continue;
    view->GetNode().SetName("block/" + std::to_string(i));
    // A block taken again from the pool may still be on its way out of the last level, fading.
    UIAnimation::DestroyAllAnimations(view->GetNode());
    // The escape fades block 0 down to 0, so a reused view has to be made opaque again. This comes
    // after its animations are destroyed, or a running fade could overwrite it.
    view->GetNode().GetOrAdd<FadeGroup>().SetAlpha(1);
    view->Setup(i == 0 ? targetBlockColor : blockColor);
    blockObjects_.push_back({static_cast<int>(i), blocks[i], *view});
  }
  if (gridImage_) gridImage_->SetGridSize(levelData.GridSize());
  Node& cells = *GetNode().Find("cells");
  cells.DestroyChildren();
  cells_.clear();
  for (int y = 0; y < levelData.GridSize(); ++y) {
    for (int x = 0; x < levelData.GridSize(); ++x) {
      Node& cell = cells.AddChild("cell/" + std::to_string(x) + "/" + std::to_string(y));
      cell.SetAnchors(Anchor::kBottomLeft, Anchor::kBottomLeft).SetPivot(Anchor::kBottomLeft);
      cell.Add<BoardTouch>();
      // Cells are stored row by row from the bottom; PlaceAll works a cell's column and row out
      // from its index and relies on this order.
      cells_.push_back(cell);
    }
  }
  // blockObjects_ has just been refilled, so a drag still held would point at an old entry.
  ReleasePointer();
  PlaceAll();
  RefreshMoveText();
}

void GameArea::OnResized() {
  if (HasLevel()) PlaceAll();
}

void GameArea::PlaceAll() {
  if (!activeLevelData_) return;
  const int n = activeLevelData_->GridSize();
  const Vec2 size = GetNode().Size();
  // A row of n cells has n + 1 gaps, counting those at the walls: a board 670 wide with n = 6 and
  // spacing 10 leaves 600, or 100 a cell. The maximum with 0 keeps a board smaller than its gaps
  // from giving negative sizes.
  const float gaps = spacing * static_cast<float>(n + 1);
  gridCellSize_ =
      glm::max(Vec2{(size.x - gaps) / static_cast<float>(n), (size.y - gaps) / static_cast<float>(n)}, Vec2{0});
  for (BlockObject& object : blockObjects_) {
    if (!object.block) continue;
    object.block->GetNode().SetSize(BlockSize(object.blockData));
    // PositionBlock with no duration sets the position but leaves running tweens alone, and one of
    // those would carry the block on to a corner worked out for the old cell size.
    StopTweens(object.block->GetNode());
    PositionBlock(object, activeLevelSaveData_->blockPositions[static_cast<std::size_t>(object.index)], 0);
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    // With n = 6, index 7 gives column 1, row 1.
    const Pos cell{static_cast<int>(i) % n, static_cast<int>(i) / n};
    cells_[i]->SetSize(gridCellSize_).SetPosition(CellCorner(cell));
  }
  RebuildBorder();
  ShowHint();
}

// Needs at least one block, as the opening follows block 0's row in the level data. With spacing
// 10, cells of 90 and row 3, the right edge is open from 300 to 410, which is the cell's 310 to
// 400 and the gap on each side. The inset is capped at half the board so that opposite edges can't
// cross on a tiny one.
void GameArea::RebuildBorder() {
  if (!borderLine_ || !activeLevelData_) return;
  const Vec2 size = GetNode().Size();
  const float row = static_cast<float>(activeLevelData_->Blocks().front().pos.y);
  const float step = gridCellSize_.y + spacing;
  // The line reaches its thickness to each side of its points: kept that far in, it ends at the board's edges.
  const float in = std::min({borderThickness, size.x / 2, size.y / 2});
  const float left = in, right = size.x - in, bottom = in, top = size.y - in;
  // The right edge stays open along block 0's row: the way out.
  borderLine_->SetPoints({{right, spacing + step * (row + 1)},
                          {right, top},
                          {left, top},
                          {left, bottom},
                          {right, bottom},
                          {right, step * row}});
}

void GameArea::RefreshMoveText() {
  if (!movesMadeAmountText || !activeLevelData_ || !activeLevelSaveData_) return;
  movesMadeAmountText->SetText(std::to_string(activeLevelSaveData_->movesMade) + " / " +
                               std::to_string(activeLevelData_->MovesToComplete().size()));
}

void GameArea::PositionBlock(BlockObject& object, Pos cell, float duration) {
  if (!object.block) return;
  Node& node = object.block->GetNode();
  const Vec2 target = CellCorner(cell);
  if (duration <= 0) {
    node.SetPosition(target);
    return;
  }
  for (auto [tween, to] : {std::pair{&UIAnimation::PositionX(node, target.x, duration), target.x},
                           std::pair{&UIAnimation::PositionY(node, target.y, duration), target.y}}) {
    tween->style = UIAnimation::Style::EaseOut;
    tween->toValue = to;
    tween->Play();
  }
}

// Tests the nodes where they stand now, so a block still sliding to its cell is found where it is
// drawn. A touch in a gap finds none. The pointer returned is good until blockObjects_ changes.
GameArea::BlockObject* GameArea::BlockAt(Vec2 point) {
  for (BlockObject& object : blockObjects_) {
    if (!object.block) continue;
    const Node& node = object.block->GetNode();
    const Vec2 min = node.Position();
    const Vec2 max = min + node.Size();
    if (min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y) return &object;
  }
  return nullptr;
}

// Gives nothing when hints are off or the list of moves is used up. The sign of the index is
// tested before the cast value is compared or used.
std::optional<ParsedLevel::Move> GameArea::NextHintMove() const {
  if (!activeLevelData_ || !activeLevelSaveData_ || !activeLevelSaveData_->hintUsed) return std::nullopt;
  const auto& moves = activeLevelData_->MovesToComplete();
  const auto index = static_cast<std::size_t>(activeLevelSaveData_->nextHintMoveIndex);
  if (activeLevelSaveData_->nextHintMoveIndex < 0 || index >= moves.size()) return std::nullopt;
  return moves[index];
}

void GameArea::OnPointerDown(const PointerEvent& event) {
  if (isPointerActive_ || !HasLevel()) return;
  // The pointer is claimed before the touch is known to hit a block, so a second finger can't
  // start a drag while the first is down, even if the first rests on an empty cell.
  isPointerActive_ = true;
  activePointerId_ = event.id;
  const Vec2 point = BoardPosition(event);
  const Vec2 size = GetNode().Size();
  if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y) return;
  BlockObject* object = BlockAt(point);
  if (!object) return;
  // With hints on, the block of the next hinted move is the one that can be picked up; once the
  // list is used up, none can.
  if (activeLevelSaveData_->hintUsed) {
    const auto next = NextHintMove();
    if (!next || next->blockIndex != object->index) return;
  }
  activeBlockObject_ = object;
  StopTweens(object->block->GetNode());
  // Keeps the corner at a fixed distance from the finger, so the block doesn't jump on touch:
  // corner 210 and touch 250 give -40, and a touch at 300 then asks for corner 260.
  dragOffset_ = object->block->GetNode().Position() - point;
  UpdateActiveBlockPosition(point);
}

void GameArea::OnDrag(const PointerEvent& event) {
  if (!isPointerActive_ || event.id != activePointerId_ || !activeBlockObject_ || !HasLevel()) return;
  UpdateActiveBlockPosition(BoardPosition(event));
}

// Lists the cells swept along the block's axis, nearest first, so the caller can stop at the first
// one held. The block's own cells can be among them.
std::vector<Pos> GameArea::GetGridPositionsBetween(const BlockObject& object, Vec2 from, Vec2 to) const {
  const int axis = AxisOf(object.blockData);
  const int other = 1 - axis;
  const int n = activeLevelData_->GridSize();
  const bool forward = to[axis] > from[axis];
  // Going right or up, the far end leads, so the sweep has to reach that end and not just the
  // block's corner.
  if (forward) to[axis] += BlockSize(object.blockData)[axis];
  const float lo = std::min(from[axis], to[axis]);
  const float hi = std::max(from[axis], to[axis]);
  const int start = std::max(CellIndex(lo, axis), 0);
  // Spacing is not taken off here, so a far edge in the gap before a cell already counts as in
  // that cell. With spacing 10 and cells of 90, an edge at 400 gives cell 4, which starts at 410;
  // if that cell is held, the block is stopped with the full gap left between them.
  const int end = std::min(static_cast<int>(std::floor(hi / (gridCellSize_[axis] + spacing) + kCellEpsilon)), n - 1);
  const int across = CellIndex(from[other], other);
  std::vector<Pos> cells;
  for (int i = start; i <= end; ++i) {
    Pos cell;
    Coordinate(cell, axis) = i;
    Coordinate(cell, other) = across;
    cells.push_back(cell);
  }
  if (!forward) std::ranges::reverse(cells);
  return cells;
}

// Reads the saved cells, so a block still sliding counts as being at its goal. A vertical block of
// 3 saved at (2, 1) holds (2, 1), (2, 2) and (2, 3).
bool GameArea::IsHeldByOther(Pos cell, int blockIndex) const {
  const auto& blocks = activeLevelData_->Blocks();
  for (std::size_t j = 0; j < blocks.size(); ++j) {
    if (static_cast<int>(j) == blockIndex) continue;
    const Pos first = activeLevelSaveData_->blockPositions[j];
    for (int t = 0; t < blocks[j].size; ++t) {
      if (Along(first, AxisOf(blocks[j]), t) == cell) return true;
    }
  }
  return false;
}

// Moves the block along its own axis alone, and changes its node but not the save; the move is
// recorded in OnPointerUp.
void GameArea::UpdateActiveBlockPosition(Vec2 touch) {
  BlockObject& object = *activeBlockObject_;
  Node& node = object.block->GetNode();
  const int axis = AxisOf(object.blockData);
  const Vec2 current = node.Position();
  const float length = BlockSize(object.blockData)[axis];
  Vec2 wanted = current;
  // The outer maximum keeps the upper bound from falling below the lower one, which std::clamp
  // doesn't allow. On a board 610 wide with spacing 10, a block 190 long can go no further than
  // 410.
  wanted[axis] = std::clamp(touch[axis] + dragOffset_[axis], spacing,
                            std::max(spacing, GetNode().Size()[axis] - spacing - length));
  const Vec2 step = wanted - current;
  // The bound is on the squared distance; a step this small has no useful direction to sweep in.
  if (glm::dot(step, step) < 9.9999994e-11f) return;

  const bool forward = wanted[axis] > current[axis];
  std::optional<Pos> lastEmpty;
  bool held = false;
  for (const Pos cell : GetGridPositionsBetween(object, current, wanted)) {
    if (IsHeldByOther(cell, object.index)) {
      held = true;
      break;
    }
    lastEmpty = cell;
  }
  if (!held) {
    node.SetPosition(wanted);
  } else if (!lastEmpty) {
    Log::Error("[GameArea] UpdateActiveBlockPosition | lastEmptyPos is negative");
  } else {
    // Moving up or right, the last free cell is the block's far end.
    const Pos first = forward ? Along(*lastEmpty, axis, -(object.blockData.size - 1)) : *lastEmpty;
    // A block of 2 moving right whose last free cell is 3 gets its first cell at 3 - 1 = 2.
    node.SetPosition(CellCorner(first));
  }
  // The arrow depends on which side of its goal the block is, so it is worked out again as the
  // block moves.
  if (activeLevelSaveData_->hintUsed) ShowHint();
}

void GameArea::OnPointerUp(const PointerEvent& event) {
  if (!isPointerActive_ || event.id != activePointerId_) return;
  // A release that the board did not see through, or after the level's save was let go, moves nothing.
  GameManager* manager = GameManager::Registered();
  const bool stillPlayed = manager && manager->ActiveLevelSaveData() == activeLevelSaveData_;
  if (!HasLevel() || event.cancelled || !stillPlayed) return CancelDrag();
  if (!activeBlockObject_) return ReleasePointer();

  BlockObject& object = *activeBlockObject_;
  Node& node = object.block->GetNode();
  if (levelpack::SoundManager::Exists()) levelpack::SoundManager::Instance()->Play(kBlockMovedSound);
  const int n = activeLevelData_->GridSize();
  const int axis = AxisOf(object.blockData);
  const Pos saved = activeLevelSaveData_->blockPositions[static_cast<std::size_t>(object.index)];
  // A column past the right wall, so that the whole block ends up outside: with n = 6, spacing 10
  // and cells of 90, its corner is at 710 on a board 610 wide.
  const Pos exit{n + 1, saved.y};

  bool escaped = false;
  // Block 0 needn't be dragged to the wall: if no cell from where it is let go to the right edge
  // is held, it leaves, even after a mere tap. Taking dragOffset_ off cancels the one added in
  // UpdateActiveBlockPosition, whose clamp then stops the block at the wall, so the saved move
  // ends in the last cells.
  if (object.index == 0) {
    const Vec2 exitCorner = CellCorner(exit);
    const auto cells = GetGridPositionsBetween(object, node.Position(), exitCorner);
    escaped = std::ranges::none_of(cells, [&](Pos cell) { return IsHeldByOther(cell, object.index); });
    if (escaped) UpdateActiveBlockPosition(exitCorner - dragOffset_);
  }

  const float corner = node.Position()[axis];
  const float pitch = spacing + gridCellSize_[axis];
  // Rounds to the nearest cell, changing over halfway: with spacing 10 and cells of 90, a corner
  // at 259 gives (259 - 5 + 45) / 100, so cell 2, and 260 gives cell 3. The other coordinate stays
  // as saved.
  Pos cell = saved;
  Coordinate(cell, axis) =
      std::clamp(static_cast<int>(std::floor((corner - spacing / 2 + gridCellSize_[axis] / 2) / pitch)), 0,
                 n - object.blockData.size);
  PositionBlock(object, cell, kSnapSeconds);
  if (activeLevelSaveData_->MoveBlock(object.index, cell)) {
    KeepLevel();
    RefreshMoveText();
    const auto next = NextHintMove();
    // The hint moves on when its block lands on exactly the hinted cell. Let go elsewhere, the
    // same move stays hinted and the block can be dragged again.
    if (next && next->blockIndex == object.index && next->pos == cell) {
      ++activeLevelSaveData_->nextHintMoveIndex;
      ShowHint();
    }
  }

  if (escaped) {
    // The marked block slips out through the gap and fades as it goes.
    UIAnimation& leave = UIAnimation::PositionX(node, CellCorner(exit).x, kEscapeSeconds);
    leave.style = UIAnimation::Style::EaseIn;
    leave.toValue = CellCorner(exit).x;
    leave.Play();
    UIAnimation& fade = UIAnimation::Alpha(node.GetOrAdd<FadeGroup>(), 1, 0, kEscapeSeconds);
    fade.style = UIAnimation::Style::EaseIn;
    fade.Play();
    HideHint();
    // The level is dropped and the pointer released before the callback, so a callback that sets
    // up the next level doesn't have its work wiped afterwards. Nothing here may touch object or
    // node once it has run, since that setup refills the blocks.
    activeLevelData_ = nullptr;
    activeLevelSaveData_ = nullptr;
    ReleasePointer();
    if (OnLevelCompleted) OnLevelCompleted();
    return;
  }
  ReleasePointer();
}

// The save still holds the cell from before the drag, so sliding back to it is all the undoing
// needed.
void GameArea::CancelDrag() {
  if (activeBlockObject_ && HasLevel()) {
    PositionBlock(*activeBlockObject_,
                  activeLevelSaveData_->blockPositions[static_cast<std::size_t>(activeBlockObject_->index)],
                  kSnapSeconds);
  }
  ReleasePointer();
}

void GameArea::ReleasePointer() {
  isPointerActive_ = false;
  activePointerId_ = -1;
  activeBlockObject_ = nullptr;
}

// Refused while hints are on as well: nothing here steps nextHintMoveIndex back, so the hints
// would run ahead of the blocks.
void GameArea::UndoLastMove() {
  // Another finger's drag would leave two blocks saved on one cell.
  if (isPointerActive_ || !HasLevel() || activeLevelSaveData_->hintUsed) return;
  int blockIndex = -1;
  Pos pos;
  if (!activeLevelSaveData_->UndoMove(blockIndex, pos)) return;
  if (blockIndex >= 0 && static_cast<std::size_t>(blockIndex) < blockObjects_.size()) {
    PositionBlock(blockObjects_[static_cast<std::size_t>(blockIndex)], pos, kSnapSeconds);
  }
  KeepLevel();
  RefreshMoveText();
}

// The drag is dropped and the save reset first; SetupLevel then rebuilds the views from the reset
// positions.
void GameArea::ResetActiveGame() {
  if (!HasLevel()) return;
  CancelDrag();
  activeLevelSaveData_->Reset(*activeLevelData_);
  KeepLevel();
  SetupLevel(*activeLevelData_, *activeLevelSaveData_);
}

// The ghost itself comes from PlaceAll at the end of the reset, and appears if the save then has
// hintUsed set.
void GameArea::DisplayHint() { ResetActiveGame(); }

void GameArea::Clear() {
  ReleasePointer();
  if (blockPool_) blockPool_->ReturnAllObjectsToPool();
  blockObjects_.clear();
  HideHint();
}

// Shows the ghost at the next move's goal and the arrow on the block that has to move, taking the
// arrow off the block that last had it. Falls back to HideHint when there is no move to show.
void GameArea::ShowHint() {
  const auto next = NextHintMove();
  if (!next || !hintBlock_ || static_cast<std::size_t>(next->blockIndex) >= blockObjects_.size()) return HideHint();
  const BlockObject& moving = blockObjects_[static_cast<std::size_t>(next->blockIndex)];
  Node& ghost = hintBlock_->GetNode();
  ghost.SetActive(true);
  ghost.SetSize(BlockSize(moving.blockData));
  ghost.SetPosition(CellCorner(next->pos));
  hintBlock_->Setup(next->blockIndex == 0 ? targetBlockColor : blockColor);
  if (hintArrowBlock_ >= 0 && static_cast<std::size_t>(hintArrowBlock_) < blockObjects_.size()) {
    if (Block* previous = blockObjects_[static_cast<std::size_t>(hintArrowBlock_)].block.Get())
      previous->HideHintArrow();
  }
  hintArrowBlock_ = next->blockIndex;
  if (!moving.block) return;
  const Vec2 at = moving.block->GetNode().Position();
  const Vec2 goal = CellCorner(next->pos);
  // 0 is right, 1 up, 2 left and 3 down. It compares the block's present position with the goal,
  // so the arrow turns round if the block is dragged past it.
  const int direction = moving.blockData.isVertical ? (at.y <= goal.y ? 1 : 3) : (at.x <= goal.x ? 0 : 2);
  moving.block->ShowHintArrow(direction);
}

void GameArea::HideHint() {
  if (hintBlock_) hintBlock_->GetNode().SetActive(false);
  // The index can outlive the list it was taken from, as Clear empties blockObjects_ before it
  // calls this, hence the bounds check.
  if (hintArrowBlock_ >= 0 && static_cast<std::size_t>(hintArrowBlock_) < blockObjects_.size()) {
    if (Block* previous = blockObjects_[static_cast<std::size_t>(hintArrowBlock_)].block.Get())
      previous->HideHintArrow();
  }
  hintArrowBlock_ = -1;
}

}  // namespace zen::block_escape
