#pragma once

#include <string>

#include "datakit/process_indicator.h"
#include "games/block_puzzle/rules/game_processors.h"
#include "games/block_puzzle/screens/backward_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

class GameScreen;

/// The game's switches, a new game, the tutorial again, the reset of the best score, the language, the links, and a
/// hidden way into the testers' page under the version line.
class SettingsScreen : public BackwardScreen<> {
 public:
  /// Taps on the version line that open the debug page outside debug mode.
  static constexpr int kDebugTaps = 7;
  static constexpr std::string_view versionMask = "version %";

  static std::string GetVersion();
  /// Asks with the popup T, then ends the running game and starts the one of the intent.
  template <class T>
  void AskNewGameAction(GameIntent intent);

  void OnClickNewGameButton();
  void OnClickResetScoreButton();
  void OnClickPlayTutorialButton();
  void OnClickTryOpenDebugButton();

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnClose() override;
  void OnOptionsUpdate();
  Task<> ResetScore();
  static GameScreen* FindGameScreen();

  Ref<style::VantorToggle> soundsToggle_, musicToggle_, notificationsToggle_;
  Ref<Node> runningGame_, restartGameState_, tutorialState_;
  ProcessIndicator internalUpdate_{false};
  int tryingOpenDebugCounter_ = 0;
};

}  // namespace zen::BlockPuzzle
