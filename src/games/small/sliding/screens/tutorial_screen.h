#pragma once

#include "engine/canvas/label.h"
#include "games/small/sliding/screens/intents.h"
#include "ui/navigation/ui_screen.h"

namespace zen::SlidingPuzzle {

/// The rules, under a mixed and a solved board.
class TutorialScreen : public UIScreen<Intents::TutorialScreenIntent> {
 private:
  void Build(Node& root) override;
  void OnScreenLoading() override { buttonText_->SetText(Intent().ButtonText); }

  Ref<Label> buttonText_;
};

}  // namespace zen::SlidingPuzzle
