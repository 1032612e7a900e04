#pragma once

#include "engine/canvas/button.h"
#include "games/levelpack/block_escape/views/game_area.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/screen.h"

namespace zen::block_escape {

/// The screen of the level being played: the board, the moves against the target, and undo, restart, the hint and
/// the video for more hints.
class GameScreen : public levelpack::Screen {
 public:
  explicit GameScreen(const levelpack::KitPolicy& policy) : Screen(policy, "game") {}

  GameArea* Area() const { return gameArea_.Get(); }
  Label* HintsText() const { return hintsText_.Get(); }
  Node* VideoButton() const { return videoButton_.Get(); }

  void OnHintClicked();
  void OnLevelStarted(const std::string& eventId, const levelpack::EventData& data);
  void SetupGameArea();
  void OnLevelCompleted();
  /// Undo is not offered while a bought hint leads the way.
  void RefreshUndo();

 protected:
  void Build(Node& root) override;
  void Initialize() override;
  void OnHiding() override;

 private:
  Ref<GameArea> gameArea_;
  Ref<Label> hintsText_;
  Ref<Node> videoButton_;
  Ref<Button> undoButton_;
};

}  // namespace zen::block_escape
