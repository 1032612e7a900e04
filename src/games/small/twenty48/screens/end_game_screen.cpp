/*
 * Shows a finished game and leads on to the next. The figures and the board are read from the
 * controller while the page is built, so it must still hold the finished field then. Loading
 * removes the save.
 */
#include "games/small/twenty48/screens/end_game_screen.h"

#include "games/small/common/screen_name.h"
#include "games/small/twenty48/game_controller.h"
#include "games/small/twenty48/twenty48_analytics.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "ui/style/style.h"

namespace zen::Twenty48 {

void EndGameScreen::Build(Node& root) {
  const auto* title = ending_ == Small::Ending::Record ? "New best score!" : "No more moves";
  const auto page = Small::EndPage(root, {.ending = ending_,
                                          .title = title,
                                          .newGame = [this] { OnClickNewGame(); },
                                          .back = [this] { OnAndroidBackPressed(); }});
  const FieldState& field = GameController::Instance()->GameField();
  style::ScoreChip(page.figures, "result score", "SCORE").SetText(std::to_string(field.gameScore));
  style::ScoreChip(page.figures, "record score", "BEST").SetText(std::to_string(GameController::GameScoreBest()));
  // This board gets neither a controller nor a swipe detector, so it stays a still picture.
  BoardView::In(page.room).InstantiateGameField(field);
}

void EndGameScreen::OnScreenLoading() {
  // The finished game must not be left for the next start to continue.
  GameController::DeleteSaveGame();
  SDK::Analytics().LogEvent(Twenty48AnalyticEvents::GameEndScreen);
}

void EndGameScreen::OnClickNewGame() {
  // What follows the closing uses no member of this screen, and it should stay so.
  Close();
  GameController::Instance()->NewGameWithInterstitial(GameStartType::New, Small::ScreenName::kLose);
}

}  // namespace zen::Twenty48
