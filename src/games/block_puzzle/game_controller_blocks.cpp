/*
 * Connects the rules of the block puzzle to its views. A released figure is turned into board
 * cells and handed to BlocksGame, which answers through host callbacks that spawn, place, clear
 * and score bricks on the board. While a figure is held, the controller itself previews its
 * landing cells and the matches it would make. OnStart wires the slots and creates the game, which
 * the other methods rely on. Timers, counters and thresholds are kept alongside, only to feed the
 * analytics and debug texts.
 */
#include "games/block_puzzle/game_controller_blocks.h"

#include <algorithm>
#include <cmath>

#include "datakit/time_spend_calculator.h"
#include "engine/canvas/layers.h"
#include "engine/canvas/layout.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/core/stable_sort.h"
#include "engine/core/waits.h"
#include "games/block_puzzle/game_tutorial_controller.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/rules/best_scores.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/screens/daily/gems.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen::BlockPuzzle {
namespace {

using CachedValueObservedStatic::ChangeValue;
namespace Events = KerrowaAnalyticEvents;

// The game timer spans a whole game, while the step timer starts over at each placed figure. Both
// stand still while the controller is disabled or the game is over.
constexpr char kGameTimer[] = "GameTimer";
constexpr char kStepTimer[] = "StepTimer";

constexpr std::initializer_list<int> kDailyMilestones{1, 2, 3, 5, 10};
constexpr std::initializer_list<int> kBoardMilestones{1, 2, 3, 5, 10, 20, 50};
constexpr std::initializer_list<int> kGameEndMilestones{1, 2, 5, 10, 25, 50, 100};

bool DebugSingleCells() { return KerrowaApplication::Instance()->DebugSingleCellsEnable.Value(); }

/// Halves to the even neighbour, as the board's rounding does everywhere.
Cell RoundToCell(Vec2 coords) {
  // In the default rounding mode, 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and
  // 4.
  return {static_cast<int>(std::nearbyint(coords.x)), static_cast<int>(std::nearbyint(coords.y))};
}

std::optional<Seconds> TimerSeconds(const std::string& key) {
  const auto timers = TimeSpendCalculator::Instance();
  if (!timers) return std::nullopt;
  return timers->GetTime(key);
}

std::string SecondsText(const std::optional<Seconds>& time, std::string_view pattern = {}) {
  return time ? FormatNumber(time->count(), pattern) : std::string{};
}

}  // namespace

GameControllerBlocks::GameControllerBlocks(Views views, GameIntent intent)
    : views_(std::move(views)), intent_(std::move(intent)) {}

// A slot that is not among the views gives their count, one past the last index, so callers must
// pass one of this controller's own slots.
int GameControllerBlocks::GetFigureIndex(const FigureController& slot) const {
  const auto found = std::ranges::find_if(views_.slots, [&](const auto& each) { return each.Get() == &slot; });
  return static_cast<int>(found - views_.slots.begin());
}

void GameControllerBlocks::DebugRefreshFigures() {
  // Read again here, since the setting may have changed since OnStart.
  game_->SetDebugSingleCells(DebugSingleCells());
  game_->DebugRefreshFigures();
}

void GameControllerBlocks::DebugWinScreen() { game_->DebugWinScreen(); }

void GameControllerBlocks::OnStart() {
  // The cells measure themselves once, so the layout has to be final first.
  ForceLayout();
  screen_ = GetNode().GetInParents<GameScreen>();
  tutorial_ = GetNode().Get<GameTutorialController>();
  inactiveNudgeTimeout_.emplace(Seconds(KerrowaConfig::NudgeDelay()));
  for (const auto& slot : views_.slots) {
    slot->canStartDragging = [this] { return IsCanStartDragging(); };
    slot->PointerUp.Connect(*this, [this](FigureController& each) { OnFigurePointerUp(each); });
    slot->Dragging.Connect(*this, [this](FigureController& each, Vec2) { OnFigureDragging(each); });
    slot->DraggingChange.Connect(
        *this, [this](FigureController& each, bool dragging) { OnFigureDraggingChange(each, dragging); });
  }
  EnabledState.OnChange().Connect(*this, [this](bool enabled) {
    game_->SetEnabled(enabled);
    if (!enabled) {
      // any_of stops at the first slot that drops a figure, so at most one is dropped here. The
      // highlights it left on the board are then cleared.
      const bool dropped = std::ranges::any_of(views_.slots, [](const auto& slot) { return slot->DropDragging(); });
      if (dropped) UpdateHighlidhtedCells({}, {}, nullptr, true);
    }
    LoggingTimeRefresh();
  });

  // Each challenge counts under its own key: number 7 uses RetriesDC7. In other modes the counter
  // stays empty, and the reports test for that.
  if (intent_.Info.Mode == GameLogic::Mode::StarCollect && intent_.ChallengeId)
    gameDCRetries_.emplace("RetriesDC" + std::to_string(*intent_.ChallengeId), 0);
  const bool isTutorial = intent_.Tutorial != GameLogic::TutorialMode::None;
  game_ = std::make_unique<BlocksGame>(
      BlocksGame::Board{
          .X = Board().BricksCount().x, .Y = Board().BricksCount().y, .slots = static_cast<int>(views_.slots.size())},
      KerrowaApplication::Saves(), *this, intent_);
  game_->SetDebugSingleCells(DebugSingleCells());
  if (isTutorial)
    KerrowaAnalytics::LogEvent(Events::TutorialStart, {{"language_config", KerrowaConfig::LanguageConfigGroup()}});
  PrepareGame();
  if (views_.gemsCounter && game_->InitData().dailyChallengeData)
    views_.gemsCounter->SetValue(GemsCollected(), game_->InitData().dailyChallengeData->GetGemsTarget());
  // Comes after the game is made and prepared, because the refresh asks the game whether it is
  // over and leaves the timers stopped without one.
  LoggingTimeRefresh();
  LoggingStartGame();
  RareUpdateProccess();
}

void GameControllerBlocks::OnDestroy() {
  // The calculator sits on the application's node and can outlive this controller, so its timers
  // would otherwise run on after the game screen is gone.
  if (const auto timers = TimeSpendCalculator::Instance()) {
    timers->SetTimeLogging(kGameTimer, false);
    timers->SetTimeLogging(kStepTimer, false);
  }
}

void GameControllerBlocks::PrepareGame() {
  // A tutorial that starts takes the place of the normal preparation. When none starts, the game
  // is prepared in the usual way.
  if (IsTutorialEnabled() && tutorial_ && tutorial_->TryToStartNextTutorial()) return;
  game_->PrepareGame();
}

void GameControllerBlocks::SetupGameField(std::shared_ptr<GameStateBlocks> state, bool hardNewGame) {
  game_->SetupGameField(std::move(state), hardNewGame);
}

bool GameControllerBlocks::IsCanStartDragging() const {
  const bool anyDragging = std::ranges::any_of(views_.slots, [](const auto& slot) { return slot->IsDragging(); });
  return EnabledState.Value() && game_->IsCanStartDragging(anyDragging);
}

std::optional<int> GameControllerBlocks::GemsTarget() const {
  const auto& data = game_->InitData().dailyChallengeData;
  if (!data) return std::nullopt;
  return data->GetGemsTarget();
}

// Where the figure would land if it were let go now: the position of the slot's anchor, in board
// coordinates, goes to the rules as the offset. None for an empty slot, or when the rules find no
// place for the figure.
std::optional<std::vector<Cell>> GameControllerBlocks::GetFigureControllerCoords(const FigureController& slot) const {
  if (slot.IsEmpty()) return std::nullopt;
  const Vec2 offset = Board().GetCoordsByGlobal(slot.GetMinAnchor());
  return game_->GetPlaceFigure(game_->GetFigureItem(GetFigureIndex(slot)), 0, 0, offset);
}

// The rules' side.

bool GameControllerBlocks::IsTutorialEnabled() const { return screen_ && screen_->IsTutorialEnable(); }

void GameControllerBlocks::OnBoardEmptied() {
  Board().DestroyBricks();
  for (const auto& slot : views_.slots) {
    slot->ClearBricks();
    slot->ResetPosition();
  }
}

void GameControllerBlocks::OnBrickSpawned(Cell cell, const BoardBrick& brick) {
  // A cell holds one brick, so the old one is taken off the board and destroyed before its
  // successor is put there.
  if (NumberedBrick* old = Board().TakeBrick(cell)) old->GetNode().Destroy();
  Dress(Board().SpawnBrick(cell, brick.gem), brick);
}

NumberedBrick& GameControllerBlocks::Dress(NumberedBrick& brick, const BoardBrick& data) const {
  if (data.mark) brick.SetMark(&brick.GetNode().AddChild("mark").Add<BrickMark>().Init(*data.mark));
  // Only a brick with a holder gets a gem. GemType counts from 0 and months from 1, so a type of 4
  // takes the colour of month 5.
  if (Node* holder = brick.GemHolder()) {
    // A mark's own colour, or else that of the month on this device's calendar.
    const int month = data.mark && data.mark->GemType ? *data.mark->GemType + 1 : DateTime::Now().Month();
    const GemsConfig& gems = GemsConfig::Shipped();
    holder->Add<Gem>(gems.GetInGameShapeConfig(), gems.GetColourConfig(month));
  }
  return brick;
}

void GameControllerBlocks::OnFigureLaidOut(int slot, const FigureItem& item, const std::vector<BoardBrick>& bricks) {
  FigureController& controller = *views_.slots.at(slot);
  controller.ClearBricks();
  controller.ResetPosition();
  if (bricks.empty()) return;
  const auto cells = game_->GetPlaceFigure(item, 0, 0, std::nullopt, true).value_or(std::vector<Cell>{});
  const glm::vec3 offset = item.GetCellOffset();
  const Vec2 size = Board().BrickSize();
  for (std::size_t i = 0; i < cells.size() && i < bricks.size(); ++i) {
    NumberedBrick& brick = Dress(Board().InstantiateBrick(bricks[i].gem, controller.Figure()), bricks[i]);
    // Taking the offset away before scaling shifts the figure about its holder's centre: with
    // bricks 80 wide and an offset of 1, the cell at x = 2 lies 80 to the right.
    brick.GetNode().Pin(Anchor::kCenter, size, (Vec2(cells[i]) - Vec2(offset.x, offset.y)) * size);
    brick.SetShadow(NumberedBrick::ShadowState::Down);
    controller.bricks.push_back(brick);
  }
  // Upper rows first, so that lower ones lie over them.
  auto order = controller.bricks;
  // In the ascending key, one unit of height outweighs 999 brick widths, so height decides first,
  // and within a row the bricks run from left to right.
  StableSort(order, [&](const Ref<NumberedBrick>& brick) {
    const Vec2 at = brick->GetNode().Position();
    return at.x - at.y * size.x * 999;
  });
  for (const auto& brick : order) brick->GetNode().BringToFront();
  // The figure grows from nothing to its resting scale, and each slot starts 50 ms after the one
  // before it: slot 2 waits 100 ms.
  controller.Figure().SetScale(0);
  Tween::Scale(controller.Figure(), FigureController::kRestScale, 180ms).Ease(Ease::OutBack).Delay(slot * 50ms);
}

void GameControllerBlocks::OnSlotActivity(int slot, bool inactive) { views_.slots.at(slot)->SetInactive(inactive); }

void GameControllerBlocks::OnFigurePlaced(int slot, const std::vector<Cell>& cells) {
  FigureController& controller = *views_.slots.at(slot);
  const BoardView& board = Board();
  for (std::size_t i = 0; i < cells.size() && i < controller.bricks.size(); ++i) {
    NumberedBrick& brick = *controller.bricks[i];
    // Has to be read before PutBrick moves the brick to the board. The shift below is the way from
    // the cell back to this point, and easing it to zero brings the brick home.
    const Vec2 dropped = brick.GetNode().WorldPosition();
    Board().PutBrick(cells[i], brick);
    // The brick settles from where the finger let it go into its cell.
    const Vec2 cell = board.GetFieldStartGlobal() + Vec2(cells[i]) * board.GetBrickSizeGlobal();
    const Node& layer = board.BricksLayer();
    brick.GetNode().SetShift(layer.ToLocal(dropped) - layer.ToLocal(cell));
    Tween::Shift(brick.GetNode(), {0, 0}, 90ms).Ease(Ease::OutQuad);
    brick.SetShadow(NumberedBrick::ShadowState::PlaceInGrid);
  }
  // The bricks belong to the board now. The slot has to forget them, or clearing it for its next
  // figure would reach bricks that lie on the board.
  controller.bricks.clear();
  controller.ResetPosition();
  Board().SortFieldCells();
}

void GameControllerBlocks::OnBricksCleared(const std::vector<MergingBricks>& bricks) {
  std::vector<Ref<NumberedBrick>> views;
  std::vector<float> delays;
  float lastDistance = 0;
  for (const MergingBricks& merging : bricks) {
    // The brick leaves the board at once, so its cell is free for the rules while the view still
    // plays its animation.
    NumberedBrick* view = Board().TakeBrick(merging.cell);
    if (!view) continue;
    const float distance = std::sqrt(merging.distanceSqr);
    // The wave waits for one brick after another, so each delay covers only the step from the one
    // before: distances of 1, 3 and 4 wait 1, 2 and 1 times `explodeBrickDelay`. This counts on
    // the nearest bricks coming first.
    delays.push_back(static_cast<float>(explodeBrickDelay.count()) * (distance - lastDistance));
    lastDistance = distance;
    views.emplace_back(view);
  }
  ClearingWave(std::move(views), std::move(delays));
}

Routine GameControllerBlocks::ClearingWave(std::vector<Ref<NumberedBrick>> bricks, std::vector<float> delays) {
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    // Rounded down to whole milliseconds, so 0.0417 s waits 0.041 s. Bricks at the same distance
    // have a delay of 0 and go off together, without a wait between them.
    if (delays[i] > 0) co_await Delay(Seconds(std::floor(delays[i] * 1000) / 1000));
    // A brick may be gone by now, with a board that was emptied.
    if (!bricks[i]) continue;
    NumberedBrick& brick = *bricks[i];
    brick.SetGetGemForFlyAnimFunc([counter = views_.gemsCounter](const MarkPoint::Info&) { return counter.Get(); });
    if (brick.MarkInfo()) {
      // A marked brick still has to fly to the gem counter after merging, so it must not destroy
      // itself when that animation ends. The callback tests the reference, as the brick may have
      // gone meanwhile.
      brick.noAutoDestroy = true;
      brick.DoMergingAnimation([view = bricks[i]] {
        if (view) view->DoFlyToGemCounter();
      });
    } else {
      brick.DoMergingAnimation({});
    }
  }
}

void GameControllerBlocks::OnScore(const GameLogic::ScoreChanging& score, glm::vec2 at) {
  const Vec2 world = Board().GetFieldStartGlobal() + (Vec2(at) - 0.5f) * Board().GetBrickSizeGlobal();
  ShowScorePopup(score, world);
  LoggingPlaced(score);
  // The score is added after this call: the threshold compares what it will be.
  LoggingScore(score.AddedTo(Score()));
  // Counting ends at 50, the last of the board milestones; the bank and placing events keep the
  // same bound.
  if (score.IsMatching() && KerrowaAnalytics::GetEventCountedCount(Events::BlocksClearedX) < 50)
    KerrowaAnalytics::LogEventCounted(Events::BlocksClearedX, {}, kBoardMilestones);
  UpdateHighlidhtedCells({}, {}, nullptr, true);
  if (tutorial_) tutorial_->StopHighlightAnimation();
}

void GameControllerBlocks::ShowScorePopup(const GameLogic::ScoreChanging& score, Vec2 at) {
  std::optional<ScoreChangingView::Kind> kind;
  // A combo goes before a streak. A score with neither returns below before the last popup is
  // disposed of, so that one stays on the screen.
  if (score.Combos > 0) {
    kind = ScoreChangingView::Kind::Combo;
  } else if (score.Streak > 0) {
    kind = ScoreChangingView::Kind::Streak;
  }
  if (!kind) return;
  if (lastScoreChanging_) lastScoreChanging_->Dispose();
  Node& parent = screen_ ? screen_->GetNode() : GetNode();
  Node& node = parent.AddChild("score popup");
  // The pin counts from the parent's bottom left corner, but ToLocal counts from its pivot. In a
  // parent 1000 wide with its pivot at 0.5, a local x of -200 becomes 300.
  node.Pin(Anchor::kBottomLeft, {0, 0}, parent.ToLocal(at) + parent.LocalRect().Size() * parent.Pivot());
  auto& view = node.Add<ScoreChangingView>(*kind);
  lastScoreChanging_ = view;
  view.Show(score);
}

// The cast carries only the number across, so both enums must give the same cues the same values.
void GameControllerBlocks::OnCue(IBlocksGameHost::Cue cue) { OnCueRaised.Raise(static_cast<Cue>(cue)); }

void GameControllerBlocks::OnStreakEnded() { ComboReset.Raise(); }

void GameControllerBlocks::OnGameOver(const GameLogic::GameFinalResult& result) {
  // The next game reports its score thresholds from the first one again.
  completedTargetScores_ = 0;
  // The report reads the game timer and the step count, so it goes out before GameOver is raised:
  // a listener that starts a new game would reset both.
  LoggingGameEnd(result);
  LoggingTimeRefresh();
  GameOver.Raise(result);
}

void GameControllerBlocks::OnHighScoreBeaten(std::int64_t score) {
  // The previous score comes from the saves, so this has to be called before the new maximum is
  // stored there.
  KerrowaAnalytics::LogEvent(
      Events::HighScoreBeaten,
      {{"newScore", score}, {"previousScore", KerrowaApplication::Saves().UserInfo.Value()->MaxScore}});
}

void GameControllerBlocks::CheckBestScore(std::int64_t score) {
  ChangeValue(
      KerrowaApplication::Saves().StatsInfo, [score](UserStats& stats) { CheckScoreAndSave(stats, score); }, true);
}

void GameControllerBlocks::OnClassicGameFinished() { KerrowaDailyChallengeManager::ClassicGameFinished(); }

void GameControllerBlocks::UnlockMinigame() {
  if (const auto minigame = HyperCasualManager::Instance()) minigame->ClassicGameFinished();
}

void GameControllerBlocks::OnGameContinued() {
  if (intent_.Tutorial == GameLogic::TutorialMode::None)
    KerrowaAnalytics::LogEvent(Events::GameContinue, {{"gamemode", GetLoggingGameMode()}});
}

void GameControllerBlocks::OnNewGameStarted() { LoggingTimeReset(); }

void GameControllerBlocks::OnBankCompleted() {
  if (KerrowaAnalytics::GetEventCountedCount(Events::BankCompleteX) < 50)
    KerrowaAnalytics::LogEventCounted(Events::BankCompleteX, {}, kBoardMilestones);
}

// The slots' side.

void GameControllerBlocks::OnFigurePointerUp(FigureController& slot) {
  // No cell of the board equals (-1, -1), so the next drag is worked out afresh even if it begins
  // over the same cell.
  lastUnderCell_ = {-1, -1};
  lastUnderIsMatched_ = false;
  const int index = GetFigureIndex(slot);
  const auto coords = GetFigureControllerCoords(slot);
  const Vec2 dropPoint = Board().GetCoordsByGlobal(slot.Figure().WorldPosition()) + 0.5f;
  if (coords && tutorial_ && tutorial_->IsMoveActive()) {
    // A move that the tutorial refuses still reaches the rules, but without cells, just like a
    // drop that fits nowhere.
    if (!tutorial_->CheckMove(*coords, slot)) {
      UpdateHighlidhtedCells({}, {}, nullptr, true);
      game_->OnFigurePlaced(index, std::nullopt, dropPoint);
      return;
    }
    // The accepted move may have been the scene's last: the scene is then active with no move
    // left. The finish is not awaited, so the figure is placed below without waiting for it.
    if (tutorial_->IsSceneActive() && !tutorial_->IsMoveActive()) FinishTutorialStep();
  }
  game_->OnFigurePlaced(index, coords, dropPoint);
}

Task<> GameControllerBlocks::FinishTutorialStep() {
  const int delay = screen_ ? screen_->GetDelayForTutorial() : 0;
  // Rounded down, but never under 1 ms, even without a screen, whose delay counts as 0.
  co_await Delay(std::chrono::milliseconds(std::max(1, static_cast<int>(std::floor(tutorialStepDelay * delay)))));
  // A tutorial that was skipped meanwhile has left the stack with its screen.
  if (!screen_ || screen_->IsClosing() || !tutorial_) co_return;
  tutorial_->FinishTutorial();
}

void GameControllerBlocks::OnFigureDragging(FigureController& slot) {
  const Cell cell = RoundToCell(Board().GetCoordsByGlobal(slot.GetMinAnchor()));
  // Movement within one cell changes nothing in the preview, so the whole board is gone over only
  // when the figure reaches another cell.
  if (cell == lastUnderCell_) return;
  const auto coords = GetFigureControllerCoords(slot);
  std::vector<Cell> matched;
  GameLogic::ScoreChanging score;
  if (coords) matched = GameLogic::CheckFieldsMatches(score, game_->Adapter(*coords));
  // Bricks are refreshed also when the last cell made a match and this one does not; otherwise the
  // old highlights would stay lit.
  const bool refresh = lastUnderIsMatched_ || score.IsMatching();
  UpdateHighlidhtedCells(matched, coords.value_or(std::vector<Cell>{}), &slot, refresh);
  lastUnderCell_ = cell;
  lastUnderIsMatched_ = score.IsMatching();
  if (inactiveNudgeTimeout_) inactiveNudgeTimeout_->Drop();
}

void GameControllerBlocks::UpdateHighlidhtedCells(const std::vector<Cell>& matched,
                                                  const std::vector<Cell>& figureCells, FigureController* slot,
                                                  bool refreshMatched) {
  // The loop below reaches the held bricks only through `figureCells`. With none, they have to be
  // put out here, or they would keep the highlight of the last match.
  if (figureCells.empty() && slot) {
    for (const auto& brick : slot->bricks) brick->Highlighted.SetValue(false);
  }
  const glm::ivec2 count = Board().BricksCount();
  for (int x = 0; x < count.x; ++x) {
    for (int y = 0; y < count.y; ++y) {
      const Cell cell{x, y};
      // The cells and the slot's bricks share one order, so a cell's position in the first picks
      // its brick in the second. A cell that is not found gives the size of the list.
      const auto figureIndex = std::ranges::find(figureCells, cell) - figureCells.begin();
      const bool inFigure = figureIndex < static_cast<std::ptrdiff_t>(figureCells.size());
      // A brick on the board comes first. An empty cell takes the held brick that would land on
      // it, so a completed line lights up whole, including the part still held.
      if (refreshMatched) {
        NumberedBrick* brick = Board().BrickAt(cell);
        if (!brick && inFigure && slot && figureIndex < static_cast<std::ptrdiff_t>(slot->bricks.size()))
          brick = slot->bricks[figureIndex].Get();
        if (brick) brick->Highlighted.SetValue(std::ranges::find(matched, cell) != matched.end());
      }
      Board().CellAt(cell).Highlighted.SetValue(inFigure);
    }
  }
}

void GameControllerBlocks::OnFigureDraggingChange(FigureController& slot, bool dragging) {
  // A held figure is drawn over everything else of the screen, and keeps its place in the row of slots: moving it to
  // the row's end would shift the other figures along while it is held, and send it back to the last slot.
  auto& raised = slot.GetNode().GetOrAdd<SortingOverride>();
  raised.SetOrder(1);
  raised.SetEnabled(dragging);
  if (!dragging) {
    UpdateHighlidhtedCells({}, {}, nullptr, true);
    return;
  }
  OnCueRaised.Raise(Cue::FigurePickedUp);
}

// Looks once a second and hints only when exactly one slot holds a figure that is not inactive.
// With two or more to choose from, or during a tutorial move, nothing is shown.
Routine GameControllerBlocks::RareUpdateProccess() {
  while (true) {
    co_await Delay(1s);
    if (!inactiveNudgeTimeout_ || !inactiveNudgeTimeout_->Check()) continue;
    if (tutorial_ && tutorial_->IsMoveActive()) continue;
    std::vector<int> playable;
    for (int slot = 0; slot < static_cast<int>(views_.slots.size()); ++slot) {
      if (!views_.slots[slot]->IsEmpty() && !views_.slots[slot]->Inactive()) playable.push_back(slot);
    }
    if (playable.size() == 1) ShowIdleHint(playable.front());
  }
}

// Tries the figure at each cell of the board and notes what placing it there would score. No place
// at all, or more than `countOfPlacesForHighlight`, gives no hint.
void GameControllerBlocks::ShowIdleHint(int slot) {
  if (!tutorial_) return;
  const FigureItem& figure = game_->GetFigureItem(slot);
  std::vector<std::pair<Cell, GameLogic::ScoreChanging>> places;
  const glm::ivec2 count = Board().BricksCount();
  for (int x = 0; x < count.x; ++x) {
    for (int y = 0; y < count.y; ++y) {
      const auto cells = game_->GetPlaceFigure(figure, x, y);
      if (!cells) continue;
      GameLogic::ScoreChanging score;
      GameLogic::CheckFieldsMatches(score, game_->Adapter(*cells));
      places.emplace_back(Cell{x, y}, score);
    }
  }
  if (places.empty() || static_cast<int>(places.size()) > countOfPlacesForHighlight) return;
  // The negated points put the highest score first, and the stable sort keeps equal places in
  // board order.
  StableSort(places, [](const auto& place) { return -place.second.PointsSummary(); });
  std::list<TutorialScene::Move> moves;
  for (const auto& [cell, score] : places) {
    moves.push_back({.Figure = slot, .Target = cell, .IsSoft = true});
    // When the best place scores by clearing, it is shown alone; otherwise the loop goes on and
    // shows them all.
    if (places.front().second.PointsByClearing() != 0) break;
  }
  tutorial_->StartHighlightAnimation(std::move(moves));
}

// Reports.

std::string GameControllerBlocks::GetLoggingGameMode() const {
  // The tutorial is tested first, since its games have a mode as well. The basic mode gives an
  // empty text, which the callers pass to the analytics as an empty value.
  if (intent_.Tutorial != GameLogic::TutorialMode::None) return "Tutorial";
  switch (intent_.Info.Mode) {
    case GameLogic::Mode::Granny:
      return "Minigame";
    case GameLogic::Mode::StarCollect:
      return "Daily_Challenge";
    case GameLogic::Mode::Basic:
      break;
  }
  return {};
}

Payload GameControllerBlocks::GetLogEventPayload(std::string_view eventName,
                                                 const GameLogic::GameFinalResult* final) const {
  const UserData& user = *KerrowaApplication::Saves().UserInfo.Value();
  Payload payload{{"seed", std::to_string(intent_.Info.Seed)}, {"difficulty", std::to_string(user.Difficulty)}};
  // Only the end of a game carries a score, a length and a move count. A missing result or timer
  // gives an empty value instead of a 0 that would look like a real one.
  if (eventName == Events::GameEnd) {
    payload["score"] = final ? PayloadValue(std::to_string(final->Score)) : PayloadValue();
    payload["high_score"] = std::to_string(user.MaxScore);
    const auto time = TimerSeconds(kGameTimer);
    payload["game_length"] = time ? PayloadValue(SecondsText(time)) : PayloadValue();
    payload["move_count"] = std::to_string(gameStepIndex_.Value());
  }
  return payload;
}

void GameControllerBlocks::LoggingStartGame() {
  const std::string mode = GetLoggingGameMode();
  SDK::Analytics().SetGameType(mode.empty() ? Analytics::Text{} : Analytics::Text{mode});
  SDK::Analytics().LogGameStart(intent_.NewGame ? GameStartType::New : GameStartType::Continue, intent_.ScreenName,
                                GetLogEventPayload(Events::GameStart, nullptr));
  if (intent_.Tutorial == GameLogic::TutorialMode::None) KerrowaAnalytics::LogEventGameStartX();
  if (intent_.Info.Mode != GameLogic::Mode::StarCollect || !gameDCRetries_) return;
  // Each start of the challenge counts, whether new, continued or retried, so the first one
  // already brings a fresh counter to 1.
  gameDCRetries_->SetValue(AddClamped(gameDCRetries_->Value(), 1));
  // A retry is reported as one even if it is also a new game, and a continued game reports neither
  // event.
  if (intent_.Retry) {
    KerrowaAnalytics::LogEvent(Events::DailyChallengeRetry);
  } else if (intent_.NewGame) {
    KerrowaAnalytics::LogEvent(Events::DailyChallengeStart);
    if (KerrowaAnalytics::GetEventCountedCount(Events::DailyChallengeStartX) <= 9)
      KerrowaAnalytics::LogEventCounted(Events::DailyChallengeStartX, {}, kDailyMilestones);
  }
}

void GameControllerBlocks::LoggingTimeRefresh() {
  const auto timers = TimeSpendCalculator::Instance();
  if (!timers) return;
  // `game_` is tested as well, because this may be called before OnStart has made the game.
  // Callers refresh after a change of the enabled state and at the end of a game.
  const bool running = EnabledState.Value() && game_ && !game_->IsFinaled();
  timers->SetTimeLogging(kGameTimer, running);
  timers->SetTimeLogging(kStepTimer, running);
}

void GameControllerBlocks::LoggingTimeReset() {
  gameStepIndex_.SetValue(0);
  if (const auto timers = TimeSpendCalculator::Instance()) {
    timers->ResetTime(kGameTimer);
    timers->ResetTime(kStepTimer);
  }
}

void GameControllerBlocks::LoggingPlaced(const GameLogic::ScoreChanging& /*score*/) {
  if (KerrowaAnalytics::GetEventCountedCount(Events::ShapePlacedX) < 50) {
    const double sinceInstall =
        std::chrono::duration<double>(DateTime::UtcNow() - SDK::Stats().InstallDate().ToUtc()).count();
    KerrowaAnalytics::LogEventCounted(Events::ShapePlacedX,
                                      {{"timeFromGameStart", TimerSeconds(kGameTimer).value_or(Seconds{0}).count()},
                                       {"timeFromAppFirstOpen", sinceInstall}},
                                      kBoardMilestones);
  }
  // A placed figure ends a step: the step timer starts over, while the game timer runs on.
  if (const auto timers = TimeSpendCalculator::Instance()) timers->ResetTime(kStepTimer);
  gameStepIndex_.SetValue(AddClamped(gameStepIndex_.Value(), 1));
}

void GameControllerBlocks::LoggingScore(int score) {
  // At most one threshold is reported in a call, and only once the score is above it. With
  // thresholds of 100 and 200, a jump from 90 to 250 reports the first now and the second at the
  // next placed figure. The index also picks the event, so both lists must run in the same order.
  if (completedTargetScores_ >= static_cast<int>(targetScores_.size())) return;
  if (score <= targetScores_[completedTargetScores_]) return;
  KerrowaAnalytics::LogEvent(Events::ScoreEvents[completedTargetScores_]);
  completedTargetScores_ += 1;
}

void GameControllerBlocks::LoggingGameEnd(const GameLogic::GameFinalResult& result) {
  const std::string mode = GetLoggingGameMode();
  SDK::Analytics().SetGameType(mode.empty() ? Analytics::Text{} : Analytics::Text{mode});
  SDK::Analytics().LogGameEnd(result.Reason, "Game_Screen", GetLogEventPayload(Events::GameEnd, &result));
  if (KerrowaAnalytics::GetEventCountedCount(Events::GameEndX) < 100)
    KerrowaAnalytics::LogEventCounted(Events::GameEndX, {}, kGameEndMilestones);
  // Takes the mode from the game, not from the intent. Outside the daily challenge, the general
  // report above is the whole of it.
  if (game_->CurrentMode() != GameLogic::Mode::StarCollect) return;
  const auto time = TimerSeconds(kGameTimer);
  Payload payload{{"gameLength", SecondsText(time)},
                  {"moveCount", std::to_string(gameStepIndex_.Value())},
                  {"retries", gameDCRetries_ ? std::to_string(gameDCRetries_->Value()) : std::string{}},
                  {"specialBlocksCount", std::to_string(GemsCollected())}};
  if (result.Success) {
    KerrowaAnalytics::LogEvent(Events::DailyChallengeWin, payload);
    if (KerrowaAnalytics::GetEventCountedCount(Events::DailyChallengeWinX) <= 9)
      KerrowaAnalytics::LogEventCounted(Events::DailyChallengeWinX, {}, kDailyMilestones);
  } else {
    KerrowaAnalytics::LogEvent(Events::DailyChallengeLose, payload);
  }
}

void GameControllerBlocks::LoggingCrashOnTutorial(const std::string& figureName, int coordsCount) {
  KerrowaAnalytics::LogEvent(Events::FreezeOnTutorial,
                             {{"figureName", figureName}, {"coordsCount", std::to_string(coordsCount)}});
}

std::string GameControllerBlocks::GetDebugBaseInfo() const {
  const auto time = TimerSeconds(kGameTimer);
  return FormatMask("Timer: {0} s\nScore: {1}  High Score: {2}", SecondsText(time, "n1"),
                    KerrowaApplication::Saves().CurrentGameState.Value()->Score,
                    KerrowaApplication::Saves().UserInfo.Value()->MaxScore);
}

std::string GameControllerBlocks::GetDebugDetailInfo() const {
  // Cells without a brick are what remains of the area: 20 bricks on a board of 8 by 8 show as 20
  // / 44.
  int filled = 0;
  const glm::ivec2 count = Board().BricksCount();
  for (int x = 0; x < count.x; ++x) {
    for (int y = 0; y < count.y; ++y) filled += game_->BrickAt({x, y}) ? 1 : 0;
  }
  return FormatMask(
      "Shape Bank Count:{0}\nShapes Placed: {1}\nFilled / Empty Squares: {2} / {3}\nLast Probabilities:\n{4}",
      game_->GameState().Value()->BankNumber, gameStepIndex_.Value(), filled, count.x * count.y - filled,
      game_->LastFiguresProbabilities());
}

// Figures without a name are passed over and leave no empty entry, so the list can be shorter than
// the row of slots and its positions do not tell the slot.
std::string GameControllerBlocks::ShapeTypes(bool onlyActive) const {
  std::string names;
  for (int slot = 0; slot < static_cast<int>(views_.slots.size()); ++slot) {
    if (onlyActive && views_.slots[slot]->IsEmpty()) continue;
    const auto& name = game_->GetFigureItem(slot).Name;
    if (!name || name->empty()) continue;
    if (!names.empty()) names += ",";
    names += *name;
  }
  return names;
}

}  // namespace zen::BlockPuzzle
