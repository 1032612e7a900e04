#pragma once

#include <functional>

#include "ui/navigation/ui_screen.h"
#include "ui/style/text.h"

namespace zen::Small {

/// The screen on which a game is played. The banner shows while it is on top, and the back key leads to the lobby.
class GamePage : public UIScreen<> {
 public:
  void OnResume() override;
  void OnSuspend() override;
  /// Unlike the home button, it logs no end of the game.
  void OnAndroidBackPressed() override;

 protected:
  struct Parts {
    /// An even row for `style::ScoreChip`s.
    Node& chips;
    /// All the spare room: the place for a `FittedBoard`.
    Node& room;
    /// The row of the `new game` button. Round buttons may be added to it.
    Node& actions;
  };

  /// For `Build`: a top bar with `home` and `settings`, and the parts under it.
  Parts BuildPage(Node& root, const style::Words& title);
  void OnScreenLoading() override;

  /// The home button is about to leave the game.
  virtual void LogDiscontinued() = 0;
  virtual void OnClickSettingsButton() = 0;
  virtual void OnClickNewGame() = 0;

 private:
  void OnClickHomeButton();
};

/// Asks whether the game in progress may be given up, and calls `discard` if so.
void AskToDiscardGame(INavigation& navigation, std::function<void()> discard);
/// Whether the player came from another game's selector and not from the lobby.
bool OpenedFromSelector();

}  // namespace zen::Small
