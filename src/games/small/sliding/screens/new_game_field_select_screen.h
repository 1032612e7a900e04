#pragma once

#include "games/small/sliding/screens/intents.h"
#include "ui/navigation/ui_screen.h"

namespace zen::SlidingPuzzle {

/// The size, and the look, of the next game.
class NewGameFieldSelectScreen : public UIScreen<Intents::NewGameFieldSelectScreenIntent> {
 private:
  void Build(Node& root) override;
  void OnScreenLoading() override { closeButton_->SetActive(Intent().ShowCloseButton); }
  void OnClickFieldSize(int fieldSize);
  void OnClickClose();

  Ref<Node> closeButton_;
};

}  // namespace zen::SlidingPuzzle
