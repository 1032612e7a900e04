#pragma once

#include "engine/canvas/label.h"
#include "engine/scene/component.h"

namespace zen::BlockPuzzle {

/// The home screen's corner for the rescue game: its button while the window after a classic game is open, the time
/// left, and the hints of why it cannot be played.
class MinigameAreaController : public Component {
 public:
  /// The home screen's refresh.
  void MinigameSetup();
  void OnClickCompletedMinigameButton();
  /// The home screen's buttons that a hint to play a classic game first lights up: the one that continues the stored
  /// game, and the one that starts a game when none is stored.
  void SetButtonsToGlow(Node& continueButton, Node& newGameButton);

 private:
  void Build(Node& node) override;
  void OnEnable() override { MinigameSetup(); }
  void OnUpdate() override;
  void OnClickMinigameButton();
  void ShowHint(Node& hint);

  Ref<Node> minigameButton_, tooltipArea_, completedButton_, hints_, tomorrowHint_, classicGameHint_;
  Ref<Node> continueButton_, newGameButton_;
  Ref<Label> timerText_;
};

}  // namespace zen::BlockPuzzle
