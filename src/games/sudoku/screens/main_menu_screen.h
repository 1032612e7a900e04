#pragma once

#include "games/sudoku/game_pause.h"
#include "ui/navigation/ui_screen.h"

namespace zen::Sudoku {

/// Leads from the board to everything else. The game is paused while it is open.
class MainMenuScreen : public UIScreen<>, public GamePause::Holder {
 public:
  void SettingsButtonClicked();
  void StatsButtonClicked();
  void HowToPlayButtonClicked();
  void LanguageButtonClicked();
  void TermsButtonClicked();
  void PrivacyPolicyButtonClicked();
  void FAQButtonClicked();
  void ContactUsButtonClicked();
  void DebugCheatsButtonClicked();
  void ShowDebugInfo();
  void OnClose() override;

 private:
  void Build(Node& root) override;
  void OnStart() override;
  void OnScreenLoaded() override;

  Ref<Node> debugView_;
};

}  // namespace zen::Sudoku
