/*
 * Declares a screen that offers a choice of language from a list whose rows share one toggle
 * group.
 */
#pragma once

#include <string>

#include "engine/canvas/toggle.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

class LanguageScreen : public UIScreen<> {
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void LanguageSelected(const std::string& language);

  Ref<Node> contentParent_;
  Ref<ToggleGroup> toggleGroup_;
};

}  // namespace zen::Sudoku
