#include "support/app/game_moves.h"

#include <algorithm>
#include <array>
#include <deque>
#include <ranges>
#include <set>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/levelpack/block_escape/game_manager.h"
#include "games/levelpack/block_escape/rules/search/level_solver.h"
#include "games/levelpack/dot_connect/game_manager.h"
#include "games/levelpack/hexagon_blocks/game_manager.h"
#include "games/levelpack/hexagon_blocks/views/game_area.h"
#include "games/levelpack/rolling_balls/game_manager.h"
#include "games/small/hue/game_controller.h"
#include "games/small/sliding/game_controller.h"
#include "games/small/twenty48/game_controller.h"
#include "games/sudoku/sudoku_application.h"
#include "support/app/sliding_solver.h"

namespace zen::GameMoves {
namespace {

std::string Listed(const std::vector<int>& numbers) { return fmt::format("{}", fmt::join(numbers, " ")); }

/// The place of each tile, in the order of their homes. None once they are all there.
std::vector<int> HuePlaces() {
  const auto& state = HuePuzzle::GameController::Instance()->GameField();
  std::vector<int> places;
  if (!state || state->IsSolved()) return places;
  for (const auto& cell : state->field) places.push_back(cell.index);
  return places;
}

/// The classic or daily game under way, or with the tutorial the one that it plays; null when none is open.
BlockPuzzle::GameScreen* BlockPuzzleScreen(bool orTutorial = false) {
  const Ref<BlockPuzzle::KerrowaNavigation> navigation = BlockPuzzle::KerrowaNavigation::Instance();
  if (!navigation) return nullptr;
  for (const auto& screen : navigation->Stack()) {
    auto* game = dynamic_cast<BlockPuzzle::GameScreen*>(screen.Get());
    if (game && (orTutorial || !game->IsTutorialEnable())) return game;
  }
  return nullptr;
}

/// The level under way, its blocks where they stand now.
block_escape::Board BlockEscapeSearchBoard() {
  const auto& manager = *block_escape::GameManager::Instance();
  const auto& level = *manager.ActiveLevelData();
  block_escape::Board board;
  board.Initialize(level.GridSize());
  for (std::size_t block = 0; block < level.Blocks().size(); ++block) {
    const block_escape::Pos at = manager.ActiveLevelSaveData()->blockPositions.at(block);
    board.AddBlock(at.x, at.y, level.Blocks()[block].size, level.Blocks()[block].isVertical);
  }
  return board;
}

/// The rows and columns that the figure's cells would fill, and then how many bricks they would touch.
std::pair<int, int> BlockPuzzleTidiness(const BlockPuzzle::BlocksGame& game,
                                        const std::vector<BlockPuzzle::Cell>& cells) {
  const auto& board = game.GetBoard();
  const auto isPlaced = [&](BlockPuzzle::Cell cell) { return std::ranges::find(cells, cell) != cells.end(); };
  const auto isFull = [&](BlockPuzzle::Cell cell) { return isPlaced(cell) || game.BrickAt(cell).has_value(); };
  std::set<std::pair<char, int>> filled;
  int touching = 0;
  for (const BlockPuzzle::Cell cell : cells) {
    bool row = true, column = true;
    for (int along = 0; along < board.X; ++along) row = row && isFull({along, cell.y});
    for (int along = 0; along < board.Y; ++along) column = column && isFull({cell.x, along});
    if (row) filled.emplace('r', cell.y);
    if (column) filled.emplace('c', cell.x);
    for (const BlockPuzzle::Cell step : {BlockPuzzle::Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const BlockPuzzle::Cell next = cell + step;
      const bool inside = next.x >= 0 && next.y >= 0 && next.x < board.X && next.y < board.Y;
      touching += !inside || (game.BrickAt(next).has_value() && !isPlaced(next));
    }
  }
  return {static_cast<int>(filled.size()), touching};
}

/// The figures that may be dropped, by their slots, and the cells where they fit.
std::vector<std::pair<int, BlockPuzzle::Cell>> BlockPuzzlePlaces(const BlockPuzzle::GameControllerBlocks& controller) {
  const BlockPuzzle::BlocksGame& game = controller.Game();
  std::vector<std::pair<int, BlockPuzzle::Cell>> places;
  for (int slot = 0; slot < game.GetBoard().slots; ++slot) {
    if (controller.GetFigureControllers().at(slot)->IsEmpty() || game.IsSlotInactive(slot)) continue;
    for (int y = 0; y < game.GetBoard().Y; ++y) {
      for (int x = 0; x < game.GetBoard().X; ++x) {
        if (game.IsCanPlaceFigure(x, y, game.GetFigureItem(slot))) places.emplace_back(slot, BlockPuzzle::Cell{x, y});
      }
    }
  }
  return places;
}

std::string BlockPuzzleBoardOf(const BlockPuzzle::GameScreen* screen) {
  if (!screen || screen->GameController().IsFinaled()) return "";
  const BlockPuzzle::BlocksGame& game = screen->GameController().Game();
  std::string board = fmt::format("{} ", game.Score());
  for (int y = 0; y < game.GetBoard().Y; ++y) {
    for (int x = 0; x < game.GetBoard().X; ++x) board += game.BrickAt({x, y}) ? '1' : '0';
  }
  return board;
}

}  // namespace

std::string SudokuBoard() {
  const auto session = Sudoku::SudokuApplication::ActiveGameSession();
  if (!session || session->IsGameEnded()) return "";
  std::string board;
  for (const auto& block : session->SavedGame().blocks) board += std::to_string(block.num);
  return board;
}

void SudokuMove(Driver& driver) {
  const std::string before = SudokuBoard();
  const auto blocks = Sudoku::SudokuApplication::ActiveGameSession()->SavedGame().blocks;
  const auto cell =
      std::ranges::min_element(blocks, {}, [](auto& block) { return std::pair(block.IsSolved(), !block.num); });
  driver.Tap(fmt::format("cell/{}", cell - blocks.begin()));
  // A digit that is locked on the pad goes in with the tap on the cell.
  if (SudokuBoard() == before) driver.Tap(cell->num == 0 ? fmt::format("digit/{}", cell->andNum) : "erase");
  // The digit has only made a note.
  if (SudokuBoard() == before) driver.Tap("notes");
}

std::string Twenty48Board() {
  const auto& field = Twenty48::GameController::Instance()->GameField();
  std::vector<int> values;
  for (const auto& tile : field.AllTiles()) values.push_back(tile.value);
  return field.IsGameOver() || std::ranges::max(values) == 0 ? "" : Listed(values);
}

void Twenty48Move(Driver& driver) {
  using enum Twenty48::Direction;
  const auto gain = [](const auto& swipe) {
    auto field = Twenty48::GameController::Instance()->GameField();
    const bool stuck = Swipe(field, swipe.first).empty();
    return std::pair(stuck, field.gameScore);
  };
  constexpr std::array<std::pair<Twenty48::Direction, Vec2>, 4> kSwipes{
      {{Right, {1, 0}}, {Left, {-1, 0}}, {Up, {0, -1}}, {Down, {0, 1}}}};
  const Vec2 window = Slot<Stage>().WindowSize();
  const Vec2 from = window / 2.0f;
  driver.Down(from);
  driver.Move(from + std::ranges::min(kSwipes, {}, gain).second * std::min(window.x, window.y) / 4.0f);
  driver.Up();
}

std::string SlidingBoard() {
  const auto controller = SlidingPuzzle::GameController::Instance();
  return controller->IsPlaying() && !controller->GameField()->IsSolved() ? Listed(controller->GameField()->field) : "";
}

void SlidingMove(Driver& driver) {
  const std::string before = SlidingBoard();
  driver.Tap(fmt::format("Number_{}", NextTileToSlide(*SlidingPuzzle::GameController::Instance()->GameField())));
  // In swap mode the tile has only been picked.
  if (SlidingBoard() == before) driver.Tap("Number_0");
}

std::string HueBoard() { return Listed(HuePlaces()); }

void HueMove(Driver& driver) {
  const auto places = HuePlaces();
  int home = 0;
  while (places.at(home) == home) ++home;
  for (const int place : {places[home], home}) driver.Tap(fmt::format("Index_{}", place));
}

std::string BlockPuzzleBoard() { return BlockPuzzleBoardOf(BlockPuzzleScreen()); }

std::string BlockPuzzleTutorialBoard() {
  const BlockPuzzle::GameScreen* screen = BlockPuzzleScreen(true);
  const bool isUnderWay = screen && screen->IsTutorialEnable() &&
                          !BlockPuzzle::GameTutorialController::IsFinished(BlockPuzzle::GameLogic::TutorialMode::Game);
  return isUnderWay ? BlockPuzzleBoardOf(screen) : "";
}

void BlockPuzzleTutorialMove(Driver& driver) {
  const BlockPuzzle::GameScreen& screen = *BlockPuzzleScreen(true);
  const auto* tutorial = screen.GetNode().GetInChildren<BlockPuzzle::GameTutorialController>();
  if (tutorial && tutorial->SceneMove() && !tutorial->SceneMove()->IsSoft) {
    return BlockPuzzleDrop(driver, tutorial->SceneMove()->Figure, tutorial->SceneMove()->Target);
  }
  const auto places = BlockPuzzlePlaces(screen.GameController());
  if (!places.empty()) BlockPuzzleDrop(driver, places.front().first, places.front().second);
}

void BlockPuzzleMove(Driver& driver) {
  const BlockPuzzle::GameControllerBlocks& controller = BlockPuzzleScreen()->GameController();
  const BlockPuzzle::BlocksGame& game = controller.Game();
  if (game.CurrentMode() == BlockPuzzle::GameLogic::Mode::StarCollect) {
    const auto places = BlockPuzzlePlaces(controller);
    // A daily challenge is won by clearing its gems: lines are filled, so that its end screens and the month's rewards
    // come too.
    const auto& [slot, cell] = std::ranges::max(places, {}, [&](const auto& place) {
      return BlockPuzzleTidiness(game,
                                 *game.GetPlaceFigure(game.GetFigureItem(place.first), place.second.x, place.second.y));
    });
    return BlockPuzzleDrop(driver, slot, cell);
  }
  BlockPuzzleFillingMove(driver);
}

void BlockPuzzleFillingMove(Driver& driver) {
  const BlockPuzzle::GameControllerBlocks& controller = BlockPuzzleScreen()->GameController();
  const auto places = BlockPuzzlePlaces(controller);
  // Places picked all over the board leave it ragged, so that it soon fills.
  const auto& [slot, cell] = places.at(static_cast<std::size_t>(controller.Game().Score()) * 7919 % places.size());
  BlockPuzzleDrop(driver, slot, cell);
}

void BlockPuzzleDrop(Driver& driver, int slot, BlockPuzzle::Cell target) {
  BlockPuzzle::GameScreen& screen = *BlockPuzzleScreen(true);
  const BlockPuzzle::GameControllerBlocks& controller = screen.GameController();
  const BlockPuzzle::FigureController& figure = *controller.GetFigureControllers().at(slot);
  // The game's canvas keeps its size and is centred in a window of another shape: it need not reach the top.
  const float height = Slot<Stage>().WindowSize().y;
  const auto toDriver = [height](Vec2 world) { return Vec2{world.x, height - world.y}; };
  Vec2 finger = toDriver(figure.GetNode().WorldRect().Center());
  driver.Down(finger);
  driver.Wait(0.2s);
  // The figure follows the finger a little behind: three steps bring its brick over the cell.
  for (int step = 0; step < 3; ++step) {
    const BlockPuzzle::BoardView& board = controller.Board();
    const Vec2 want = board.GetFieldStartGlobal() + Vec2(target) * board.GetBrickSizeGlobal();
    const Vec2 have = figure.GetMinAnchor();
    finger += Vec2{want.x - have.x, have.y - want.y};
    driver.Move(finger);
  }
  driver.Up();
}

std::string BlockEscapeBoard() {
  const auto* manager = block_escape::GameManager::Instance();
  if (!manager || !manager->IsPlaying() || !manager->ActiveLevelSaveData()) return "";
  std::vector<int> places;
  for (const block_escape::Pos at : manager->ActiveLevelSaveData()->blockPositions) {
    places.insert(places.end(), {at.x, at.y});
  }
  return Listed(places);
}

/// The rest of a solution, and the level and the places of the blocks that it goes on from.
struct BlockEscapePlan {
  const void* level = nullptr;
  std::vector<block_escape::Pos> places;
  std::deque<block_escape::ParsedLevel::Move> moves;
};

/// The rest of the level's own solution when the board stands on its way, as it does after the moves of a plan;
/// else a shortest solution from here, whose search is the dearest part of a move.
std::deque<block_escape::ParsedLevel::Move> BlockEscapeSolutionFrom(const block_escape::LevelData& level,
                                                                    const std::vector<block_escape::Pos>& places) {
  std::vector<block_escape::Pos> along;
  for (const auto& block : level.Blocks()) along.push_back(block.pos);
  const auto& shipped = level.MovesToComplete();
  for (auto move = shipped.begin(); move != shipped.end(); ++move) {
    if (along == places) return {move, shipped.end()};
    along.at(static_cast<std::size_t>(move->blockIndex)) = move->pos;
  }
  block_escape::Board board = BlockEscapeSearchBoard();
  block_escape::LevelSolver solver(board, 60);
  solver.Run({});
  if (board.movesMade.empty()) throw DriverError("Block escape's level has no solution from here");
  std::deque<block_escape::ParsedLevel::Move> moves;
  for (const auto& move : board.movesMade) moves.push_back({std::stoi(move.blockId), move.pos});
  return moves;
}

/// The block to move, from where to where. Once a hint is bought only its next block takes a finger, so the hint's
/// move is played; else the next of the plan while the board stands where its last move was to take it.
std::tuple<int, block_escape::Pos, block_escape::Pos> BlockEscapeNextMove() {
  const auto& manager = *block_escape::GameManager::Instance();
  const auto& save = *manager.ActiveLevelSaveData();
  const auto& hinted = manager.ActiveLevelData()->MovesToComplete();
  const auto next = static_cast<std::size_t>(save.nextHintMoveIndex);
  if (save.hintUsed && save.nextHintMoveIndex >= 0 && next < hinted.size()) {
    const auto& move = hinted[next];
    return {move.blockIndex, save.blockPositions.at(static_cast<std::size_t>(move.blockIndex)), move.pos};
  }
  auto& plan = Slot<BlockEscapePlan>();
  const std::vector<block_escape::Pos>& places = save.blockPositions;
  if (plan.level != manager.ActiveLevelData() || plan.places != places || plan.moves.empty()) {
    plan = {manager.ActiveLevelData(), places, BlockEscapeSolutionFrom(*manager.ActiveLevelData(), places)};
  }
  const block_escape::ParsedLevel::Move move = plan.moves.front();
  plan.moves.pop_front();
  const auto block = static_cast<std::size_t>(move.blockIndex);
  plan.places.at(block) = move.pos;
  return {move.blockIndex, places.at(block), move.pos};
}

void BlockEscapeMove(Driver& driver) {
  const auto [block, from, to] = BlockEscapeNextMove();
  const ScreenView view = driver.Look();
  const NodeView* shown = view.Named(fmt::format("block/{}", block));
  const NodeView* first = view.Named("cell/0/0");
  const NodeView* second = view.Named("cell/1/0");
  // While a new level comes in, its blocks take no finger yet: the caller waits for them.
  if (!shown || !first || !second) return;
  const Vec2 centre = shown->Center();
  const float pitch = second->Center().x - first->Center().x;
  // Row 0 is the bottom row.
  driver.Drag(centre, centre + Vec2{to.x - from.x, from.y - to.y} * pitch);
}

std::string HexagonBlocksBoard() {
  const auto* manager = hexagon_blocks::GameManager::Registered();
  if (!manager || !manager->IsPlaying() || !manager->ActiveLevelSaveData()) return "";
  return manager->ActiveLevelSaveData()->Save().at("placed_cell_positions").get<std::string>();
}

void HexagonBlocksMove(Driver& driver) {
  using namespace hexagon_blocks;
  const GameManager& manager = *GameManager::Instance();
  const LevelData& level = *manager.ActiveLevelData();
  const LevelSaveData& save = *manager.ActiveLevelSaveData();
  const auto& shapes = level.Shapes();
  const auto next = std::ranges::find_if(shapes, [&save](const Shape& shape) {
    return shape.isNeededToSolve && save.placedCellPositions.at(shape.index) != shape.Anchor();
  });
  if (next == shapes.end()) throw DriverError("Hexagon blocks' grid is full, yet the level goes on");
  // A shape that lies where another belongs, as a save may leave one, is cleared away with the rest.
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    const auto& placed = save.placedCellPositions[index];
    if (placed && *placed != shapes[index].Anchor()) return driver.Tap("reset");
  }
  // A new size of the board, as when a banner comes or goes, builds its cells and shapes anew: each frame, they are
  // looked up again.
  const std::size_t shape = next->index;
  const CellPos anchor = next->Anchor();
  const auto firstTile = [shape]() -> const Node* {
    if (!GameArea::Exists()) return nullptr;
    const auto& objects = GameArea::Instance()->ShapeObjects();
    if (shape >= objects.size()) return nullptr;
    const GameArea::ShapeObject& object = objects[shape];
    return object.tileContainer && !object.tiles.empty() && object.tiles.front() ? &object.tiles.front()->RectT()
                                                                                 : nullptr;
  };
  const auto targetCell = [anchor]() -> const Node* {
    const GameArea::GridTile* target = GameArea::Exists() ? GameArea::Instance()->GridTileAt(anchor) : nullptr;
    return target && target->tile ? &*target->tile : nullptr;
  };
  if (!firstTile() || !targetCell()) return;
  const float height = Slot<Stage>().WindowSize().y;
  const auto toDriver = [height](Vec2 world) { return Vec2{world.x, height - world.y}; };
  Vec2 finger = toDriver(firstTile()->WorldRect().Center());
  driver.Down(finger);
  // The shape rises above the finger as it is lifted: three steps bring its first cell over the target.
  for (int step = 0; step < 3 && firstTile() && targetCell(); ++step) {
    finger += toDriver(targetCell()->WorldRect().Center()) - toDriver(firstTile()->WorldRect().Center());
    driver.Move(finger);
  }
  driver.Up();
}

std::string RollingBallsBoard() {
  using rolling_balls::GameManager;
  const GameManager* manager = GameManager::Registered();
  if (!manager || !manager->ActiveMainLevelObject() || !manager->IsLevelActive()) return "";
  // What is saved: a game cut short goes on from here, with the balls still in put back in the middle.
  return fmt::format("{} {} {}", manager->ActiveLevelIndex(), manager->ActiveLevelObjIndex(), manager->NumBallsOut());
}

void RollingBallsMove(Driver& driver) {
  using rolling_balls::GameManager;
  constexpr int kSteps = 8, kMostTurns = 60;
  const std::string before = RollingBallsBoard();
  for (int turn = 0; turn < kMostTurns && RollingBallsBoard() == before; ++turn) {
    // While the next maze rises into place nothing turns.
    while (GameManager::Instance()->IsAnimating()) driver.Wait(0.1s);
    const ScreenView view = driver.Look();
    const NodeView* maze = view.Named("maze");
    if (!maze) throw DriverError("There is no maze to turn");
    const Vec2 middle = maze->Center();
    const float radius = 0.35f * std::min(maze->rect[2], maze->rect[3]);
    // Mostly one way, and now and then back, as the levels are proved: the balls find their ways out.
    const float way = turn % 6 == 5 ? -1.0f : 1.0f;
    const float start = 0.7f * static_cast<float>(turn);
    const auto at = [&](int step) {
      const float angle = start + way * 1.5707963f * static_cast<float>(step) / kSteps;
      return middle + radius * Vec2{std::cos(angle), std::sin(angle)};
    };
    driver.Down(at(0));
    for (int step = 1; step <= kSteps; ++step) driver.Move(at(step));
    driver.Up();
    // The balls rest in the middle until its way out is turned under them: they are given a moment to roll.
    driver.Wait(0.3s);
  }
}

namespace {

/// The level in play and its record; none between levels.
std::pair<const dot_connect::LevelData*, const dot_connect::LevelSaveData*> DotConnectLevel() {
  using dot_connect::GameManager;
  const GameManager* manager = GameManager::Registered();
  if (!manager || !manager->IsPlaying() || !manager->ActiveLevelData() || !manager->ActiveLevelSaveData() ||
      !manager->ActiveLevelSaveData()->placedLineSegments) {
    return {};
  }
  return {manager->ActiveLevelData(), manager->ActiveLevelSaveData()};
}

}  // namespace

std::string DotConnectBoard() {
  const auto [level, save] = DotConnectLevel();
  if (!level) return "";
  std::string board;
  for (const dot_connect::Line& line : *save->placedLineSegments) {
    for (const dot_connect::CellPos cell : line) board += cell.ToString() + " ";
    board += "| ";
  }
  return board;
}

void DotConnectMove(Driver& driver) {
  const auto [level, save] = DotConnectLevel();
  if (!level) return;
  const auto& solutions = level->LinePositions();
  const auto& placed = *save->placedLineSegments;
  std::size_t index = 0;
  while (index < solutions.size() && (placed[index] == solutions[index] ||
                                      std::ranges::equal(placed[index], std::views::reverse(solutions[index])))) {
    ++index;
  }
  if (index == solutions.size()) return;
  const ScreenView view = driver.Look();
  const NodeView* board = view.Named("board");
  if (!board) throw DriverError("There is no board to draw on");
  const auto& [left, top, width, height] = board->rect;
  const int rows = level->GridRows(), cols = level->GridCols();
  const float size = std::min(width / static_cast<float>(cols), height / static_cast<float>(rows));
  const Vec2 origin{left + (width - size * static_cast<float>(cols)) / 2,
                    top + (height - size * static_cast<float>(rows)) / 2};
  const auto centre = [&](dot_connect::CellPos cell) {
    return origin + Vec2{(static_cast<float>(cell.col) + 0.5f) * size, (static_cast<float>(cell.row) + 0.5f) * size};
  };
  const dot_connect::Line& path = solutions[index];
  driver.Down(centre(path.front()));
  for (std::size_t step = 1; step < path.size(); ++step) driver.Move(centre(path[step]));
  driver.Up();
}

}  // namespace zen::GameMoves
