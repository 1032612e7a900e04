/*
 * Assembles the playing page and hands its views to the controller, which becomes a component of
 * the page's root. The controller reports moves and merges by signals, answered here with sounds.
 * The page's other actions reach it through `Instance`, and so rely on the one that `Build` added.
 */
#include "games/small/twenty48/screens/main_screen.h"

#include "games/small/common/screen_name.h"
#include "games/small/twenty48/game_controller.h"
#include "games/small/twenty48/screens/settings_screen.h"
#include "ui/sound/sound_effect.h"
#include "ui/style/style.h"

namespace zen::Twenty48 {
namespace {

const SoundEffect kMoveSound{.AudioClip = "twenty48/move", .PitchVariation = 0.04f};
const SoundEffect kMergeSound{"twenty48/merge"};

}  // namespace

void MainScreen::Build(Node& root) {
  const auto page = BuildPage(root, "2048");
  // A braced list is evaluated in order, so the score's chip is added before the best score's.
  auto& controller = root.Add<GameController>(GameController::Views{
      .board = BoardView::In(page.room),
      .swipes = page.room.Add<SwipeDetector>(),
      .score = style::ScoreChip(page.chips, "score", "SCORE"),
      .bestScore = style::ScoreChip(page.chips, "best", "BEST"),
  });
  // However many tiles move, a swipe plays this sound at most once, as the signal is raised once a
  // swipe.
  controller.onMoveTile.Connect(*this, [] { PlaySound(kMoveSound); });
  controller.onMergeTile.Connect(*this, [] { PlaySound(kMergeSound); });
}

void MainScreen::LogDiscontinued() {
  GameController::Instance()->LogGameEnded(GameEndReason::Discontinue, Small::ScreenName::kMain);
}

void MainScreen::OnClickSettingsButton() { Navigation->Push<SettingsScreen>(); }

void MainScreen::OnClickNewGame() {
  GameController::Instance()->NewGamePopup(GameStartType::New, Small::ScreenName::kMain);
}

}  // namespace zen::Twenty48
