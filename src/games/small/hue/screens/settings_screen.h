/*
 * Declares a settings screen that takes no intent and overrides the open and close hooks.
 */
#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::HuePuzzle {

class SettingsScreen : public UIScreen<> {
 public:
  void OnClose() override;

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
};

}  // namespace zen::HuePuzzle
