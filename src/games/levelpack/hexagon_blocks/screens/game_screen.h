#pragma once

#include "engine/canvas/label.h"
#include "games/levelpack/hexagon_blocks/views/game_area.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/screen.h"

namespace zen::hexagon_blocks {

/// The screen of the level being played: the board with its grid and tray, and reset, the hint and the video for
/// more hints.
class GameScreen : public levelpack::Screen {
 public:
  explicit GameScreen(const levelpack::KitPolicy& policy) : Screen(policy, "game") {}

  GameArea* Area() const { return gameArea_.Get(); }
  Label* HintsText() const { return hintsText_.Get(); }

  /// Builds the board from the game manager's active level and its save.
  void SetupGameArea();
  void OnLevelStarted(const std::string& eventId, const levelpack::EventData& data);
  void OnHintClicked();
  void OnResetClicked();
  /// The hints held, on the hint button.
  void RefreshHints();

 protected:
  void Build(Node& root) override;
  void Initialize() override;
  void OnHiding() override;

 private:
  void ReleaseDrag();

  Ref<GameArea> gameArea_;
  Ref<Label> hintsText_;
};

}  // namespace zen::hexagon_blocks
