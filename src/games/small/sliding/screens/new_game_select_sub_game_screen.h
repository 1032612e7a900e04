#pragma once

#include "games/small/sliding/screens/intents.h"
#include "ui/navigation/ui_screen.h"

namespace zen::SlidingPuzzle {

/// The choice between another round of this game and the other games, by the remote "new_game_popup_config".
class NewGameSelectSubGameScreen : public UIScreen<Intents::NewGameSelectSubGameScreenIntent> {
 public:
  static constexpr int CellsPerPage = 3;

  /// Whether one of its tiles starts the open game.
  static bool OffersCurrentGame();
  /// Pushes this screen; or, where it would lead to no new round, the choice of a size.
  static void Offer(INavigation& navigation, IntentType intent);

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void CurrentGameSelected();

  Ref<Node> closeButton_, shelf_;
};

}  // namespace zen::SlidingPuzzle
