/*
 * Declares the lobby's main screen, whose shelf is built first and filled on loading.
 */
#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen {

/// The tiles of the games.
class LobbyScreen : public UIScreen<> {
 public:
  static constexpr int CellsPerPage = 6;

  void OnClickSettingsButton();
  void OnClickMoreGamesButton();
  void OnAndroidBackPressed() override;

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void PopulateLobby();

  // Set by `Build`, so it must not be used earlier.
  Ref<Node> shelf_;
};

}  // namespace zen
