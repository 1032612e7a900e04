/*
 * Declares the tile as a list cell whose size is set at construction, while its public fields let
 * the owner decide what a tap leads to.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/box.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "shell/tiles/button_tooltip.h"
#include "shell/tiles/lobby_configuration.h"
#include "ui/widgets/list_view_cell.h"

namespace zen {

enum class TileSize { Small, Large };

/// The tile that opens a game.
class LobbyButtonCell : public ListViewCell<LobbyCellModel> {
 public:
  explicit LobbyButtonCell(TileSize size) : size_(size) {}

  void OnButtonClick();

  // Handed to OpenSubGame along with the game's name. It is read at the tap, so it can still be
  // set after the tile is built.
  std::string Trigger;
  bool ShowInterstitial = false;
  /// Runs instead when the tile's game is the one that is open.
  std::function<void()> CurrentGameSelected;

 private:
  struct Ribbon {
    std::string tag;
    Ref<Label> label;
  };

  void Build(Node& node) override;
  void BuildSmall(Node& node);
  void BuildLarge(Node& node);
  void BuildRibbons(Node& parent);
  void ModelUpdated() override;
  void ShowRibbons();

  // Chooses the layout in Build and the ribbon colours in ShowRibbons, so it has to be known
  // before either runs.
  TileSize size_;
  Ref<Box> background_, comingSoonFrame_;
  Ref<Image> gameIcon_;
  Ref<Label> gameName_;
  std::vector<Ribbon> ribbons_;
  Ref<ButtonTooltip> buttonTooltip_;
};

}  // namespace zen
