#pragma once

#include "ui/navigation/simple_popup_intent.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/text.h"

namespace zen::Small {

/// The screen on which a game is played. The banner shows while it is on top, and the back key does not close it.
class GamePage : public UIScreen<> {
 public:
  void OnResume() override;
  void OnSuspend() override;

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

  virtual void OnClickHome() = 0;
  virtual void OnClickSettings() = 0;
  virtual void OnClickNewGame() = 0;
};

/// The chips `moves`, `time` and `best` of a puzzle that is played against the clock.
class PuzzleChips {
 public:
  explicit PuzzleChips(Node& chips);

  /// Cheap enough for every frame.
  void Show(int moves, float time) const;
  void ShowBest(int moves) const;

 private:
  Ref<Label> moves_, time_, best_;
};

/// Asks whether the game in progress may be given up.
SimplePopupIntent DiscardGameQuestion();
/// Whether the player came from another game's selector and not from the lobby.
bool OpenedFromSelector();

}  // namespace zen::Small
