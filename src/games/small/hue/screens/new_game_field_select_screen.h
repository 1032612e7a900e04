#pragma once

#include <string>

#include "platform/analytics/game_events.h"
#include "ui/navigation/ui_screen.h"

namespace zen::HuePuzzle {

/// What the start of the game is logged with.
struct NewGameFieldSelectScreenIntent {
  zen::GameStartType GameStartType = zen::GameStartType::New;
  std::string ScreenName;
};

class NewGameFieldSelectScreen : public UIScreen<NewGameFieldSelectScreenIntent> {
 public:
  void HideCloseButton() const { closeButton_->SetActive(false); }
  /// From 1 to 4; any other number stands for the smallest board.
  void OnClickFieldSize(int size);

 private:
  void Build(Node& root) override;

  Ref<Node> closeButton_;
};

}  // namespace zen::HuePuzzle
