#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/color.h"
#include "games/levelpack/block_escape/rules/level_data.h"
#include "games/levelpack/block_escape/rules/level_save_data.h"
#include "games/levelpack/block_escape/views/block.h"
#include "games/levelpack/block_escape/views/grid_image.h"
#include "games/levelpack/kit/object_pool.h"
#include "games/levelpack/kit/ui_line.h"

namespace zen::block_escape {

/// Draws the level being played on its node, the board rectangle, and turns drags into block moves: a block follows
/// the finger along its axis up to its neighbours and the walls, snaps to a cell when let go, and the move goes into
/// the level's save. Block 0 let go with a free way to the right leaves the board and completes the level.
class GameArea : public Component, public PressHandler, public DragHandler {
 public:
  struct BlockObject {
    int index = 0;
    ParsedLevel::Block blockData;
    Ref<Block> block;
  };

  static constexpr char kBlockMovedSound[] = "block-moved";
  static constexpr float kSnapSeconds = 0.15f;
  static constexpr float kEscapeSeconds = 0.35f;

  explicit GameArea(const levelpack::KitPolicy& policy) : policy_(policy) {}

  float spacing = 10;
  Color blockColor = kWhite, targetBlockColor = kWhite;
  bool showGridLines = true;
  Color gridLineColor = kWhite;
  float gridLineThickness = 4;
  bool showBorder = true;
  Color borderColor = kWhite;
  float borderThickness = 5;
  int borderCornerRoundness = 5;
  Ref<Label> movesMadeAmountText;

  /// Raised once when block 0 has left the board.
  std::function<void()> OnLevelCompleted;

  void Initialize();
  void SetupLevel(const LevelData& levelData, LevelSaveData& levelSaveData);
  void UndoLastMove();
  void ResetActiveGame();
  void DisplayHint();
  void Clear();
  /// Lets go of the block being dragged, back to its cell, without a move: the player left the game screen.
  void CancelDrag();

  bool IsPointerActive() const { return isPointerActive_; }
  bool HasLevel() const { return activeLevelData_ && activeLevelSaveData_; }
  Vec2 GridCellSize() const { return gridCellSize_; }
  /// The board corner of a cell, from the board's bottom left.
  Vec2 CellCorner(Pos cell) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

 protected:
  void OnResized() override;

 private:
  enum class Axis { X = 0, Y = 1 };

  /// The touch in the board's space, from its bottom-left corner.
  Vec2 BoardPosition(const PointerEvent& event) const;
  Vec2 BlockSize(const ParsedLevel::Block& block) const;
  int CellIndex(float coordinate, int axis) const;
  std::vector<Pos> GetGridPositionsBetween(const BlockObject& object, Vec2 from, Vec2 to) const;
  bool IsHeldByOther(Pos cell, int blockIndex) const;
  void UpdateActiveBlockPosition(Vec2 touch);
  void PositionBlock(BlockObject& object, Pos cell, float duration);
  void PlaceAll();
  void RebuildBorder();
  void RefreshMoveText();
  void ShowHint();
  void HideHint();
  void ReleasePointer();
  BlockObject* BlockAt(Vec2 boardPosition);
  std::optional<ParsedLevel::Move> NextHintMove() const;

  const levelpack::KitPolicy& policy_;
  std::unique_ptr<levelpack::ObjectPool> blockPool_;
  Ref<GridImage> gridImage_;
  Ref<levelpack::UILine> borderLine_;
  Ref<Block> hintBlock_;
  std::vector<Ref<Node>> cells_;
  const LevelData* activeLevelData_ = nullptr;
  LevelSaveData* activeLevelSaveData_ = nullptr;
  Vec2 gridCellSize_{0};
  std::vector<BlockObject> blockObjects_;
  bool isPointerActive_ = false;
  int activePointerId_ = -1;
  BlockObject* activeBlockObject_ = nullptr;
  Vec2 dragOffset_{0};
  int hintArrowBlock_ = -1;
};

}  // namespace zen::block_escape
