#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/core/color.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "games/levelpack/dot_connect/rules/level_data.h"
#include "games/levelpack/dot_connect/rules/level_save_data.h"
#include "games/levelpack/dot_connect/views/grid_cell.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/object_pool.h"

namespace zen::dot_connect {

/// The board of dot connect: one cell view per grid cell, lines drawn from dot to dot under the finger, cut where
/// another line crosses them, one step of undo, a reset that keeps the hinted lines, and hints that lay a solution
/// line. It keeps the level's record in step with the board and sends "ActiveLevelCompleted" with the move count
/// when every pair is joined and every open cell covered.
class GameGrid : public Component, public PressHandler, public DragHandler {
 public:
  struct LineCell {
    CellPos cellPos;
    int lineIndex = 0;
    /// One of the line's dots.
    bool isEnd = false;
    /// On the first dot: drawing began there; on the second: the line reaches it.
    bool isEndConnected = false;
    /// An interior cell crossed by the line being drawn.
    bool isCut = false;
  };

  struct Cell {
    Ref<GridCell> gridCell;
    /// What the last redraw put here; none for an empty cell.
    LineCell* lineCell = nullptr;
    /// Whether the redraw under way has shown a stroke, or the placed tint, here.
    bool hasStroke = false, hasPlaced = false;
  };

  /// A line: its first dot, its interior cells in drawing order, its second dot.
  struct PlacedLine {
    int lineIndex = 0;
    /// Never fewer than the two dots. Held by pointer so that the grid's cells can point at them.
    std::vector<std::unique_ptr<LineCell>> lineSegments;
    /// The interior cells, by position.
    std::unordered_map<CellPos, LineCell*> lineSegmentMapping;
    bool hasChanged = false;

    LineCell& EndCell1() const { return *lineSegments.front(); }
    LineCell& EndCell2() const { return *lineSegments.back(); }
    bool IsConnected() const { return EndCell1().isEndConnected && EndCell2().isEndConnected; }
    int Count() const { return static_cast<int>(lineSegments.size()); }
    void InsertLineSegment(int index, std::unique_ptr<LineCell> cell);
    void RemoveLineSegmentAt(int index);
    void RemoveLineSegmentRange(int start, int length);
    /// Removes the interior cells and clears both end flags.
    void Clear();
    /// Its cells, in order.
    Line Positions() const;
  };

  enum class DrawState { None = 0, Active = 1, Disabled = 2 };
  enum class ConnectedDirection { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

  static constexpr char kTilePlacedSound[] = "tile-placed";
  static constexpr int kInitialPoolSize = 9;
  static constexpr float kSetupDelaySeconds = 0.01f;
  /// The cursor's side, in cells, and its see-through colour.
  static constexpr float kCursorCells = 1.25f;
  static constexpr float kCursorAlpha = 0.5f;

  explicit GameGrid(const levelpack::KitPolicy& policy) : policy_(policy) {}

  /// Set in the scene. The container's rectangle bounds the cell size; the cells are laid out around its centre.
  Ref<Node> gridContainer;
  levelpack::ObjectTemplate gridCellTemplate;
  /// One a line, taken round when there are more lines.
  std::vector<Color> lineColors{Color{0.5f, 0.5f, 0.5f, 1}};
  /// Follows the finger in the line's colour.
  Ref<Node> cursorImage;
  Ref<Label> moveAmountText, lineAmountText, fillAmountText;
  Ref<Button> undoButton;

  /// Whether a level is in play, for the clock; asked each frame.
  std::function<bool()> isPlaying;
  /// The game manager's pack-and-level analytics event: "Undo_Used", "Reset_Used", "Hint_Used".
  std::function<void(const std::string& eventName)> gameEventWithPackAndLevel;

  void Initialize();
  /// Builds the board for the level and its record; the build finishes a moment later, and input waits for it. The
  /// level outlives the board's use of it; the record is shared with the game manager, which may drop its own.
  void SetupLevel(LevelData& levelData, std::shared_ptr<LevelSaveData> levelSaveData);
  /// The back step: the level is left. Ends a drawing without recording it and lets go of the record; the grid
  /// ignores input, undo, reset and hints until the next `SetupLevel`.
  void ClearLevel();

  void UndoLastMove();
  void ResetBoard();
  /// Lays one solution line, unless `CanShowHint` is false.
  void ShowHint();
  /// Whether `ShowHint` would lay a line now: a level is built and no finger is drawing.
  bool CanShowHint() const;

  Color GetLineColor(int lineIndex) const;
  /// Lines that share a colour differ by the marks on their dots.
  DotMark DotMarkOf(int lineIndex) const;
  void PrintLines() const;
  void PrintPlacedLines() const;

  bool IsPointerActive() const { return isPointerActive_; }
  /// Whether the level is built and takes input: from a moment after `SetupLevel` until it is completed or left.
  bool IsReady() const { return isReady_ && currentLevelSaveData_ != nullptr; }
  LevelData* CurrentLevelData() const { return currentLevelData_; }
  /// The record of the level on the board; null after the back step.
  LevelSaveData* CurrentLevelSaveData() const { return currentLevelSaveData_.get(); }
  const std::vector<PlacedLine>& PlacedLines() const { return placedLines_; }
  /// The view of a cell, named "cell/<row>/<col>"; null off the grid.
  GridCell* CellView(CellPos cell) const;
  float CurrentCellSize() const { return currentCellSize_; }
  int NumConnectedLines() const;
  /// The fill text's figure, in percent.
  int FillPercent() const;
  /// Interior cells covered of the solution's, in percent: rounded up, so that any cell shows, but 100 only when all
  /// are covered.
  static int FillPercentOf(int covered, int total);
  bool IsLevelComplete() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

 protected:
  void OnUpdate() override;
  void OnResized() override;

 private:
  Task<> FinishSetup(int generation);
  void BuildGrid();
  void LayoutCells();
  void BuildLines();
  void ShowHintMarks(const PlacedLine& line, bool show);
  void ResetDrawingState();
  PlacedLine* ActivePlacedLine();
  Cell* CellAt(CellPos pos);
  std::optional<CellPos> ScreenToCell(Vec2 screenPosition) const;
  bool IsDot(CellPos pos) const;
  /// An open cell that holds no dot.
  bool CanStepInto(CellPos pos) const;
  void PlayIfChanged();
  /// Over the finger, in the colour of the line being drawn.
  void ShowCursor(Vec2 screenPosition);
  void HandlePointerPosition(Vec2 screenPosition);
  void StartLine(CellPos pos);
  void ExtendActiveLine(CellPos pos);
  /// Walks the line's loose end toward the target one cell at a time, the longer way first, as far as it can.
  void Step(PlacedLine& line, CellPos from, CellPos target);
  /// Cuts the line back to that cell, or to just before it; a connected line keeps its longer side.
  void Trim(PlacedLine& line, const LineCell& at, bool keep);
  void MarkCuts();
  void RemoveCuts();
  std::vector<Line> BoardPositions() const;
  void TakeUndoSnapshot();
  void DropUndoSnapshot();
  void ConnectionCheck();
  void CompleteIfDone();
  void LaySolution(PlacedLine& line);
  void RebuildLines(const std::vector<Line>& positions);
  void DrawLines();
  void DrawLine(PlacedLine& line);
  void RefreshMoveText();
  void RefreshLineText();
  void RefreshFillText();

  const levelpack::KitPolicy& policy_;
  std::unique_ptr<levelpack::ObjectPool> gridCellPool_;
  LevelData* currentLevelData_ = nullptr;
  std::shared_ptr<LevelSaveData> currentLevelSaveData_;
  float currentCellSize_ = 0;
  std::vector<std::vector<Cell>> grid_;
  std::vector<PlacedLine> placedLines_;
  int totalBlankCells_ = 0;
  bool isReady_ = false;
  bool isPointerActive_ = false;
  int activePointerId_ = -1;
  DrawState drawState_ = DrawState::None;
  int activeLineIndex_ = -1;
  int lastChangedLineIndex_ = -1;
  std::optional<CellPos> lastCellPos_;
  /// Counts the set-ups, so that a late build of an earlier one does nothing.
  int setupGeneration_ = 0;
};

}  // namespace zen::dot_connect
