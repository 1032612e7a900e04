#pragma once

#include <string>

#include "datakit/update_timeout.h"
#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

class GameControllerBlocks;

/// Testers' read-out over the board, refreshed every two seconds; a tap shows or hides its details.
class GameplayOverlayBase : public Component {
 public:
  explicit GameplayOverlayBase(Seconds refreshTimeout = 2s) : refreshTimer_(refreshTimeout) {}

  void Reinitialize();
  void OnClickToggleDetail();

 protected:
  virtual std::string GetTopInfo() = 0;
  virtual std::string GetDetailInfo() = 0;
  virtual void Reinit() {}

 private:
  void Build(Node& node) override;
  void OnStart() override;
  void OnUpdate() override;
  void Refresh();

  UpdateTimeout refreshTimer_;
  Ref<Label> topInfoText_, detailInfoText_;
  bool state_ = false;
};

/// The read-out of the running game's controller.
class GameplayOverlay : public GameplayOverlayBase {
 protected:
  std::string GetTopInfo() override;
  std::string GetDetailInfo() override;
  void Reinit() override;

 private:
  Ref<GameControllerBlocks> gameController_;
};

/// Puts the overlay over the game's canvas, hidden until the debug switch shows it.
void AddGameplayOverlay(Node& canvas);

/// The controller of the game screen in the scene, or null when there is none.
GameControllerBlocks* RunningGameController();
/// Sets the testers' single-cell switch, and deals the running game's figures anew by it.
void SetDebugSingleCells(bool on);

/// The testers' page: who this device is, and the switches of the logger, the overlay and single bricks.
class DebugScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void WriteInfo();

  Ref<Label> outputText_;
  Ref<Node> debugAvailable_;
};

}  // namespace zen::BlockPuzzle
