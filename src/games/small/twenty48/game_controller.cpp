/*
 * Runs a game from its start or its save to the end screen. OnStart resumes the saved field or
 * begins a new one; OnUpdate then reads swipes whenever no tile is sliding, and PlaySwipe changes
 * the field, shows the steps, adds a tile and either saves or ends the game. The field is the one
 * source for the board, the score, the save and the analytics, so the order of changing, logging
 * and saving it matters throughout.
 */
#include "games/small/twenty48/game_controller.h"

#include <utility>

#include "ads/manager/ad_manager.h"
#include "engine/core/format.h"
#include "games/small/common/game_page.h"
#include "games/small/common/progress.h"
#include "games/small/common/saved_game.h"
#include "games/small/common/screen_name.h"
#include "games/small/twenty48/screens/end_game_screen.h"
#include "games/small/twenty48/twenty48_analytics.h"
#include "games/small/twenty48/twenty48_config.h"
#include "platform/analytics/analytics.h"
#include "platform/core/prefs_ex.h"
#include "shell/shell.h"

namespace zen::Twenty48 {
namespace {

namespace ScreenName = Small::ScreenName;

// Players' data is stored under these keys: with a changed key, an existing save, best score or
// count would no longer be found.
constexpr Small::SavedGame<FieldState> kSavedGame{"2048_game_save"};
constexpr char kBestScoreKey[] = "2048_best_score";
constexpr char kGameCountKey[] = "2048_game_count_overall";
constexpr char kNewGamePlacement[] = "newgame_2048";

void SetGameScoreBest(int score) {
  Slot<Preferences>().SetInt(kBestScoreKey, score);
  Slot<Preferences>().Flush();
}

void StartGameLogEvent(GameStartType type, const std::string& screenName) {
  // Counted before the event is logged, so the very first game reports 1. A resumed game raises
  // the count too, but is not reported to the shell as a start.
  PrefsEx::Increment(kGameCountKey);
  Slot<Preferences>().Flush();
  if (type != GameStartType::Continue) Shell::Instance()->ReportGameStart();
  SDK::Analytics().LogGameStart(type, screenName, {{"count_overall", ToText(GameController::GameCountOverall())}});
}

void LogGameEndedEvent(const FieldState& field, GameEndReason reason, const std::string& screenName) {
  SDK::Analytics().LogGameEnd(reason, screenName,
                              {{"difficulty", ToText(field.highestTileValue)},
                               {"score", ToText(field.gameScore)},
                               {"high_score", ToText(GameController::GameScoreBest())},
                               {"game_length", ToText(field.gameTime)},
                               {"move_count", ToText(field.movesCount)},
                               {"details", ToText(field.highestTileValue)}});
}

}  // namespace

int GameController::GameScoreBest() { return Slot<Preferences>().GetInt(kBestScoreKey); }

int GameController::GameCountOverall() { return Slot<Preferences>().GetInt(kGameCountKey); }

void GameController::OnStart() {
  navigation_ = GetNode().GetInParents<INavigation>();
  UpdateScore();

  const auto saved = kSavedGame.Load();
  // Coming from the selector means a new game even if there is a save. The saved game is then
  // logged as abandoned first, while its field is still at hand.
  if (Small::OpenedFromSelector()) {
    if (saved) LogGameEndedEvent(*saved, GameEndReason::Abandon, ScreenName::kGameSelectPopup);
    NewGameWithInterstitial(GameStartType::New, ScreenName::kGameSelectPopup);
  } else if (saved) {
    LoadGame(*saved);
  } else {
    NewGameWithInterstitial(GameStartType::New, ScreenName::kLobby);
  }
}

void GameController::OnUpdate() {
  // While tiles slide, no swipe is read, the play time stands still and the score text waits for
  // the tiles to arrive.
  if (views_.board->IsTilesSliding()) {
    // PlaySwipe sets the two flags and the exchange clears them, so a swipe with three moves and
    // two merges raises each event once and not once for each tile.
    if (std::exchange(merged_, false)) onMergeTile.Raise();
    if (std::exchange(moved_, false)) onMoveTile.Raise();
  } else if (gameState_ == GameState::Playing) {
    views_.score->SetText(std::to_string(gameField_.gameScore));
    if (Small::AdvancePlayTime(gameField_.gameTime, Slot<Clock>().FrameTime())) kSavedGame.Save(gameField_);
    if (const auto direction = views_.swipes->SwipeDetection()) PlaySwipe(*direction);
  }
}

void GameController::LoadGame(const FieldState& saved) {
  gameField_ = saved;
  // It may have been saved in the middle of a swipe.
  UnblockTiles(gameField_);
  views_.board->InstantiateGameField(gameField_);
  UpdateScore();
  gameState_ = GameState::Playing;
  StartGameLogEvent(GameStartType::Continue, ScreenName::kMain);
}

void GameController::NewGamePopup(GameStartType type, const std::string& screenName,
                                  const std::function<void()>& closeAction) {
  // The old game's end is logged before the new one starts, since the event takes its values from
  // gameField_, which NewGame empties. The closing action is optional.
  const auto discard = [=, this] {
    LogGameEnded(GameEndReason::Abandon, screenName);
    NewGameWithInterstitial(type, screenName);
    if (closeAction) closeAction();
  };
  Small::AskToDiscardGame(*navigation_, Tied(*this, discard));
}

// The start is counted and logged before the ad is asked for; the field is reset only in the
// callback. Until that runs, the old field and its tiles are still in place.
void GameController::NewGameWithInterstitial(GameStartType type, const std::string& screenName) {
  StartGameLogEvent(type, screenName);
  SDK::Ads().ShowInterstitial(kNewGamePlacement, Tied(*this, [this] { NewGame(); }));
}

void GameController::NewGame() {
  // The field is emptied before the score is shown and the first two tiles are added, as both work
  // on gameField_. Saving at the end means that a game left before its first swipe can be resumed.
  gameField_ = {};
  views_.board->ClearGameField();
  UpdateScore();
  SpawnTile();
  SpawnTile();
  kSavedGame.Save(gameField_);
  gameState_ = GameState::Playing;
}

void GameController::PlaySwipe(Direction direction) {
  const auto steps = Swipe(gameField_, direction);
  // A swipe that moves and merges nothing is no turn: it adds no tile and saves nothing.
  if (steps.empty()) return;
  for (const Step& step : steps) {
    views_.board->Play(step);
    (step.mergedValue ? merged_ : moved_) = true;
  }

  // The new tile comes before the check, because it may fill the last gap and so end the game.
  SpawnTile();
  if (gameField_.IsGameOver()) {
    // Logged before GameOverScreen stores a new best score, so the event's "high_score" is the
    // best from before this game.
    LogGameEnded(GameEndReason::Lose, ScreenName::kLose);
    GameOverScreen();
  } else {
    kSavedGame.Save(gameField_);
  }
  // The tiles are unblocked after the save, so a saved field can still hold blocked ones; LoadGame
  // lifts those.
  UnblockTiles(gameField_);
}

void GameController::SpawnTile() {
  const int threshold = Twenty48RemoteConfig::Config().EightTileThreshold;
  // AddTile puts the tile into the field itself. When it returns none, the board has nothing to
  // show.
  if (const auto tile = AddTile(gameField_, threshold, Slot<Random>())) views_.board->Spawn(*tile);
}

void GameController::GameOverScreen() {
  // Leaving Playing stops the play time, the saving and the reading of swipes in OnUpdate.
  gameState_ = GameState::GameOver;
  views_.swipes->SwipeEnd();
  // Only a higher score counts as a record: with a best of 2048, a score of 2048 leads to the
  // ordinary end screen and 2052 to the one for high scores.
  if (gameField_.gameScore > GameScoreBest()) {
    SetGameScoreBest(gameField_.gameScore);
    navigation_->Push<EndGameHighScoreScreen>();
  } else {
    navigation_->Push<EndGameScreen>();
  }
}

void GameController::LogGameEnded(GameEndReason reason, const std::string& screenName) const {
  LogGameEndedEvent(gameField_, reason, screenName);
}

// Only the best score goes back to 0; the count of games and the saved game stay as they are.
void GameController::ResetStatistic() {
  SDK::Analytics().LogEvent(Twenty48AnalyticEvents::ResetStats);
  SetGameScoreBest(0);
  UpdateScore();
}

void GameController::DeleteSaveGame() { kSavedGame.Delete(); }

void GameController::UpdateScore() const {
  views_.score->SetText(std::to_string(gameField_.gameScore));
  views_.bestScore->SetText(std::to_string(GameScoreBest()));
}

}  // namespace zen::Twenty48
