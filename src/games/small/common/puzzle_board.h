#pragma once

#include <concepts>
#include <vector>

#include "games/small/common/puzzle_tile.h"
#include "games/small/common/size_choice.h"

namespace zen::Small {

/// The views of a puzzle's tiles. It shows what it is told, and knows no rule.
template <std::derived_from<PuzzleTile> Tile>
class PuzzleBoard : public Component {
 public:
  /// Until it is first shown a game.
  bool IsEmpty() const { return tileControllers_.empty(); }

  Signal<Tile&> TileTapped;

 protected:
  /// For `Build`: the tiles will stand in `area`, and until then an invitation to choose a size does.
  void SetArea(Node& area) {
    area_ = area;
    SizeInvitation(area);
  }

  void ClearTiles() {
    area_->DestroyChildren();
    tileControllers_.clear();
  }

  void AddTile(const auto&... arguments) {
    auto& tile = area_->AddChild("tile").template Add<Tile>(arguments...);
    tile.Tapped.Connect(*this, [this, &tile] { TileTapped.Raise(tile); });
    tileControllers_.emplace_back(tile);
  }

  const std::vector<Ref<Tile>>& Tiles() const { return tileControllers_; }

 private:
  Ref<Node> area_;
  std::vector<Ref<Tile>> tileControllers_;
};

}  // namespace zen::Small
