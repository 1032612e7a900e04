/*
 * Declares the settings screen, with its ways to the rules and the reset.
 */
#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Twenty48 {

class SettingsScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
  void OnClickRules();
  void OnClickResetStatistics();
};

}  // namespace zen::Twenty48
