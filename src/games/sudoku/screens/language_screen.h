#pragma once

#include "engine/canvas/toggle.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class LanguageButton;

class LanguageScreen : public UIScreen<> {
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void LanguageSelected(const LanguageButton& button);

  Ref<Node> contentParent_;
  Ref<ToggleGroup> toggleGroup_;
};

}  // namespace zen::Sudoku
