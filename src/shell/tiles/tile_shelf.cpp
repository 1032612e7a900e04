/*
 * Turns a list of models into tiles, with large ones directly in the column and small ones in
 * grids on pages. It counts the small tiles first, since that number decides the grid's shape,
 * whether the pages show and whether they get dots.
 */
#include "shell/tiles/tile_shelf.h"

#include <algorithm>

#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layers.h"
#include "ui/style/style.h"

namespace zen {
namespace {

bool IsSmall(const LobbyCellModel& model) { return !model.LobbyButtonCellConfiguration.IsLarge(); }

// Four tiles in rows of three would leave one by itself.
GridStyle PageStyle(std::ptrdiff_t smallTiles, int cellsPerPage) {
  // Four small tiles at six per page make two rows of two. At three per page they split into three
  // and one, so the three columns stay.
  const bool twoByTwo = smallTiles == 4 && cellsPerPage >= 4;
  return {.columns = twoByTwo ? 2 : 3, .cellAspect = twoByTwo ? 0.96f : 0.78f, .spacing = Vec2{style::kGap}};
}

}  // namespace

std::vector<Ref<LobbyButtonCell>> AddTileShelf(Node& column, const std::vector<LobbyCellModel>& models,
                                               int cellsPerPage) {
  const auto smallTiles = std::ranges::count_if(models, IsSmall);
  Node& pages = column.AddChild("pages");
  auto& pageView = pages.Add<PageView>(2 * style::kMargin);
  pages.Require<Mask>().SetInsets(Insets::Sides(-style::kMargin, -style::kSmallGap));
  pages.SetActive(smallTiles > 0);

  std::vector<Ref<LobbyButtonCell>> tiles;
  int placed = 0;
  for (const auto& model : models) {
    // Only small tiles advance the counter, as the && stops at a large one. At six per page, small
    // tiles 0, 6 and 12 each start a page, so the last child is a page whenever a small tile needs
    // it. cellsPerPage must not be 0.
    if (IsSmall(model) && placed++ % cellsPerPage == 0) {
      pages.AddChild("page").Add<GridLayout>(PageStyle(smallTiles, cellsPerPage));
    }
    Node& node = (IsSmall(model) ? *pages.Children().back() : column).AddChild("tile");
    tiles.emplace_back(node.Add<LobbyButtonCell>(IsSmall(model) ? TileSize::Small : TileSize::Large));
    tiles.back()->SetModel(0, model);
  }
  // The pages were added before the large tiles, so they are moved behind them here, and the dots
  // then follow the pages.
  pages.BringToFront();
  if (smallTiles > cellsPerPage) style::PageDots(column, pageView);
  return tiles;
}

}  // namespace zen
