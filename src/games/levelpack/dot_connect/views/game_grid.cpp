/*
 * Runs the drawing board: pointer positions become cells, which grow, shorten or cut the placed
 * lines, and DrawLines repaints the grid from those lines. placedLines_ is the working state, and
 * the shared save record takes it over only when a touch, hint or reset is finished. The line
 * pointers in grid_ are rebuilt with each redraw. SetupLevel starts a delayed build through
 * FinishSetup, which sets isReady_ at its end. Undo goes back to a snapshot kept with the level
 * data.
 */
#include "games/levelpack/dot_connect/views/game_grid.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/format.h>

#include "engine/canvas/box.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/rounding.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "games/levelpack/dot_connect/game_events.h"
#include "games/levelpack/kit/sound_manager.h"

namespace zen::dot_connect {
namespace {

// Diagonal cells are 2 apart and a cell is 0 from itself, so both answer false.
bool AreNeighbours(CellPos a, CellPos b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

// Rows count downward, so Top is row - 1. Cells that do not touch give None.
GameGrid::ConnectedDirection DirectionTo(CellPos from, CellPos to) {
  using enum GameGrid::ConnectedDirection;
  if (to.col == from.col && to.row == from.row - 1) return Top;
  if (to.row == from.row && to.col == from.col + 1) return Right;
  if (to.col == from.col && to.row == from.row + 1) return Bottom;
  if (to.row == from.row && to.col == from.col - 1) return Left;
  return None;
}

std::string JoinCells(const Line& line) {
  std::string text;
  for (const CellPos cell : line) text += (text.empty() ? "" : ", ") + cell.ToString();
  return text;
}

/// Tells the grid when its container changes size, so that the cells follow.
class ContainerWatch : public Component {
 public:
  explicit ContainerWatch(std::function<void()> resized) : resized_(std::move(resized)) {}

 protected:
  void OnResized() override { resized_(); }

 private:
  std::function<void()> resized_;
};

void MakeCursor(Node& cursor) { cursor.Add<Box>(kWhite, Box::kPill); }

}  // namespace

// The mapping is written first because the move empties cell. BuildLines puts the dots straight
// into lineSegments, so they stay out of the mapping. Each LineCell keeps its address while the
// vector shifts, which the raw pointers in the mapping and in grid_ rely on.
void GameGrid::PlacedLine::InsertLineSegment(int index, std::unique_ptr<LineCell> cell) {
  lineSegmentMapping[cell->cellPos] = cell.get();
  lineSegments.insert(lineSegments.begin() + index, std::move(cell));
  hasChanged = true;
}

// The mapping goes first, as its key is read from the LineCell that the second erase frees. A grid
// cell may still point to the freed LineCell until it is set to null or DrawLines rebuilds the
// cells.
void GameGrid::PlacedLine::RemoveLineSegmentAt(int index) {
  lineSegmentMapping.erase(lineSegments[static_cast<std::size_t>(index)]->cellPos);
  lineSegments.erase(lineSegments.begin() + index);
  hasChanged = true;
}

// Removes at the same index each time, because the rest of the line moves down into it.
void GameGrid::PlacedLine::RemoveLineSegmentRange(int start, int length) {
  for (int i = 0; i < length && Count() > start; ++i) RemoveLineSegmentAt(start);
}

// Leaves the two dots in their present order: of 5 cells, indexes 1 to 3 go.
void GameGrid::PlacedLine::Clear() {
  if (Count() > 2) RemoveLineSegmentRange(1, Count() - 2);
  EndCell1().isEndConnected = false;
  EndCell2().isEndConnected = false;
}

Line GameGrid::PlacedLine::Positions() const {
  Line positions;
  for (const auto& cell : lineSegments) positions.push_back(cell->cellPos);
  return positions;
}

// May run more than once: each part is made only when it is missing, so parts set from outside are
// kept.
void GameGrid::Initialize() {
  Node& node = GetNode();
  if (!gridContainer) {
    Node& container = node.AddChild("grid_container");
    gridContainer = container;
  }
  if (!gridContainer->Get<ContainerWatch>()) {
    gridContainer->Add<ContainerWatch>([this] { LayoutCells(); });
  }
  if (!gridCellTemplate.build) gridCellTemplate = GridCellTemplate(GridCellLook{});
  if (!cursorImage) {
    Node& cursor = node.AddChild("cursor");
    cursor.SetAnchors(Anchor::kCenter, Anchor::kCenter);
    MakeCursor(cursor);
    cursorImage = cursor;
  }
  cursorImage->SetActive(false);
  if (!gridCellPool_) {
    gridCellPool_ = std::make_unique<levelpack::ObjectPool>(gridCellTemplate, kInitialPoolSize, *gridContainer,
                                                            levelpack::ObjectPool::PoolBehaviour::ActiveFlag, policy_);
  }
}

// Drops the board of the level before, takes the record and starts the build. The record is shared
// with the caller, so replacing its contents here changes what the caller sees; a record that does
// not fit loses its hints and move count along with its lines.
void GameGrid::SetupLevel(LevelData& levelData, std::shared_ptr<LevelSaveData> levelSaveData) {
  if (!levelSaveData) return Log::Error("[GameGrid] SetupLevel | The level has no record");
  if (!gridCellPool_) Initialize();
  gridCellPool_->ReturnAllObjectsToPool();
  grid_.clear();
  placedLines_.clear();
  ResetDrawingState();
  if (cursorImage) cursorImage->SetActive(false);
  lastChangedLineIndex_ = -1;
  activeLineIndex_ = -1;
  isReady_ = false;
  currentLevelData_ = &levelData;
  currentLevelSaveData_ = std::move(levelSaveData);
  try {
    // A record that a save brought and that does not stand on this level starts the level again.
    if (currentLevelSaveData_->placedLineSegments && !currentLevelSaveData_->Fits(levelData)) {
      *currentLevelSaveData_ = LevelSaveData::New(levelData);
    }
    // Filled now, so that a save taken before the board is built holds every line's dots.
    if (!currentLevelSaveData_->placedLineSegments) {
      currentLevelSaveData_->placedLineSegments = LevelSaveData::New(levelData).placedLineSegments;
    }
  } catch (const LevelDataError& error) {
    // Fits and New parse the level text, which may throw. No build is started then, so isReady_
    // stays false.
    currentLevelData_ = nullptr;
    currentLevelSaveData_.reset();
    return Log::Error("[GameGrid] SetupLevel | The level cannot be played: {}", error.what());
  }
  FinishSetup(++setupGeneration_);
}

// Waits before it builds, then checks that the build is still wanted. If SetupLevel runs twice
// within the delay, the first call wakes with generation 1, finds 2 and leaves; the second builds
// the board.
Task<> GameGrid::FinishSetup(int generation) {
  co_await Delay(Seconds(kSetupDelaySeconds));
  if (generation != setupGeneration_ || !currentLevelData_ || !currentLevelSaveData_) co_return;
  BuildGrid();
  BuildLines();
  LevelSaveData& record = *currentLevelSaveData_;
  // Needs the lines and dots that BuildLines made, since it only fills in the cells between them.
  RebuildLines(*record.placedLineSegments);
  isReady_ = true;
  DrawLines();
  // The undo snapshot lies in the level data, not in the grid, so it can still be there when the
  // same level is set up again.
  if (undoButton) undoButton->SetInteractable(currentLevelData_->undoPlacedLineSegments.has_value());
  RefreshMoveText();
  RefreshFillText();
  RefreshLineText();
}

void GameGrid::BuildGrid() {
  const ParsedLevel& level = currentLevelData_->Parsed();
  for (int row = 0; row < level.rows; ++row) {
    std::vector<Cell>& cells = grid_.emplace_back();
    for (int col = 0; col < level.cols; ++col) {
      Node& view = gridCellPool_->GetObject(gridContainer.Get());
      view.SetName(fmt::format("cell/{}/{}", row, col));
      GridCell* gridCell = view.Get<GridCell>();
      if (!gridCell) {
        Log::Error("[GameGrid] The cell template makes no GridCell");
        // An empty entry keeps the columns in step, since grid_ is indexed by row and column.
        cells.push_back({});
        continue;
      }
      // Outside the grid counts as blank, so a cell at the edge is set up like one beside a blank.
      const auto blankAt = [&level](int r, int c) {
        return !level.Contains({r, c}) ||
               level.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == kBlank;
      };
      const int code = level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      gridCell->Setup(code == kBlank, code == kBlock, blankAt(row - 1, col), blankAt(row + 1, col),
                      blankAt(row, col - 1), blankAt(row, col + 1));
      gridCell->ClearLineSegment();
      cells.push_back({.gridCell = *gridCell});
    }
  }
  LayoutCells();
}

void GameGrid::LayoutCells() {
  if (!gridContainer || grid_.empty() || !currentLevelData_) return;
  const ParsedLevel& level = currentLevelData_->Parsed();
  const Vec2 area = gridContainer->Size();
  const auto rows = static_cast<float>(level.rows);
  const auto cols = static_cast<float>(level.cols);
  // The largest square that fits both ways: an area of 300 by 400 with 5 columns and 6 rows gives
  // min(60, 66.7), so 60.
  currentCellSize_ = std::max(0.0f, std::min(area.x / cols, area.y / rows));
  const Vec2 viewSize = gridCellTemplate.size.x > 0 ? gridCellTemplate.size : Vec2{GridCellLook{}.size};
  const float scale = currentCellSize_ / std::max(viewSize.x, viewSize.y);
  const Vec2 center = gridContainer->LocalRect().Center();
  for (int row = 0; row < level.rows; ++row) {
    for (int col = 0; col < level.cols; ++col) {
      const Cell& cell = grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (!cell.gridCell) continue;
      Node& view = cell.gridCell->RectT();
      view.SetAnchors(Anchor::kCenter, Anchor::kCenter).SetPivot(Anchor::kCenter).SetSize(viewSize);
      view.SetScale(scale);
      // Row 0 is on top and y grows upward. With 5 columns, 6 rows and a cell size of 60, cell
      // (0,0) lands at x = 30 - 150 = -120 and y = 180 - 30 = 150 from the centre. ScreenToCell
      // does the reverse and has to change along with this.
      view.SetLocalPosition(center +
                            Vec2{(static_cast<float>(col) + 0.5f) * currentCellSize_ - cols * currentCellSize_ / 2,
                                 rows * currentCellSize_ / 2 - (static_cast<float>(row) + 0.5f) * currentCellSize_});
    }
  }
  if (cursorImage) {
    const float side = currentCellSize_ * kCursorCells;
    cursorImage->SetSize({side, side});
  }
}

void GameGrid::BuildLines() {
  LevelSaveData& record = *currentLevelSaveData_;
  totalBlankCells_ = 0;
  const std::vector<Line>& lines = currentLevelData_->LinePositions();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlacedLine& line = placedLines_.emplace_back();
    // Equals the line's place in placedLines_, so a lineIndex can be used to look the line up.
    line.lineIndex = static_cast<int>(i);
    for (const CellPos dot : {lines[i].front(), lines[i].back()}) {
      line.lineSegments.push_back(
          std::make_unique<LineCell>(LineCell{.cellPos = dot, .lineIndex = line.lineIndex, .isEnd = true}));
    }
    // Counts the cells between the dots, the whole against which FillPercent measures: a solution
    // of 5 cells adds 3.
    totalBlankCells_ += static_cast<int>(lines[i].size()) - 2;
    const bool hinted = std::ranges::find(record.hintLineIndices, line.lineIndex) != record.hintLineIndices.end();
    ShowHintMarks(line, hinted);
  }
}

void GameGrid::ShowHintMarks(const PlacedLine& line, bool show) {
  for (const LineCell* dot : {&line.EndCell1(), &line.EndCell2()}) {
    if (GridCell* view = CellView(dot->cellPos)) view->ShowHint(show);
  }
}

void GameGrid::ClearLevel() {
  if (isPointerActive_ && IsReady()) {
    // The board shows the record again while the screen leaves: the drawing is not kept.
    RebuildLines(*currentLevelSaveData_->placedLineSegments);
    // No line may be active when DrawLines runs, or it would be drawn without its tint.
    ResetDrawingState();
    DrawLines();
  }
  ResetDrawingState();
  if (cursorImage) cursorImage->SetActive(false);
  currentLevelSaveData_.reset();
  isReady_ = false;
  // A FinishSetup that is still waiting finds another number and builds nothing.
  ++setupGeneration_;
}

void GameGrid::ResetDrawingState() {
  isPointerActive_ = false;
  activePointerId_ = -1;
  drawState_ = DrawState::None;
  activeLineIndex_ = -1;
  lastCellPos_.reset();
}

GameGrid::PlacedLine* GameGrid::ActivePlacedLine() {
  if (activeLineIndex_ < 0 || activeLineIndex_ >= static_cast<int>(placedLines_.size())) return nullptr;
  return &placedLines_[static_cast<std::size_t>(activeLineIndex_)];
}

GameGrid::Cell* GameGrid::CellAt(CellPos pos) {
  if (pos.row < 0 || pos.col < 0 || pos.row >= static_cast<int>(grid_.size())) return nullptr;
  std::vector<Cell>& row = grid_[static_cast<std::size_t>(pos.row)];
  if (pos.col >= static_cast<int>(row.size())) return nullptr;
  return &row[static_cast<std::size_t>(pos.col)];
}

GridCell* GameGrid::CellView(CellPos pos) const {
  if (pos.row < 0 || pos.col < 0 || pos.row >= static_cast<int>(grid_.size())) return nullptr;
  const std::vector<Cell>& row = grid_[static_cast<std::size_t>(pos.row)];
  if (pos.col >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(pos.col)].gridCell.Get();
}

std::optional<CellPos> GameGrid::ScreenToCell(Vec2 screenPosition) const {
  if (!gridContainer || !currentLevelData_ || currentCellSize_ <= 0) return std::nullopt;
  const ParsedLevel& level = currentLevelData_->Parsed();
  const Vec2 local = gridContainer->ToLocal(screenPosition) - gridContainer->LocalRect().Center();
  // floor rather than a plain cast: a point just left of the grid may give -0.3, which a cast
  // would turn into column 0, while floor gives -1 and Contains refuses it.
  const CellPos cell{static_cast<int>(std::floor(static_cast<float>(level.rows) / 2 - local.y / currentCellSize_)),
                     static_cast<int>(std::floor(local.x / currentCellSize_ + static_cast<float>(level.cols) / 2))};
  if (!level.Contains(cell)) return std::nullopt;
  return cell;
}

bool GameGrid::IsDot(CellPos pos) const {
  return std::ranges::any_of(placedLines_, [pos](const PlacedLine& line) {
    return line.EndCell1().cellPos == pos || line.EndCell2().cellPos == pos;
  });
}

// Dots are refused too, the line's own second dot included, so a path stops beside its goal and
// ExtendActiveLine decides whether it is joined.
bool GameGrid::CanStepInto(CellPos pos) const { return currentLevelData_->Parsed().IsOpen(pos) && !IsDot(pos); }

void GameGrid::OnPointerDown(const PointerEvent& event) {
  if (isPointerActive_ || !IsReady()) return;
  isPointerActive_ = true;
  activePointerId_ = event.id;
  // The sound tells of what this touch changes, not of what a hint or a cut did before.
  for (PlacedLine& line : placedLines_) line.hasChanged = false;
  // Comes first because ShowCursor and PlayIfChanged need the active line that this picks.
  HandlePointerPosition(event.position);
  ShowCursor(event.position);
  PlayIfChanged();
}

void GameGrid::ShowCursor(Vec2 screenPosition) {
  const PlacedLine* line = ActivePlacedLine();
  if (!cursorImage || !line) return;
  if (!cursorImage->IsActiveSelf()) {
    // Tinting once, when the cursor appears, is enough: the active line stays the same during a
    // touch.
    GridCell::Tint(*cursorImage, GetLineColor(line->lineIndex).WithAlpha(kCursorAlpha));
    cursorImage->SetActive(true);
  }
  cursorImage->SetWorldPosition(screenPosition);
}

void GameGrid::OnDrag(const PointerEvent& event) {
  if (!isPointerActive_ || event.id != activePointerId_ || !IsReady()) return;
  HandlePointerPosition(event.position);
  RefreshFillText();
  // A touch that began beside the cells shows the cursor once it takes up a line.
  ShowCursor(event.position);
  PlayIfChanged();
}

// Clearing the flag gives one sound for an event that changed the line, however many cells it
// added.
void GameGrid::PlayIfChanged() {
  PlacedLine* line = ActivePlacedLine();
  if (!line || !line->hasChanged) return;
  line->hasChanged = false;
  if (levelpack::SoundManager::Exists()) levelpack::SoundManager::Instance()->Play(kTilePlacedSound);
}

void GameGrid::HandlePointerPosition(Vec2 screenPosition) {
  const std::optional<CellPos> cell = ScreenToCell(screenPosition);
  // Off the grid nothing changes, so a touch that began outside can still start a line when it
  // enters. Movement within one cell is skipped.
  if (!cell || cell == lastCellPos_) return;
  lastCellPos_ = cell;
  switch (drawState_) {
    case DrawState::None:
      StartLine(*cell);
      break;
    case DrawState::Active:
      ExtendActiveLine(*cell);
      MarkCuts();
      break;
    case DrawState::Disabled:
      break;
  }
  DrawLines();
}

// Picks the line under the finger. An empty cell disables drawing until the touch ends, a dot
// restarts its line from there, and a cell between the dots shortens the line to that cell.
void GameGrid::StartLine(CellPos pos) {
  const Cell* cell = CellAt(pos);
  if (!cell || !cell->lineCell) {
    drawState_ = DrawState::Disabled;
    return;
  }
  drawState_ = DrawState::Active;
  activeLineIndex_ = cell->lineCell->lineIndex;
  PlacedLine& line = *ActivePlacedLine();
  if (cell->lineCell->isEnd) {
    line.Clear();
    // After Clear only the dots are left, so swapping them turns the line round. The touched dot
    // must be first, as new cells go in before the last entry.
    if (line.EndCell1().cellPos != pos) std::swap(line.lineSegments.front(), line.lineSegments.back());
    line.EndCell1().isEndConnected = true;
    line.EndCell2().isEndConnected = false;
  } else {
    Trim(line, *cell->lineCell, true);
  }
}

// A finger back on the line's first dot or path shortens the line to there; anywhere else the path
// is led toward the finger.
void GameGrid::ExtendActiveLine(CellPos pos) {
  PlacedLine& line = *ActivePlacedLine();
  const bool onOwnPath =
      pos != line.EndCell2().cellPos && (pos == line.EndCell1().cellPos || line.lineSegmentMapping.contains(pos));
  if (onOwnPath) {
    // Cleared before Trim, which turns a connected line round when it is hit near its first dot;
    // the line being drawn has to keep its start.
    line.EndCell2().isEndConnected = false;
    LineCell& own = pos == line.EndCell1().cellPos ? line.EndCell1() : *line.lineSegmentMapping.at(pos);
    Trim(line, own, true);
    return;
  }
  // With only the dots left this is the first dot, so a new path begins there.
  const auto lastBeforeEnd = [&line] { return line.lineSegments[line.lineSegments.size() - 2]->cellPos; };
  Step(line, lastBeforeEnd(), pos);
  // Step does not enter dots, so the join depends on whether the path ended beside this one.
  line.EndCell2().isEndConnected = pos == line.EndCell2().cellPos && AreNeighbours(lastBeforeEnd(), pos);
}

// Fills in the cells that a quick finger skipped, along the longer distance first and along the
// column on a tie. From (0,0) to (2,1) it takes (1,0), (1,1) and (2,1). Each step is one cell
// nearer, so the loop ends; it stops early when neither nearer cell can be entered.
void GameGrid::Step(PlacedLine& line, CellPos from, CellPos target) {
  while (from != target) {
    const int dr = target.row - from.row;
    const int dc = target.col - from.col;
    const int rowStep = dr >= 1 ? 1 : -1;
    const int colStep = dc >= 1 ? 1 : -1;
    const CellPos byRow{from.row + rowStep, from.col};
    const CellPos byCol{from.row, from.col + colStep};
    const bool rowOk = dr != 0 && CanStepInto(byRow);
    const bool colBlocked = dc == 0 || !CanStepInto(byCol);
    CellPos next;
    if (rowOk && (std::abs(dr) > std::abs(dc) || colBlocked)) {
      next = byRow;
    } else if (colBlocked) {
      return;
    } else {
      next = byCol;
    }
    // A path that runs into itself loses the loop: it is cut back to the cell it met and goes on
    // from there.
    if (auto own = line.lineSegmentMapping.find(next); own != line.lineSegmentMapping.end()) {
      Trim(line, *own->second, true);
    } else {
      // Count() - 1 is the index of the second dot, so the new cell goes in just before it.
      line.InsertLineSegment(line.Count() - 1,
                             std::make_unique<LineCell>(LineCell{.cellPos = next, .lineIndex = line.lineIndex}));
    }
    from = next;
  }
}

// Removes the cells between at and the second dot, and at itself unless keep is set. A connected
// line hit in its first half is reversed first, so that the longer part stays: of 7 cells hit at
// index 2, the index becomes 4 and with keep only index 5 goes, instead of 3 to 5. With keep
// false, at must lie between the dots, or a dot would be removed.
void GameGrid::Trim(PlacedLine& line, const LineCell& at, bool keep) {
  const auto found = std::ranges::find_if(line.lineSegments, [&at](const auto& cell) { return cell.get() == &at; });
  int i = found == line.lineSegments.end() ? 0 : static_cast<int>(found - line.lineSegments.begin());
  if (line.IsConnected() && i < line.Count() / 2) {
    std::ranges::reverse(line.lineSegments);
    i = line.Count() - 1 - i;
  }
  line.EndCell2().isEndConnected = false;
  const int start = keep ? i + 1 : i;
  while (start < line.Count() - 1) {
    const LineCell* removed = line.lineSegments[static_cast<std::size_t>(start)].get();
    // The grid cell is emptied only while it points to this LineCell, since another line may be
    // drawn there. The next line frees removed, which may be at itself when keep is false.
    if (Cell* cell = CellAt(removed->cellPos); cell && cell->lineCell == removed) cell->lineCell = nullptr;
    line.RemoveLineSegmentAt(start);
  }
}

// Only marks what the active line would take from the others. The marks are worked out anew for
// each cell the finger enters, so a cut vanishes when the finger moves back; RemoveCuts carries it
// out on release.
void GameGrid::MarkCuts() {
  const PlacedLine* active = ActivePlacedLine();
  if (!active) return;
  for (PlacedLine& line : placedLines_) {
    if (&line == active) continue;
    const int count = line.Count();
    std::vector<int> crossings;
    for (int j = 1; j <= count - 2; ++j) {
      if (active->lineSegmentMapping.contains(line.lineSegments[static_cast<std::size_t>(j)]->cellPos)) {
        crossings.push_back(j);
      }
    }
    // This empty range marks nothing and wipes the marks of an earlier step.
    int a = 0, b = -1;
    if (!crossings.empty()) {
      const int last = count - 2;
      const int first = crossings.front();
      const int final = crossings.back();
      const bool connected = line.IsConnected();
      // A connected line loses its shorter side. Of 7 cells, a crossing at 2 marks 1 to 2, as 2 <
      // 3, and one at 4 marks 4 to 5. Crossings at 2 and 3 mark 1 to 3, as 2 < 7 - 1 - 3. A line
      // that is not connected loses everything from the first crossing on.
      const bool nearFirstDot = crossings.size() == 1 ? first < count / 2 : first < count - 1 - final;
      if (connected && nearFirstDot) {
        a = 1;
        b = final;
      } else {
        a = first;
        b = last;
      }
    }
    for (int j = 1; j <= count - 2; ++j) line.lineSegments[static_cast<std::size_t>(j)]->isCut = a <= j && j <= b;
  }
}

void GameGrid::OnPointerUp(const PointerEvent& event) {
  // Another finger's release leaves the drawing to the finger that draws.
  if (isPointerActive_ && event.id != activePointerId_) return;
  if (cursorImage) cursorImage->SetActive(false);
  PlacedLine* active = ActivePlacedLine();
  if (!isPointerActive_ || !active || !IsReady()) {
    ResetDrawingState();
    return;
  }
  // The cuts go before the board is copied, so that the crossed cells are not recorded for two
  // lines, which Fits would refuse.
  RemoveCuts();
  LevelSaveData& record = *currentLevelSaveData_;
  std::vector<Line> board = BoardPositions();
  const Line& drawn = board[static_cast<std::size_t>(activeLineIndex_)];
  const Line& recorded = (*record.placedLineSegments)[static_cast<std::size_t>(activeLineIndex_)];
  // The same cells in the opposite order are no change, so drawing a line again from its other dot
  // costs no move and keeps the undo step.
  const bool changed = drawn.size() != recorded.size() ||
                       (drawn != recorded && !std::ranges::equal(drawn, std::views::reverse(recorded)));
  if (changed) {
    // Copies the recorded lines, the move count and the last changed line, so it must run before
    // any of them changes.
    TakeUndoSnapshot();
    record.placedLineSegments = std::move(board);
    if (activeLineIndex_ != lastChangedLineIndex_) {
      record.numMoves = AddClamped(record.numMoves, 1);
      RefreshMoveText();
    }
    lastChangedLineIndex_ = activeLineIndex_;
  }
  ConnectionCheck();
  ResetDrawingState();
  // Comes before CompleteIfDone, because IsLevelComplete reads the line pointers that this sets.
  DrawLines();
  CompleteIfDone();
  RefreshLineText();
  RefreshFillText();
}

void GameGrid::RemoveCuts() {
  for (PlacedLine& line : placedLines_) {
    if (line.lineIndex == activeLineIndex_) continue;
    bool removed = false, removedAtFirst = false;
    // The index stays put after a removal, as the next cell moves into its place.
    for (int i = 1; i < line.Count() - 1;) {
      if (!line.lineSegments[static_cast<std::size_t>(i)]->isCut) {
        ++i;
        continue;
      }
      removed = true;
      removedAtFirst = removedAtFirst || i == 1;
      line.RemoveLineSegmentAt(i);
    }
    if (!removed) continue;
    if (line.Count() == 2) {
      line.EndCell1().isEndConnected = false;
      line.EndCell2().isEndConnected = false;
    } else if (removedAtFirst) {
      // What is left hangs from the other dot, which becomes the first.
      line.EndCell1().isEndConnected = false;
      // The flag above is cleared while that dot is still EndCell1. With cells 1 and 2 cut, [A, 3,
      // 4, 5, B] becomes [B, 5, 4, 3, A], and A is then the unjoined second dot.
      std::ranges::reverse(line.lineSegments);
    } else {
      line.EndCell2().isEndConnected = false;
    }
  }
}

std::vector<Line> GameGrid::BoardPositions() const {
  std::vector<Line> board;
  for (const PlacedLine& line : placedLines_) board.push_back(line.Positions());
  return board;
}

void GameGrid::TakeUndoSnapshot() {
  currentLevelData_->undoPlacedLineSegments = currentLevelSaveData_->placedLineSegments;
  currentLevelData_->undoNumMoves = currentLevelSaveData_->numMoves;
  currentLevelData_->undoLastChangedLineIndex = lastChangedLineIndex_;
  if (undoButton) undoButton->SetInteractable(true);
}

void GameGrid::DropUndoSnapshot() {
  currentLevelData_->undoPlacedLineSegments.reset();
  if (undoButton) undoButton->SetInteractable(false);
}

// Joins a path that stopped beside its second dot, even if the finger did not reach the dot. It
// only sets the flag and does not clear it.
void GameGrid::ConnectionCheck() {
  for (PlacedLine& line : placedLines_) {
    if (line.Count() > 2 &&
        AreNeighbours(line.lineSegments[line.lineSegments.size() - 2]->cellPos, line.EndCell2().cellPos)) {
      line.EndCell2().isEndConnected = true;
    }
  }
}

// Joined lines are not enough: each open cell must be covered too. Coverage is read from grid_, so
// the board has to be drawn after the last change.
bool GameGrid::IsLevelComplete() const {
  if (!currentLevelData_ || grid_.empty()) return false;
  if (!std::ranges::all_of(placedLines_, &PlacedLine::IsConnected)) return false;
  const ParsedLevel& level = currentLevelData_->Parsed();
  for (int row = 0; row < level.rows; ++row) {
    for (int col = 0; col < level.cols; ++col) {
      const CellPos pos{row, col};
      if (!level.IsOpen(pos)) continue;
      const Cell& cell = grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (!cell.lineCell) return false;
    }
  }
  return true;
}

void GameGrid::CompleteIfDone() {
  if (!IsLevelComplete()) return;
  // A replay starts on an empty board: there is nothing to go back to.
  DropUndoSnapshot();
  // The finished board waits for the next level, so that it cannot be completed twice.
  isReady_ = false;
  if (GameEventManager* events = GameEventManager::Instance()) {
    events->SendActiveLevelCompleted(currentLevelSaveData_->numMoves);
  }
}

bool GameGrid::CanShowHint() const { return IsReady() && !isPointerActive_ && !placedLines_.empty(); }

void GameGrid::ShowHint() {
  if (!CanShowHint()) return;
  if (gameEventWithPackAndLevel) gameEventWithPackAndLevel("Hint_Used");
  std::vector<int> candidates;
  // Lines that are not joined yet come first. When all are joined and cells are still empty, any
  // line may be picked.
  for (const PlacedLine& line : placedLines_) {
    if (!line.IsConnected()) candidates.push_back(line.lineIndex);
  }
  if (candidates.empty()) {
    for (const PlacedLine& line : placedLines_) candidates.push_back(line.lineIndex);
  }
  const int hinted = candidates[static_cast<std::size_t>(Slot<Random>().Range(0, static_cast<int>(candidates.size())))];
  LaySolution(placedLines_[static_cast<std::size_t>(hinted)]);
  ConnectionCheck();
  LevelSaveData& record = *currentLevelSaveData_;
  // The board has changed by now but the record has not, and the snapshot copies the record, so
  // undo leads back to before the hint. hintLineIndices is not part of the snapshot, so the hint
  // stays recorded.
  TakeUndoSnapshot();
  record.placedLineSegments = BoardPositions();
  lastChangedLineIndex_ = hinted;
  record.hintLineIndices.push_back(hinted);
  DrawLines();
  record.numMoves = AddClamped(record.numMoves, 1);
  RefreshMoveText();
  CompleteIfDone();
  RefreshLineText();
  RefreshFillText();
}

// Replaces the line's path with its solution. Another line that holds a needed cell is trimmed
// without keeping that cell, so it is free before the insert. The callers redraw and store the
// board afterwards.
void GameGrid::LaySolution(PlacedLine& line) {
  const Line& solution = currentLevelData_->LinePositions()[static_cast<std::size_t>(line.lineIndex)];
  line.Clear();
  if (line.EndCell1().cellPos != solution.front()) std::swap(line.lineSegments.front(), line.lineSegments.back());
  for (std::size_t i = 1; i + 1 < solution.size(); ++i) {
    for (PlacedLine& other : placedLines_) {
      if (&other == &line) continue;
      if (auto held = other.lineSegmentMapping.find(solution[i]); held != other.lineSegmentMapping.end()) {
        Trim(other, *held->second, false);
      }
    }
    line.InsertLineSegment(line.Count() - 1,
                           std::make_unique<LineCell>(LineCell{.cellPos = solution[i], .lineIndex = line.lineIndex}));
  }
  line.EndCell1().isEndConnected = true;
  line.EndCell2().isEndConnected = true;
  ShowHintMarks(line, true);
}

void GameGrid::ResetBoard() {
  if (!IsReady() || isPointerActive_) return;
  if (gameEventWithPackAndLevel) gameEventWithPackAndLevel("Reset_Used");
  for (PlacedLine& line : placedLines_) line.Clear();
  // Clear has freed the LineCells that these pointers may refer to.
  for (std::vector<Cell>& row : grid_) {
    for (Cell& cell : row) cell.lineCell = nullptr;
  }
  LevelSaveData& record = *currentLevelSaveData_;
  // Hinted lines are laid again, so a reset does not cost the player the hints.
  for (const int hinted : record.hintLineIndices) LaySolution(placedLines_[static_cast<std::size_t>(hinted)]);
  record.placedLineSegments = BoardPositions();
  DropUndoSnapshot();
  lastChangedLineIndex_ = -1;
  DrawLines();
  RefreshLineText();
  RefreshFillText();
  // Each hint cost one move in ShowHint, so a board with two hints starts again at 2.
  record.numMoves = static_cast<int>(record.hintLineIndices.size());
  RefreshMoveText();
}

void GameGrid::UndoLastMove() {
  if (!IsReady() || isPointerActive_ || !currentLevelData_->undoPlacedLineSegments) return;
  if (gameEventWithPackAndLevel) gameEventWithPackAndLevel("Undo_Used");
  // Taking the snapshot out leaves the level without one, which limits undo to a single step.
  std::vector<Line> snapshot = *std::exchange(currentLevelData_->undoPlacedLineSegments, std::nullopt);
  RebuildLines(snapshot);
  LevelSaveData& record = *currentLevelSaveData_;
  record.placedLineSegments = std::move(snapshot);
  if (undoButton) undoButton->SetInteractable(false);
  record.numMoves = currentLevelData_->undoNumMoves;
  lastChangedLineIndex_ = currentLevelData_->undoLastChangedLineIndex;
  RefreshMoveText();
  RefreshLineText();
  RefreshFillText();
  DrawLines();
}

// Sets each line to its recorded cells, in the recorded direction. An entry with fewer than two
// cells leaves its line as it stands. The caller has to redraw.
void GameGrid::RebuildLines(const std::vector<Line>& positions) {
  for (std::size_t i = 0; i < placedLines_.size() && i < positions.size(); ++i) {
    PlacedLine& line = placedLines_[i];
    const Line& cells = positions[i];
    if (cells.size() < 2) continue;
    line.Clear();
    if (line.EndCell1().cellPos != cells.front()) std::swap(line.lineSegments.front(), line.lineSegments.back());
    for (std::size_t j = 1; j + 1 < cells.size(); ++j) {
      line.InsertLineSegment(line.Count() - 1,
                             std::make_unique<LineCell>(LineCell{.cellPos = cells[j], .lineIndex = line.lineIndex}));
    }
    if (line.Count() > 2) {
      line.EndCell1().isEndConnected = true;
      // A recorded line closes with its second dot whether the path got there or not, so it counts
      // as joined only when the last two cells are neighbours.
      line.EndCell2().isEndConnected =
          AreNeighbours(line.lineSegments[line.lineSegments.size() - 2]->cellPos, line.EndCell2().cellPos);
    }
    line.hasChanged = false;
  }
}

// Each cell is told only its final look: a part hidden and shown again in one redraw would lay a large board out anew
// at every step of a finger.
void GameGrid::DrawLines() {
  for (std::vector<Cell>& row : grid_) {
    // Keeps only the view and resets the line pointer and both flags, so that the last loop can
    // clear the cells that no line painted.
    for (Cell& cell : row) cell = {.gridCell = cell.gridCell};
  }
  if (PlacedLine* active = ActivePlacedLine()) DrawLine(*active);
  for (PlacedLine& line : placedLines_) {
    if (line.lineIndex != activeLineIndex_) DrawLine(line);
  }
  for (std::vector<Cell>& row : grid_) {
    for (Cell& cell : row) {
      if (!cell.gridCell) continue;
      if (!cell.hasStroke) cell.gridCell->SetLineSegment(false, false, false, false, false);
      if (!cell.hasPlaced) cell.gridCell->ClearPlaced();
    }
  }
}

void GameGrid::DrawLine(PlacedLine& line) {
  using enum ConnectedDirection;
  const Color color = GetLineColor(line.lineIndex);
  const int count = line.Count();
  const bool hasInterior = count > 2;
  // The line being drawn gets no tint; that comes with the redraw after release, when no line is
  // active.
  const bool tint = line.lineIndex != activeLineIndex_ && hasInterior;
  const auto at = [&line](int i) -> LineCell& { return *line.lineSegments[static_cast<std::size_t>(i)]; };

  const auto drawCell = [&](LineCell& lineCell, bool isEnd, std::initializer_list<ConnectedDirection> directions,
                            bool placed) {
    Cell* cell = CellAt(lineCell.cellPos);
    if (!cell) return;
    // Set before the check for a view, so a cell without one still counts as covered.
    cell->lineCell = &lineCell;
    if (!cell->gridCell) return;
    const auto has = [&directions](ConnectedDirection d) {
      return std::ranges::find(directions, d) != directions.end();
    };
    cell->gridCell->SetLineSegment(isEnd, has(Top), has(Bottom), has(Left), has(Right));
    cell->hasStroke = true;
    cell->gridCell->SetColor(color);
    if (isEnd) cell->gridCell->SetDotMark(DotMarkOf(line.lineIndex));
    if (placed) {
      cell->gridCell->SetPlaced(color);
      cell->hasPlaced = true;
    }
  };

  LineCell& first = at(0);
  LineCell& second = at(count - 1);
  const ConnectedDirection firstDirection =
      hasInterior && first.isEndConnected && !at(1).isCut ? DirectionTo(first.cellPos, at(1).cellPos) : None;
  const ConnectedDirection secondDirection = hasInterior && second.isEndConnected && !at(count - 2).isCut
                                                 ? DirectionTo(second.cellPos, at(count - 2).cellPos)
                                                 : None;
  drawCell(first, true, {firstDirection}, tint);
  drawCell(second, true, {secondDirection}, tint && second.isEndConnected);

  for (int i = 1; i <= count - 2; ++i) {
    LineCell& cell = at(i);
    // A cut cell keeps its tint but gets no stroke and no pointer, so where the active line
    // crosses, the stroke and pointer drawn earlier stay.
    if (cell.isCut) {
      if (tint) {
        if (Cell* gridCell = CellAt(cell.cellPos); gridCell && gridCell->gridCell) {
          gridCell->gridCell->SetPlaced(color);
          gridCell->hasPlaced = true;
        }
      }
      continue;
    }
    const LineCell& previous = at(i - 1);
    const LineCell& next = at(i + 1);
    const ConnectedDirection toPrevious = previous.isCut ? None : DirectionTo(cell.cellPos, previous.cellPos);
    ConnectedDirection toNext = None;
    // When the next cell is the second dot, the stroke reaches toward it only once it is joined.
    if (!next.isCut && (i + 1 < count - 1 || second.isEndConnected)) toNext = DirectionTo(cell.cellPos, next.cellPos);
    if (toNext == toPrevious) toNext = None;
    drawCell(cell, false, {toPrevious, toNext}, tint);
  }
}

void GameGrid::RefreshMoveText() {
  if (moveAmountText && currentLevelSaveData_) moveAmountText->SetText(std::to_string(currentLevelSaveData_->numMoves));
}

void GameGrid::RefreshLineText() {
  if (lineAmountText) lineAmountText->SetText(fmt::format("{}/{}", NumConnectedLines(), placedLines_.size()));
}

void GameGrid::RefreshFillText() {
  if (fillAmountText) fillAmountText->SetText(fmt::format("{}%", FillPercent()));
}

int GameGrid::NumConnectedLines() const {
  return static_cast<int>(std::ranges::count_if(placedLines_, &PlacedLine::IsConnected));
}

int GameGrid::FillPercent() const {
  int interior = 0;
  for (const PlacedLine& line : placedLines_) interior += line.Count() - 2;
  return FillPercentOf(interior, totalBlankCells_);
}

// Rounds up to 99 and down above it, so 100 shows only when covered reaches total: 1 of 200 gives
// 1, 7 of 8 gives 88 and 199 of 200 gives 99. A total of 0 gives 0 and avoids the division.
int GameGrid::FillPercentOf(int covered, int total) {
  if (total <= 0) return 0;
  const double p = static_cast<double>(covered) / total * 100;
  // Cells crossed while a line is drawn count for both lines until the release.
  return std::min(100, static_cast<int>(p > 99 ? std::floor(p) : std::ceil(p)));
}

DotMark GameGrid::DotMarkOf(int lineIndex) const {
  if (lineColors.empty() || lineIndex < 0) return DotMark::None;
  const int round = lineIndex / static_cast<int>(lineColors.size());
  return static_cast<DotMark>(round % 3);
}

Color GameGrid::GetLineColor(int lineIndex) const {
  if (lineColors.empty()) return kWhite;
  const int count = static_cast<int>(lineColors.size());
  // Adding count turns a negative remainder into a valid index: -1 with 6 colours gives 5.
  return lineColors[static_cast<std::size_t>(((lineIndex % count) + count) % count)];
}

void GameGrid::PrintLines() const {
  if (!currentLevelData_) return;
  std::string text = "Cell positions";
  const std::vector<Line>& lines = currentLevelData_->LinePositions();
  for (std::size_t i = 0; i < lines.size(); ++i) text += fmt::format("\n{0} : {1}", i, JoinCells(lines[i]));
  Log::Info("{}", text);
}

void GameGrid::PrintPlacedLines() const {
  std::string text = "placed Lines";
  for (const PlacedLine& line : placedLines_)
    text += fmt::format("\n{0} : {1}", line.lineIndex, JoinCells(line.Positions()));
  Log::Info("{}", text);
}

// Time runs only while a record is held and isPlaying says so; after ClearLevel there is no record
// to add to.
void GameGrid::OnUpdate() {
  if (currentLevelSaveData_ && isPlaying && isPlaying()) {
    currentLevelSaveData_->time += static_cast<float>(Slot<Clock>().FrameTime().count());
  }
}

void GameGrid::OnResized() { LayoutCells(); }

}  // namespace zen::dot_connect
