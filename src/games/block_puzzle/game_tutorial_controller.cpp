/*
 * Leads the player through scripted scenes: a scene's state is laid on the board through the game
 * controller, then its moves are set one by one, with the target cells hinted. A stored count of
 * finished scenes, kept per mode, both picks the next scene and tells when the tutorial is over.
 * Accepted drops advance the move inside a scene, while FinishTutorial advances the count and goes
 * to the next scene or the closing popup. The same move and hint state also serves the cycling
 * highlight of places when no scene is set.
 */
#include "games/block_puzzle/game_tutorial_controller.h"

#include <algorithm>
#include <stdexcept>

#include "datakit/ui_helpers.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/system/resources.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "games/block_puzzle/screens/popups.h"

namespace zen::BlockPuzzle {
namespace {

using style::Translated;
using Mode = GameLogic::TutorialMode;

/// The two tutorials' scenes, read once in a run from the shipped files.
struct TutorialConfigs {
  // Empty means not read yet. A failed read stores an empty config here, so it is not tried again
  // on each request.
  std::optional<TutorialConfig> game, daily;
};

TutorialConfig Read(std::string_view name) {
  try {
    return FromJsonText<TutorialConfig>(Slot<Resources>().Require(name));
  } catch (const std::exception& error) {
    Log::Error("The tutorial \"{}\" cannot be read, it counts as finished: {}", name, error.what());
    return {};
  }
}

}  // namespace

// The two modes keep separate counts, so finishing one tutorial leaves the other's progress alone.
PrefsValue<int> GameTutorialController::GetState(Mode mode) {
  return {mode == Mode::DailyChallenge ? "tutorial_state_daily" : "tutorial_state", 0};
}

int GameTutorialController::FinishedScenes(Mode mode) {
  // A damaged store may hold a negative count: the tutorial then starts from its first scene.
  return std::max(GetState(mode).Value(), 0);
}

const TutorialConfig& GameTutorialController::GetTutorialConfig(Mode mode) {
  auto& configs = Slot<TutorialConfigs>();
  switch (mode) {
    case Mode::Game:
      if (!configs.game) configs.game = Read("block_puzzle/tutorial.json");
      return *configs.game;
    case Mode::DailyChallenge:
      if (!configs.daily) configs.daily = Read("block_puzzle/tutorial_daily.json");
      return *configs.daily;
    case Mode::None:
      break;
  }
  throw std::logic_error("There is no tutorial without a tutorial mode");
}

// The count doubles as the index of the next scene: with 3 scenes, a stored 2 still has scene 2 to
// play, and a stored 3 is finished. Throws for Mode::None, as the config lookup does.
bool GameTutorialController::IsFinished(Mode mode) {
  return FinishedScenes(mode) >= static_cast<int>(GetTutorialConfig(mode).BaseScenes.size());
}

void GameTutorialController::OnCreate() {
  controller_ = GetNode().Get<GameControllerBlocks>();
  layoutRefreshChecker_.emplace(100ms);
}

void GameTutorialController::OnStart() { Refresh(); }

bool GameTutorialController::TryToStartNextTutorial() {
  const int step = FinishedScenes(tutorialMode_);
  if (tutorialMode_ == Mode::DailyChallenge && step == 0)
    KerrowaAnalytics::LogEventScreenShown("Daily_Challenge_Tutorial", "stage", "Start");
  // Raised before the finished check, so listeners also get the step equal to the number of
  // scenes, when nothing is left to play.
  ChangeScene.Raise(step);
  if (IsFinished(tutorialMode_)) return false;
  SetScene(GetTutorialConfig(tutorialMode_).BaseScenes.at(static_cast<std::size_t>(step)));
  return true;
}

void GameTutorialController::SetScene(std::optional<TutorialScene> scene) {
  scene_ = std::move(scene);
  if (!scene_) {
    Refresh();
    return;
  }
  moveNumber_ = 0;
  // A copy, so that the shipped scene stays as it was.
  controller_->SetupGameField(std::make_shared<GameStateBlocks>(UIHelpers::CloneSerializedValues(scene_->State)),
                              false);
  // Comes after the board setup because the hint is worked out from the figures the game now
  // holds. A scene without moves leaves no current move, and CheckMove then accepts every drop.
  SetSceneMove(scene_->Moves.empty() ? std::nullopt : std::optional(scene_->Moves.front()));
}

void GameTutorialController::SetSceneMove(std::optional<TutorialScene::Move> move) {
  move_ = move;
  if (move_) {
    Log::Info("SetMove {}", ToJsonText(*move_));
    // A strict move leaves only its own slot active: Figure 1 of three slots turns off 0 and 2. A
    // soft move leaves the slots as they are.
    if (!move_->IsSoft) {
      const auto& slots = controller_->GetFigureControllers();
      for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) slots[slot]->SetInactive(slot != move_->Figure);
    }
  }
  Refresh();
}

void GameTutorialController::Refresh() {
  ClearTweener();
  if (move_) CellsHintAnimation();
  requiredRefresh_ = false;
}

void GameTutorialController::ClearTweener() {
  if (controller_) {
    for (Cell cell : cellsHinted_) controller_->Board().CellAt(cell).SetHint(false);
  }
  cellsHinted_.clear();
}

void GameTutorialController::CellsHintAnimation() {
  const auto& slots = controller_->GetFigureControllers();
  if (move_->Figure < 0 || move_->Figure >= static_cast<int>(slots.size())) return;
  const FigureItem& figure = controller_->Game().GetFigureItem(move_->Figure);
  const auto cells = controller_->Game().GetPlaceFigure(figure, move_->Target.x, move_->Target.y);
  // The figure does not fit at the target: this is reported and no cell is hinted, but the move
  // stays current.
  if (!cells) {
    controller_->LoggingCrashOnTutorial(figure.Name.value_or(""), static_cast<int>(figure.AsCoords().size()));
    return;
  }
  for (Cell cell : *cells) {
    controller_->Board().CellAt(cell).SetHint(true);
    cellsHinted_.push_back(cell);
  }
}

void GameTutorialController::OnLateUpdate() {
  if (!requiredRefresh_ || !layoutRefreshChecker_->Check()) return;
  Log::Info("requiredRefresh");
  Refresh();
}

// Has a side effect: an accepted drop also advances to the next move, so call it once per drop.
bool GameTutorialController::CheckMove(const std::vector<Cell>& cells, const FigureController& slot) {
  if (!move_) return true;
  // The target is compared with the corner of the bounding box, which need not be a cell of the
  // figure: cells (3,4) and (2,5) give (2,4).
  Cell corner = cells.empty() ? Cell{0, 0} : cells.front();
  for (Cell cell : cells) corner = glm::min(corner, cell);
  const int index = controller_->GetFigureIndex(slot);
  Log::Info("CheckMove ({}, {})", corner.x, corner.y);
  if (move_->IsSoft || (corner == move_->Target && index == move_->Figure)) {
    MoveComplete();
    return true;
  }
  return false;
}

void GameTutorialController::MoveComplete() {
  if (scene_ && !scene_->Moves.empty()) {
    moveNumber_ += 1;
    // With two moves, the first completion sets Moves[1] and the second leaves no move. The scene
    // itself is counted only by FinishTutorial.
    SetSceneMove(moveNumber_ < static_cast<int>(scene_->Moves.size())
                     ? std::optional(scene_->Moves[static_cast<std::size_t>(moveNumber_)])
                     : std::nullopt);
  } else {
    SetSceneMove(std::nullopt);
  }
}

void GameTutorialController::FinishTutorial() {
  const int finished = FinishedScenes(tutorialMode_) + 1;
  KerrowaAnalytics::LogEventTutorialStepComplete(finished);
  // Must be stored before the next start, which reads the count again to choose its scene.
  GetState(tutorialMode_).SetValue(finished);
  if (TryToStartNextTutorial()) return;
  SkipTutorial(tutorialMode_);
  scene_.reset();
  Finished.Raise();
  const auto navigation = KerrowaNavigation::Instance();
  if (!navigation) return;
  if (tutorialMode_ == Mode::Game) {
    navigation->Push<EndTutorialScreen>({.HasNoButton = false,
                                         .Title = Translated("Tutorial/DoneTitle"),
                                         .Message = Translated("Tutorial/DoneMessage"),
                                         .YesButtonText = Translated("Common/Play"),
                                         .YesButtonAction = [] {
                                           HomeScreen::PushNewGame(
                                               {.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Tutorial"});
                                         }});
  } else {
    navigation->Push<EndDailyChallengeTutorialScreen>(
        {.HasNoButton = false,
         .Title = Translated("Tutorial/DailyDoneTitle"),
         .Message = Translated("Tutorial/DailyDoneMessage"),
         .YesButtonText = Translated("Common/PlayToday"),
         .YesButtonAction = [] {
           DailyCalendarScreen::OpenPlayGame(KerrowaDailyChallengeManager::GetChallengeByDate(DateTime::Today()));
         }});
    KerrowaAnalytics::LogEventScreenShown("Daily_Challenge_Tutorial", "stage", "Complete");
  }
}

void GameTutorialController::StartHighlightAnimation(std::list<TutorialScene::Move> moves) {
  // Ends the earlier cycle first, or two routines would take turns overwriting the current move.
  StopHighlightAnimation();
  highlight_ = HighlightPlaces(std::move(moves));
}

void GameTutorialController::StopHighlightAnimation() {
  highlight_.Cancel();
  // During a scene the current move belongs to the script and must survive; without one it was
  // only a highlight and goes away with its hints.
  if (!scene_) {
    move_.reset();
    Refresh();
  }
}

// Takes the list by value so that the coroutine owns it and the iterator stays valid across the
// waits. Runs until cancelled.
Routine GameTutorialController::HighlightPlaces(std::list<TutorialScene::Move> moves) {
  if (moves.empty()) co_return;
  auto next = moves.begin();
  while (true) {
    move_ = *next;
    Refresh();
    co_await Delay(3s);
    ClearTweener();
    // Wraps round: two places show as first, second, first, each for three seconds.
    if (++next == moves.end()) next = moves.begin();
  }
}

}  // namespace zen::BlockPuzzle
