/*
 * Plays one game: it deals figures into the slots, takes drops, clears and scores lines, stores
 * the state and finds the end. A drop runs from OnFigurePlaced through CheckLines to CheckStep,
 * which deals a new bank once all slots are placed, saves, and asks ModeCheckFinal whether the
 * game is over. PrepareGame or SetupGameField must come before a drop, as they fill the record and
 * the rule processors. Board cells sit in bricks_ at x + X * y with y counted upwards, while the
 * stored field starts at the top row, so loading and saving both flip y.
 */
#include "games/block_puzzle/rules/blocks_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "datakit/ui_helpers.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/stable_sort.h"
#include "games/block_puzzle/rules/board_chance.h"

namespace zen::BlockPuzzle {
namespace {

using CachedValueObservedStatic::ChangeValue;

FigureItem SingleCell() { return FigureItem{.Value = "1"}; }

glm::vec2 Centre(Cell cell) { return glm::vec2(cell) + 0.5f; }

// The intent's own state wins over the tutorial, and the stored classic game is used when neither
// is given.
std::shared_ptr<ICachedValueObserved<GameStateBlocks>> StateOf(const GameIntent& intent, SavesManager& saves) {
  if (intent.State) return intent.State;
  if (intent.Tutorial != GameLogic::TutorialMode::None) {
    // The tutorial plays a board of its own, new at every start.
    auto tutorial = std::make_shared<CachedValueObserved<GameStateBlocks>>(std::make_shared<GameStateBlocks>(),
                                                                           "_game_tutorial", false);
    tutorial->Save(std::make_shared<GameStateBlocks>());
    return tutorial;
  }
  // An aliasing pointer with no owner: it points at the member of saves without deleting it, so
  // saves must outlive the game.
  return {std::shared_ptr<void>{}, &saves.CurrentGameState};
}

}  // namespace

// StateOf reads the member intent_, as the parameter has been moved from by then. This relies on
// intent_ being declared before gameState_.
BlocksGame::BlocksGame(Board board, SavesManager& saves, IBlocksGameHost& host, GameIntent intent)
    : board_(board),
      saves_(saves),
      host_(host),
      intent_(std::move(intent)),
      gameState_(StateOf(intent_, saves_)),
      bricks_(static_cast<std::size_t>(board_.X * board_.Y)),
      figureItems_(static_cast<std::size_t>(board_.slots)),
      slotBricks_(static_cast<std::size_t>(board_.slots)),
      slotInactive_(static_cast<std::size_t>(board_.slots)) {}

void BlocksGame::PrepareGame() {
  // A tutorial is not forced into a new game here, but SetupGameField still starts one if its
  // state cannot be restored.
  const bool hardNewGame = intent_.NewGame && intent_.Tutorial == GameLogic::TutorialMode::None;
  SetupGameField(gameState_->Value(), hardNewGame);
}

void BlocksGame::SetupGameField(std::shared_ptr<GameStateBlocks> state, bool hardNewGame) {
  // A null state leaves the current record in place; StateLoad then refuses the null and a new
  // game replaces it.
  if (state) gameState_->SetValue(state);
  EmptyBoard();
  // Cleared before loading or starting, because either may end the game at once and set a result
  // that must survive.
  finalResult_.reset();
  if (hardNewGame || !StateLoad(state)) StateNewGame();
}

bool BlocksGame::IsCanStartDragging(bool anySlotDragging) const { return enabled_ && !anySlotDragging && !IsFinaled(); }

// Turns the cell centres, shifts them so that the smallest x and y become zero, then rounds to
// cells. For cells (0,0) and (1,0) at 90 degrees the centres become (-0.5,0.5) and (-0.5,1.5), the
// least is (-0.5,0.5), and the figure stands upright on (0,0) and (0,1). The targets keep the
// order of AsCoords.
std::optional<std::vector<Cell>> BlocksGame::GetPlaceFigure(const FigureItem& item, int x, int y,
                                                            std::optional<glm::vec2> offset,
                                                            bool skipFieldCheck) const {
  // The bricks turn about the view's axis as the slot shows them; the lowest and leftmost lands at (x, y).
  const float angle = item.Rotation * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(angle), sin = std::sin(angle);
  std::vector<glm::vec2> points;
  for (Cell cell : item.AsCoords()) {
    const glm::vec2 p = Centre(cell);
    points.emplace_back(cos * p.x - sin * p.y, sin * p.x + cos * p.y);
  }
  glm::vec2 least{0, 0};
  if (!points.empty()) {
    least = points.front();
    for (glm::vec2 p : points) least = glm::min(least, p);
  }
  std::vector<Cell> targets;
  for (glm::vec2 p : points) {
    glm::vec2 d = p - least;
    // Added before rounding, so an offset of 0.4 stays in the cell and 0.6 moves to the next.
    if (offset) d += *offset;
    // Rounding, not truncation: the sine and cosine leave small errors, and 0.9999 must become 1.
    const Cell target = Cell(std::nearbyint(d.x), std::nearbyint(d.y)) + Cell(x, y);
    // Inside comes first, as an outside cell has no valid index in bricks_.
    if (!skipFieldCheck && (!Inside(target) || bricks_[target.x + board_.X * target.y])) return std::nullopt;
    targets.push_back(target);
  }
  return targets;
}

// Tries each board cell as the lower-left corner, up to 81 on a 9 × 9 board, and stops at the
// first fit. The rotation stays as dealt.
bool BlocksGame::CheckFigureCanPlace(const FigureItem& item) const {
  if (item.IsPlaced()) return true;
  for (int x = 0; x < board_.X; ++x) {
    for (int y = 0; y < board_.Y; ++y) {
      if (GetPlaceFigure(item, x, y)) return true;
    }
  }
  return false;
}

bool BlocksGame::OnFigurePlaced(int slot, const std::optional<std::vector<Cell>>& coords, glm::vec2 dropPoint) {
  // Read once before the callbacks, so the choice about CheckStep at the end follows the mode in
  // which the drop began.
  const bool tutorialEnabled = host_.IsTutorialEnabled();
  auto& bricks = slotBricks_.at(slot);
  // Cells that the view found wrongly (taken, off the board, too few) send the figure back as a miss does.
  const bool fits = coords && !IsFinaled() && coords->size() == bricks.size() && !bricks.empty() &&
                    std::ranges::all_of(*coords, [&](Cell cell) { return Inside(cell) && !At(cell); });
  if (!fits) {
    host_.OnCue(IBlocksGameHost::Cue::FigureReturnedToPool);
    return false;
  }
  GameLogic::ScoreChanging score{.Placing = static_cast<int>(bricks.size())};
  // Slot bricks and coords share the order of the figure's cells, so a marked brick lands on its
  // own cell.
  for (std::size_t i = 0; i < bricks.size(); ++i) At((*coords)[i]) = bricks[i];
  bricks.clear();
  host_.OnFigurePlaced(slot, *coords);
  ChangeWithinStep([](GameStateBlocks& state) { state.Moves += 1; });
  // The slot gives up its shape before CheckStep asks whether all slots are placed.
  figureItems_[slot].Value.clear();
  CheckLines(score, dropPoint, *coords);
  if (!tutorialEnabled) CheckStep(true);
  return true;
}

void BlocksGame::CheckStep(bool refreshFiguresActivity) {
  // A new bank waits until all slots are placed. SpawnNewFigures sets the slots' activity itself,
  // so the refresh below is needed only for a bank still in play.
  if (std::ranges::all_of(figureItems_, &FigureItem::IsPlaced)) {
    host_.OnBankCompleted();
    SpawnNewFigures();
  } else if (refreshFiguresActivity) {
    for (int slot = 0; slot < board_.slots; ++slot) {
      // Checked again for each slot, since the new bricks may block a figure and cleared lines may
      // free one. A placed slot comes out as active.
      slotInactive_[slot] = !CheckFigureCanPlace(figureItems_[slot]);
      host_.OnSlotActivity(slot, slotInactive_[slot]);
    }
  }
  // Saved before the end check: SetGameFinal clears the record's field, and a later save would
  // write the bricks back.
  StateSave();
  if (auto result = ModeCheckFinal()) SetGameFinal(*result);
}

// Not a plain query: when the win requirements are met, it also runs ProcessWin on each processor.
// Callers pass the result on to SetGameFinal.
std::optional<GameLogic::GameFinalResult> BlocksGame::ModeCheckFinal() {
  // Stuck means that no slot holds a figure that can still be placed. With one slot placed and two
  // inactive the game is stuck; a single active slot keeps it going.
  bool stuck = true;
  for (int slot = 0; slot < board_.slots; ++slot)
    stuck = stuck && (figureItems_[slot].IsPlaced() || slotInactive_[slot]);
  const GameLogic::GameFinalResult ended{.Mode = CurrentMode(), .Score = Score()};
  // Without win processors, running out of moves is the normal end and counts as a win. This case
  // must come first, since all_of on an empty list is true and would end the game at once.
  if (winProcessors_.empty()) {
    if (!stuck) return std::nullopt;
    GameLogic::GameFinalResult result = ended;
    // Strictly greater, so equalling the old record is no new high score.
    result.IsHighScore = saves_.UserInfo.Value()->MaxScore < Score();
    result.Success = true;
    result.Reason = GameEndReason::Win;
    return result;
  }
  // Tested before the stuck case, so a move that reaches the goal and also blocks the board still
  // wins.
  if (std::ranges::all_of(winProcessors_, [&](const auto& win) { return win->IsWinRequirementsMet(State()); })) {
    for (const auto& win : winProcessors_) win->ProcessWin(intent_, State());
    GameLogic::GameFinalResult result = ended;
    result.Success = true;
    result.Reason = GameEndReason::Win;
    return result;
  }
  if (!stuck) return std::nullopt;
  GameLogic::GameFinalResult result = ended;
  result.Reason = GameEndReason::Lose;
  return result;
}

void BlocksGame::SetGameFinal(const GameLogic::GameFinalResult& result) {
  finalResult_ = result;
  // Only the record's field is cleared; bricks_ keeps the final board.
  ChangeValue(*gameState_, [](GameStateBlocks& state) { state.field.clear(); }, false);
  if (result.IsHighScore) {
    // Called before MaxScore changes, so the host can still read the old record here.
    host_.OnHighScoreBeaten(result.Score);
    ChangeValue(saves_.UserInfo, [&](UserData& user) { user.MaxScore = result.Score; }, true);
    host_.CheckBestScore(result.Score);
  }
  if (result.Mode == GameLogic::Mode::Basic) {
    const int moves = saves_.CurrentGameState.Value()->Moves;
    // CountOfMoves holds the moves of this last game, not a total; ActiveFigureSet reads it to
    // choose the difficulty.
    ChangeValue(
        saves_.UserInfo,
        [&](UserData& user) {
          user.CountOfGames += 1;
          user.CountOfMoves = moves;
        },
        true);
    host_.OnClassicGameFinished();
    if (KerrowaConfig::GetLobbyBehaviour() == KerrowaConfig::LobbyVariant::LobbyMinigame) host_.UnlockMinigame();
    host_.CheckBestScore(result.Score);
  }
  // Comes last, so the user's records and counters are up to date when the host hears of the end.
  host_.OnGameOver(result);
}

void BlocksGame::DebugRefreshFigures() {
  for (int slot = 0; slot < board_.slots; ++slot) {
    slotBricks_[slot].clear();
    host_.OnFigureLaidOut(slot, FigureItem{}, {});
  }
  // Also raises BankNumber, so the debug deal can bring in the figure set of a later bank.
  SpawnNewFigures();
}

void BlocksGame::DebugWinScreen() {
  ChangeValue(*gameState_, [](GameStateBlocks& state) { state.Custom.value1 = 20; }, true);
  // Goes through the ordinary end check, so the win processors run as they do after a move.
  if (auto result = ModeCheckFinal()) SetGameFinal(*result);
}

GameLogic::Mode BlocksGame::CurrentMode() const {
  return gameState_->Value() ? State().Custom.Mode : GameLogic::Mode::Basic;
}
int BlocksGame::Score() const { return gameState_->Value() ? State().Score : 0; }
int BlocksGame::GemsCollected() const { return gameState_->Value() ? State().Custom.value1 : 0; }

const std::optional<BoardBrick>& BlocksGame::BrickAt(Cell cell) const {
  // The function returns a reference, so an off-board cell needs an empty value that outlives the
  // call.
  static const std::optional<BoardBrick> none;
  return Inside(cell) ? bricks_[cell.x + board_.X * cell.y] : none;
}

// The callbacks capture this, so the adapter must not outlive the game. They read the bricks when
// called, not when the adapter is made. A block size of 0 stands for a board without regions.
GameLogic::FieldAdapter BlocksGame::Adapter(std::vector<Cell> virtualCells) const {
  return {
      .Size = {board_.X, board_.Y},
      .occupied = [this](Cell cell) { return BrickAt(cell).has_value(); },
      .virtualCells = std::move(virtualCells),
      .SudokuBlockSize = board_.SudokuStyleMatching ? board_.SudokuBlockSize : 0,
      .spawnBrick = [this](Cell cell, bool gem,
                           const auto& mark) { const_cast<BlocksGame*>(this)->SpawnBrick(cell, gem, mark); },
      .spawnMark = [this](Cell cell, const auto& info) { const_cast<BlocksGame*>(this)->SpawnMark(cell, info); },
  };
}

// Makes all its checks before it changes anything, so a refusal leaves the emptied board ready for
// StateNewGame.
bool BlocksGame::StateLoad(const std::shared_ptr<GameStateBlocks>& state) {
  if (!state || !state->IsActiveState()) return false;
  if (state->damaged) {
    Log::Error("Loading: the stored game is damaged, a new game starts");
    return false;
  }
  const std::vector<int> field = state->GetField();
  // A record from another board size is refused: 64 entries do not fit a board of 81 cells.
  if (field.size() != bricks_.size()) return false;
  if (state->figures.size() != static_cast<std::size_t>(board_.slots)) return false;
  // CheckStep below needs the processors, both for the end check and for a possible new bank.
  InitGameProcessors();
  for (int x = 0; x < board_.X; ++x) {
    for (int k = 0; k < board_.Y; ++k) {
      if (field[x + board_.X * k] != 1) continue;
      // Stored row 0 is the top one: with nine rows, k = 0 gives y = 8.
      const Cell cell{x, board_.Y - 1 - k};
      // Marks are stored in board coordinates, unlike the field, so the lookup uses the flipped
      // cell.
      const auto mark = std::ranges::find(state->Marks, cell, &MarkPoint::GetPoint);
      if (mark == state->Marks.end()) {
        SpawnBrick(cell, false, std::nullopt);
      } else {
        SpawnBrick(cell, true, mark->info);
      }
    }
  }
  figureItems_ = state->GetFigures();
  for (int slot = 0; slot < board_.slots; ++slot) {
    if (!figureItems_[slot].IsPlaced()) SpawnFigure(slot);
  }
  // A mark without a brick is only logged. The next save collects marks from bricks, so it is not
  // written again.
  for (const MarkPoint& mark : state->Marks) {
    if (!BrickAt(mark.GetPoint()))
      Log::Error("Loading: Marks data BROCKEN. No found brick at ({}, {})", mark.x, mark.y);
  }
  // The slots' activity is not stored, so it is worked out here. This may also deal a bank or end
  // the game.
  CheckStep(true);
  host_.OnGameContinued();
  return true;
}

// The order matters. The new record comes first because the mode and bank number are read from it,
// then the processors, then the board, whose bricks decide which figures fit. The daily
// PrepareBoard also seeds the chance that the later draws use.
void BlocksGame::StateNewGame() {
  host_.OnNewGameStarted();
  gameState_->SetValue(std::make_shared<GameStateBlocks>(intent_.Info.Mode));
  InitGameProcessors();
  const GameLogic::FieldAdapter adapter = Adapter();
  for (const auto& processor : newGameProcessors_) processor->PrepareBoard(adapter);
  SpawnNewFigures();
  StateSave();
  Log::Info("finish StateNewGame (gameState: {})", ToJsonText(State()));
  // A crowded first board may leave no room for the first bank: that ends the game at once.
  if (auto result = ModeCheckFinal()) SetGameFinal(*result);
}

void BlocksGame::StateSave() {
  if (host_.IsTutorialEnabled()) return;
  std::vector<int> field(bricks_.size());
  std::vector<MarkPoint> marks;
  for (int x = 0; x < board_.X; ++x) {
    for (int y = 0; y < board_.Y; ++y) {
      const auto& brick = bricks_[x + board_.X * y];
      // The reverse of the flip in StateLoad: y = 8 goes to row 0. Empty cells keep the vector's
      // initial 0.
      if (brick) field[x + board_.X * (board_.Y - 1 - y)] = 1;
      if (brick && brick->mark) marks.push_back({.x = x, .y = y, .info = *brick->mark});
    }
  }
  // A new record, so that those who show it hear of what the step has changed.
  auto state = UIHelpers::CloneSerializedValues(gameState_->Value());
  state->SetField(field);
  state->SetFigures(figureItems_);
  state->Marks = std::move(marks);
  gameState_->Save(state);
}

void BlocksGame::ChangeWithinStep(const std::function<void(GameStateBlocks&)>& change) {
  if (host_.IsTutorialEnabled()) {
    ChangeValue(*gameState_, change, true);
  } else {
    // Changed in place, so Score and State show it at once.
    change(*gameState_->Value());
  }
}

void BlocksGame::InitGameProcessors() {
  std::shared_ptr<IGameLogicComponentsProvider> provider = intent_.Info.GameLogicComponentsProvider;
  // The empty provider spares the code below a null check. Each call replaces the rules and data
  // of the game before.
  if (!provider) provider = std::make_shared<EmptyGameLogicComponentsProvider>();
  newGameProcessors_ = provider->CreateNewGameProcessor();
  figuresProcessors_ = provider->CreateFigureRules();
  mergeProcessors_ = provider->CreateMergeBricksProcessors();
  winProcessors_ = provider->CreateWinProcessors();
  gameInitDataMap_ = {};
  provider->PopulateDataProvider(gameInitDataMap_);
}

// Leaves figureItems_ alone; loading or dealing replaces them.
void BlocksGame::EmptyBoard() {
  std::ranges::fill(bricks_, std::nullopt);
  for (auto& bricks : slotBricks_) bricks.clear();
  host_.OnBoardEmptied();
}

void BlocksGame::SpawnBrick(Cell cell, bool gem, const std::optional<MarkPoint::Info>& mark) {
  if (!Inside(cell)) {
    Log::Error("A brick off the board at ({}, {}) is left out", cell.x, cell.y);
    return;
  }
  At(cell) = BoardBrick{.gem = gem, .mark = mark};
  host_.OnBrickSpawned(cell, *At(cell));
}

// Needs a brick already in the cell, so SpawnBrick must come first. The host is told of the same
// cell a second time, now with the mark.
void BlocksGame::SpawnMark(Cell cell, const MarkPoint::Info& info) {
  if (!Inside(cell) || !At(cell)) {
    Log::Error("Loading: Marks data BROCKEN. No found brick at ({}, {})", cell.x, cell.y);
    return;
  }
  At(cell)->mark = info;
  host_.OnBrickSpawned(cell, *At(cell));
}

void BlocksGame::SpawnNewFigures() {
  host_.OnCue(IBlocksGameHost::Cue::FigureSpawn);
  lastFiguresProbabilities_ = GameLogic::GetFiguresProbabilities(ActiveFigureSet());
  host_.OnFiguresProbabilities(lastFiguresProbabilities_);
  std::vector<FigureItem> figures = debugSingleCells_ ? std::vector<FigureItem>(board_.slots, SingleCell())
                                                      : GameLogic::GetNextFigures(ActiveFigureSet(), board_.slots);
  // Set before the processors run, so they receive figures whose fit is already known.
  for (FigureItem& figure : figures) figure.CanNotBePlaced = !CheckFigureCanPlace(figure);
  for (const auto& processor : figuresProcessors_) processor->ProcessFigures(figures);
  // The loops below index one figure per slot, whatever number the deal and the processors left.
  figures.resize(board_.slots);
  if (KerrowaConfig::OneValidMoveRule() && std::ranges::all_of(figures, &FigureItem::CanNotBePlaced)) {
    const int i = BoardChance().Range(0, board_.slots);
    // One free cell is enough for this figure. It replaces its figure after the processors, so it
    // carries no mark.
    figures[i] = SingleCell();
    Log::Error("Catched Fail circle! (Figure {} replaced)", i + 1);
  }
  figureItems_ = std::move(figures);
  for (int slot = 0; slot < board_.slots; ++slot) {
    SpawnFigure(slot);
    if (!host_.IsTutorialEnabled()) {
      slotInactive_[slot] = figureItems_[slot].CanNotBePlaced;
      host_.OnSlotActivity(slot, slotInactive_[slot]);
    }
  }
  // Raised after the deal, so the set was chosen by the number of banks before this one.
  ChangeValue(*gameState_, [](GameStateBlocks& state) { state.BankNumber += 1; }, true);
}

void BlocksGame::SpawnFigure(int slot) {
  const FigureItem& item = figureItems_[slot];
  // The field check is skipped: these are the figure's own cells, counted from (0, 0), and a
  // crowded board must not affect them.
  const std::vector<Cell> cells = GetPlaceFigure(item, 0, 0, std::nullopt, true).value_or(std::vector<Cell>{});
  auto& bricks = slotBricks_[slot];
  bricks.clear();
  for (Cell cell : cells) {
    // Marks are matched against the turned cells, so a figure's marks must be given in its turned
    // position.
    const auto mark = std::ranges::find(item.Marks, cell, &MarkPoint::GetPoint);
    bricks.push_back(mark == item.Marks.end() ? BoardBrick{} : BoardBrick{.gem = true, .mark = mark->info});
  }
  for (const MarkPoint& mark : item.Marks) {
    if (std::ranges::find(cells, mark.GetPoint()) == cells.end()) {
      Log::Error("Loading: Marks figure BROCKEN. No found brick at ({}, {})", mark.x, mark.y);
    }
  }
  host_.OnFigureLaidOut(slot, item, bricks);
}

FiguresSet BlocksGame::ActiveFigureSet() {
  std::vector<KerrowaConfig::FiguresSetByLevel> sets;
  // Other modes take the daily sets and leave the user's difficulty untouched.
  if (CurrentMode() != GameLogic::Mode::Basic) {
    sets = KerrowaConfig::DailyFiguresSets();
  } else {
    const auto& configs = KerrowaConfig::DynamicConfigs();
    const int count = static_cast<int>(configs.size());
    const UserData& user = *saves_.UserInfo.Value();
    int d = 1;
    if (count >= 2) {
      // Early games use the default difficulty. After that, few moves in the last game lower it by
      // one, many raise it, and a count between the limits, both included, keeps it.
      if (user.CountOfGames < KerrowaConfig::DynamicConfigCooldown()) {
        d = KerrowaConfig::DynamicConfigDefaultDifficulty();
      } else if (user.CountOfMoves < KerrowaConfig::DynamicConfigMovesDown()) {
        d = user.Difficulty - 1;
      } else {
        d = user.CountOfMoves > KerrowaConfig::DynamicConfigMovesUp() ? user.Difficulty + 1 : user.Difficulty;
      }
      // Keeps configs[d - 1] in range: with three configs, 3 + 1 comes back to 3.
      d = std::clamp(d, 1, count);
    } else if (count == 1) {
      d = configs.front().Difficulty;
    }
    ChangeValue(saves_.UserInfo, [&](UserData& data) { data.Difficulty = d; }, true);
    if (count >= 2) {
      sets = KerrowaConfig::GetFiguresSet(configs[d - 1].FiguresSets);
    } else if (count == 1) {
      sets = KerrowaConfig::GetFiguresSet(configs.front().FiguresSets);
    }
  }
  const int bank = State().BankNumber;
  const FiguresSet* active = nullptr;
  // The last entry that has started wins, so the list must be in rising order of From. With starts
  // 0, 5 and 10, bank 7 gets the second. If none has started, the result is an empty set.
  for (const auto& level : sets) {
    if (level.From <= bank) active = &level.Set;
  }
  return active ? *active : FiguresSet{};
}

bool BlocksGame::CheckLines(GameLogic::ScoreChanging& score, glm::vec2 dropPoint, const std::vector<Cell>& placed) {
  const std::vector<Cell> cleared = GameLogic::CheckFieldsMatches(score, Adapter());
  std::vector<MergingBricks> merged;
  glm::vec2 sum{0, 0};
  for (Cell cell : cleared) {
    const glm::vec2 centre = Centre(cell);
    sum += centre;
    const glm::vec2 away = centre - dropPoint;
    // Each cleared cell must hold a brick and appear once, as the cell is read here and emptied
    // right after. The squared distance is enough for sorting.
    merged.push_back({.brick = *At(cell), .cell = cell, .distanceSqr = glm::dot(away, away)});
    At(cell).reset();
  }
  // Runs even when nothing was cleared, and sees the bricks in match order, before the sort.
  for (const auto& processor : mergeProcessors_) processor->MergeBricks(merged, placed, *gameState_);
  std::vector<MergingBricks> wave = merged;
  // Stable, so bricks at equal distance go off in match order.
  StableSort(wave, &MergingBricks::distanceSqr);
  host_.OnBricksCleared(wave);
  if (score.IsMatching()) {
    // The streak is taken before the counter rises: the first clearing drop has 0, the next in a
    // row has 1 and plays the combo cue. A drop that clears nothing resets it.
    score.Streak = streakCounter_;
    streakCounter_ += 1;
    // Three clearings at once give two combos.
    score.Combos = std::max(0, score.Clearing() - 1);
    host_.OnCue(IBlocksGameHost::Cue::FigureCleared);
    if (score.Streak > 0) host_.OnCue(IBlocksGameHost::Cue::Combo);
  } else {
    streakCounter_ = 0;
    host_.OnStreakEnded();
    host_.OnCue(IBlocksGameHost::Cue::FigurePlaced);
  }
  // For a full bottom row of nine the mean is (4.5, 0.5). With nothing cleared, the drop point
  // avoids a division by zero.
  const glm::vec2 at = cleared.empty() ? dropPoint : sum / static_cast<float>(cleared.size());
  host_.OnScore(score, at);
  ChangeWithinStep([&](GameStateBlocks& state) { state.Score = score.AddedTo(state.Score); });
  return score.IsMatching();
}

}  // namespace zen::BlockPuzzle
