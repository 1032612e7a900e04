/*
 * Declares the settings screen, which builds the look switch apart from its page.
 */
#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::SlidingPuzzle {

class SettingsScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
  void BuildLookSwitch(Node& list);
  void OnClickRules();
};

}  // namespace zen::SlidingPuzzle
